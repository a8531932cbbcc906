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

// Lookup index beside the table: each entry's name packed into one word
// (the bytes up to the NUL, zero-filled), and per area a hash of that word
// to the newest entry of its bucket, chained to older ones through
// symnext. Chains run from higher to lower indexes, so the entries a cut
// of glbptr or locptr left stale are at the front of a chain: lookups skip
// them, and an entry added at index i first drops every head at or above
// i, so that re-used entries never splice chains together.
constexpr int nbuckets = 64;
std::array<uint64_t, symtbsz> symkey{};
std::array<int16_t, symtbsz> symnext{};
struct Area {
    std::array<int16_t, nbuckets> head;
};
Area glbheads = [] { Area a{}; a.head.fill(-1); return a; }();
Area locheads = [] { Area a{}; a.head.fill(-1); return a; }();

// The key of the name sname starts with (its run of name characters), or
// 0 when that run is empty or longer than namemax: no entry can match it.
uint64_t namekey(const char* sname) {
    uint64_t key = 0;
    int k = 0;
    for (; an(sname[k]); ++k) {
        if (k == namemax) return 0;
        key |= uint64_t{static_cast<unsigned char>(sname[k])} << (8 * k);
    }
    return key;
}

int bucket(uint64_t key) { return static_cast<int>((key * 0x9E3779B97F4A7C15ull) >> 58); }

// Links entry i, just filled, into its area's index.
void indexentry(Area& area, int i) {
    for (int16_t& h : area.head)
        while (h >= i) h = symnext[h];
    uint64_t key = 0;
    for (int k = 0; k < namemax && symtab[i].name[k]; ++k)
        key |= uint64_t{static_cast<unsigned char>(symtab[i].name[k])} << (8 * k);
    symkey[i] = key;
    int16_t& h = area.head[bucket(key)];
    symnext[i] = h;
    h = static_cast<int16_t>(i);
}

}  // namespace

// The first entry of the name: the lowest index in its chain.
Symbol* findglb(const char* sname) {
    const uint64_t key = namekey(sname);
    if (key == 0) return nullptr;
    Symbol* found = nullptr;
    for (int k = glbheads.head[bucket(key)]; k >= 0; k = symnext[k])
        if (k < glbptr && symkey[k] == key) found = &symtab[k];
    return found;
}

// Newest entry first, so inner declarations hide outer ones.
Symbol* findloc(const char* sname) {
    const uint64_t key = namekey(sname);
    if (key == 0) return nullptr;
    for (int k = locheads.head[bucket(key)]; k >= loc_start; k = symnext[k])
        if (k < locptr && symkey[k] == key) return &symtab[k];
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
    indexentry(glbheads, glbptr - 1);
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
    indexentry(locheads, locptr - 1);
    entry.label = stclass == stor_local_static ? value : 0;
    return &entry;
}

// The run is read through a local index: the line does not change.
int takename(char* sname) {
    int k = 0;
    int lp = lptr;
    for (int c; an(c = line[lp] & 127); ++lp)
        if (k < namemax) sname[k++] = static_cast<char>(c);
    lptr = lp;
    sname[k] = 0;
    return k;
}

int symname(char* sname) {
    blanks();
    if (!alpha(ch())) return 0;
    takename(sname);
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
