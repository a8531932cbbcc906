// Primaries: parenthesised expressions, sizeof, names and constants; the
// readers of numbers, character constants and string literals; the record
// rules for pointer arithmetic; calls.
#include "zarvo.h"

namespace zarvo {

namespace {

// sizeof( ... ): writes the size after the immediate load already begun.
void sizeofname(const char* sname) {
    const Symbol* ptr = findloc(sname);
    if (!ptr) ptr = findglb(sname);
    if (!ptr) {
        error("sizeof undeclared variable");
        onum(0);
        return;
    }
    if (ptr->storage == stor_local_static) error("sizeof local static");
    int size;
    if (ptr->storage == stor_auto) {
        // The value word of a stack local or argument is its stack offset.
        size = ptr->units;
    } else {
        size = glint(ptr);
        if (ptr->type == type_int || ptr->ident == id_pointer) size *= intsize();
    }
    onum(wrap16(size));
}

int dosizeof(LValue* lval) {
    char sname[namesize];
    needbrack("(");
    immed();
    if (amatch("int", 3))
        onum(intsize());
    else if (amatch("char", 4))
        onum(1);
    else if (symname(sname))
        sizeofname(sname);
    else
        error("sizeof only on type or variable");
    needbrack(")");
    nl();
    lval->sym = nullptr;
    lval->indirect_type = 0;
    return 0;
}

int primname(LValue* lval, const char* sname) {
    Symbol* ptr = findloc(sname);
    if (ptr) {
        getloc(ptr);
        lval->sym = ptr;
        lval->indirect_type = ptr->type;
        if (ptr->ident == id_pointer) {
            lval->indirect_type = type_int;   // a pointer is an int-sized object
            lval->pointee_type = ptr->type;
        }
        if (ptr->ident == id_array) {
            lval->pointee_type = 0;
            return 0;
        }
        return 1;
    }
    ptr = findglb(sname);
    if (ptr && ptr->ident != id_function) {
        lval->sym = ptr;
        lval->indirect_type = 0;
        if (ptr->ident == id_array) {
            immedname(ptr);
            lval->indirect_type = ptr->type;
            lval->pointee_type = 0;
            return 0;
        }
        if (ptr->ident == id_pointer) lval->pointee_type = ptr->type;
        return 1;
    }
    // Not a variable: a function, entered at its first use.
    blanks();
    if (ch() != '(') error("undeclared variable");
    lval->sym = addglb(sname, id_function, type_int, 0, stor_public);
    lval->indirect_type = 0;
    return 0;
}

int hexdigit(int c) {
    return numeric(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

// Immediate load of a global's address.
void immedname(const Symbol* sym) {
    immed();
    nameline("", sym->name, "_\n");   // the name form of prefix and col
}

// primary: "(" heir1 ")" | "sizeof" "(" type-or-name ")" | name | constant
int primary(LValue* lval) {
    char sname[namesize];
    int16_t num = 0;
    lval->pointee_type = 0;
    if (match("(")) {
        // heir1, not expression: no comma operator inside parentheses.
        int k = heir1(lval);
        closebrack(")");
        return k;
    }
    if (amatch("sizeof", 6)) return dosizeof(lval);
    if (symname(sname)) return primname(lval, sname);
    lval->sym = nullptr;
    lval->indirect_type = 0;
    if (constant(&num)) return 0;
    error("invalid expression");
    immed();
    onum(0);
    nl();
    junk();
    return 0;
}

int constant(int16_t* val) {
    if (number(val) || pstr(val) || qstr(val)) {
        immed();
        onum(*val);
        nl();
        return 1;
    }
    return 0;
}

int number(int16_t* val) {
    int minus = 0;
    for (;;) {
        if (match("+")) continue;
        if (match("-")) {
            minus = !minus;
            continue;
        }
        break;
    }
    if (!numeric(ch())) return 0;
    int16_t k = 0;
    if (match("0x") || match("0X")) {
        while (hexdigit(ch())) {
            int c = gch();
            int d = numeric(c) ? c - '0' : (c & 7) + 9;
            k = wrap16(k * 16 + d);
        }
    } else {
        int base = ch() == '0' ? 8 : 10;   // 8 and 9 pass in octal at face value
        while (numeric(ch())) k = wrap16(k * base + (gch() - '0'));
    }
    *val = minus ? wrap16(-k) : k;
    return 1;
}

int pstr(int16_t* val) {
    if (!match("'")) return 0;
    int16_t k = 0;
    while (ch() != 0) {
        int c = gch();
        if (c == '\'') break;
        if (c == '\\') c = spechar();
        // The last two characters stay, the earlier one in the high byte.
        k = wrap16((k & 255) * 256 + (c & 255));
    }
    *val = k;
    return 1;
}

int qstr(int16_t* val) {
    if (!match(quote.data())) return 0;
    *val = litptr;
    while (ch() != '"') {
        if (ch() == 0) break;
        if (litptr >= litmax) {
            error("string space exhausted");
            // Skip the rest of the literal, across lines if need be.
            while (!match(quote.data()))
                if (gch() == 0) break;
            return 1;
        }
        int c = gch();
        if (c == '\\') c = spechar();
        litq[litptr] = static_cast<char>(c);
        litptr = wrap16(litptr + 1);
    }
    if (ch() == '"') gch();
    if (litptr >= litabsz) {
        error("string space exhausted");
        return 1;
    }
    litq[litptr] = 0;
    litptr = wrap16(litptr + 1);
    return 1;
}

int spechar() {
    int c = ch();
    if (c == 0) return 0;
    gch();
    switch (c) {
    case 'n': return 10;
    case 't': return 9;
    case 'r': return 13;
    case 'f': return 12;
    case 'b': return 8;
    case '0': return 0;
    default: return c;
    }
}

int dbltest(const LValue* left, const LValue* right) {
    return left && right && left->pointee_type == type_int && right->pointee_type == 0;
}

void result(LValue* left, const LValue* right) {
    if (left->pointee_type && right->pointee_type)
        left->pointee_type = 0;   // pointer minus pointer: a plain number
    else if (right->pointee_type)
        *left = *right;           // number plus pointer: the pointer
}

// Arguments are pushed left to right; a call through an address keeps the
// address on top of the stack.
void callfunction(Symbol* ptr) {
    blanks();
    if (!ptr) gpush();
    int16_t nargs = 0;
    for (;;) {
        if (sstreq(")")) break;
        if (endst()) break;
        expression(0);
        if (!ptr) swapstk();
        gpush();
        nargs = wrap16(nargs + intsize());
        if (!match(",")) break;
    }
    closebrack(")");
    if (aflag) gnargs(nargs / intsize());
    if (ptr)
        gcall(ptr->name);
    else
        callstk();
    stkp = modstk(stkp + nargs);
}

// Quiet while a nesting overflow is unwound (see nestin).
void needlval() {
    if (!nestfull) error("must be lvalue");
}

}  // namespace zarvo
