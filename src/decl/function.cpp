// Function definitions: name, argument list, argument declarations, body and
// the common exit.
#include "zarvo.h"

namespace zarvo {

namespace {

// Enters or completes the function's global entry; a name that is already a
// variable, or a function defined earlier, is reported and compiled anyway.
void enterfunc(const char* name) {
    Symbol* entry = findglb(name);
    if (!entry) {
        addglb(name, id_function, type_int, fn_defined, stor_public);
    } else if (entry->ident != id_function || glint(entry) == fn_defined) {
        multidef(name);
    } else {
        entry->value = fn_defined;  // called earlier, defined now
    }
}

// The parenthesised list of argument names; each gets its position as value.
void arglist() {
    locptr = loc_start;
    argstk = 0;
    char name[namesize] = {};
    while (!match(")")) {
        if (symname(name)) {
            if (findloc(name)) {
                multidef(name);
            } else if (Symbol* entry = addloc(name, id_none, type_none, argstk, stor_auto)) {
                entry->units = 1;
                argstk = wrap16(argstk + intsize());
            }
        } else {
            error("illegal argument name");
            junk();
        }
        blanks();
        if (ch() != ')' && !match(",")) error("expected comma");
        if (endst()) break;
    }
}

// The old-style declarations of the arguments, until each one is declared.
void argdecls() {
    while (argstk != 0) {
        if (amatch("register", 8)) {
            if (amatch("char", 4)) {
                getarg(type_char);
            } else {
                amatch("int", 3);
                getarg(type_int);
            }
        } else if (amatch("char", 4)) {
            getarg(type_char);
        } else if (amatch("int", 3)) {
            getarg(type_int);
        } else {
            error("wrong number args");
            return;
        }
        ns();
    }
}

// Skips a bracketed size of an argument; whatever it holds is ignored.
void skipsub() {
    for (;;) {
        if (inbyte() == ']') return;
        if (endst()) return;
    }
}

}  // namespace

void newfunc() {
    fexitlab = getlabel();
    char name[namesize] = {};
    if (!symname(name)) {
        error("illegal function or declaration");
        kill();
        return;
    }
    enterfunc(name);
    prologue();
    if (!match("(")) error("missing open paren");
    prefix();
    outstr(name);
    col();
    nl();
    arglist();
    stkp = 0;
    argtop = argstk;
    argdecls();
    statement(blk_body);
    printlabel(fexitlab);
    col();
    nl();
    modstk(0);
    gret();
    stkp = 0;
    locptr = loc_start;
}

// One declaration list of arguments after its type keyword. An argument at
// position i of n lies n - 1 - i units above the stack level at entry.
void getarg(int t) {
    char name[namesize] = {};
    while (argstk != 0) {
        int id = match("*") ? id_pointer : id_variable;
        bool named = symname(name) != 0;
        if (!named) illname();
        if (match("[")) {
            skipsub();
            id = id_pointer;
        }
        bool counted = true;
        if (named) {
            Symbol* entry = findloc(name);
            if (entry && entry->ident != id_none) {
                // A second declaration of one argument would recompute its
                // offset from the converted one; it declares nothing.
                multidef(name);
                counted = false;
            } else if (entry) {
                int offset = argtop - glint(entry) - 1;
                if (t == type_char && id == id_variable) offset += byteoff();
                entry->ident = static_cast<uint8_t>(id);
                entry->type = static_cast<uint8_t>(t);
                entry->value = wrap16(offset);
            } else {
                error("expecting argument name");
            }
        }
        if (counted) argstk = wrap16(argstk - intsize());
        if (endst()) return;
        if (!match(",")) error("expected comma");
    }
}

}  // namespace zarvo
