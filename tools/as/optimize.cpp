// The optimising passes of zarvo-as, over the PIC16 records of each C
// function (docs/lineforms.md, "Passes"). A function is optimised only when
// every record of it is understood and its software-stack depth is known at
// every instruction; otherwise it keeps the literal translation.
//
// The passes, each a small walk over the function's records, are the list
// `passlist` below (at `rounds`): each pass's name (passes.h, zarvo-as -d)
// and what it does, then the order optimize() and polish() run them in.
//
// Interrupts: no pass keeps data below _stackptr (a pair is removed, not
// moved), and only zarvo's run-time registers, globals and frame slots are
// tracked. Processor registers named from C and the globals the handler
// shares are accessed as written: no access goes and none is remembered.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "frames.h"
#include "names.h"
#include "passes.h"
#include "pic.h"
#include "routines.h"

namespace zarvo::tools {

namespace {

// A string against a literal, its length first (the passes ask this of
// every record many times).
template <size_t N>
bool eq(const std::string& s, const char (&lit)[N]) {
    return s.size() == N - 1 && std::char_traits<char>::compare(s.data(), lit, N - 1) == 0;
}

// The resource of a classified file register; false for one the passes
// leave alone.
bool regclass(Reg k, Set& r) {
    switch (k) {
    case Reg::primary: r = rP; return true;
    case Reg::secondary: r = rS; return true;
    case Reg::stackptr: r = rSP; return true;
    case Reg::fsr: r = rFSR; return true;
    case Reg::indf: case Reg::depth: case Reg::global: r = rMEM; return true;
    case Reg::temp: r = rT; return true;
    case Reg::none: case Reg::status: case Reg::other: break;
    }
    return false;
}

// What a run-time routine reads and writes, and what a compare says: the
// one table of the routines (routines.cpp).
bool iscompare(const std::string& name) {
    const Routine* r = routine(name);
    return r && r->rel != Rel::none;
}

bool isskip(const Ins& i) { return has(i.code, skips); }
// An instruction or pseudo-instruction (not a label, comment or directive).
bool iscode(const Ins& i) {
    return i.kind == Ins::Kind::ins && (i.code != Op::none || !isdirective(i));
}

// Targets outside the function that a jump may leave for: the traps and
// the counted return.
enum class Exit { none, ret, trap };
Exit jumpexit(const std::string& l) {
    if (eq(l, "__rt_leave")) return Exit::ret;
    if (eq(l, "__rt_fault") || l.compare(0, 6, "__t_cf") == 0) return Exit::trap;
    return Exit::none;
}

// One literal operand: 0xNN, (0x100-0xNN)&0xFF, LOW(name), or something else.
struct Lit {
    char k = 0;   // 'c' constant, 'a' address of g, 0 unknown
    int n = 0;
    std::string g;
};
// A byte of a global object as an operand names it, "g_" or "g_+N" (N at
// most three digits): its name and offset in l, as an address ('a').
bool globalbyte(const std::string& in, Lit& l) {
    size_t plus = in.find('+');
    std::string g = in.substr(0, plus), n = plus == std::string::npos ? "0" : in.substr(plus + 1);
    if (!isglobal(g) || n.empty() || n.size() >= 4 ||
        !std::all_of(n.begin(), n.end(), [](char c) { return std::isdigit((unsigned char)c); }))
        return false;
    l.g = g;
    l.n = std::stoi(n);
    l.k = 'a';
    return true;
}

Lit literal(const std::string& s) {
    Lit l;
    auto hexbyte = [](const std::string& t, int& v) {
        if (t.size() != 4 || t[0] != '0' || t[1] != 'x' || !std::isxdigit((unsigned char)t[2]) ||
            !std::isxdigit((unsigned char)t[3]))
            return false;
        v = std::stoi(t.substr(2), nullptr, 16);
        return true;
    };
    if (hexbyte(s, l.n)) l.k = 'c';
    else if (s.size() == 17 && s.compare(0, 7, "(0x100-") == 0 && s.compare(11, 6, ")&0xFF") == 0 &&
             hexbyte(s.substr(7, 4), l.n)) {
        l.n = (0x100 - l.n) & 0xFF;
        l.k = 'c';
    } else if (s.size() > 5 && s.compare(0, 4, "LOW(") == 0 && s.back() == ')') {
        globalbyte(s.substr(4, s.size() - 5), l);   // LOW(name) or LOW(name+N)
    }
    return l;
}
std::string hexlit(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", v & 0xFF);
    return buf;
}

// The name an instruction's first operand is about: "g_" of "g_,W",
// "g_+2" or "LOW(g_)".
std::string operandname(const Ins& x) {
    std::string a = x.args;
    if (a.rfind("LOW(", 0) == 0) a = a.substr(4, a.find(')') - 4);
    return a.substr(0, a.find_first_of(",+"));
}

// A function's records with the facts the passes share.
struct Fn {
    std::vector<Ins> code;
    const std::set<std::string>* funcs;   // the C functions of the program
    // Names whose value may change on its own (processor registers named
    // from C, globals the interrupt handler shares): every access is kept
    // and none is remembered. allvol: every global is such a name.
    const std::set<std::string>* vol = nullptr;
    bool allvol = false;
    bool isvol(const std::string& g) const {
        return (vol && vol->count(g)) || (allvol && isglobal(g));
    }
    // What a C function reads of _primary and _secondary as it starts
    // (both, for one not in the map), and what a return of this one reads:
    // _primary only when some caller uses the result.
    const std::map<std::string, Set>* entry = nullptr;
    Set result = rP;
    // C functions that return with W equal to _primary (callers need not
    // load the result again); retw: this one does, so a return reads W.
    const std::set<std::string>* wret = nullptr;
    bool retw = false;
    bool allret = true;   // values: W equalled _primary at every return it saw
    Set reads(const std::string& callee) const {
        if (entry)
            if (auto it = entry->find(callee); it != entry->end()) return it->second;
        return rP | rS;
    }
    std::vector<int> depth;               // before each record, -1 unreached
    std::vector<Set> liveout;
    bool liveok = false;                  // liveout and livein hold for the records as they are
    Set livein = 0;                       // what is read before it is written, from the entry
    std::map<std::string, size_t, std::less<>> labels;
};

struct Eff {
    Set use = 0, kill = 0, clob = 0;
    bool side = false;    // control, memory, or the stack: never deleted
    bool ok = true;
};

// The resources an instruction reads and writes.
Eff effect(const Fn& fn, const Ins& i) {
    Eff e;
    if (!iscode(i)) return e;
    if (i.native) {
        e.ok = false;
        return e;
    }
    const Op op = i.code;
    auto def = [&](Set s) { e.kill |= s, e.clob |= s; };
    if (op == Op::frame) {
        Set r = 0;
        if (!regclass(i.rk, r)) e.ok = false;
        e.use = rSP;
        e.kill = r | rW;
        e.clob = r | rW | rZ | rC;
        return e;
    }
    if (op == Op::ldf) {
        e.use = rSP | rMEM;
        e.kill = rP | rW | rFSR;
        e.clob = e.kill | rZ | rC;
        return e;
    }
    if (op == Op::stf) {
        e.use = rSP | rP;
        e.kill = rW | rFSR;
        e.clob = e.kill | rZ | rC | rMEM;
        e.side = true;
        return e;
    }
    if (op == Op::goto_) {
        e.side = true;
        Exit x = jumpexit(i.args);
        if (x == Exit::ret) e.use = fn.result | rSP | (fn.retw ? rW : 0);
        else if (x == Exit::trap) e.use = rALL;
        else if (!fn.labels.count(i.args)) e.ok = false;
        return e;
    }
    if (op == Op::return_) {
        e.use = fn.result | rSP | (fn.retw ? rW : 0);
        e.side = true;
        return e;
    }
    if (op == Op::call) {
        e.side = true;
        if (const Routine* r = routine(i.args)) {
            e.use = r->use;
            e.kill = r->kill;
            e.clob = r->clob;
            e.side = r->side;
            return e;
        }
        // A C function reads its arguments on the stack or in its frame,
        // never W or the flags.
        if (!fn.funcs->count(i.args)) e.ok = false;
        e.use = fn.reads(i.args) | rSP | rMEM;
        e.clob = rALL;
        // A function that does not read _primary as it starts leaves its
        // own result there, whatever _primary held before.
        if (!(e.use & rP)) e.kill = rP;
        return e;
    }
    if (op == Op::movlw) {
        def(rW);
        return e;
    }
    if (op == Op::clrw) {
        def(rW | rZ);
        return e;
    }
    if (op == Op::btfsc || op == Op::btfss) {
        Set r = 0;
        if (i.rk == Reg::status && i.dk == Dest::z) e.use = rZ;
        else if (i.rk == Reg::status && i.dk == Dest::c) e.use = rC;
        else if (regclass(i.rk, r)) e.use = r;
        else e.ok = false;
        return e;
    }
    if ((op == Op::bsf || op == Op::bcf) && (eq(i.args, "STATUS,RP0") || eq(i.args, "STATUS,RP1"))) {
        e.side = true;   // the bank of the register access that follows
        return e;
    }
    if (info(op).form == Form::k && info(op).alu != Alu::none) {
        e.use = rW;
        def(rW | rZ | (has(op, setc) ? rC : 0));
        return e;
    }
    Set r = 0;
    if (!regclass(i.rk, r)) {
        e.ok = false;
        return e;
    }
    Set at = i.rk == Reg::indf ? rFSR : 0;   // INDF goes through FSR
    Set dst = i.dk == Dest::w ? rW : r;
    // Reading a processor register can change it (a receive buffer, a
    // port's change latch): such a read is never dropped. Only globals'
    // names (NAME_) can be such registers or shared with the handler.
    bool mem = dst == rMEM || (r == rSP && dst == rSP) ||
               (i.rk == Reg::global && fn.isvol(operandname(i)));
    if (op == Op::movwf) {
        e.use = rW | at;
        def(r);
        e.side = r == rMEM || r == rSP;
        return e;
    }
    if (op == Op::clrf) {
        e.use = at;
        def(r | rZ);
        e.side = r == rMEM || r == rSP;
        return e;
    }
    if (i.dk != Dest::w && i.dk != Dest::f) {
        e.ok = false;
        return e;
    }
    if (op == Op::movf) {
        e.use = r | at;
        def((i.dk == Dest::w ? rW : 0) | rZ);
        e.side = mem;
        return e;
    }
    if (op == Op::incf || op == Op::decf || op == Op::comf) {
        e.use = r | at;
        def(dst | rZ);
        e.side = mem;
        return e;
    }
    if (op == Op::addwf || op == Op::subwf || op == Op::andwf || op == Op::iorwf || op == Op::xorwf) {
        e.use = r | rW | at;
        def(dst | rZ | ((op == Op::addwf || op == Op::subwf) ? rC : 0));
        e.side = mem;
        return e;
    }
    e.ok = false;
    return e;
}

void indexlabels(Fn& fn) {
    fn.labels.clear();
    for (size_t i = 0; i < fn.code.size(); ++i)
        if (fn.code[i].kind == Ins::Kind::label) fn.labels[fn.code[i].op] = i;
}

// Successors of record i inside the function (an exit has none).
// At most two: the next record and the one after a skipped instruction, or
// a jump's target.
struct Succs {
    size_t v[2] = {0, 0};
    size_t n = 0;
    const size_t* begin() const { return v; }
    const size_t* end() const { return v + n; }
};
Succs succs(const Fn& fn, size_t i) {
    const Ins& in = fn.code[i];
    size_t n = fn.code.size();
    Succs s;
    auto add = [&](size_t k) {
        if (k < n) s.v[s.n++] = k;
    };
    if (in.is(Op::goto_)) {
        auto it = fn.labels.find(in.args);
        if (it != fn.labels.end()) add(it->second);
        return s;
    }
    if (in.is(Op::return_)) return s;
    add(i + 1);
    if (isskip(in)) {
        size_t k = i + 1;
        while (k < n && !iscode(fn.code[k])) ++k;
        add(k + 1);
    }
    return s;
}

bool skipped(const Fn& fn, size_t i) {
    for (size_t k = i; k-- > 0;) {
        if (iscode(fn.code[k])) return isskip(fn.code[k]);
        if (fn.code[k].kind == Ins::Kind::label) return false;
    }
    return false;
}

// The constant in W before record i when the record before is movlw 0xNN.
bool wconst(const Fn& fn, size_t i, int& v) {
    if (i == 0 || !fn.code[i - 1].is(Op::movlw)) return false;
    Lit l = literal(fn.code[i - 1].args);
    v = l.n;
    return l.k == 'c';
}

// depth: the software-stack depth before each record, from the function
// entry (0). False when a record changes _stackptr some other way or two
// paths reach a record at different depths.
bool depths(Fn& fn) {
    indexlabels(fn);
    size_t n = fn.code.size();
    fn.depth.assign(n, -1);
    if (n == 0) return true;
    std::vector<size_t> work{0};
    fn.depth[0] = 0;
    while (!work.empty()) {
        size_t i = work.back();
        work.pop_back();
        const Ins& in = fn.code[i];
        int d = fn.depth[i];
        Eff e = effect(fn, in);
        if (!e.ok) return false;
        if (in.is(Op::call) && eq(in.args, "_push_")) ++d;
        else if (in.is(Op::call) && eq(in.args, "_pop_")) --d;
        else if ((in.is(Op::subwf) || in.is(Op::addwf)) && in.rk == Reg::stackptr &&
                 in.dk == Dest::f) {
            int v;
            if (!wconst(fn, i, v)) return false;
            d += in.is(Op::subwf) ? v : -v;
        } else if ((in.is(Op::incf) || in.is(Op::decf)) && in.rk == Reg::stackptr &&
                   in.dk == Dest::f)
            d += in.is(Op::decf) ? 1 : -1;
        else if (e.kill & rSP || (e.clob & rSP && !(in.is(Op::call) && fn.funcs->count(in.args))))
            return false;
        if (d < 0) return false;
        bool leaves = in.is(Op::return_) || (in.is(Op::goto_) && jumpexit(in.args) == Exit::ret);
        if (leaves && d != 0) return false;
        for (size_t s : succs(fn, i)) {
            if (fn.depth[s] == -1) {
                fn.depth[s] = d;
                work.push_back(s);
            } else if (fn.depth[s] != d) return false;
        }
    }
    return true;
}

// Backward liveness of the resources, per record (what is read after it).
void liveness(Fn& fn) {
    indexlabels(fn);
    size_t n = fn.code.size();
    std::vector<Eff> eff(n);
    for (size_t i = 0; i < n; ++i) eff[i] = effect(fn, fn.code[i]);
    std::vector<Set> in(n, 0);
    fn.liveout.assign(n, 0);
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = n; i-- > 0;) {
            Set out = 0;
            const Ins& c = fn.code[i];
            bool fallsoff = !c.is(Op::goto_) && !c.is(Op::return_) && i + 1 >= n;
            if (fallsoff) out = rALL;
            for (size_t s : succs(fn, i)) out |= in[s];
            Set li = eff[i].use | (out & ~eff[i].kill);
            if (out != fn.liveout[i] || li != in[i]) {
                fn.liveout[i] = out;
                in[i] = li;
                changed = true;
            }
        }
    }
    fn.livein = n ? in[0] : 0;
    fn.liveok = true;
}

// The liveness, computed again only when the records changed.
void live(Fn& fn) {
    if (!fn.liveok) liveness(fn);
}

// frames: `movlw k ; movwf _primary ; movf _stackptr,W ; addwf _primary,F`
// (the dialect's `mov _primary, #k ; add _primary, _stackptr`) at depth d
// -> `@frame _primary,k-d`, an address fixed relative to the entry (W
// holds it after @frame, as after the sequence when k is 0).
bool frames(Fn& fn) {
    live(fn);
    bool changed = false;
    std::vector<Ins> out;
    auto& c = fn.code;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i + 3 < c.size() && c[i].is(Op::movlw) && c[i + 1].is(Op::movwf) &&
            c[i + 1].args == dialect::primary && c[i + 2].is(Op::movf) &&
            c[i + 2].args == std::string(dialect::stackptr) + ",W" && c[i + 3].is(Op::addwf) &&
            c[i + 3].args == std::string(dialect::primary) + ",F" && fn.depth[i] >= 0 &&
            literal(c[i].args).k == 'c' && !skipped(fn, i) &&
            (!(fn.liveout[i + 3] & rW) || literal(c[i].args).n == 0)) {
            // W ends as _stackptr: the address itself when k is 0.
            int off = literal(c[i].args).n - fn.depth[i];
            out.push_back(mkins(Op::frame, std::string(dialect::primary) + "," + std::to_string(off),
                                c[i].src));
            i += 3;
            changed = true;
            continue;
        }
        out.push_back(c[i]);
    }
    c = out;
    return changed;
}

// What a location holds: a constant, an address in the frame, the address
// of a global, or a value known only by its number (equal numbers, equal
// values).
struct Val {
    char k = 0;   // 'c', 'f', 'a', 'v'; 0 nothing known
    int n = 0;
    std::string g;
    bool operator==(const Val& o) const { return k && k == o.k && n == o.n && g == o.g; }
};

// "g_+N", a byte of a global object written by the passes.
Val globalcell(const std::string& f) {
    Lit l;
    if (f.find('+') == std::string::npos || !globalbyte(f, l)) return Val{};
    return Val{'a', l.n, l.g};
}

// _primary or _secondary: registers the code only uses for a moment.
bool isscratch(const std::string& r) { return r == dialect::primary || r == dialect::secondary; }

// A byte of a global or a compiled frame, written "g_" or "g_+N", whose
// value only the code changes (not a register, not shared with the handler).
bool plainbyte(const Fn& fn, const std::string& m) {
    return (isglobal(m) || globalcell(m).k) && !fn.isvol(m.substr(0, m.find('+')));
}

// The operand text of a byte in a global object: "g_" or "g_+3".
std::string cell(const Val& a) { return a.n ? a.g + "+" + std::to_string(a.n) : a.g; }

struct Vals {
    Val w, p, s, sp, fsr;
    Val z;        // the value whose test for zero the Z flag holds
    int c = -1;   // the carry when known (0 or 1), else -1
    std::map<std::string, Val> glob;
    std::map<int, Val> slot;
    int* next;
    const Fn* fn;   // for the names that hold nothing (Fn::isvol)
    Val fresh() { return Val{'v', ++*next, ""}; }
    Val load(const Val& a) {
        if (a.k == 'a' && fn->isvol(a.g)) return fresh();
        if (a.k == 'f' && slot.count(a.n)) return slot[a.n];
        if (a.k == 'a' && glob.count(cell(a))) return glob[cell(a)];
        Val v = fresh();
        if (a.k == 'f') slot[a.n] = v;
        if (a.k == 'a') glob[cell(a)] = v;
        return v;
    }
    void store(const Val& a, const Val& v) {
        if (a.k == 'a' && fn->isvol(a.g)) return;
        if (a.k == 'f') slot[a.n] = v;
        else if (a.k == 'a') glob[cell(a)] = v;
        else glob.clear(), slot.clear();
    }
    Val* reg(Reg k) {
        switch (k) {
        case Reg::primary: return &p;
        case Reg::secondary: return &s;
        case Reg::stackptr: return &sp;
        case Reg::fsr: return &fsr;
        default: return nullptr;
        }
    }
    // get and set of the register f of a record, by its class.
    Val get(const std::string& f, Reg k) {
        if (Val* r = reg(k)) {
            if (!r->k) *r = fresh();
            return *r;
        }
        if (k == Reg::indf) return load(fsr);
        if (k != Reg::global) return fresh();
        if (isglobal(f)) return load(Val{'a', 0, f});
        if (Val a = globalcell(f); a.k) return load(a);
        return fresh();
    }
    void set(const std::string& f, Reg k, const Val& v) {
        if (Val* r = reg(k)) *r = v;
        else if (k == Reg::indf) store(fsr, v);
        else if (k != Reg::global) return;
        else if (isglobal(f)) store(Val{'a', 0, f}, v);
        else if (Val a = globalcell(f); a.k) store(a, v);
    }
    // The same of a register named in text.
    Val get(const std::string& f) { return get(f, regof(f)); }
    void set(const std::string& f, const Val& v) { set(f, regof(f), v); }
    void forget() {
        w = p = s = sp = fsr = z = Val{};
        c = -1;
        glob.clear();
        slot.clear();
    }
    // Keeps only what `o` knows as well (two paths join).
    void meet(const Vals& o) {
        auto m = [](Val& x, const Val& y) {
            if (!(x == y)) x = Val{};
        };
        m(w, o.w), m(p, o.p), m(s, o.s), m(sp, o.sp), m(fsr, o.fsr), m(z, o.z);
        if (c != o.c) c = -1;
        auto mm = [](auto& a, const auto& b) {
            for (auto it = a.begin(); it != a.end();) {
                auto j = b.find(it->first);
                if (j == b.end() || !(j->second == it->second)) it = a.erase(it);
                else ++it;
            }
        };
        mm(glob, o.glob), mm(slot, o.slot);
    }
};

Val fromlit(Vals& v, const std::string& s) {
    Lit l = literal(s);
    if (l.k == 'c') return Val{'c', l.n, ""};
    if (l.k == 'a') return Val{'a', l.n, l.g};
    return v.fresh();
}

Val arith(Vals& v, Alu op, const Val& f, const Val& w) {
    auto k = [](int x) { return Val{'c', x & 0xFF, ""}; };
    if (f.k == 'c' && w.k == 'c') {
        if (op == Alu::add) return k(f.n + w.n);
        if (op == Alu::sub) return k(f.n - w.n);
        if (op == Alu::and_) return k(f.n & w.n);
        if (op == Alu::ior) return k(f.n | w.n);
        if (op == Alu::xor_) return k(f.n ^ w.n);
    }
    if (op == Alu::add && f.k == 'f' && w.k == 'c') return Val{'f', f.n + w.n, ""};
    if (op == Alu::add && f.k == 'c' && w.k == 'f') return Val{'f', f.n + w.n, ""};
    if (op == Alu::sub && f.k == 'f' && w.k == 'c') return Val{'f', f.n - w.n, ""};
    // An address in a global object, inside the 8 bits it is read with.
    auto addr = [](const Val& a, int n) { return Val{'a', a.n + n, a.g}; };
    if (op == Alu::add && f.k == 'a' && w.k == 'c' && f.n + w.n < 256) return addr(f, w.n);
    if (op == Alu::add && f.k == 'c' && w.k == 'a' && f.n + w.n < 256) return addr(w, f.n);
    return v.fresh();
}

// The effect of one record on what the locations hold.
void step(Vals& v, const Fn& fn, size_t i) {
    const Ins& in = fn.code[i];
    if (in.kind == Ins::Kind::label) {
        v.forget();
        return;
    }
    if (!iscode(in)) return;
    const Op op = in.code;
    const Alu alu = info(op).alu;
    int d = fn.depth[i];
    // Slots below the stack pointer may change at any time (an interrupt).
    if (d >= 0) v.slot.erase(v.slot.begin(), v.slot.lower_bound(-d));
    std::string f = in.reg();
    const Reg rk = in.rk;
    auto put = [&](const Val& x) {
        if (in.dk == Dest::w) v.w = x;
        else v.set(f, rk, x);
    };
    // The flags: what Z tests and the carry, as far as they are known.
    Val z0 = v.z;
    int c0 = v.c;
    v.z = Val{};
    v.c = -1;
    auto carry = [&](Alu o, const Val& x, const Val& y) {
        // x + y or x - y of two constants: the carry out (no borrow for -).
        if (x.k == 'c' && y.k == 'c')
            v.c = o == Alu::add ? (x.n + y.n > 255) : (x.n >= y.n);
    };
    if (op == Op::bsf || op == Op::bcf || op == Op::movlw || op == Op::movwf || op == Op::btfsc ||
        op == Op::btfss || op == Op::goto_ || op == Op::return_)
        v.z = z0, v.c = c0;
    if (op == Op::bsf || op == Op::bcf) {
    } else if (op == Op::frame) {
        Val a{'f', std::stoi(in.dest()), ""};
        v.set(f, rk, a);
        v.w = a;
    } else if (op == Op::ldf) {
        Val a{'f', std::stoi(in.args), ""};
        v.p = v.w = v.load(a);
        v.fsr = a;
    } else if (op == Op::stf) {
        Val a{'f', std::stoi(in.args), ""};
        if (!v.p.k) v.p = v.fresh();
        v.store(a, v.p);
        v.w = v.p;
        v.fsr = a;
    } else if (op == Op::movlw) v.w = fromlit(v, in.args);
    else if (op == Op::clrw) v.z = v.w = Val{'c', 0, ""};
    else if (op == Op::movf) {
        Val x = v.get(f, rk);
        if (in.dk == Dest::w) v.w = x;
        v.z = x;
    } else if (op == Op::movwf) {
        if (!v.w.k) v.w = v.fresh();
        v.set(f, rk, v.w);
    } else if (op == Op::clrf) {
        v.z = Val{'c', 0, ""};
        v.set(f, rk, v.z);
    } else if (op == Op::addwf || op == Op::subwf || op == Op::andwf || op == Op::iorwf || op == Op::xorwf) {
        Val x = v.get(f, rk), w = v.w;
        Val r = arith(v, alu, x, w);
        if (op == Op::addwf || op == Op::subwf) carry(alu, x, w);
        else v.c = c0;
        put(r);
        v.z = r;
    } else if (op == Op::incf || op == Op::decf) {
        Val x = v.get(f, rk);
        Val r = arith(v, op == Op::incf ? Alu::add : Alu::sub, x, Val{'c', 1, ""});
        put(r);
        v.z = r;
        v.c = c0;
    } else if (op == Op::comf) {
        Val x = v.get(f, rk);
        Val r = x.k == 'c' ? Val{'c', ~x.n & 0xFF, ""} : v.fresh();
        put(r);
        v.z = r;
        v.c = c0;
    } else if (op == Op::addlw || op == Op::andlw || op == Op::iorlw || op == Op::xorlw) {
        Val k = fromlit(v, in.args), w = v.w;
        v.z = v.w = arith(v, alu, w, k);
        if (op == Op::addlw) carry(Alu::add, w, k);
        else v.c = c0;
    } else if (op == Op::sublw) {
        Val k = fromlit(v, in.args), w = v.w;
        v.z = v.w = arith(v, Alu::sub, k, w);
        carry(Alu::sub, k, w);
    }
    else if (op == Op::call) {
        const std::string& r = in.args;
        if (eq(r, "_push_")) {
            Val a{'f', -(d + 1), ""};
            if (!v.p.k) v.p = v.fresh();
            v.slot[a.n] = v.p;
            v.w = v.p;
            v.fsr = a;
            v.sp = Val{};
        } else if (eq(r, "_pop_")) {
            Val a{'f', -d, ""};
            v.s = v.w = v.load(a);
            v.fsr = a;
            v.sp = Val{};
        } else if (eq(r, "_indr_")) {
            Val a = v.p;
            v.p = v.w = v.load(a);
            v.fsr = a;
        } else if (eq(r, "_putstk_")) {
            if (!v.p.k) v.p = v.fresh();
            v.store(v.s, v.p);
            v.w = v.p;
            v.fsr = v.s;
        } else if (eq(r, "_swap_")) {
            std::swap(v.p, v.s);
            v.w = v.p;
        } else if (const Routine* rt = routine(r); rt && !eq(r, "_swaps_")) {
            if (rt->clob & rP) v.p = v.fresh();
            if (rt->clob & rS) v.s = v.fresh();
            v.w = v.fresh();
            v.fsr = Val{};
        } else {
            v.forget();
            if (fn.wret && fn.wret->count(r)) v.w = v.p = v.fresh();
        }
    } else if (op == Op::btfsc || op == Op::btfss || op == Op::goto_ || op == Op::return_) {
    } else v.forget();
}

// values: one forward walk with what each location holds; rewrites a
// record where the same effect on what is read later is cheaper. A label
// that only jumps from above reach keeps what all of them agree on.
bool values(Fn& fn) {
    live(fn);
    auto& c = fn.code;
    // Labels reached from below (a loop) or named other than by a goto:
    // nothing is known there.
    std::set<std::string> blind;
    for (size_t j = 0; j < c.size(); ++j) {
        const Ins& x = c[j];
        if (x.kind != Ins::Kind::ins) continue;
        if (x.is(Op::goto_)) {
            auto it = fn.labels.find(x.args);
            if (it != fn.labels.end() && it->second <= j) blind.insert(x.args);
        } else {
            // Only the names of the function's labels matter here.
            auto note = [&](std::string_view w) {
                if (auto it = fn.labels.find(w); it != fn.labels.end()) blind.insert(it->first);
            };
            eachname(x.op, note);
            eachname(x.args, note);
        }
    }
    int next = 0;
    Vals v;
    v.next = &next;
    v.fn = &fn;
    std::map<std::string, Vals> at;   // what the jumps seen so far bring to a label
    fn.allret = true;
    bool falls = true;                // the record before can run on into this one
    bool changed = false, dropnext = false;
    std::vector<Ins> out;
    const std::string P = dialect::primary, S = dialect::secondary;
    for (size_t i = 0; i < c.size(); ++i) {
        Ins in = c[i];
        Set L = fn.liveout[i];
        bool cond = skipped(fn, i);
        if (in.kind == Ins::Kind::label) {
            auto it = at.find(in.op);
            if (i == 0 || isfunction(in.op) || blind.count(in.op)) v.forget();
            else if (it != at.end()) {
                if (falls) v.meet(it->second);
                else v = it->second;
            } else if (!falls) v.forget();
            falls = true;
            out.push_back(in);
            continue;
        }
        if (dropnext && iscode(in)) {
            // A skip that always skips went, and with it what it skipped.
            dropnext = false;
            changed = true;
            continue;
        }
        std::vector<Ins> rep;
        bool rewrite = false, keepfsr = false;   // keepfsr: the rewrite leaves FSR as it was
        bool keepflags = false;                  // the rewrite leaves Z and C as they were
        bool keepw = false;                      // the rewrite leaves W as it was
        bool folds = false;                      // a routine became literals: they tell what it left
        if (!cond && iscode(in) && fn.depth[i] >= 0) {
            std::string f = in.reg(), d = in.dest();
            // A byte of memory that holds what the scratch register r holds.
            auto copyof = [&](const std::string& r) -> std::string {
                Val x = v.get(r);
                if (x.k != 'v' && x.k != 'a' && x.k != 'f') return "";
                for (const auto& [g, y] : v.glob)
                    if (y == x) return g;   // no name that holds nothing is in glob
                return "";
            };
            // An operation into W of two known constants, whose flags
            // nothing reads: the result as a literal.
            Alu o = info(in.code).alu;
            bool lit = info(in.code).form == Form::k;
            Val folded;
            if (o != Alu::none && !(L & (rZ | rC)) && (lit || in.dk == Dest::w) && in.rk != Reg::indf) {
                if (lit) {
                    Val k = fromlit(v, in.args);
                    folded = o == Alu::sub ? arith(v, o, k, v.w) : arith(v, o, v.w, k);
                } else
                    folded = arith(v, o, v.get(f, in.rk), v.w);
            }
            if (folded.k == 'c') {
                rep.push_back(mkins(Op::movlw, hexlit(folded.n), in.src));
                rewrite = keepflags = true;
            } else if (in.is(Op::movlw)) {
                // The depth pass reads the amount of a stack adjustment here.
                bool amount = i + 1 < c.size() && (c[i + 1].is(Op::addwf) || c[i + 1].is(Op::subwf)) &&
                              c[i + 1].rk == Reg::stackptr;
                if (fromlit(v, in.args) == v.w && !amount) rewrite = true;
            } else if (in.is(Op::movf) && in.dk == Dest::w) {
                Val x = v.get(f, in.rk);
                bool zok = !(L & rZ) || v.z == x;   // Z would come out the same
                if (x == v.w && zok) rewrite = true;
                else if (x.k == 'c' && zok) {
                    rep.push_back(mkins(Op::movlw, hexlit(x.n), in.src));
                    rewrite = true;
                } else if (isscratch(f)) {
                    if (std::string m = copyof(f); !m.empty()) {
                        rep.push_back(mkins(Op::movf, m + ",W", in.src));
                        rewrite = true;
                    }
                }
            } else if (in.is(Op::movwf)) {
                Val x = in.rk == Reg::indf ? Val{} : v.get(f, in.rk);
                if (in.rk != Reg::indf && x == v.w) rewrite = true;
            } else if ((in.is(Op::addwf) || in.is(Op::subwf) || in.is(Op::andwf) || in.is(Op::iorwf) ||
                        in.is(Op::xorwf)) && in.dk == Dest::w && in.rk != Reg::indf) {
                Val x = v.get(f, in.rk);
                if (x.k == 'c') {
                    rep.push_back(mkins(litform(info(in.code).alu), hexlit(x.n), in.src));
                    rewrite = true;
                } else if (isscratch(f)) {
                    if (std::string m = copyof(f); !m.empty()) {
                        rep.push_back(mkins(in.code, m + ",W", in.src));
                        rewrite = true;
                    }
                }
            } else if ((in.is(Op::xorlw) || in.is(Op::iorlw)) && literal(in.args).k == 'c' &&
                       literal(in.args).n == 0 && (v.z == v.w || !(L & rZ))) {
                rewrite = true;   // W stays; Z already tests it, or nothing reads Z
            } else if ((in.is(Op::btfsc) || in.is(Op::btfss)) && in.rk == Reg::status &&
                       ((in.dk == Dest::z && v.z.k == 'c') || (in.dk == Dest::c && v.c >= 0))) {
                // A test of a flag whose value is known: the skip goes, and
                // what it always skips goes too.
                bool set = in.dk == Dest::z ? v.z.n == 0 : v.c == 1;
                bool skips = in.is(Op::btfsc) ? !set : set;
                if (!skips) rewrite = true;
                else if (i + 1 < c.size() && iscode(c[i + 1])) rewrite = dropnext = true;
            } else if (in.is(Op::call) && (eq(in.args, "_mul_") || eq(in.args, "_div_")) &&
                       v.p.k == 'c' && v.s.k == 'c' && !(L & rT) &&
                       (eq(in.args, "_div_") || !(L & rS))) {
                // Both operands known: the product, or quotient and remainder.
                int a = v.p.n, b = v.s.n;
                bool mul = eq(in.args, "_mul_");
                int q = mul ? (a * b) & 0xFF : a ? b / a : 0, r = a ? b % a : b;
                rep.push_back(mkins(Op::movlw, hexlit(q), in.src));
                rep.push_back(mkins(Op::movwf, P, in.src));
                if (!mul && (L & rS)) {
                    rep.push_back(mkins(Op::movlw, hexlit(r), in.src));
                    rep.push_back(mkins(Op::movwf, S, in.src));
                }
                rewrite = true;
                folds = true;
            } else if (in.is(Op::call) && iscompare(in.args) && v.p.k == 'c' &&
                       (eq(in.args, "_bool_") || v.s.k == 'c') && !(L & (rW | rZ | rC | rFSR))) {
                // A compare (left operand in _secondary) or a truth value
                // of known operands: its 0 or 1.
                int t = holds(routine(in.args)->rel, v.s.n, v.p.n);
                rep.push_back(mkins(Op::movlw, hexlit(t), in.src));
                rep.push_back(mkins(Op::movwf, P, in.src));
                rewrite = true;
                folds = true;
            } else if (in.is(Op::call) && eq(in.args, "_indr_") && !(L & rFSR)) {
                if (v.p.k == 'f') {
                    rep.push_back(mkins(Op::ldf, std::to_string(v.p.n), in.src));
                    rewrite = true;
                } else if (v.p.k == 'a' && !fn.isvol(v.p.g)) {
                    rep.push_back(mkins(Op::movf, cell(v.p) + ",W", in.src));
                    rep.push_back(mkins(Op::movwf, dialect::primary, in.src));
                    rewrite = keepfsr = true;
                }
            } else if (in.is(Op::call) && eq(in.args, "_putstk_") && !(L & rFSR)) {
                if (v.s.k == 'f') {
                    rep.push_back(mkins(Op::stf, std::to_string(v.s.n), in.src));
                    rewrite = true;
                } else if (v.s.k == 'a' && !fn.isvol(v.s.g)) {
                    rep.push_back(mkins(Op::movf, std::string(dialect::primary) + ",W", in.src));
                    rep.push_back(mkins(Op::movwf, cell(v.s), in.src));
                    rewrite = keepfsr = true;
                }
            } else if (in.is(Op::frame)) {
                Val a{'f', std::stoi(in.dest()), ""};
                Val* r = v.reg(in.rk);
                // W need not hold the address when nothing reads it; then
                // the walk keeps what W held before.
                if (r && *r == a && (v.w == a || !(L & rW)) && !(L & (rZ | rC)))
                    rewrite = keepw = true;
            } else if (in.is(Op::ldf)) {
                Val a{'f', std::stoi(in.args), ""};
                if (v.slot.count(a.n) && v.slot[a.n] == v.p && v.w == v.p && !(L & rZ))
                    rewrite = keepfsr = true;
            }
        }
        // A rewrite gives every location the value the record gave it (Z,
        // and W where nothing reads it, aside, below), so the walk goes on
        // with the record's own effect: what is known stays true, also for
        // what no record reads.
        if (rewrite) {
            changed = true;
            for (const Ins& r : rep) out.push_back(r);
        } else out.push_back(in);
        if (!iscode(in)) continue;
        if ((in.is(Op::return_) || (in.is(Op::goto_) && jumpexit(in.args) == Exit::ret)) &&
            fn.depth[i] >= 0 && !(v.w == v.p))
            fn.allret = false;
        // What held before the record: the flags, and all of it when the
        // record may be skipped (both paths join after it).
        Val z0 = v.z;
        int c0 = v.c;
        Vals before;
        if (cond && !in.is(Op::goto_)) before = v;
        Val fsr = v.fsr, w0 = v.w;
        step(v, fn, i);
        if (keepfsr) v.fsr = fsr;
        if (keepw) v.w = w0;
        // A movf that went or became a movlw left Z as it was.
        if (rewrite && (in.is(Op::movf) || in.is(Op::xorlw) || in.is(Op::iorlw)) &&
            (rep.empty() || rep[0].is(Op::movlw)))
            v.z = z0;
        if (keepflags) v.z = z0, v.c = c0;
        if (folds)
            for (const Ins& r : rep) {
                if (r.is(Op::movlw)) v.w = fromlit(v, r.args);
                else v.set(r.args, v.w);
            }
        if (in.is(Op::goto_) && fn.labels.count(in.args)) {
            auto [it, fresh] = at.emplace(in.args, v);
            if (!fresh) it->second.meet(v);
        }
        if (cond && !in.is(Op::goto_)) v.meet(before);   // either path
        if ((in.is(Op::goto_) || in.is(Op::return_)) && !cond) falls = false;
    }
    c = out;
    return changed;
}

// A store into a byte of a global or a compiled frame that a later store
// in the same straight run replaces before anything can read it (no call,
// jump, return, label, skip, access through FSR or mention of the object).
bool deadstore(const Fn& fn, size_t i) {
    const auto& c = fn.code;
    const Ins& x = c[i];
    if (!(x.is(Op::movwf) || x.is(Op::clrf)) || skipped(fn, i)) return false;
    std::string g = x.args, obj = operandname(x);
    if (!plainbyte(fn, g)) return false;
    for (size_t j = i + 1; j < c.size(); ++j) {
        const Ins& y = c[j];
        if (y.kind == Ins::Kind::label) return false;
        if (!iscode(y)) continue;
        if (y.native || isskip(y) || y.is(Op::goto_) || y.is(Op::return_) || y.is(Op::call)) return false;
        if (y.args.find("INDF") != std::string::npos || has(y.code, pseudo)) return false;
        if ((y.is(Op::movwf) || y.is(Op::clrf)) && y.args == g) return true;
        for (const auto& w : nametokens(y.args))
            if (w == obj) return false;
    }
    return false;
}

// dead: records whose every result is unread, with no other effect.
bool dead(Fn& fn) {
    live(fn);
    bool changed = false;
    std::vector<Ins> out;
    for (size_t i = 0; i < fn.code.size(); ++i) {
        const Ins& in = fn.code[i];
        Eff e = effect(fn, in);
        bool drop = false;
        if (iscode(in) && fn.depth[i] < 0) drop = true;   // not reached
        else if (iscode(in) && deadstore(fn, i)) drop = true;
        else if (iscode(in) && e.ok && !e.side && e.clob && !(e.clob & (rMEM | rSP)) &&
                 !(e.clob & fn.liveout[i]) && !skipped(fn, i))
            drop = true;
        if (drop) {
            changed = true;
            continue;
        }
        out.push_back(in);
    }
    fn.code = out;
    return changed;
}

// pairs: `call _push_` at depth d and the `call _pop_` that brings the
// depth back, in one straight run of records.
//   the value pushed is a constant or an address: the push goes, the pop
//   makes the value again in _secondary;
//   nothing in between touches _secondary: the push becomes
//   `movf _primary,W ; movwf _secondary`, the pop goes.
// The records with the replacements `put` (record index -> what it
// becomes); true when there was one.
bool replace(std::vector<Ins>& c, const std::map<size_t, std::vector<Ins>>& put) {
    if (put.empty()) return false;
    std::vector<Ins> out;
    out.reserve(c.size() + put.size());
    for (size_t i = 0; i < c.size(); ++i) {
        auto it = put.find(i);
        if (it == put.end()) out.push_back(std::move(c[i]));
        else out.insert(out.end(), it->second.begin(), it->second.end());
    }
    c = std::move(out);
    return true;
}

bool pairs(Fn& fn) {
    live(fn);
    int next = 0;
    Vals v;
    v.next = &next;
    v.fn = &fn;
    std::vector<Val> pbefore(fn.code.size());
    for (size_t i = 0; i < fn.code.size(); ++i) {
        pbefore[i] = v.p;
        step(v, fn, i);
        if (skipped(fn, i)) v.forget();
    }
    auto& c = fn.code;
    // Every pair in one walk: the records a rewrite replaces, by index of
    // the records as they came. A pair inside one already taken waits for
    // the next round; pairs apart do not change what the others rely on
    // (the value pushed, what is read after them).
    std::map<size_t, std::vector<Ins>> put;
    size_t taken = 0;   // records up to here belong to a rewritten pair
    for (size_t i = 0; i < c.size(); ++i) {
        if (!c[i].is(Op::call) || !eq(c[i].args, "_push_") || fn.depth[i] < 0 || skipped(fn, i))
            continue;
        if (!put.empty() && i <= taken) continue;
        int d = fn.depth[i];
        size_t j = i + 1;
        bool usess = false, clean = true;
        for (; j < c.size(); ++j) {
            const Ins& x = c[j];
            if (x.kind == Ins::Kind::label || x.is(Op::goto_) || x.is(Op::return_) || isskip(x)) {
                clean = false;
                break;
            }
            if (!iscode(x)) continue;
            if (fn.depth[j] <= d) {   // the slot was released some other way
                clean = false;
                break;
            }
            if (x.is(Op::call) && eq(x.args, "_pop_") && fn.depth[j] == d + 1) break;
            if (x.is(Op::call) && (eq(x.args, "_swaps_"))) {
                clean = false;
                break;
            }
            if (x.rk == Reg::stackptr && !x.is(Op::subwf) && !x.is(Op::addwf)) {
                clean = false;
                break;
            }
            Eff e = effect(fn, x);
            if ((e.use | e.clob) & rS) usess = true;
        }
        if (!clean || j >= c.size()) continue;
        const Val& pv = pbefore[i];
        int src = c[j].src;
        if ((pv.k == 'c' || pv.k == 'a' || pv.k == 'f') && !(fn.liveout[i] & (rW | rZ))) {
            std::vector<Ins> make;
            if (pv.k == 'c') make.push_back(mkins(Op::movlw, hexlit(pv.n), src));
            if (pv.k == 'a') make.push_back(mkins(Op::movlw, "LOW(" + cell(pv) + ")", src));
            if (pv.k == 'f')
                make.push_back(mkins(Op::frame, std::string(dialect::secondary) + "," +
                                                   std::to_string(pv.n), src));
            else make.push_back(mkins(Op::movwf, dialect::secondary, src));
            put[i] = {};
            put[j] = make;
            taken = j;
            continue;
        }
        if (!usess) {
            bool wlive = fn.liveout[j] & rW;
            put[j] = {};
            if (wlive) put[j].push_back(mkins(Op::movf, std::string(dialect::secondary) + ",W", src));
            int s = c[i].src;
            put[i] = {mkins(Op::movf, std::string(dialect::primary) + ",W", s),
                      mkins(Op::movwf, dialect::secondary, s)};
            taken = j;
        }
    }
    return replace(c, put);
}

// compares: `call _gXX_ ; movf _primary,W ; btfsc|btfss STATUS,Z ; goto L`
// -> the compare itself and a skip on its flag, when the 0/1 result is read
// nowhere else.
bool comparesp(Fn& fn) {
    live(fn);
    auto& c = fn.code;
    const std::string P = dialect::primary, S = dialect::secondary;
    // Every site in one walk: each replaces its own four records and reads
    // no more than they did.
    std::map<size_t, std::vector<Ins>> put;
    for (size_t i = 0; i + 3 < c.size(); ++i) {
        if (!c[i].is(Op::call) || !iscompare(c[i].args) || skipped(fn, i)) continue;
        if (!c[i + 1].is(Op::movf) || c[i + 1].args != P + ",W") continue;
        if (!(c[i + 2].is(Op::btfsc) || c[i + 2].is(Op::btfss)) || !eq(c[i + 2].args, "STATUS,Z"))
            continue;
        if (!c[i + 3].is(Op::goto_)) continue;
        // Nothing after may read the 0/1 result, W or C; nor Z, unless
        // the new test leaves Z as `movf _primary,W` did (_bool_ and
        // _gne_: Z set exactly when the result is 0).
        const Routine& r = *routine(c[i].args);
        Set after = fn.liveout[i + 2];
        if (after & (rP | rW | rC)) continue;
        if ((after & rZ) && !r.zresult) continue;
        std::vector<Ins> seq;
        std::string flag;
        bool tws;   // the flag set means the relation holds
        int src = c[i].src;
        auto two = [&](const std::string& a, Op op, const std::string& b) {
            seq.push_back(mkins(Op::movf, a + ",W", src));
            seq.push_back(mkins(op, b + ",W", src));
        };
        if (r.rel == Rel::eq || r.rel == Rel::ne) {
            two(S, Op::xorwf, P);
            flag = "Z";
            tws = r.rel == Rel::eq;
        } else if (r.rel == Rel::lt || r.rel == Rel::ge) {
            two(P, Op::subwf, S);   // _secondary - _primary: C when not below
            flag = "C";
            tws = r.rel == Rel::ge;
        } else if (r.rel == Rel::gt || r.rel == Rel::le) {
            two(S, Op::subwf, P);   // _primary - _secondary
            flag = "C";
            tws = r.rel == Rel::le;
        } else {
            seq.push_back(mkins(Op::movf, P + ",W", src));
            flag = "Z";
            tws = false;
        }
        bool jumpwhentrue = c[i + 2].is(Op::btfss);
        seq.push_back(mkins(tws == jumpwhentrue ? Op::btfsc : Op::btfss, "STATUS," + flag,
                            c[i + 2].src));
        seq.push_back(c[i + 3]);
        put[i] = seq;
        put[i + 1] = put[i + 2] = put[i + 3] = {};
        i += 3;
    }
    return replace(c, put);
}

// jumps: a jump to a jump goes to the end of the chain; a jump to the next
// record goes (with the skip before it); `skip ; goto L1 ; goto L2 ; L1`
// becomes the opposite skip and `goto L2`; labels no jump names go.
bool jumps(Fn& fn) {
    indexlabels(fn);
    auto& c = fn.code;
    bool changed = false;
    auto firstcode = [&](size_t k) {
        while (k < c.size() && !iscode(c[k])) {
            if (c[k].kind == Ins::Kind::text) return c.size();
            ++k;
        }
        return k;
    };
    for (size_t i = 0; i < c.size(); ++i) {
        if (!c[i].is(Op::goto_)) continue;
        for (int hop = 0; hop < 8; ++hop) {
            auto it = fn.labels.find(c[i].args);
            if (it == fn.labels.end()) break;
            size_t t = firstcode(it->second);
            if (t >= c.size() || !c[t].is(Op::goto_) || c[t].args == c[i].args || t == i ||
                skipped(fn, t))
                break;
            c[i].args = c[t].args;
            c[i].classify();
            changed = true;
        }
    }
    // Each rewrite below looks only at the records as they now are (no
    // index of labels, no liveness), so the walk goes on after it.
    for (size_t i = 0; i < c.size(); ++i) {
        if (!c[i].is(Op::goto_)) continue;
        // goto to the next record
        bool tonext = false;
        for (size_t k = i + 1; k < c.size() && c[k].kind == Ins::Kind::label; ++k)
            if (c[k].op == c[i].args) tonext = true;
        if (tonext) {
            size_t p = i;
            bool sk = skipped(fn, i);
            if (sk) {
                while (p > 0 && !iscode(c[p - 1])) --p;
                --p;   // the skip
                if (skipped(fn, p)) continue;
            }
            c.erase(c.begin() + p, c.begin() + i + 1);
            changed = true;
            i = p - 1;   // the record now at p is next (from 0 it wraps, as unsigned does)
            continue;
        }
        // skip ; goto L1 ; goto L2 ; L1
        if (skipped(fn, i) && i + 1 < c.size() && c[i + 1].is(Op::goto_) && i > 0 &&
            isskip(c[i - 1]) && !skipped(fn, i - 1)) {
            bool l1next = false;
            for (size_t k = i + 2; k < c.size() && c[k].kind == Ins::Kind::label; ++k)
                if (c[k].op == c[i].args) l1next = true;
            if (l1next && (c[i - 1].is(Op::btfsc) || c[i - 1].is(Op::btfss))) {
                c[i - 1].setop(c[i - 1].is(Op::btfsc) ? Op::btfss : Op::btfsc);
                c.erase(c.begin() + i);
                changed = true;
                --i;   // the goto now at i is looked at next
            }
        }
    }
    std::set<std::string> named;
    for (const Ins& x : c)
        if (x.is(Op::goto_)) named.insert(x.args);
    std::vector<Ins> out;
    for (const Ins& x : c) {
        if (x.kind == Ins::Kind::label && isgenlabel(x.op) && !named.count(x.op)) {
            changed = true;
            continue;
        }
        out.push_back(x);
    }
    c = out;
    return changed;
}

// lower: @frame, @ldf and @stf to FSR code at the depth where they stand,
// reusing an FSR that already holds the address or one next to it.
void lower(Fn& fn) {
    auto& c = fn.code;
    std::vector<Ins> out;
    bool fsrknown = false;
    int fsr = 0;
    const std::string SP = std::string(dialect::stackptr) + ",W";
    for (size_t i = 0; i < c.size(); ++i) {
        const Ins& in = c[i];
        int d = fn.depth[i];
        auto at = [&](int off, const std::string& reg) {
            out.push_back(mkins(Op::movf, SP, in.src));
            if (off + d != 0) out.push_back(mkins(Op::addlw, hexlit(off + d), in.src));
            out.push_back(mkins(Op::movwf, reg, in.src));
        };
        auto setfsr = [&](int off) {
            if (fsrknown && fsr == off) return;
            if (fsrknown && fsr == off - 1) out.push_back(mkins(Op::incf, "FSR,F", in.src));
            else if (fsrknown && fsr == off + 1) out.push_back(mkins(Op::decf, "FSR,F", in.src));
            else at(off, "FSR");
            fsrknown = true;
            fsr = off;
        };
        if (in.is(Op::frame)) {
            at(std::stoi(in.dest()), in.reg());
            continue;
        }
        if (in.is(Op::ldf)) {
            setfsr(std::stoi(in.args));
            out.push_back(mkins(Op::movf, "INDF,W", in.src));
            out.push_back(mkins(Op::movwf, dialect::primary, in.src));
            continue;
        }
        if (in.is(Op::stf)) {
            setfsr(std::stoi(in.args));
            out.push_back(mkins(Op::movf, std::string(dialect::primary) + ",W", in.src));
            out.push_back(mkins(Op::movwf, "INDF", in.src));
            continue;
        }
        out.push_back(in);
        Eff e = effect(fn, in);
        if (in.kind == Ins::Kind::label || (e.clob & rFSR) || isskip(in)) fsrknown = false;
    }
    c = out;
}

// literals: movlw 0 ; movwf f -> clrf f, and 1 or 255 added to or
// subtracted from a register -> incf f,F / decf f,F, where W (and the
// flags that differ) are not read after.
bool literals(Fn& fn) {
    live(fn);
    auto& c = fn.code;
    // Every site in one walk: each rewrite reads less than the pair it
    // replaces, so what is read after the others stays as it was.
    std::map<size_t, std::vector<Ins>> put;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        if (!c[i].is(Op::movlw) || skipped(fn, i) || skipped(fn, i + 1)) continue;
        Lit l = literal(c[i].args);
        if (l.k != 'c') continue;
        Set after = fn.liveout[i + 1];
        const Ins& n = c[i + 1];
        std::string f = n.reg();
        if (n.is(Op::movwf) && l.n == 0 && !(after & (rW | rZ))) {
            put[i] = {mkins(Op::clrf, f, c[i].src)};
            put[++i] = {};
            continue;
        }
        if ((n.is(Op::addwf) || n.is(Op::subwf)) && n.dk == Dest::f && !(after & (rW | rC))) {
            int v = n.is(Op::addwf) ? l.n : (0x100 - l.n) & 0xFF;
            if (v == 1 || v == 0xFF) {
                put[i] = {mkins(v == 1 ? Op::incf : Op::decf, f + ",F", c[i].src)};
                put[++i] = {};
            }
        }
    }
    return replace(c, put);
}

// peep: short runs of records written in fewer words, each with the same
// effect on every register, memory byte and flag that is read after it.
//   movlw k ; movwf R ; movf X,W ; OPwf R,F -> movf X,W ; OPlw k ; movwf R
//                                                       (W unread after)
//   movf M,W ; movwf R ; incf|decf R,F ; movf R,W ; movwf M
//                                     -> incf|decf M,F ; movf M,W ; movwf R
//   movf M,W ; OPlw k ; movwf M       -> movlw k ; OPwf M,F   (W unread after)
//   movf A,W ; movwf R ; movf M,W ; OPwf R,F ; movf R,W ; movwf M
//                       -> movf A,W ; OPwf M,F ; movf M,W ; movwf R
//                                                 (OP add, and, ior or xor)
//   movlw 0 ; xorwf|iorwf f,W         -> movf f,W
//   movlw 0 ; bsf RP0 ; movwf f ; bcf RP0 -> bsf RP0 ; clrf f ; bcf RP0
//                                                       (W and Z unread after)
//   bcf RPn ; bsf RPn                 -> nothing (the bank stays selected)
// R is _primary or _secondary; M a byte of a global or a compiled frame,
// never a processor register or a byte the handler shares.
bool peep(Fn& fn) {
    live(fn);
    auto& c = fn.code;
    const std::string P = dialect::primary, S = dialect::secondary;
    auto run = [&](size_t i, size_t n) {   // n code records in a row, none skipped
        if (i + n > c.size() || skipped(fn, i) || fn.depth[i] < 0) return false;
        for (size_t k = i; k < i + n; ++k)
            if (!iscode(c[k])) return false;
        return true;
    };
    auto isop = [](const Ins& x, std::initializer_list<Op> ops) {
        for (Op o : ops)
            if (x.is(o)) return true;
        return false;
    };
    std::vector<Ins> out;
    bool changed = false;
    // Each run is matched in the records as they came (liveness holds for
    // them: a rewrite keeps every value read after it).
    for (size_t i = 0; i < c.size(); ++i) {
        int src = c[i].src;
        auto put = [&](size_t n, const std::vector<Ins>& rep) {
            out.insert(out.end(), rep.begin(), rep.end());
            i += n - 1;
            changed = true;
        };
        if (run(i, 4) && c[i].is(Op::movlw) && c[i + 1].is(Op::movwf) && isscratch(c[i + 1].args) &&
            c[i + 2].is(Op::movf) && c[i + 2].dk == Dest::w && c[i + 2].reg() != c[i + 1].args &&
            isop(c[i + 3], {Op::addwf, Op::subwf, Op::andwf, Op::iorwf, Op::xorwf}) &&
            c[i + 3].args == c[i + 1].args + ",F" && !(fn.liveout[i + 3] & rW)) {
            std::string r = c[i + 1].args, k = c[i].args;
            Op op = litform(info(c[i + 3].code).alu);
            put(4, {c[i + 2], mkins(op, k, c[i + 3].src), mkins(Op::movwf, r, c[i + 3].src)});
            continue;
        }
        if (run(i, 5) && c[i].is(Op::movf) && c[i].dk == Dest::w && plainbyte(fn, c[i].reg()) &&
            c[i + 1].is(Op::movwf) && isscratch(c[i + 1].args) && isop(c[i + 2], {Op::incf, Op::decf}) &&
            c[i + 2].args == c[i + 1].args + ",F" && c[i + 3].is(Op::movf) &&
            c[i + 3].args == c[i + 1].args + ",W" && c[i + 4].is(Op::movwf) &&
            c[i + 4].args == c[i].reg()) {
            std::string m = c[i].reg(), r = c[i + 1].args;
            put(5, {mkins(c[i + 2].code, m + ",F", c[i + 2].src), mkins(Op::movf, m + ",W", src),
                    mkins(Op::movwf, r, c[i + 4].src)});
            continue;
        }
        if (run(i, 6) && c[i].is(Op::movf) && c[i].dk == Dest::w && c[i + 1].is(Op::movwf) &&
            isscratch(c[i + 1].args) && c[i].reg() != c[i + 1].args && c[i + 2].is(Op::movf) &&
            c[i + 2].dk == Dest::w && plainbyte(fn, c[i + 2].reg()) && c[i + 2].reg() != c[i].reg() &&
            isop(c[i + 3], {Op::addwf, Op::andwf, Op::iorwf, Op::xorwf}) &&
            c[i + 3].args == c[i + 1].args + ",F" && c[i + 4].is(Op::movf) &&
            c[i + 4].args == c[i + 1].args + ",W" && c[i + 5].is(Op::movwf) &&
            c[i + 5].args == c[i + 2].reg()) {
            std::string m = c[i + 2].reg(), r = c[i + 1].args;
            put(6, {c[i], mkins(c[i + 3].code, m + ",F", c[i + 3].src),
                    mkins(Op::movf, m + ",W", c[i + 4].src), mkins(Op::movwf, r, c[i + 5].src)});
            continue;
        }
        if (run(i, 3) && c[i].is(Op::movf) && c[i].dk == Dest::w && plainbyte(fn, c[i].reg()) &&
            isop(c[i + 1], {Op::addlw, Op::andlw, Op::iorlw, Op::xorlw}) && c[i + 2].is(Op::movwf) &&
            c[i + 2].args == c[i].reg() && !(fn.liveout[i + 2] & rW)) {
            std::string m = c[i].reg();
            put(3, {mkins(Op::movlw, c[i + 1].args, c[i + 1].src),
                    mkins(fdform(info(c[i + 1].code).alu), m + ",F", c[i + 2].src)});
            continue;
        }
        if (run(i, 2) && c[i].is(Op::movlw) && literal(c[i].args).k == 'c' &&
            literal(c[i].args).n == 0 && isop(c[i + 1], {Op::xorwf, Op::iorwf}) &&
            c[i + 1].dk == Dest::w) {
            put(2, {mkins(Op::movf, c[i + 1].reg() + ",W", c[i + 1].src)});
            continue;
        }
        if (run(i, 4) && c[i].is(Op::movlw) && literal(c[i].args).k == 'c' &&
            literal(c[i].args).n == 0 && c[i + 1].is(Op::bsf) && eq(c[i + 1].args, "STATUS,RP0") &&
            c[i + 2].is(Op::movwf) && c[i + 3].is(Op::bcf) && eq(c[i + 3].args, "STATUS,RP0") &&
            !(fn.liveout[i + 3] & (rW | rZ))) {
            put(4, {c[i + 1], mkins(Op::clrf, c[i + 2].args, c[i + 2].src), c[i + 3]});
            continue;
        }
        if (run(i, 2) && c[i].is(Op::bcf) && c[i + 1].is(Op::bsf) && c[i].args == c[i + 1].args &&
            (eq(c[i].args, "STATUS,RP0") || eq(c[i].args, "STATUS,RP1"))) {
            put(2, {});
            continue;
        }
        out.push_back(c[i]);
    }
    c = out;
    return changed;
}

using Pass = bool (*)(Fn&);

// A pass: its name, what it does (one line, for zarvo-as -d list), and the
// walk. A pass in the rounds returns whether it changed the records.
struct PassDef {
    std::string_view name;
    std::string_view what;
    Pass run;   // nullptr: it needs the frame plan, and optimize() runs it
};

// The passes, in the order optimize() first runs them (but peep, which ends
// every round, last). optimize() runs per function:
//   depths                  before every pass, and after each that changed
//                           the records: the function stays literal when
//                           the depths stop agreeing
//   frames                  once
//   firstrounds             in rounds until one changes nothing
//   lower or lowerfixed     once (lowerfixed for a compiled frame)
//   lastrounds              in rounds; once more with the results in W
//                           known, and polish() runs them again after the
//                           run-time calls are written in place
constexpr PassDef passlist[] = {
    {"depths", "the software-stack depth before each record (a check: it changes nothing)",
     depths},
    {"frames", "the sequence that makes a frame address at a known depth becomes @frame",
     frames},
    {"values", "what W, _primary, _secondary, FSR and memory hold: fixed accesses (@ldf, @stf), "
               "no reloads, literals",
     values},
    {"dead", "code no path reaches, results nothing reads, stores replaced before a read", dead},
    {"pairs", "a push and its pop with nothing between that needs the slot: no stack byte",
     pairs},
    {"compares", "a compare routine and the test of its result become a skip", comparesp},
    {"jumps", "jumps to jumps and to the next line, a skip over a jump reversed, unused labels",
     jumps},
    {"lower", "the @ pseudo-instructions to FSR code at their depth (the software stack)",
     [](Fn& fn) {
         lower(fn);
         return true;
     }},
    {"lowerfixed", "the frame accesses of a compiled frame to its fixed bytes; arguments stored "
                   "into the callee's frame",
     nullptr},
    {"literals", "clrf, incf, decf for the constants 0 and 1", literals},
    {"peep", "short runs of records in fewer words, with the same effect on what is read after",
     peep},
};

// A pass of the list by its name; a name not in it does not build.
consteval const PassDef* pass(std::string_view name) {
    for (const PassDef& p : passlist)
        if (p.name == name) return &p;
    throw "no such pass";
}

constexpr const PassDef* firstrounds[] = {pass("values"), pass("dead"),  pass("pairs"),
                                          pass("compares"), pass("jumps"), pass("peep")};
constexpr const PassDef* lastrounds[] = {pass("values"), pass("dead"), pass("literals"),
                                         pass("peep")};

// Where the passes run, for zarvo-as -d: the function, and which run of
// them ("first", "last", "wresult", "polish").
struct Trace {
    const PassDump* dump = nullptr;
    std::string_view fn;
    std::string_view stage;
};

// zarvo-as -d: the records of the function after `pass` ran in `round`
// (0: before the rounds), when that pass is asked for.
void dumped(const Fn& fn, const Trace& t, std::string_view pass, int round) {
    if (!t.dump || !t.dump->to || !t.dump->passes.count(pass)) return;
    std::string head = ";; " + std::string(t.fn) + ": after " + std::string(pass) + ", " +
                       std::string(t.stage) + " passes, " +
                       (round ? "round " + std::to_string(round) : "before the rounds");
    std::fprintf(t.dump->to, "%s\n", head.c_str());
    for (const Ins& x : fn.code) std::fprintf(t.dump->to, "%s\n", recordline(x).c_str());
}

// Runs `passes` in turn, the stack depths checked before each, until a
// round changes nothing (40 rounds at most). False when the depths stop
// agreeing: the function then keeps its literal translation.
template <size_t N>
bool rounds(Fn& fn, const Trace& t, const PassDef* const (&passes)[N]) {
    // The depths and the liveness stay as they are while no pass changes
    // the records.
    fn.liveok = false;
    if (!depths(fn)) return false;
    dumped(fn, t, "depths", 0);
    for (int round = 0; round < 40; ++round) {
        bool changed = false;
        for (const PassDef* p : passes) {
            bool did = p->run(fn);
            dumped(fn, t, p->name, round + 1);
            if (!did) continue;
            changed = true;
            fn.liveok = false;
            if (!depths(fn)) return false;
        }
        if (!changed) break;
    }
    return depths(fn);
}

// The passes before the frame accesses are lowered; false leaves the
// function literal.
bool optimizefirst(Fn& fn, const Trace& t) {
    if (!depths(fn)) return false;
    frames(fn);
    dumped(fn, t, "frames", 0);
    return rounds(fn, t, firstrounds);
}

// The passes after lowering.
bool optimizelast(Fn& fn, const Trace& t) { return rounds(fn, t, lastrounds); }

// The compiled stack (frames.h has the plan). A function's frame offsets
// (k < 0 its locals and temporaries, k >= 0 its arguments) become fixed
// bytes in the order of the software stack: its own slots, packed, below
// the arguments, so that what is live at a call (the arguments and the
// slots down to the depth there) is the top of the frame, and the callee's
// frame can end right below it. A push that only the release after one call takes back is an
// argument of that call: it goes straight into the callee's frame.

// How a record moves _stackptr (its depth after minus before), or 0.
int delta(const Fn& fn, size_t i) {
    const Ins& in = fn.code[i];
    if (in.is(Op::call) && eq(in.args, "_push_")) return 1;
    if (in.is(Op::call) && eq(in.args, "_pop_")) return -1;
    if (in.rk != Reg::stackptr || in.dk != Dest::f) return 0;
    if (in.is(Op::incf)) return -1;
    if (in.is(Op::decf)) return 1;
    int v;
    if ((in.is(Op::subwf) || in.is(Op::addwf)) && wconst(fn, i, v)) return in.is(Op::subwf) ? v : -v;
    return 0;
}

// A call of a C function and the release of its arguments after it.
struct Site {
    size_t call = 0;
    size_t rel = 0;         // the record that releases (0: no arguments)
    std::string callee;
    int dc = 0, n = 0;      // depth at the call, bytes released
    // The records from the first argument push to the release: the own
    // slots they touch are in use while the callee's frame is.
    std::set<size_t> window;
    std::map<size_t, int> pushes;   // argument pushes: record -> callee offset
};

struct Layout {
    bool ok = true;
    std::set<int> own;        // own offsets used (< 0)
    int args = 0;             // argument bytes read (offsets >= 0)
    std::vector<Site> sites;
    std::map<size_t, size_t> argpush;   // push record -> its site
    std::set<std::string> callees;
    std::map<std::string, std::set<std::string>> pending;   // callee -> called while it waits
    std::map<std::string, int> passed;  // callee -> most bytes passed
    std::map<std::string, int> live;    // callee -> own bytes in use at its calls (FrameFn)
    int peak = 0;                       // the most depth
    std::vector<FrameFn::Call> calls;   // each call, for the comparison with the stack
};

bool floorcheck(const Fn& fn, size_t i) {
    const auto& c = fn.code;
    return i + 3 < c.size() && c[i].is(Op::movlw) && eq(c[i].args, "__rt_data_end") &&
           c[i + 1].is(Op::subwf) && c[i + 1].args == std::string(dialect::stackptr) + ",W" &&
           c[i + 2].is(Op::btfss) && eq(c[i + 2].args, "STATUS,C") && c[i + 3].is(Op::goto_) &&
           eq(c[i + 3].args, "__rt_fault");
}

Layout layout(const Fn& fn) {
    Layout L;
    const auto& c = fn.code;
    size_t n = c.size();
    std::map<size_t, size_t> relsite;   // release record -> site
    std::set<size_t> other;              // sites a byte not pushed for them reaches
    std::vector<bool> stackok(n, false); // records allowed to name _stackptr
    for (size_t i = 0; i < n; ++i) {
        const Ins& in = c[i];
        if (!iscode(in) || fn.depth[i] < 0) continue;
        if (delta(fn, i) != 0 && in.rk == Reg::stackptr) stackok[i] = true;
        if (floorcheck(fn, i)) stackok[i + 1] = true;
        int k;
        if (in.is(Op::ldf) || in.is(Op::stf)) k = std::stoi(in.args);
        else if (in.is(Op::frame)) k = std::stoi(in.dest());
        else if (in.is(Op::call) && (eq(in.args, "_pop_") || eq(in.args, "_swaps_"))) k = -fn.depth[i];
        else k = 1 << 20;
        if (k < 0) L.own.insert(k);
        else if (k < (1 << 20)) L.args = std::max(L.args, k + 1);
        int dd = delta(fn, i);
        L.peak = std::max(L.peak, fn.depth[i] + std::max(dd, 0));
        if (dd > 1 || (dd == 1 && !in.is(Op::call)))   // locals: the whole block is own
            for (int s = 0; s < dd; ++s) L.own.insert(-(fn.depth[i] + s + 1));
        if (in.is(Op::call) && fn.funcs->count(in.args)) {
            Site s;
            s.call = i;
            s.callee = in.args;
            s.dc = fn.depth[i];
            L.callees.insert(in.args);
            size_t j = i + 1;
            if (j < n && c[j].is(Op::incf) && c[j].args == std::string(dialect::stackptr) + ",F")
                s.rel = j;
            else if (j + 1 < n && c[j].is(Op::movlw) && c[j + 1].is(Op::addwf) &&
                     c[j + 1].args == std::string(dialect::stackptr) + ",F")
                s.rel = j + 1;
            if (s.rel) {
                s.n = -delta(fn, s.rel);
                relsite[s.rel] = L.sites.size();
            }
            L.sites.push_back(s);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const Ins& in = c[i];
        if (!iscode(in)) continue;
        if (in.args.find(dialect::stackptr) != std::string::npos && !stackok[i] &&
            !in.is(Op::frame))
            L.ok = false;   // _stackptr read some other way
        if (fn.depth[i] < 0) continue;
        int dd = delta(fn, i);
        if (dd <= 0) continue;
        // The records that take back the lowest byte this one makes.
        int d = fn.depth[i], thr = d + dd - 1;
        int off = -(d + 1);
        bool ref = false;
        std::set<size_t> ends, calls;
        std::set<size_t> seen;
        Succs first = succs(fn, i);
        std::vector<size_t> todo(first.begin(), first.end());
        while (!todo.empty()) {
            size_t j = todo.back();
            todo.pop_back();
            if (!seen.insert(j).second) continue;
            if (!iscode(c[j])) {
                for (size_t s : succs(fn, j)) todo.push_back(s);
                continue;
            }
            const Ins& x = c[j];
            if (((x.is(Op::ldf) || x.is(Op::stf)) && std::stoi(x.args) == off) ||
                (x.is(Op::frame) && std::stoi(x.dest()) == off) ||
                (x.is(Op::call) && eq(x.args, "_swaps_") && fn.depth[j] == d + 1))
                ref = true;
            if (fn.depth[j] + delta(fn, j) <= thr) {
                ends.insert(j);
                continue;
            }
            if (x.is(Op::call) && fn.funcs->count(x.args)) calls.insert(j);
            for (size_t s : succs(fn, j)) todo.push_back(s);
        }
        bool push = in.is(Op::call);
        if (push && !ref && ends.size() == 1 && relsite.count(*ends.begin())) {
            size_t si = relsite[*ends.begin()];
            Site& s = L.sites[si];
            s.pushes[i] = s.dc - d - 1;
            s.window.insert(seen.begin(), seen.end());
            L.argpush[i] = si;
            for (size_t j : calls)
                if (j != s.call) L.pending[s.callee].insert(c[j].args);
            continue;
        }
        for (size_t e : ends)
            if (relsite.count(e)) other.insert(relsite[e]);
        if (push) L.own.insert(off);
    }
    for (Site& s : L.sites) {
        size_t si = static_cast<size_t>(&s - L.sites.data());
        // A call without arguments right before the release of locals.
        if (s.pushes.empty()) s.rel = 0, s.n = 0;
        else if (other.count(si)) L.ok = false;   // an argument made some other way
        int& p = L.passed[s.callee];
        p = std::max(p, s.n);
        std::set<int> ks;
        for (const auto& [r, k] : s.pushes) ks.insert(k);
        if (static_cast<int>(ks.size()) != s.n || static_cast<int>(s.pushes.size()) != s.n ||
            (s.n && (*ks.begin() != 0 || *ks.rbegin() != s.n - 1)))
            L.ok = false;
    }
    // The own bytes in use while a callee's frame is: the slots from -1
    // down to the depth before its first argument, and down to any slot
    // touched from there to the call (a temporary of a later argument);
    // the most over its calls. The argument pushes go to the callee.
    for (const Site& s : L.sites) {
        int lo = -(s.dc - s.n);
        for (size_t j : s.window) {
            const Ins& x = c[j];
            if (!iscode(x) || fn.depth[j] < 0 || L.argpush.count(j)) continue;
            int d = fn.depth[j], dd = delta(fn, j);
            if (x.is(Op::ldf) || x.is(Op::stf)) lo = std::min(lo, std::stoi(x.args));
            else if (x.is(Op::frame)) lo = std::min(lo, std::stoi(x.dest()));
            else if (x.is(Op::call) && (x.args == "_pop_" || x.args == "_swaps_")) lo = std::min(lo, -d);
            else if (dd > 0) lo = std::min(lo, -(d + dd));
        }
        int inuse = 0;
        for (int k : L.own) inuse += k >= lo;
        int& l = L.live[s.callee];
        l = std::max(l, inuse);
        FrameFn::Call call;
        call.callee = s.callee;
        call.depth = s.dc;
        call.args = s.n;
        for (const Site& t : L.sites)
            if (&t != &s && t.window.count(s.call)) call.waiting.push_back({t.callee, t.n});
        L.calls.push_back(call);
    }
    return L;
}

std::string framecell(const std::string& f, int idx) {
    return "__fr_" + f + (idx ? "+" + std::to_string(idx) : "");
}

// lowerfixed: the frame accesses of a compiled function to direct
// addressing of its fixed bytes; the arguments of a compiled callee are
// stored into its frame and not released; the pushes and releases of a
// callee on the software stack stay.
void lowerfixed(Fn& fn, const std::string& name, const Layout& L, const FramePlan& plan) {
    auto& c = fn.code;
    // Own slots in their order from the frame's first byte, then the
    // arguments: addresses rise with the offset, as on the stack.
    std::map<int, int> index;
    for (int k : L.own) index[k] = static_cast<int>(index.size());
    auto at = [&](int k) { return framecell(name, k < 0 ? index.at(k) : plan.origin.at(name) + k); };
    auto argat = [&](const std::string& g, int k) { return framecell(g, plan.origin.at(g) + k); };
    std::set<size_t> keeprel;
    for (const Site& s : L.sites)
        if (s.rel && !plan.compiled(s.callee)) keeprel.insert(s.rel);
    const std::string P = dialect::primary, S = dialect::secondary;
    std::vector<Ins> out;
    for (size_t i = 0; i < c.size(); ++i) {
        const Ins& in = c[i];
        int src = in.src, d = fn.depth[i];
        if (!iscode(in)) {
            out.push_back(in);
            continue;
        }
        // A stack adjustment goes; the `movlw v` before it stays for what
        // reads W after (dead removes it when nothing does).
        if (delta(fn, i) != 0 && in.rk == Reg::stackptr) {
            if (keeprel.count(i)) out.push_back(in);
            else if (floorcheck(fn, i + 1)) i += 4;
            continue;
        }
        if (in.is(Op::call) && eq(in.args, "_push_")) {
            std::string cell;
            if (auto a = L.argpush.find(i); a != L.argpush.end()) {
                const Site& s = L.sites[a->second];
                if (!plan.compiled(s.callee)) {
                    out.push_back(in);
                    continue;
                }
                cell = argat(s.callee, s.pushes.at(i));
            } else cell = at(-(d + 1));
            out.push_back(mkins(Op::movf, P + ",W", src));
            out.push_back(mkins(Op::movwf, cell, src));
        } else if (in.is(Op::call) && eq(in.args, "_pop_")) {
            out.push_back(mkins(Op::movf, at(-d) + ",W", src));
            out.push_back(mkins(Op::movwf, S, src));
        } else if (in.is(Op::call) && eq(in.args, "_swaps_")) {
            std::string cell = at(-d);
            out.push_back(mkins(Op::movf, P + ",W", src));
            out.push_back(mkins(Op::xorwf, cell + ",F", src));
            out.push_back(mkins(Op::xorwf, cell + ",W", src));
            out.push_back(mkins(Op::xorwf, cell + ",F", src));
            out.push_back(mkins(Op::movwf, P, src));
        } else if (in.is(Op::ldf)) {
            out.push_back(mkins(Op::movf, at(std::stoi(in.args)) + ",W", src));
            out.push_back(mkins(Op::movwf, P, src));
        } else if (in.is(Op::stf)) {
            out.push_back(mkins(Op::movf, P + ",W", src));
            out.push_back(mkins(Op::movwf, at(std::stoi(in.args)), src));
        } else if (in.is(Op::frame)) {
            out.push_back(mkins(Op::movlw, "LOW(" + at(std::stoi(in.dest())) + ")", src));
            out.push_back(mkins(Op::movwf, in.reg(), src));
        } else out.push_back(in);
    }
    c = out;
}


// The globals an interrupt handler can touch: everything named in the
// functions reachable from isr_. Main's code must read them afresh each
// time, so they are treated as the processor's registers.
std::set<std::string> sharedglobals(const std::vector<Ins>& code) {
    std::vector<std::string> own = owners(code);
    std::map<std::string, std::set<std::string>> calls, names;
    // Code labels and routines are not data the handler could change.
    std::set<std::string> labels;
    for (const Ins& x : code)
        if (x.kind == Ins::Kind::label) labels.insert(x.op);
    for (size_t i = 0; i < code.size(); ++i) {
        const Ins& x = code[i];
        if (own[i].empty() || x.kind != Ins::Kind::ins) continue;
        if (x.native) {
            names[own[i]].insert("");  // inline assembler: cannot tell, keep literal
            continue;
        }
        if (x.is(Op::call)) calls[own[i]].insert(x.args);
        if (x.is(Op::call) || x.is(Op::goto_)) continue;
        std::string r = operandname(x);
        if (isglobal(r) && !labels.count(r)) names[own[i]].insert(r);
    }
    std::set<std::string> reach, shared;
    std::vector<std::string> todo{handler_label};
    while (!todo.empty()) {
        std::string f = todo.back();
        todo.pop_back();
        if (!reach.insert(f).second) continue;
        for (const auto& c : calls[f]) todo.push_back(c);
    }
    if (!names.count(handler_label) && !calls.count(handler_label)) return shared;
    for (const auto& f : reach)
        for (const auto& n : names[f]) shared.insert(n);
    return shared;
}

// The C function names an instruction mentions other than by calling it.
void addressed(const Ins& x, const std::set<std::string>& funcs, std::set<std::string>& out) {
    if (x.kind != Ins::Kind::ins) return;
    if (!x.native && x.is(Op::call)) return;
    for (const auto& w : nametokens(x.op + " " + x.args))
        if (funcs.count(w)) out.insert(w);
}

}  // namespace

OptFrames optimize(std::vector<Ins>& code, const OptOptions& opt, OptDone* result) {
    if (opt.level <= 0) return {};
    std::set<std::string> funcs;
    for (const Ins& i : code)
        if (i.kind == Ins::Kind::label && isfunction(i.op)) funcs.insert(i.op);
    std::set<std::string> vol = opt.volatiles;
    for (const auto& g : sharedglobals(code)) vol.insert(g);
    // The functions' records: from the label up to the next function, the
    // string table, or a directive that is not a data line.
    struct Unit {
        size_t b, e;
        std::string name;
        bool first = false;   // the first passes ran
        Fn fn;
        Layout lay;
    };
    std::vector<Unit> units;
    std::vector<int> unitat(code.size(), -1);
    std::set<std::string> named;
    std::map<std::string, FrameFn> facts;
    facts[""];
    std::vector<std::string> own = owners(code);
    for (size_t i = 0; i < code.size(); ++i) {
        addressed(code[i], funcs, named);
        if (code[i].is(Op::call) && funcs.count(code[i].args)) facts[own[i]].callees.insert(code[i].args);
    }
    for (size_t i = 0; i < code.size();) {
        const Ins& in = code[i];
        if (!(in.kind == Ins::Kind::label && isfunction(in.op))) {
            ++i;
            continue;
        }
        size_t e = i + 1;
        while (e < code.size()) {
            const Ins& x = code[e];
            if (x.kind == Ins::Kind::label && (isfunction(x.op) || x.op == dialect::string_table))
                break;
            if (x.kind == Ins::Kind::text) break;
            if (x.kind == Ins::Kind::ins && !x.native && !isdirective(x) &&
                (eq(x.op, "include") || eq(x.op, "end")))
                break;
            ++e;
        }
        Unit u;
        u.b = i;
        u.e = e;
        u.name = in.op;
        u.fn.funcs = &funcs;
        u.fn.code.assign(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(e));
        u.fn.vol = &vol;
        u.fn.allvol = vol.count("") != 0;
        bool literal = std::find(opt.literal.begin(), opt.literal.end(), in.op) != opt.literal.end();
        u.first = !literal && optimizefirst(u.fn, {&opt.dump, u.name, "first"});
        if (u.first) u.lay = layout(u.fn);
        unitat[i] = static_cast<int>(units.size());
        units.push_back(std::move(u));
        i = e;
    }
    // What each optimised function reads of _primary and _secondary as it
    // starts, and whether a caller uses its result, from the callers'
    // liveness: from "everything" down until nothing changes (each step
    // stays on the safe side).
    std::map<std::string, Set> entry;
    std::set<std::string> resultused{dialect::entry_label, handler_label};
    resultused.insert(named.begin(), named.end());
    for (const auto& g : facts[""].callees) resultused.insert(g);
    for (const Unit& u : units)
        if (!u.first)
            for (const auto& g : facts[u.name].callees) resultused.insert(g);
    std::set<std::string> used;
    for (const auto& f : funcs) used.insert(f);
    for (int round = 0; round < 8; ++round) {
        std::map<std::string, Set> ne;
        std::set<std::string> nu = resultused;
        for (Unit& u : units) {
            if (!u.first) continue;
            u.fn.entry = &entry;
            u.fn.result = used.count(u.name) ? rP : 0;
            liveness(u.fn);
            ne[u.name] = u.fn.livein & (rP | rS);
            for (size_t j = 0; j < u.fn.code.size(); ++j)
                if (u.fn.code[j].is(Op::call) && funcs.count(u.fn.code[j].args) &&
                    (u.fn.liveout[j] & rP))
                    nu.insert(u.fn.code[j].args);
        }
        if (ne == entry && nu == used) break;
        entry = ne;
        used = nu;
    }
    for (Unit& u : units) u.fn.result = used.count(u.name) ? rP : 0;
    // Which functions get a compiled frame; a function whose last passes
    // fail after all keeps the software stack and the plan is made again.
    for (const Unit& u : units) {
        FrameFn& f = facts[u.name];
        f.addressed = named.count(u.name) != 0;
        f.eligible = u.first && u.lay.ok && opt.frames > 0;
        if (!u.first) continue;
        f.own = static_cast<int>(u.lay.own.size());
        f.args = std::max(f.args, u.lay.args);
        f.live = u.lay.live;
        f.peak = u.lay.peak;
        f.calls = u.lay.calls;
        for (const auto& [g, n] : u.lay.passed) facts[g].args = std::max(facts[g].args, n);
        for (const auto& [g, hs] : u.lay.pending)
            for (const auto& h : hs) facts[g].pending.insert(h);
    }
    for (;;) {
        FramePlan plan = planframes(facts);
        // Frames 1: the compiled stack only where it takes no more RAM.
        bool fit = framesfit(facts, plan);
        if (opt.frames == 1 && !fit) plan = FramePlan{};
        std::vector<std::vector<Ins>> done(units.size());
        std::vector<bool> ok(units.size());
        bool again = false;
        for (size_t k = 0; k < units.size(); ++k) {
            Unit& u = units[k];
            if (!u.first) continue;
            Fn fn = u.fn;
            Trace last{&opt.dump, u.name, "last"};
            if (plan.compiled(u.name)) lowerfixed(fn, u.name, u.lay, plan);
            else lower(fn);
            dumped(fn, last, plan.compiled(u.name) ? "lowerfixed" : "lower", 0);
            ok[k] = optimizelast(fn, last);
            if (!ok[k] && plan.compiled(u.name)) {
                facts[u.name].eligible = false;
                again = true;
            }
            done[k] = std::move(fn.code);
        }
        if (again) continue;
        // Functions that return with the result in W as well: the last
        // passes run once more over every function with that known, and
        // keep it true in those functions (their returns read W).
        std::set<std::string> wret;
        for (size_t k = 0; k < units.size(); ++k) {
            if (!units[k].first || !ok[k]) continue;
            Fn probe = units[k].fn;
            probe.code = done[k];
            probe.liveok = false;
            if (depths(probe)) {
                values(probe);
                if (probe.allret && probe.result) wret.insert(units[k].name);
            }
        }
        if (result) result->wresult = wret;
        for (size_t k = 0; k < units.size() && !wret.empty(); ++k) {
            if (!units[k].first || !ok[k]) continue;
            // Only a function that calls one of them can gain.
            bool calls = false;
            for (const Ins& x : done[k]) calls |= x.is(Op::call) && wret.count(x.args) != 0;
            if (!calls) continue;
            Fn fn = units[k].fn;
            fn.code = done[k];
            fn.wret = &wret;
            fn.retw = wret.count(units[k].name) != 0;
            if (depths(fn) && optimizelast(fn, {&opt.dump, units[k].name, "wresult"}))
                done[k] = std::move(fn.code);
        }
        std::vector<Ins> out;
        for (size_t i = 0; i < code.size();) {
            int k = unitat[i];
            if (k < 0) {
                if (linetext(code[i]) == "\tinclude\t\"rt-end.inc\"" && plan.total > 0) {
                    // The frames, a block after the program's data.
                    int src = code[i].src;
                    out.push_back(parseline("; compiled frames", 0));
                    out.push_back(mkdirective("cblock", "", src));
                    out.push_back(mkdirective("__frames_:" + std::to_string(plan.total), "", src));
                    out.push_back(mkdirective("endc", "", src));
                    for (const auto& [f, b] : plan.base) {
                        Ins d;
                        d.kind = Ins::Kind::text;
                        d.op = "__fr_" + f + "\tequ\t__frames_+" + std::to_string(b);
                        d.src = src;
                        out.push_back(d);
                    }
                }
                out.push_back(code[i++]);
                continue;
            }
            const Unit& u = units[k];
            if (u.first && ok[k] && result) result->optimised.insert(u.name);
            if (u.first && ok[k]) out.insert(out.end(), done[k].begin(), done[k].end());
            else out.insert(out.end(), code.begin() + static_cast<long>(u.b),
                            code.begin() + static_cast<long>(u.e));
            i = u.e;
        }
        code = out;
        return {plan.total, fit};
    }
}

// The last passes once more over the optimised functions, after the calls
// of run-time routines were written in place: what the routine's code now
// shows in the function (a constant operand, a value already held) is used
// like any other record. Of the facts between functions only the results
// in W are known here: a call reads everything, a return its result.
void polish(std::vector<Ins>& code, const OptOptions& opt, const OptDone& done) {
    const std::set<std::string>& optimised = done.optimised;
    if (opt.level <= 0 || optimised.empty()) return;
    std::set<std::string> funcs;
    for (const Ins& i : code)
        if (i.kind == Ins::Kind::label && isfunction(i.op)) funcs.insert(i.op);
    std::set<std::string> vol = opt.volatiles;
    for (const auto& g : sharedglobals(code)) vol.insert(g);
    std::vector<std::string> own = owners(code);
    std::vector<Ins> out;
    out.reserve(code.size());
    for (size_t i = 0; i < code.size();) {
        size_t e = i + 1;
        while (e < code.size() && own[e] == own[i] &&
               !(code[e].kind == Ins::Kind::label && isfunction(code[e].op)))
            ++e;
        bool mine = !own[i].empty() && code[i].kind == Ins::Kind::label && code[i].op == own[i] &&
                    optimised.count(own[i]) && done.inlined.count(own[i]);
        Fn fn;
        fn.funcs = &funcs;
        fn.vol = &vol;
        fn.allvol = vol.count("") != 0;
        fn.wret = &done.wresult;
        fn.retw = done.wresult.count(own[i]) != 0;
        fn.code.assign(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(e));
        if (mine && depths(fn) && optimizelast(fn, {&opt.dump, own[i], "polish"}))
            out.insert(out.end(), fn.code.begin(), fn.code.end());
        else
            out.insert(out.end(), code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(e));
        i = e;
    }
    code = std::move(out);
}

std::vector<PassInfo> allpasses() {
    std::vector<PassInfo> out;
    for (const PassDef& p : passlist) out.push_back({p.name, p.what});
    return out;
}

std::vector<std::string_view> passnames() {
    std::vector<std::string_view> out;
    for (const PassDef& p : passlist)
        if (p.run) out.push_back(p.name);
    return out;
}

bool runpass(std::string_view pass, std::vector<Ins>& code, const PassEnv& env) {
    auto p = std::find_if(std::begin(passlist), std::end(passlist),
                          [&](const PassDef& q) { return q.name == pass && q.run; });
    if (p == std::end(passlist)) throw std::invalid_argument("no pass " + std::string(pass));
    std::set<std::string> funcs = env.funcs;
    for (const Ins& i : code)
        if (i.kind == Ins::Kind::label && isfunction(i.op)) funcs.insert(i.op);
    std::map<std::string, Set> entry;
    for (const auto& [f, r] : env.entry) entry[f] = (r.primary ? rP : 0) | (r.secondary ? rS : 0);
    Fn fn;
    fn.code = code;
    fn.funcs = &funcs;
    fn.vol = &env.volatiles;
    fn.allvol = env.allvolatile;
    fn.entry = env.entry.empty() ? nullptr : &entry;
    fn.result = env.resultread ? rP : 0;
    fn.wret = env.wresult.empty() ? nullptr : &env.wresult;
    fn.retw = env.retw;
    if (!depths(fn)) return false;
    p->run(fn);
    fn.liveok = false;
    if (!depths(fn)) return false;
    code = std::move(fn.code);
    return true;
}

}  // namespace zarvo::tools
