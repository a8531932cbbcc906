// The translator's output as records: one per gpasm line, each an
// instruction, a label or a line kept as written (directives of the data
// and include lines, comments), tagged with the dialect line it came from.
// The translator's handlers build them, the passes of tools/as/optimize.cpp
// work on them, and linetext() is the one printer that writes them as gpasm
// source. Their operands are classified and their names interned once, when
// a record is made (pic.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "names.h"
#include "ops.h"
#include "routines.h"

namespace zarvo::tools {

// An interned name: every name a record holds is looked up once, when the
// record is made, and the passes compare these numbers. 0 is no name.
using Sym = uint32_t;

// The names the passes ask about, interned first and in this order, so
// that each has a fixed number (sym::primary, ...).
#define ZARVO_SYMS(X)                                                                  \
    X(primary, "_primary") X(secondary, "_secondary") X(stackptr, "_stackptr")          \
    X(fsr, "FSR") X(indf, "INDF") X(status, "STATUS") X(t0, "__rt_t0") X(t1, "__rt_t1") \
    X(t2, "__rt_t2") X(depth, "__rt_depth") X(leave, "__rt_leave") X(fault, "__rt_fault") \
    X(dataend, "__rt_data_end") X(push, "_push_") X(pop, "_pop_") X(swap, "_swap_")      \
    X(swaps, "_swaps_") X(indr, "_indr_") X(putstk, "_putstk_") X(mul, "_mul_")          \
    X(div, "_div_") X(bool_, "_bool_") X(rp0, "RP0") X(rp1, "RP1") X(w, "W") X(f, "F")   \
    X(z, "Z") X(c, "C") X(low, "LOW") X(high, "HIGH")
namespace sym {
#define ZARVO_SYM_ENUM(id, text) id,
enum : Sym { none, ZARVO_SYMS(ZARVO_SYM_ENUM) fixed };
#undef ZARVO_SYM_ENUM
}  // namespace sym

// What is known of a name from its text, found once when it is interned.
struct SymInfo {
    std::string text;
    bool global = false;     // a C name: ends in "_" (isglobal)
    bool function = false;   // a C function's label (isfunction)
    bool genlabel = false;   // a generated label _N_
    const Routine* rt = nullptr;   // the run-time routine of that name
};

// The number of `name`, interned on first sight (tools/as/pic.cpp).
Sym intern(std::string_view name);
// The number of `name` when it was interned, else sym::none.
Sym findsym(std::string_view name);
const SymInfo& syminfo(Sym s);
inline const std::string& symtext(Sym s) { return syminfo(s).text; }

// The file register an instruction names, classified once when the record
// is made: the run-time registers the passes track, a byte of a global
// object ("g_" or "g_+N"), STATUS, or any other name.
enum class Reg : uint8_t { none, primary, secondary, stackptr, fsr, indf, temp, depth, global,
                           status, other };
// What follows the comma: the destination W or F, the flag Z or C, a bank
// bit RP0 or RP1, or another bit name.
enum class Dest : uint8_t { none, w, f, z, c, rp0, rp1, other };

// The class of the file register named s.
inline Reg regof(Sym s) {
    switch (s) {
    case sym::primary: return Reg::primary;
    case sym::secondary: return Reg::secondary;
    case sym::stackptr: return Reg::stackptr;
    case sym::fsr: return Reg::fsr;
    case sym::indf: return Reg::indf;
    case sym::t0: case sym::t1: case sym::t2: return Reg::temp;
    case sym::depth: return Reg::depth;
    case sym::status: return Reg::status;
    default: return syminfo(s).global ? Reg::global : Reg::other;
    }
}

// Where a jump may leave the function for: the counted return, a trap.
enum class Exit : uint8_t { none, ret, trap };

// One literal operand: 0xNN, (0x100-0xNN)&0xFF, LOW(name) or LOW(name+N),
// or something else.
struct Lit {
    char k = 0;     // 'c' a constant n, 'a' the address of byte n of g, 0 unknown
    int n = 0;
    Sym g = sym::none;
};

struct Ins {
    enum class Kind { ins, label, text };
    Kind kind = Kind::text;
    Op code = Op::none; // the instruction (ops.h); none for a directive or a native line
    std::string op;     // mnemonic (ins), name (label), the whole line (text)
    std::string args;   // operands as gpasm reads them: "_primary,W", "0x01"
    int src = 0;        // dialect line, 0 for none
    // An instruction written as the user wrote it (inline assembler): its
    // text is in op and the passes do not look into it.
    bool native = false;
    // The operands, classified by classify() from args (and a label's
    // name), for an instruction of the op list:
    Reg rk = Reg::none;    // the file register's class
    Dest dk = Dest::none;  // what follows its comma
    // The name the record is about: a label's own name, the file register
    // (the object of "g_+N"), the target of a jump or call, the global of
    // a literal LOW(g_+N).
    Sym sym = sym::none;
    // "g_+N": N, 0 for "g_" and -1 when N is no number of at most three
    // digits; for @frame, @ldf and @stf the frame offset.
    int off = 0;
    Lit lit;               // the literal of a literal-form instruction
    Exit jx = Exit::none;  // a goto's way out of the function
    // Names in args other than sym, the destination and LOW/HIGH (the
    // passes then read the text).
    bool morenames = false;
    const Routine* rt = nullptr;   // a call or goto of a run-time routine

    bool is(Op o) const { return code == o && o != Op::none; }
    // Whether the record names s, as its operand or anywhere in args.
    bool mentions(Sym s) const;
    void classify();
    // The instruction becomes another of the same operands.
    void setop(Op o) {
        code = o;
        op = optext(o);
        classify();
    }
    // The file register of "f,d" or "f" operands, the destination "W"/"F".
    std::string reg() const { return args.substr(0, args.find(',')); }
    std::string dest() const {
        size_t c = args.find(',');
        return c == std::string::npos ? "" : args.substr(c + 1);
    }
};

// The literal an operand text gives (Lit).
Lit literal(std::string_view s);
// The literal text of a byte: "0x0A".
std::string hexlit(int v);

inline Ins mkins(Op code, const std::string& args, int src) {
    Ins i;
    i.kind = Ins::Kind::ins;
    i.code = code;
    i.op = optext(code);
    i.args = args;
    i.src = src;
    i.classify();
    return i;
}

// A directive written as a record ("cblock", "endc", "name:size").
inline Ins mkdirective(const std::string& op, const std::string& args, int src) {
    Ins i;
    i.kind = Ins::Kind::ins;
    i.op = op;
    i.args = args;
    i.src = src;
    return i;
}

// A line kept as written: a comment, an equ line.
inline Ins mktext(const std::string& line, int src) {
    Ins i;
    i.kind = Ins::Kind::text;
    i.op = line;
    i.src = src;
    return i;
}

// A label at column 0.
inline Ins mklabel(const std::string& name, int src) {
    Ins i = mktext(name, src);
    i.kind = Ins::Kind::label;
    i.classify();
    return i;
}

// A gpasm line read as a record: "\tmnemonic\toperands" for an
// instruction or a directive, "name" for a label, ";..." for a comment.
// Only inline assembler comes as text; a native line keeps its whole text
// in op.
inline Ins parseline(const std::string& s, int src, bool native = false) {
    Ins i;
    i.src = src;
    if (!s.empty() && s[0] == '\t') {
        i.kind = Ins::Kind::ins;
        i.native = native;
        size_t tab = native ? std::string::npos : s.find('\t', 1);
        i.op = s.substr(1, tab == std::string::npos ? std::string::npos : tab - 1);
        if (tab != std::string::npos) i.args = s.substr(tab + 1);
        if (!native) i.code = opcode(i.op);
        i.classify();
        return i;
    }
    if (!s.empty() && s[0] != ';' && s[0] != ' ') {
        i.kind = Ins::Kind::label;
        i.op = s;
        i.classify();
        return i;
    }
    i.op = s;
    return i;
}

// A data directive among the records: cblock, endc, or a "name:size" line.
inline bool isdirective(const Ins& i) {
    if (i.kind != Ins::Kind::ins || i.native) return false;
    const std::string& o = i.op;
    return (o.size() == 6 && o == "cblock") || (o.size() == 4 && o == "endc") ||
           o.find(':') != std::string::npos;
}

// The gpasm line of a record, without its tag.
inline std::string linetext(const Ins& i) {
    if (i.kind != Ins::Kind::ins) return i.op;
    return "\t" + i.op + (i.args.empty() ? "" : "\t" + i.args);
}

// A record as the translation writes it: its gpasm line, then "\t; N" for
// the dialect line N it came from.
inline std::string recordline(const Ins& i) {
    std::string s = linetext(i);
    if (i.src > 0) s += "\t; " + std::to_string(i.src);
    return s;
}

}  // namespace zarvo::tools
