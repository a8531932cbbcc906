// The translator's output as records: one per gpasm line, each an
// instruction, a label or a line kept as written (directives of the data
// and include lines, comments), tagged with the dialect line it came from.
// The passes of tools/as/optimize.cpp work on these records; text() writes
// them as gpasm source.
#pragma once

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "names.h"
#include "ops.h"

namespace zarvo::tools {

// The file register an instruction names, classified once when the record
// is made: the run-time registers the passes track, a byte of a global
// object ("g_" or "g_+N"), STATUS, or any other name.
enum class Reg : uint8_t { none, primary, secondary, stackptr, fsr, indf, temp, depth, global,
                           status, other };
// What follows the comma: the destination W or F, the flag Z or C, or
// another bit name.
enum class Dest : uint8_t { none, w, f, z, c, other };

// The class of a file register named f ("_primary", "INDF", "g_+2", ...).
inline Reg regof(std::string_view f) {
    if (f == dialect::primary) return Reg::primary;
    if (f == dialect::secondary) return Reg::secondary;
    if (f == dialect::stackptr) return Reg::stackptr;
    if (f == "FSR") return Reg::fsr;
    if (f == "INDF") return Reg::indf;
    if (f == "__rt_t0" || f == "__rt_t1" || f == "__rt_t2") return Reg::temp;
    if (f == "__rt_depth") return Reg::depth;
    if (isglobal(std::string(f.substr(0, f.find('+'))))) return Reg::global;
    if (f == "STATUS") return Reg::status;
    return Reg::other;
}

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
    Reg rk = Reg::none;    // of reg(), for an instruction of the op list
    Dest dk = Dest::none;  // of dest()

    bool is(Op o) const { return code == o && o != Op::none; }
    // The classes of the operands, from args (call again when args change).
    void classify() {
        rk = Reg::none;
        dk = Dest::none;
        if (code == Op::none) return;
        std::string_view a = args;
        size_t comma = a.find(',');
        std::string_view d = comma == std::string_view::npos ? "" : a.substr(comma + 1);
        rk = regof(a.substr(0, comma));
        if (d.empty()) dk = Dest::none;
        else if (d == "W") dk = Dest::w;
        else if (d == "F") dk = Dest::f;
        else if (d == "Z") dk = Dest::z;
        else if (d == "C") dk = Dest::c;
        else dk = Dest::other;
    }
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
    return i;
}

// One gpasm line, as the handlers write it: "\tmnemonic\toperands" for an
// instruction or a directive, "name" for a label, ";..." for a comment.
// A native line (inline assembler) keeps its whole text in op.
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

// zarvo-as -d: the passes (optimize.cpp's names) after which the records
// of each function are written to `to`, as recordline writes them.
struct PassDump {
    std::set<std::string, std::less<>> passes;
    FILE* to = nullptr;   // nullptr: nothing is written
};

struct OptOptions {
    int level = 1;                      // 0: the literal translation
    std::vector<std::string> literal;   // functions left as translated
    // Processor registers named from C (PORTB_): their values change on
    // their own, so the passes keep every access to them and remember none.
    std::set<std::string> volatiles;
    // Compiled frames: 0 every function keeps the software stack, 1 only
    // where they take no more RAM than it (frames.h, framesfit), 2 for
    // every function the plan allows.
    int frames = 1;
    PassDump dump;
};

// The function each record belongs to ("" outside functions), as the
// optimiser cuts them: from its label to the next function, the string
// table, a text line, or an include or end (reach.cpp).
std::vector<std::string> owners(const std::vector<Ins>& code);

// What optimize() did, for polish().
struct OptDone {
    std::set<std::string> optimised;   // the functions the passes rewrote
    std::set<std::string> wresult;     // of those, the ones that return with W = _primary
    std::set<std::string> inlined;     // functions with run-time calls written in place since
};

// The compiled frames the optimiser placed (block __frames_).
struct OptFrames {
    int bytes = 0;
    bool fit = false;   // they take no more RAM than the software stack would
};

// The optimising passes over the code of each C function (optimize.cpp).
OptFrames optimize(std::vector<Ins>& code, const OptOptions& opt, OptDone* done = nullptr);

// The last passes again over the functions optimize() rewrote, once the
// run-time calls are written in place (reach.cpp, inlineruntime).
void polish(std::vector<Ins>& code, const OptOptions& opt, const OptDone& done);

}  // namespace zarvo::tools
