// Symbol table (global and local areas) and variable declarations.
#include "zarvo.h"

namespace zarvo {

namespace {

// Copies a name into an entry: at most namemax characters, up to the first
// character that cannot be part of a name, then the NUL.
void copyname(Symbol& entry, const char* sname) {
    int k = 0;
    while (k < namemax && an(sname[k])) {
        entry.name[k] = sname[k];
        ++k;
    }
    entry.name[k] = 0;
}

void fillentry(Symbol& entry, const char* sname, int id, int typ, int stor, int value, int units) {
    copyname(entry, sname);
    entry.ident = static_cast<uint8_t>(id);
    entry.type = static_cast<uint8_t>(typ);
    entry.storage = static_cast<uint8_t>(stor);
    entry.value = wrap16(value);
    entry.units = wrap16(units);
    entry.label = 0;
}

// Writes the storage of a local static under a new label and returns the
// label number.
int localstatic(int size) {
    gdata();
    int k = getlabel();
    printlabel(k);
    col();
    defstorage();
    onum(size);
    nl();
    gtext();
    return k;
}

}  // namespace

// A name can only match an entry that starts with the same character;
// testing that first keeps the full comparison off most entries.
Symbol* findglb(const char* sname) {
    for (int k = 0; k < glbptr; ++k)
        if (symtab[k].name[0] == sname[0] && astreq(sname, symtab[k].name, namemax))
            return &symtab[k];
    return nullptr;
}

// Newest entry first, so inner declarations hide outer ones.
Symbol* findloc(const char* sname) {
    for (int k = locptr - 1; k >= loc_start; --k)
        if (symtab[k].name[0] == sname[0] && astreq(sname, symtab[k].name, namemax))
            return &symtab[k];
    return nullptr;
}

Symbol* addglb(const char* sname, int id, int typ, int value, int stor) {
    if (Symbol* old = findglb(sname)) return old;
    if (glbptr >= glb_limit) {
        error("global symbol table overflow");
        return nullptr;
    }
    Symbol& entry = symtab[glbptr++];
    fillentry(entry, sname, id, typ, stor, value, id == id_function ? 0 : value);
    return &entry;
}

// A local static's value becomes the label of its storage; its size is kept
// in units. Callers set units of stack locals and arguments.
Symbol* addloc(const char* sname, int id, int typ, int value, int stclass) {
    if (Symbol* old = findloc(sname)) return old;
    if (locptr >= loc_limit) {
        error("local symbol table overflow");
        return nullptr;
    }
    int units = 0;
    if (stclass == stor_local_static) {
        units = value;
        value = localstatic(value);
    } else {
        value = galign(value);
    }
    Symbol& entry = symtab[locptr++];
    fillentry(entry, sname, id, typ, stclass, value, units);
    entry.label = stclass == stor_local_static ? value : 0;
    return &entry;
}

// Keeps the first namemax characters of a longer run and consumes the rest.
int symname(char* sname) {
    blanks();
    if (!alpha(ch())) return 0;
    int k = 0;
    while (an(ch())) {
        int c = gch() & 127;
        if (k < namemax) sname[k++] = static_cast<char>(c);
    }
    sname[k] = 0;
    return 1;
}

void illname() { error("illegal symbol name"); }

void multidef(const char* sname) {
    error("already defined");
    comment();
    outstr(sname);
    nl();
}

int16_t glint(const Symbol* syment) { return syment->value; }

// Global declarators after the type keyword, up to the ";".
void declglb(int typ, int stor) {
    char sname[namesize] = {};
    bool named = false;  // the buffer holds a name read in this list
    for (;;) {
        if (endst()) return;
        int value = 1;
        int id = match("*") ? id_pointer : id_variable;
        if (symname(sname))
            named = true;
        else
            illname();
        if (named && findglb(sname)) multidef(sname);
        if (match("[")) {
            value = needsub();
            if (value != 0 || stor == stor_extern) {
                id = id_array;
            } else {
                // Empty brackets: a pointer, which needs its one unit.
                id = id_pointer;
                value = 1;
            }
        }
        if (named) addglb(sname, id, typ, value, stor);
        if (!match(",")) return;
    }
}

namespace {

// Size in units of one local declarator; sets id for brackets.
int localsize(int typ, int& id) {
    if (!match("[")) return (typ == type_char && id != id_pointer) ? 1 : intsize();
    int k = needsub();
    if (k == 0) {
        id = id_pointer;
        return intsize();
    }
    id = id_array;
    return typ == type_int ? k * intsize() : k;
}

}  // namespace

// Local declarators at the head of a block: stack locals get one stack
// adjustment each, local statics their storage at once.
void declloc(int typ, int stclass) {
    char sname[namesize] = {};
    bool named = false;
    for (;;) {
        if (endst()) return;
        int id = match("*") ? id_pointer : id_variable;
        if (symname(sname))
            named = true;
        else
            illname();
        bool found = named && findloc(sname);
        if (found) multidef(sname);
        int k = localsize(typ, id);
        Symbol* entry = nullptr;
        if (stclass != stor_local_static) {
            // The space is reserved even when no entry can be made.
            k = galign(k);
            stkp = modstk(wrap16(stkp - k));
            if (named) entry = addloc(sname, id, typ, stkp, stor_auto);
        } else if (named) {
            entry = addloc(sname, id, typ, k, stor_local_static);
        }
        if (entry && !found) entry->units = wrap16(k);
        if (!match(",")) return;
    }
}

// Array size after "[", with its "]"; 0 for empty brackets.
int needsub() {
    if (match("]")) return 0;
    int16_t num = 0;
    if (!number(&num)) {
        error("must be constant");
        num = 1;
    }
    int size = num;
    if (size < 0) {
        error("negative size illegal");
        size = -size;
    }
    needbrack("]");
    return size;
}

}  // namespace zarvo
