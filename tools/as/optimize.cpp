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
#include <array>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dialect.h"
#include "frames.h"
#include "names.h"
#include "passes.h"
#include "pic.h"
#include "reach.h"
#include "routines.h"

namespace zarvo::tools {

namespace {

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

// A call of a compare routine or of the truth value.
bool iscompare(const Ins& i) { return i.is(Op::call) && i.rt && i.rt->rel != Rel::none; }
// A call of the routine named s.
bool iscall(const Ins& i, Sym s) { return i.is(Op::call) && i.sym == s; }

// Calls f with each name record x mentions: the operand's name of an
// instruction in which classify() saw no other name, else every name of
// its text (a name never interned is no label or function of the program).
template <class F>
void eachmention(const Ins& x, F f) {
    if (x.code != Op::none && !x.morenames) {
        if (x.sym) f(x.sym);
        return;
    }
    auto text = [&](std::string_view w) {
        if (Sym s = findsym(w)) f(s);
    };
    eachname(x.op, text);
    eachname(x.args, text);
}

bool isskip(const Ins& i) { return has(i.code, skips); }
// Whether x's operands are exactly the register of class r (a run-time
// register, one byte) and the destination d: "_primary,W".
bool names(const Ins& x, Reg r, Dest d) { return x.rk == r && x.dk == d && x.off == 0 && !x.morenames; }
// An instruction or pseudo-instruction (not a label, comment or directive).
bool iscode(const Ins& i) {
    if (i.code != Op::none) return true;
    return i.kind == Ins::Kind::ins && !isdirective(i);
}

// A set of names, and what is known of each name of a set.
using Names = std::unordered_set<Sym>;
template <class T>
using ByName = std::unordered_map<Sym, T>;

Names symsof(const std::set<std::string>& names) {
    Names out;
    for (const auto& n : names) out.insert(intern(n));
    return out;
}

// What a record reads and writes (effect()).
struct Eff {
    Set use = 0, kill = 0, clob = 0;
    bool side = false;    // control, memory, or the stack: never deleted
    bool ok = true;
};

// Successors of a record inside the function (an exit has none). At most
// two: the next record and the one after a skipped instruction, or a
// jump's target.
struct Succs {
    size_t v[2] = {0, 0};
    size_t n = 0;
    const size_t* begin() const { return v; }
    const size_t* end() const { return v + n; }
};

// A function's records with the facts the passes share.
struct Fn {
    std::vector<Ins> code;
    const Names* funcs = nullptr;   // the C functions of the program
    // Names whose value may change on its own (processor registers named
    // from C, globals the interrupt handler shares): every access is kept
    // and none is remembered. allvol: every global is such a name.
    const Names* vol = nullptr;
    bool allvol = false;
    bool isvol(Sym g) const { return (vol && vol->count(g)) || (allvol && syminfo(g).global); }
    bool isfunc(Sym g) const { return funcs->count(g) != 0; }
    // What a C function reads of _primary and _secondary as it starts
    // (both, for one not in the map), and what a return of this one reads:
    // _primary only when some caller uses the result.
    const ByName<Set>* entry = nullptr;
    Set result = rP;
    // C functions that return with W equal to _primary (callers need not
    // load the result again); retw: this one does, so a return reads W.
    const Names* wret = nullptr;
    bool retw = false;
    bool allret = true;   // values: W equalled _primary at every return it saw
    Set reads(Sym callee) const {
        if (entry)
            if (auto it = entry->find(callee); it != entry->end()) return it->second;
        return rP | rS;
    }
    std::vector<int> depth;               // before each record, -1 unreached
    std::vector<Set> liveout;
    std::vector<Set> livebefore;          // liveness(): what is read from each record on
    bool liveok = false;                  // liveout and livein hold for the records as they are
    Set livein = 0;                       // what is read before it is written, from the entry
    ByName<size_t> labels;
    std::vector<Succs> next;   // flow(): each record's successors
    std::vector<char> skip;    // flow(): whether the instruction before skips it
    std::vector<Eff> effs;     // flow(): each record's effect()
    const Ins* flowof = nullptr;   // the records flow() read (a new vector is new records)
    bool hasflow() const { return flowof == code.data() && next.size() == code.size(); }
    // depths() agreed for the records as they are.
    const Ins* depthof = nullptr;
    bool hasdepth() const { return depthof == code.data() && hasflow() && depth.size() == code.size(); }
    void noflow() { flowof = nullptr; }
    // The record a goto names, or code.size() for none in the function.
    size_t target(const Ins& jump) const {
        auto it = labels.find(jump.sym);
        return it == labels.end() ? code.size() : it->second;
    }
};


// The resources an instruction reads and writes.
Eff effect(const Fn& fn, const Ins& i) {
    Eff e;
    const Op op = i.code;
    if (op == Op::none) {
        // A label, a kept line or a data directive does nothing; inline
        // assembler and any other line are not understood.
        if (i.kind == Ins::Kind::ins && (i.native || !isdirective(i))) e.ok = false;
        return e;
    }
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
        if (i.jx == Exit::ret) e.use = fn.result | rSP | (fn.retw ? rW : 0);
        else if (i.jx == Exit::trap) e.use = rALL;
        else if (!fn.labels.count(i.sym)) e.ok = false;
        return e;
    }
    if (op == Op::return_) {
        e.use = fn.result | rSP | (fn.retw ? rW : 0);
        e.side = true;
        return e;
    }
    if (op == Op::call) {
        e.side = true;
        if (const Routine* r = i.rt) {
            e.use = r->use;
            e.kill = r->kill;
            e.clob = r->clob;
            e.side = r->side;
            return e;
        }
        // A C function reads its arguments on the stack or in its frame,
        // never W or the flags.
        if (!fn.isfunc(i.sym)) e.ok = false;
        e.use = fn.reads(i.sym) | rSP | rMEM;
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
    if ((op == Op::bsf || op == Op::bcf) && i.rk == Reg::status &&
        (i.dk == Dest::rp0 || i.dk == Dest::rp1)) {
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
               (i.rk == Reg::global && fn.isvol(i.sym));
    // The file-register instructions the passes know, by the op list: what
    // each reads besides its register, what it sets, where its result goes.
    const uint16_t fl = info(op).flags;
    if (!(fl & tracked)) {
        e.ok = false;
        return e;
    }
    Set sets = (fl & setz ? rZ : 0) | (fl & setc ? rC : 0);
    Set w = fl & readw ? rW : 0;
    if (info(op).form == Form::f) {   // movwf, clrf: they write the register, never read it
        e.use = w | at;
        def(r | sets);
        e.side = r == rMEM || r == rSP;
        return e;
    }
    if (i.dk != Dest::w && i.dk != Dest::f) {
        e.ok = false;
        return e;
    }
    e.use = r | w | at;
    def((fl & samef && i.dk == Dest::f ? 0 : dst) | sets);
    e.side = mem;
    return e;
}

void indexlabels(Fn& fn) {
    fn.labels.clear();
    for (size_t i = 0; i < fn.code.size(); ++i)
        if (fn.code[i].kind == Ins::Kind::label) fn.labels[fn.code[i].sym] = i;
}

// The successors of record i.
Succs scansuccs(const Fn& fn, size_t i) {
    const Ins& in = fn.code[i];
    size_t n = fn.code.size();
    Succs s;
    auto add = [&](size_t k) {
        if (k < n) s.v[s.n++] = k;
    };
    if (in.is(Op::goto_)) {
        add(fn.target(in));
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

// Whether the instruction before record i (labels end the search) skips.
bool scanskipped(const std::vector<Ins>& c, size_t i) {
    for (size_t k = i; k-- > 0;) {
        if (iscode(c[k])) return isskip(c[k]);
        if (c[k].kind == Ins::Kind::label) return false;
    }
    return false;
}

// The flow of the records as they are: the labels, each record's
// successors and whether it may be skipped. depths() makes it before
// every pass; a pass that changes records in place drops it.
void flow(Fn& fn) {
    indexlabels(fn);
    size_t n = fn.code.size();
    fn.next.resize(n);
    fn.skip.resize(n);
    fn.effs.resize(n);
    fn.flowof = fn.code.data();
    bool skipping = false;   // the last instruction skips, and no label since
    for (size_t i = 0; i < n; ++i) {
        const Ins& x = fn.code[i];
        fn.next[i] = scansuccs(fn, i);
        fn.skip[i] = skipping;
        fn.effs[i] = effect(fn, x);
        if (x.kind == Ins::Kind::label) skipping = false;
        else if (iscode(x)) skipping = isskip(x);
    }
}

Succs succs(const Fn& fn, size_t i) {
    return fn.hasflow() ? fn.next[i] : scansuccs(fn, i);
}

bool skipped(const Fn& fn, size_t i) {
    return fn.hasflow() ? fn.skip[i] != 0 : scanskipped(fn.code, i);
}

// The effect of record i.
Eff effectat(const Fn& fn, size_t i) { return fn.hasflow() ? fn.effs[i] : effect(fn, fn.code[i]); }

// The constant in W before record i when the record before is movlw 0xNN.
bool wconst(const Fn& fn, size_t i, int& v) {
    if (i == 0 || !fn.code[i - 1].is(Op::movlw)) return false;
    const Lit& l = fn.code[i - 1].lit;
    v = l.n;
    return l.k == 'c';
}

// depth: the software-stack depth before each record, from the function
// entry (0). False when a record changes _stackptr some other way or two
// paths reach a record at different depths.
bool depths(Fn& fn) {
    flow(fn);
    fn.depthof = nullptr;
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
        const Eff& e = fn.effs[i];   // flow() just made
        if (!e.ok) return false;
        if (iscall(in, sym::push)) ++d;
        else if (iscall(in, sym::pop)) --d;
        else if ((in.is(Op::subwf) || in.is(Op::addwf)) && in.rk == Reg::stackptr &&
                 in.dk == Dest::f) {
            int v;
            if (!wconst(fn, i, v)) return false;
            d += in.is(Op::subwf) ? v : -v;
        } else if ((in.is(Op::incf) || in.is(Op::decf)) && in.rk == Reg::stackptr &&
                   in.dk == Dest::f)
            d += in.is(Op::decf) ? 1 : -1;
        else if (e.kill & rSP || (e.clob & rSP && !(in.is(Op::call) && fn.isfunc(in.sym))))
            return false;
        if (d < 0) return false;
        bool leaves = in.is(Op::return_) || (in.is(Op::goto_) && in.jx == Exit::ret);
        if (leaves && d != 0) return false;
        for (size_t s : fn.next[i]) {
            if (fn.depth[s] == -1) {
                fn.depth[s] = d;
                work.push_back(s);
            } else if (fn.depth[s] != d) return false;
        }
    }
    fn.depthof = fn.code.data();
    return true;
}

// Backward liveness of the resources, per record (what is read after it).
void liveness(Fn& fn) {
    if (!fn.hasflow()) flow(fn);
    size_t n = fn.code.size();
    const Succs* next = fn.next.data();
    const Eff* eff = fn.effs.data();
    std::vector<Set> in(n, 0);
    fn.liveout.assign(n, 0);
    Set* out = fn.liveout.data();
    // Past the last record, when it runs on, everything is read.
    Set end = n && !fn.code[n - 1].is(Op::goto_) && !fn.code[n - 1].is(Op::return_) ? rALL : 0;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = n; i-- > 0;) {
            Set o = i + 1 == n ? end : 0;
            for (size_t k = 0; k < next[i].n; ++k) o |= in[next[i].v[k]];
            Set li = eff[i].use | (o & ~eff[i].kill);
            if (o != out[i] || li != in[i]) {
                out[i] = o;
                in[i] = li;
                changed = true;
            }
        }
    }
    fn.livein = n ? in[0] : 0;
    fn.livebefore = std::move(in);
    fn.liveok = true;
}

// The liveness, computed again only when the records changed.
void live(Fn& fn) {
    if (!fn.liveok) liveness(fn);
}

// Rewrites of a pass: record index -> the records it becomes (none: it
// goes), applied at once by replace().
using Rewrites = std::map<size_t, std::vector<Ins>>;

// The records with the rewrites `put` in place (they are moved out of put);
// true when there was one. The flow of the records is gone.
bool replace(Fn& fn, Rewrites& put) {
    if (put.empty()) return false;
    fn.noflow();
    auto& c = fn.code;
    // In place while no rewrite so far makes more records than it takes:
    // the records written never pass the one read.
    long grow = 0;
    for (const auto& [i, r] : put)
        if ((grow += static_cast<long>(r.size()) - 1) > 0) break;
    if (grow <= 0) {
        size_t w = put.begin()->first;
        auto it = put.begin();
        for (size_t r = w; r < c.size(); ++r) {
            if (it != put.end() && it->first == r) {
                for (Ins& x : it->second) c[w++] = std::move(x);
                ++it;
            } else {
                if (w != r) c[w] = std::move(c[r]);
                ++w;
            }
        }
        c.erase(c.begin() + static_cast<long>(w), c.end());
        return true;
    }
    std::vector<Ins> out;
    out.reserve(c.size() + put.size());
    auto it = put.begin();
    for (size_t i = 0; i < c.size(); ++i) {
        if (it != put.end() && it->first == i) {
            for (Ins& x : it->second) out.push_back(std::move(x));
            ++it;
        } else out.push_back(std::move(c[i]));
    }
    c = std::move(out);
    return true;
}

// frames: `movlw k ; movwf _primary ; movf _stackptr,W ; addwf _primary,F`
// (the dialect's `mov _primary, #k ; add _primary, _stackptr`) at depth d
// -> `@frame _primary,k-d`, an address fixed relative to the entry (W
// holds it after @frame, as after the sequence when k is 0).
bool frames(Fn& fn) {
    live(fn);
    Rewrites put;
    auto& c = fn.code;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i + 3 < c.size() && c[i].is(Op::movlw) && c[i + 1].is(Op::movwf) &&
            names(c[i + 1], Reg::primary, Dest::none) && c[i + 2].is(Op::movf) &&
            names(c[i + 2], Reg::stackptr, Dest::w) && c[i + 3].is(Op::addwf) &&
            names(c[i + 3], Reg::primary, Dest::f) && fn.depth[i] >= 0 && c[i].lit.k == 'c' &&
            !skipped(fn, i) && (!(fn.liveout[i + 3] & rW) || c[i].lit.n == 0)) {
            // W ends as _stackptr: the address itself when k is 0.
            int off = c[i].lit.n - fn.depth[i];
            put[i] = {mkins(Op::frame, std::string(dialect::primary) + "," + std::to_string(off),
                            c[i].src)};
            put[i + 1] = put[i + 2] = put[i + 3] = {};
            i += 3;
        }
    }
    return replace(fn, put);
}

// What a location holds: a constant, an address in the frame, the address
// of a global, or a value known only by its number (equal numbers, equal
// values).
struct Val {
    char k = 0;   // 'c', 'f', 'a', 'v'; 0 nothing known
    int n = 0;
    Sym g = sym::none;
    bool operator==(const Val& o) const { return k && k == o.k && n == o.n && g == o.g; }
};

// _primary or _secondary: registers the code only uses for a moment.
bool isscratch(const Ins& x) {
    return (x.rk == Reg::primary || x.rk == Reg::secondary) && x.off == 0 && !x.morenames;
}

// Whether x names the same file register as r, with the destination d.
bool same(const Ins& x, const Ins& r, Dest d) {
    return x.sym != sym::none && x.sym == r.sym && x.off == r.off && x.dk == d && !x.morenames;
}

// A byte of a global or a compiled frame, written "g_" or "g_+N", whose
// value only the code changes (not a register, not shared with the handler).
bool plainbyte(const Fn& fn, const Ins& x) {
    return x.rk == Reg::global && x.off >= 0 && !fn.isvol(x.sym);
}

// The operand text of a byte in a global object: "g_" or "g_+3".
std::string cell(const Val& a) {
    return a.n ? symtext(a.g) + "+" + std::to_string(a.n) : symtext(a.g);
}

// What the known locations hold, by key in order: a small sorted list
// (a function knows a few dozen at most, and the walk copies it at every
// jump).
template <class K>
struct Cells {
    std::vector<std::pair<K, Val>> v;
    auto at(K k) const {
        return std::lower_bound(v.begin(), v.end(), k,
                                [](const std::pair<K, Val>& e, K x) { return e.first < x; });
    }
    const Val* find(K k) const {
        auto it = at(k);
        return it != v.end() && it->first == k ? &it->second : nullptr;
    }
    void put(K k, const Val& x) {
        auto it = at(k);
        if (it != v.end() && it->first == k) v[static_cast<size_t>(it - v.begin())].second = x;
        else v.insert(v.begin() + (it - v.begin()), {k, x});
    }
    void clear() { v.clear(); }
    // Forgets the keys below k.
    void dropbelow(K k) { v.erase(v.begin(), v.begin() + (at(k) - v.begin())); }
    // Keeps what o holds the same.
    void meet(const Cells& o) {
        std::erase_if(v, [&](const std::pair<K, Val>& e) {
            const Val* y = o.find(e.first);
            return !y || !(*y == e.second);
        });
    }
};

// The key of a byte of a global object: its name and offset.
uint64_t cellkey(const Val& a) { return (uint64_t{a.g} << 16) | static_cast<uint16_t>(a.n); }

struct Vals {
    Val w, p, s, sp, fsr;
    Val z;        // the value whose test for zero the Z flag holds
    int c = -1;   // the carry when known (0 or 1), else -1
    Cells<uint64_t> glob;   // bytes of globals (cellkey)
    Cells<int> slot;        // frame slots by offset
    int* next;
    const Fn* fn;   // for the names that hold nothing (Fn::isvol)
    Val fresh() { return Val{'v', ++*next, sym::none}; }
    Val load(const Val& a) {
        if (a.k == 'a' && fn->isvol(a.g)) return fresh();
        if (a.k == 'f')
            if (const Val* x = slot.find(a.n)) return *x;
        if (a.k == 'a')
            if (const Val* x = glob.find(cellkey(a))) return *x;
        Val v = fresh();
        if (a.k == 'f') slot.put(a.n, v);
        if (a.k == 'a') glob.put(cellkey(a), v);
        return v;
    }
    void store(const Val& a, const Val& v) {
        if (a.k == 'a' && fn->isvol(a.g)) return;
        if (a.k == 'f') slot.put(a.n, v);
        else if (a.k == 'a') glob.put(cellkey(a), v);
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
    // get and set of the file register of a record, by its class.
    Val get(const Ins& x) {
        if (Val* r = reg(x.rk)) {
            if (!r->k) *r = fresh();
            return *r;
        }
        if (x.rk == Reg::indf) return load(fsr);
        if (x.rk != Reg::global || x.off < 0) return fresh();
        return load(Val{'a', x.off, x.sym});
    }
    void set(const Ins& x, const Val& v) {
        if (Val* r = reg(x.rk)) *r = v;
        else if (x.rk == Reg::indf) store(fsr, v);
        else if (x.rk == Reg::global && x.off >= 0) store(Val{'a', x.off, x.sym}, v);
    }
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
        glob.meet(o.glob), slot.meet(o.slot);
    }
};

Val fromlit(Vals& v, const Lit& l) {
    if (l.k == 'c') return Val{'c', l.n, sym::none};
    if (l.k == 'a') return Val{'a', l.n, l.g};
    return v.fresh();
}

Val arith(Vals& v, Alu op, const Val& f, const Val& w) {
    auto k = [](int x) { return Val{'c', x & 0xFF, sym::none}; };
    if (f.k == 'c' && w.k == 'c') {
        if (op == Alu::add) return k(f.n + w.n);
        if (op == Alu::sub) return k(f.n - w.n);
        if (op == Alu::and_) return k(f.n & w.n);
        if (op == Alu::ior) return k(f.n | w.n);
        if (op == Alu::xor_) return k(f.n ^ w.n);
    }
    if (op == Alu::add && f.k == 'f' && w.k == 'c') return Val{'f', f.n + w.n, sym::none};
    if (op == Alu::add && f.k == 'c' && w.k == 'f') return Val{'f', f.n + w.n, sym::none};
    if (op == Alu::sub && f.k == 'f' && w.k == 'c') return Val{'f', f.n - w.n, sym::none};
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
    if (d >= 0) v.slot.dropbelow(-d);
    auto put = [&](const Val& x) {
        if (in.dk == Dest::w) v.w = x;
        else v.set(in, x);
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
        Val a{'f', in.off, sym::none};
        v.set(in, a);
        v.w = a;
    } else if (op == Op::ldf) {
        Val a{'f', in.off, sym::none};
        v.p = v.w = v.load(a);
        v.fsr = a;
    } else if (op == Op::stf) {
        Val a{'f', in.off, sym::none};
        if (!v.p.k) v.p = v.fresh();
        v.store(a, v.p);
        v.w = v.p;
        v.fsr = a;
    } else if (op == Op::movlw) v.w = fromlit(v, in.lit);
    else if (op == Op::clrw) v.z = v.w = Val{'c', 0, sym::none};
    else if (op == Op::movf) {
        Val x = v.get(in);
        if (in.dk == Dest::w) v.w = x;
        v.z = x;
    } else if (op == Op::movwf) {
        if (!v.w.k) v.w = v.fresh();
        v.set(in, v.w);
    } else if (op == Op::clrf) {
        v.z = Val{'c', 0, sym::none};
        v.set(in, v.z);
    } else if (op == Op::addwf || op == Op::subwf || op == Op::andwf || op == Op::iorwf || op == Op::xorwf) {
        Val x = v.get(in), w = v.w;
        Val r = arith(v, alu, x, w);
        if (op == Op::addwf || op == Op::subwf) carry(alu, x, w);
        else v.c = c0;
        put(r);
        v.z = r;
    } else if (op == Op::incf || op == Op::decf) {
        Val x = v.get(in);
        Val r = arith(v, op == Op::incf ? Alu::add : Alu::sub, x, Val{'c', 1, sym::none});
        put(r);
        v.z = r;
        v.c = c0;
    } else if (op == Op::comf) {
        Val x = v.get(in);
        Val r = x.k == 'c' ? Val{'c', ~x.n & 0xFF, sym::none} : v.fresh();
        put(r);
        v.z = r;
        v.c = c0;
    } else if (op == Op::addlw || op == Op::andlw || op == Op::iorlw || op == Op::xorlw) {
        Val k = fromlit(v, in.lit), w = v.w;
        v.z = v.w = arith(v, alu, w, k);
        if (op == Op::addlw) carry(Alu::add, w, k);
        else v.c = c0;
    } else if (op == Op::sublw) {
        Val k = fromlit(v, in.lit), w = v.w;
        v.z = v.w = arith(v, Alu::sub, k, w);
        carry(Alu::sub, k, w);
    }
    else if (op == Op::call) {
        const Sym r = in.sym;
        if (r == sym::push) {
            Val a{'f', -(d + 1), sym::none};
            if (!v.p.k) v.p = v.fresh();
            v.slot.put(a.n, v.p);
            v.w = v.p;
            v.fsr = a;
            v.sp = Val{};
        } else if (r == sym::pop) {
            Val a{'f', -d, sym::none};
            v.s = v.w = v.load(a);
            v.fsr = a;
            v.sp = Val{};
        } else if (r == sym::indr) {
            Val a = v.p;
            v.p = v.w = v.load(a);
            v.fsr = a;
        } else if (r == sym::putstk) {
            if (!v.p.k) v.p = v.fresh();
            v.store(v.s, v.p);
            v.w = v.p;
            v.fsr = v.s;
        } else if (r == sym::swap) {
            std::swap(v.p, v.s);
            v.w = v.p;
        } else if (const Routine* rt = in.rt; rt && r != sym::swaps) {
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
    Names blind;
    for (size_t j = 0; j < c.size(); ++j) {
        const Ins& x = c[j];
        if (x.kind != Ins::Kind::ins) continue;
        if (x.is(Op::goto_)) {
            if (fn.target(x) <= j) blind.insert(x.sym);
            continue;
        }
        // Only the names of the function's labels matter here.
        eachmention(x, [&](Sym s) {
            if (fn.labels.count(s)) blind.insert(s);
        });
    }
    int next = 0;
    Vals v;
    v.next = &next;
    v.fn = &fn;
    ByName<Vals> at;                  // what the jumps seen so far bring to a label
    fn.allret = true;
    bool falls = true;                // the record before can run on into this one
    bool dropnext = false;
    Rewrites put;   // the rewrites, by record (replace)
    const std::string P = dialect::primary, S = dialect::secondary;
    for (size_t i = 0; i < c.size(); ++i) {
        const Ins& in = c[i];
        Set L = fn.liveout[i];
        bool cond = skipped(fn, i);
        if (in.kind == Ins::Kind::label) {
            auto it = at.find(in.sym);
            if (i == 0 || syminfo(in.sym).function || blind.count(in.sym)) v.forget();
            else if (it != at.end()) {
                if (falls) v.meet(it->second);
                else v = it->second;
            } else if (!falls) v.forget();
            falls = true;
            continue;
        }
        if (dropnext && iscode(in)) {
            // A skip that always skips went, and with it what it skipped.
            dropnext = false;
            put[i] = {};
            continue;
        }
        std::vector<Ins> rep;
        bool rewrite = false, keepfsr = false;   // keepfsr: the rewrite leaves FSR as it was
        bool keepflags = false;                  // the rewrite leaves Z and C as they were
        bool keepw = false;                      // the rewrite leaves W as it was
        bool folds = false;                      // a routine became literals: they tell what it left
        if (!cond && iscode(in) && fn.depth[i] >= 0) {
            // A byte of memory that holds what the scratch register of r
            // holds; of several, the first by its text.
            auto copyof = [&](const Ins& r) -> std::string {
                Val x = v.get(r);
                if (x.k != 'v' && x.k != 'a' && x.k != 'f') return "";
                std::string best;
                for (const auto& [key, y] : v.glob.v) {
                    if (!(y == x)) continue;   // no name that holds nothing is in glob
                    std::string t = cell(Val{'a', static_cast<int>(key & 0xFFFF), static_cast<Sym>(key >> 16)});
                    if (best.empty() || t < best) best = t;
                }
                return best;
            };
            // An operation into W of two known constants, whose flags
            // nothing reads: the result as a literal.
            Alu o = info(in.code).alu;
            bool lit = info(in.code).form == Form::k;
            Val folded;
            if (o != Alu::none && !(L & (rZ | rC)) && (lit || in.dk == Dest::w) && in.rk != Reg::indf) {
                if (lit) {
                    Val k = fromlit(v, in.lit);
                    folded = o == Alu::sub ? arith(v, o, k, v.w) : arith(v, o, v.w, k);
                } else
                    folded = arith(v, o, v.get(in), v.w);
            }
            if (folded.k == 'c') {
                rep.push_back(mkins(Op::movlw, hexlit(folded.n), in.src));
                rewrite = keepflags = true;
            } else if (in.is(Op::movlw)) {
                // The depth pass reads the amount of a stack adjustment here.
                bool amount = i + 1 < c.size() && (c[i + 1].is(Op::addwf) || c[i + 1].is(Op::subwf)) &&
                              c[i + 1].rk == Reg::stackptr;
                if (fromlit(v, in.lit) == v.w && !amount) rewrite = true;
            } else if (in.is(Op::movf) && in.dk == Dest::w) {
                Val x = v.get(in);
                bool zok = !(L & rZ) || v.z == x;   // Z would come out the same
                if (x == v.w && zok) rewrite = true;
                else if (x.k == 'c' && zok) {
                    rep.push_back(mkins(Op::movlw, hexlit(x.n), in.src));
                    rewrite = true;
                } else if (isscratch(in)) {
                    if (std::string m = copyof(in); !m.empty()) {
                        rep.push_back(mkins(Op::movf, m + ",W", in.src));
                        rewrite = true;
                    }
                }
            } else if (in.is(Op::movwf)) {
                Val x = in.rk == Reg::indf ? Val{} : v.get(in);
                if (in.rk != Reg::indf && x == v.w) rewrite = true;
            } else if ((in.is(Op::addwf) || in.is(Op::subwf) || in.is(Op::andwf) || in.is(Op::iorwf) ||
                        in.is(Op::xorwf)) && in.dk == Dest::w && in.rk != Reg::indf) {
                Val x = v.get(in);
                if (x.k == 'c') {
                    rep.push_back(mkins(litform(info(in.code).alu), hexlit(x.n), in.src));
                    rewrite = true;
                } else if (isscratch(in)) {
                    if (std::string m = copyof(in); !m.empty()) {
                        rep.push_back(mkins(in.code, m + ",W", in.src));
                        rewrite = true;
                    }
                }
            } else if ((in.is(Op::xorlw) || in.is(Op::iorlw)) && in.lit.k == 'c' && in.lit.n == 0 &&
                       (v.z == v.w || !(L & rZ))) {
                rewrite = true;   // W stays; Z already tests it, or nothing reads Z
            } else if ((in.is(Op::btfsc) || in.is(Op::btfss)) && in.rk == Reg::status &&
                       ((in.dk == Dest::z && v.z.k == 'c') || (in.dk == Dest::c && v.c >= 0))) {
                // A test of a flag whose value is known: the skip goes, and
                // what it always skips goes too.
                bool set = in.dk == Dest::z ? v.z.n == 0 : v.c == 1;
                bool skips = in.is(Op::btfsc) ? !set : set;
                if (!skips) rewrite = true;
                else if (i + 1 < c.size() && iscode(c[i + 1])) rewrite = dropnext = true;
            } else if ((iscall(in, sym::mul) || iscall(in, sym::div)) && v.p.k == 'c' &&
                       v.s.k == 'c' && !(L & rT) && (iscall(in, sym::div) || !(L & rS))) {
                // Both operands known: the product, or quotient and remainder.
                int a = v.p.n, b = v.s.n;
                bool mul = iscall(in, sym::mul);
                int q = mul ? (a * b) & 0xFF : a ? b / a : 0, r = a ? b % a : b;
                rep.push_back(mkins(Op::movlw, hexlit(q), in.src));
                rep.push_back(mkins(Op::movwf, P, in.src));
                if (!mul && (L & rS)) {
                    rep.push_back(mkins(Op::movlw, hexlit(r), in.src));
                    rep.push_back(mkins(Op::movwf, S, in.src));
                }
                rewrite = true;
                folds = true;
            } else if (iscompare(in) && v.p.k == 'c' && (iscall(in, sym::bool_) || v.s.k == 'c') &&
                       !(L & (rW | rZ | rC | rFSR))) {
                // A compare (left operand in _secondary) or a truth value
                // of known operands: its 0 or 1.
                int t = holds(in.rt->rel, v.s.n, v.p.n);
                rep.push_back(mkins(Op::movlw, hexlit(t), in.src));
                rep.push_back(mkins(Op::movwf, P, in.src));
                rewrite = true;
                folds = true;
            } else if (iscall(in, sym::indr) && !(L & rFSR)) {
                if (v.p.k == 'f') {
                    rep.push_back(mkins(Op::ldf, std::to_string(v.p.n), in.src));
                    rewrite = true;
                } else if (v.p.k == 'a' && !fn.isvol(v.p.g)) {
                    rep.push_back(mkins(Op::movf, cell(v.p) + ",W", in.src));
                    rep.push_back(mkins(Op::movwf, dialect::primary, in.src));
                    rewrite = keepfsr = true;
                }
            } else if (iscall(in, sym::putstk) && !(L & rFSR)) {
                if (v.s.k == 'f') {
                    rep.push_back(mkins(Op::stf, std::to_string(v.s.n), in.src));
                    rewrite = true;
                } else if (v.s.k == 'a' && !fn.isvol(v.s.g)) {
                    rep.push_back(mkins(Op::movf, std::string(dialect::primary) + ",W", in.src));
                    rep.push_back(mkins(Op::movwf, cell(v.s), in.src));
                    rewrite = keepfsr = true;
                }
            } else if (in.is(Op::frame)) {
                Val a{'f', in.off, sym::none};
                Val* r = v.reg(in.rk);
                // W need not hold the address when nothing reads it; then
                // the walk keeps what W held before.
                if (r && *r == a && (v.w == a || !(L & rW)) && !(L & (rZ | rC)))
                    rewrite = keepw = true;
            } else if (in.is(Op::ldf)) {
                const Val* x = v.slot.find(in.off);
                if (x && *x == v.p && v.w == v.p && !(L & rZ))
                    rewrite = keepfsr = true;
            }
        }
        // A rewrite gives every location the value the record gave it (Z,
        // and W where nothing reads it, aside, below), so the walk goes on
        // with the record's own effect: what is known stays true, also for
        // what no record reads.
        if (rewrite) put[i] = rep;
        if (!iscode(in)) continue;
        if ((in.is(Op::return_) || (in.is(Op::goto_) && in.jx == Exit::ret)) &&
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
                if (r.is(Op::movlw)) v.w = fromlit(v, r.lit);
                else v.set(r, v.w);
            }
        if (in.is(Op::goto_) && fn.labels.count(in.sym)) {
            auto [it, fresh] = at.emplace(in.sym, v);
            if (!fresh) it->second.meet(v);
        }
        if (cond && !in.is(Op::goto_)) v.meet(before);   // either path
        if ((in.is(Op::goto_) || in.is(Op::return_)) && !cond) falls = false;
    }
    return replace(fn, put);
}

// A store into a byte of a global or a compiled frame that a later store
// in the same straight run replaces before anything can read it (no call,
// jump, return, label, skip, access through FSR or mention of the object).
bool deadstore(const Fn& fn, size_t i) {
    const auto& c = fn.code;
    const Ins& x = c[i];
    if (!(x.is(Op::movwf) || x.is(Op::clrf)) || skipped(fn, i)) return false;
    if (!plainbyte(fn, x)) return false;
    for (size_t j = i + 1; j < c.size(); ++j) {
        const Ins& y = c[j];
        if (y.kind == Ins::Kind::label) return false;
        if (!iscode(y)) continue;
        if (y.native || isskip(y) || y.is(Op::goto_) || y.is(Op::return_) || y.is(Op::call)) return false;
        if (y.mentions(sym::indf) || has(y.code, pseudo)) return false;
        if ((y.is(Op::movwf) || y.is(Op::clrf)) && y.sym == x.sym && y.off == x.off &&
            !y.morenames)
            return true;
        if (y.mentions(x.sym)) return false;
    }
    return false;
}

// dead: records whose every result is unread, with no other effect.
bool dead(Fn& fn) {
    live(fn);
    Rewrites put;
    // Backward, with what is read after each record made again as records
    // go: a chain of results each read only by the next one goes in one
    // walk. A jump's target not yet walked keeps what the liveness gave it,
    // which can only be more than is read there now.
    size_t n = fn.code.size();
    std::vector<Set> in = fn.livebefore;
    for (size_t i = n; i-- > 0;) {
        const Ins& x = fn.code[i];
        const Eff& e = fn.effs[i];
        Set out = i + 1 == n ? fn.liveout[i] : 0;
        for (size_t k : fn.next[i]) out |= in[k];
        bool drop = false;
        if (iscode(x) && fn.depth[i] < 0) drop = true;   // not reached
        else if (iscode(x) && deadstore(fn, i)) drop = true;
        else if (iscode(x) && e.ok && !e.side && e.clob && !(e.clob & (rMEM | rSP)) &&
                 !(e.clob & out) && !skipped(fn, i))
            drop = true;
        if (drop) {
            put[i] = {};
            in[i] = out;
        } else in[i] = e.use | (out & ~e.kill);
    }
    return replace(fn, put);
}

// pairs: `call _push_` at depth d and the `call _pop_` that brings the
// depth back, in one straight run of records.
//   the value pushed is a constant or an address: the push goes, the pop
//   makes the value again in _secondary;
//   nothing in between touches _secondary: the push becomes
//   `movf _primary,W ; movwf _secondary`, the pop goes.
bool pairs(Fn& fn) {
    if (std::none_of(fn.code.begin(), fn.code.end(), [](const Ins& x) { return iscall(x, sym::push); }))
        return false;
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
    Rewrites put;
    size_t taken = 0;   // records up to here belong to a rewritten pair
    for (size_t i = 0; i < c.size(); ++i) {
        if (!iscall(c[i], sym::push) || fn.depth[i] < 0 || skipped(fn, i))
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
            if (iscall(x, sym::pop) && fn.depth[j] == d + 1) break;
            if (iscall(x, sym::swaps)) {
                clean = false;
                break;
            }
            if (x.rk == Reg::stackptr && !x.is(Op::subwf) && !x.is(Op::addwf)) {
                clean = false;
                break;
            }
            Eff e = effectat(fn, j);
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
    return replace(fn, put);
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
    Rewrites put;
    for (size_t i = 0; i + 3 < c.size(); ++i) {
        if (!iscompare(c[i]) || skipped(fn, i)) continue;
        if (!c[i + 1].is(Op::movf) || !names(c[i + 1], Reg::primary, Dest::w)) continue;
        if (!(c[i + 2].is(Op::btfsc) || c[i + 2].is(Op::btfss)) ||
            !names(c[i + 2], Reg::status, Dest::z))
            continue;
        if (!c[i + 3].is(Op::goto_)) continue;
        // Nothing after may read the 0/1 result, W or C; nor Z, unless
        // the new test leaves Z as `movf _primary,W` did (_bool_ and
        // _gne_: Z set exactly when the result is 0).
        const Routine& r = *c[i].rt;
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
    return replace(fn, put);
}

// jumps: a jump to a jump goes to the end of the chain; a jump to the next
// record goes (with the skip before it); `skip ; goto L1 ; goto L2 ; L1`
// becomes the opposite skip and `goto L2`; labels no jump names go.
bool jumps(Fn& fn) {
    indexlabels(fn);   // the walk changes the records in place: it reads no flow()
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
            size_t l = fn.target(c[i]);
            if (l >= c.size()) break;
            size_t t = firstcode(l);
            if (t >= c.size() || !c[t].is(Op::goto_) || c[t].sym == c[i].sym || t == i ||
                scanskipped(c, t))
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
            if (c[k].sym == c[i].sym) tonext = true;
        if (tonext) {
            size_t p = i;
            bool sk = scanskipped(c, i);
            if (sk) {
                while (p > 0 && !iscode(c[p - 1])) --p;
                --p;   // the skip
                if (scanskipped(c, p)) continue;
            }
            c.erase(c.begin() + p, c.begin() + i + 1);
            changed = true;
            i = p - 1;   // the record now at p is next (from 0 it wraps, as unsigned does)
            continue;
        }
        // skip ; goto L1 ; goto L2 ; L1
        if (scanskipped(c, i) && i + 1 < c.size() && c[i + 1].is(Op::goto_) && i > 0 &&
            isskip(c[i - 1]) && !scanskipped(c, i - 1)) {
            bool l1next = false;
            for (size_t k = i + 2; k < c.size() && c[k].kind == Ins::Kind::label; ++k)
                if (c[k].sym == c[i].sym) l1next = true;
            if (l1next && (c[i - 1].is(Op::btfsc) || c[i - 1].is(Op::btfss))) {
                c[i - 1].setop(c[i - 1].is(Op::btfsc) ? Op::btfss : Op::btfsc);
                c.erase(c.begin() + i);
                changed = true;
                --i;   // the goto now at i is looked at next
            }
        }
    }
    Names named;
    for (const Ins& x : c)
        if (x.is(Op::goto_)) named.insert(x.sym);
    std::vector<Ins> out;
    out.reserve(c.size());
    for (const Ins& x : c) {
        if (x.kind == Ins::Kind::label && syminfo(x.sym).genlabel && !named.count(x.sym)) {
            changed = true;
            continue;
        }
        out.push_back(x);
    }
    c = std::move(out);
    if (changed) fn.noflow();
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
            at(in.off, in.reg());
            continue;
        }
        if (in.is(Op::ldf)) {
            setfsr(in.off);
            out.push_back(mkins(Op::movf, "INDF,W", in.src));
            out.push_back(mkins(Op::movwf, dialect::primary, in.src));
            continue;
        }
        if (in.is(Op::stf)) {
            setfsr(in.off);
            out.push_back(mkins(Op::movf, std::string(dialect::primary) + ",W", in.src));
            out.push_back(mkins(Op::movwf, "INDF", in.src));
            continue;
        }
        out.push_back(in);
        Eff e = effect(fn, in);
        if (in.kind == Ins::Kind::label || (e.clob & rFSR) || isskip(in)) fsrknown = false;
    }
    c = std::move(out);
}

// literals: movlw 0 ; movwf f -> clrf f, and 1 or 255 added to or
// subtracted from a register -> incf f,F / decf f,F, where W (and the
// flags that differ) are not read after.
bool literals(Fn& fn) {
    live(fn);
    auto& c = fn.code;
    // Every site in one walk: each rewrite reads less than the pair it
    // replaces, so what is read after the others stays as it was.
    Rewrites put;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        if (!c[i].is(Op::movlw) || skipped(fn, i) || skipped(fn, i + 1)) continue;
        const Lit& l = c[i].lit;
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
    return replace(fn, put);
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
    Rewrites rewrites;
    // Each run is matched in the records as they came (liveness holds for
    // them: a rewrite keeps every value read after it).
    for (size_t i = 0; i < c.size(); ++i) {
        const Op first = c[i].code;   // every run below starts with one of these
        if (first != Op::movlw && first != Op::movf && first != Op::bcf) continue;
        int src = c[i].src;
        auto put = [&](size_t n, std::vector<Ins> rep) {
            rewrites[i] = std::move(rep);
            for (size_t k = 1; k < n; ++k) rewrites[i + k] = {};
            i += n - 1;
        };
        if (run(i, 4) && c[i].is(Op::movlw) && c[i + 1].is(Op::movwf) && isscratch(c[i + 1]) &&
            c[i + 2].is(Op::movf) && c[i + 2].dk == Dest::w && !same(c[i + 2], c[i + 1], Dest::w) &&
            isop(c[i + 3], {Op::addwf, Op::subwf, Op::andwf, Op::iorwf, Op::xorwf}) &&
            same(c[i + 3], c[i + 1], Dest::f) && !(fn.liveout[i + 3] & rW)) {
            std::string r = c[i + 1].args, k = c[i].args;
            Op op = litform(info(c[i + 3].code).alu);
            put(4, {c[i + 2], mkins(op, k, c[i + 3].src), mkins(Op::movwf, r, c[i + 3].src)});
            continue;
        }
        if (run(i, 5) && c[i].is(Op::movf) && c[i].dk == Dest::w && plainbyte(fn, c[i]) &&
            c[i + 1].is(Op::movwf) && isscratch(c[i + 1]) && isop(c[i + 2], {Op::incf, Op::decf}) &&
            same(c[i + 2], c[i + 1], Dest::f) && c[i + 3].is(Op::movf) &&
            same(c[i + 3], c[i + 1], Dest::w) && c[i + 4].is(Op::movwf) &&
            same(c[i + 4], c[i], Dest::none)) {
            std::string m = c[i].reg(), r = c[i + 1].args;
            put(5, {mkins(c[i + 2].code, m + ",F", c[i + 2].src), mkins(Op::movf, m + ",W", src),
                    mkins(Op::movwf, r, c[i + 4].src)});
            continue;
        }
        if (run(i, 6) && c[i].is(Op::movf) && c[i].dk == Dest::w && c[i + 1].is(Op::movwf) &&
            isscratch(c[i + 1]) && !same(c[i], c[i + 1], Dest::w) && c[i + 2].is(Op::movf) &&
            c[i + 2].dk == Dest::w && plainbyte(fn, c[i + 2]) && !same(c[i + 2], c[i], Dest::w) &&
            isop(c[i + 3], {Op::addwf, Op::andwf, Op::iorwf, Op::xorwf}) &&
            same(c[i + 3], c[i + 1], Dest::f) && c[i + 4].is(Op::movf) &&
            same(c[i + 4], c[i + 1], Dest::w) && c[i + 5].is(Op::movwf) &&
            same(c[i + 5], c[i + 2], Dest::none)) {
            std::string m = c[i + 2].reg(), r = c[i + 1].args;
            put(6, {c[i], mkins(c[i + 3].code, m + ",F", c[i + 3].src),
                    mkins(Op::movf, m + ",W", c[i + 4].src), mkins(Op::movwf, r, c[i + 5].src)});
            continue;
        }
        if (run(i, 3) && c[i].is(Op::movf) && c[i].dk == Dest::w && plainbyte(fn, c[i]) &&
            isop(c[i + 1], {Op::addlw, Op::andlw, Op::iorlw, Op::xorlw}) && c[i + 2].is(Op::movwf) &&
            same(c[i + 2], c[i], Dest::none) && !(fn.liveout[i + 2] & rW)) {
            std::string m = c[i].reg();
            put(3, {mkins(Op::movlw, c[i + 1].args, c[i + 1].src),
                    mkins(fdform(info(c[i + 1].code).alu), m + ",F", c[i + 2].src)});
            continue;
        }
        if (run(i, 2) && c[i].is(Op::movlw) && c[i].lit.k == 'c' && c[i].lit.n == 0 &&
            isop(c[i + 1], {Op::xorwf, Op::iorwf}) &&
            c[i + 1].dk == Dest::w) {
            put(2, {mkins(Op::movf, c[i + 1].reg() + ",W", c[i + 1].src)});
            continue;
        }
        if (run(i, 4) && c[i].is(Op::movlw) && c[i].lit.k == 'c' && c[i].lit.n == 0 &&
            c[i + 1].is(Op::bsf) && names(c[i + 1], Reg::status, Dest::rp0) && c[i + 2].is(Op::movwf) &&
            c[i + 3].is(Op::bcf) && names(c[i + 3], Reg::status, Dest::rp0) &&
            !(fn.liveout[i + 3] & (rW | rZ))) {
            put(4, {c[i + 1], mkins(Op::clrf, c[i + 2].args, c[i + 2].src), c[i + 3]});
            continue;
        }
        if (run(i, 2) && c[i].is(Op::bcf) && c[i + 1].is(Op::bsf) &&
            (names(c[i], Reg::status, Dest::rp0) || names(c[i], Reg::status, Dest::rp1)) &&
            names(c[i + 1], Reg::status, c[i].dk)) {
            put(2, {});
            continue;
        }
    }
    return replace(fn, rewrites);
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
    {"dead", "code no path reaches, results nothing reads (a whole chain in one walk), stores "
             "replaced before a read",
     dead},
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
    if (!fn.hasdepth() && !depths(fn)) return false;
    dumped(fn, t, "depths", 0);
    // A pass is a function of the records (and of the facts, which stay
    // as they are here): one that changed nothing of these records would
    // change nothing again, so it waits until another pass changes them.
    int version = 0;            // counts the changes
    std::array<int, N> clean;   // the version each pass last left as it was
    clean.fill(-1);
    for (int round = 0; round < 40; ++round) {
        bool changed = false;
        for (size_t k = 0; k < N; ++k) {
            const PassDef* p = passes[k];
            bool did = clean[k] != version && p->run(fn);
            dumped(fn, t, p->name, round + 1);
            if (!did) {
                clean[k] = version;
                continue;
            }
            changed = true;
            ++version;
            fn.liveok = false;
            if (!depths(fn)) return false;
        }
        if (!changed) break;
    }
    return fn.hasdepth() || depths(fn);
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
    if (iscall(in, sym::push)) return 1;
    if (iscall(in, sym::pop)) return -1;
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
    Sym callee = sym::none;
    int dc = 0, n = 0;      // depth at the call, bytes released
    // The records from the first argument push to the release: the own
    // slots they touch are in use while the callee's frame is.
    std::vector<size_t> window;   // sorted
    std::map<size_t, int> pushes;   // argument pushes: record -> callee offset
};

struct Layout {
    bool ok = true;
    std::set<int> own;        // own offsets used (< 0)
    int args = 0;             // argument bytes read (offsets >= 0)
    std::vector<Site> sites;
    std::map<size_t, size_t> argpush;   // push record -> its site
    std::map<Sym, std::set<Sym>> pending;   // callee -> called while it waits
    std::map<Sym, int> passed;  // callee -> most bytes passed
    std::map<Sym, int> live;    // callee -> own bytes in use at its calls (FrameFn)
    int peak = 0;                       // the most depth
    std::vector<FrameFn::Call> calls;   // each call, for the comparison with the stack
};

bool floorcheck(const Fn& fn, size_t i) {
    const auto& c = fn.code;
    return i + 3 < c.size() && c[i].is(Op::movlw) && c[i].sym == sym::dataend && !c[i].morenames &&
           c[i + 1].is(Op::subwf) &&
           names(c[i + 1], Reg::stackptr, Dest::w) && c[i + 2].is(Op::btfss) &&
           names(c[i + 2], Reg::status, Dest::c) && c[i + 3].is(Op::goto_) &&
           c[i + 3].sym == sym::fault;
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
        if (in.is(Op::ldf) || in.is(Op::stf) || in.is(Op::frame)) k = in.off;
        else if (iscall(in, sym::pop) || iscall(in, sym::swaps)) k = -fn.depth[i];
        else k = 1 << 20;
        if (k < 0) L.own.insert(k);
        else if (k < (1 << 20)) L.args = std::max(L.args, k + 1);
        int dd = delta(fn, i);
        L.peak = std::max(L.peak, fn.depth[i] + std::max(dd, 0));
        if (dd > 1 || (dd == 1 && !in.is(Op::call)))   // locals: the whole block is own
            for (int s = 0; s < dd; ++s) L.own.insert(-(fn.depth[i] + s + 1));
        if (in.is(Op::call) && fn.isfunc(in.sym)) {
            Site s;
            s.call = i;
            s.callee = in.sym;
            s.dc = fn.depth[i];
            size_t j = i + 1;
            if (j < n && c[j].is(Op::incf) && names(c[j], Reg::stackptr, Dest::f))
                s.rel = j;
            else if (j + 1 < n && c[j].is(Op::movlw) && c[j + 1].is(Op::addwf) &&
                     names(c[j + 1], Reg::stackptr, Dest::f))
                s.rel = j + 1;
            if (s.rel) {
                s.n = -delta(fn, s.rel);
                relsite[s.rel] = L.sites.size();
            }
            L.sites.push_back(s);
        }
    }
    std::vector<char> mark(n, 0);   // the records one walk below has seen
    std::vector<size_t> seen;
    for (size_t i = 0; i < n; ++i) {
        const Ins& in = c[i];
        if (!iscode(in)) continue;
        if (in.mentions(sym::stackptr) && !stackok[i] && !in.is(Op::frame))
            L.ok = false;   // _stackptr read some other way
        if (fn.depth[i] < 0) continue;
        int dd = delta(fn, i);
        if (dd <= 0) continue;
        // The records that take back the lowest byte this one makes.
        int d = fn.depth[i], thr = d + dd - 1;
        int off = -(d + 1);
        bool ref = false;
        std::set<size_t> ends, calls;
        for (size_t j : seen) mark[j] = 0;
        seen.clear();
        Succs first = succs(fn, i);
        std::vector<size_t> todo(first.begin(), first.end());
        while (!todo.empty()) {
            size_t j = todo.back();
            todo.pop_back();
            if (mark[j]) continue;
            mark[j] = 1;
            seen.push_back(j);
            if (!iscode(c[j])) {
                for (size_t s : succs(fn, j)) todo.push_back(s);
                continue;
            }
            const Ins& x = c[j];
            if (((x.is(Op::ldf) || x.is(Op::stf) || x.is(Op::frame)) && x.off == off) ||
                (iscall(x, sym::swaps) && fn.depth[j] == d + 1))
                ref = true;
            if (fn.depth[j] + delta(fn, j) <= thr) {
                ends.insert(j);
                continue;
            }
            if (x.is(Op::call) && fn.isfunc(x.sym)) calls.insert(j);
            for (size_t s : succs(fn, j)) todo.push_back(s);
        }
        bool push = in.is(Op::call);
        if (push && !ref && ends.size() == 1 && relsite.count(*ends.begin())) {
            size_t si = relsite[*ends.begin()];
            Site& s = L.sites[si];
            s.pushes[i] = s.dc - d - 1;
            s.window.insert(s.window.end(), seen.begin(), seen.end());
            L.argpush[i] = si;
            for (size_t j : calls)
                if (j != s.call) L.pending[s.callee].insert(c[j].sym);
            continue;
        }
        for (size_t e : ends)
            if (relsite.count(e)) other.insert(relsite[e]);
        if (push) L.own.insert(off);
    }
    for (Site& s : L.sites) {
        std::sort(s.window.begin(), s.window.end());
        s.window.erase(std::unique(s.window.begin(), s.window.end()), s.window.end());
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
            if (x.is(Op::ldf) || x.is(Op::stf) || x.is(Op::frame)) lo = std::min(lo, x.off);
            else if (iscall(x, sym::pop) || iscall(x, sym::swaps)) lo = std::min(lo, -d);
            else if (dd > 0) lo = std::min(lo, -(d + dd));
        }
        int inuse = 0;
        for (int k : L.own) inuse += k >= lo;
        int& l = L.live[s.callee];
        l = std::max(l, inuse);
        FrameFn::Call call;
        call.callee = symtext(s.callee);
        call.depth = s.dc;
        call.args = s.n;
        for (const Site& t : L.sites)
            if (&t != &s && std::binary_search(t.window.begin(), t.window.end(), s.call))
                call.waiting.push_back({symtext(t.callee), t.n});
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
        if (s.rel && !plan.compiled(symtext(s.callee))) keeprel.insert(s.rel);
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
        if (iscall(in, sym::push)) {
            std::string cell;
            if (auto a = L.argpush.find(i); a != L.argpush.end()) {
                const Site& s = L.sites[a->second];
                if (!plan.compiled(symtext(s.callee))) {
                    out.push_back(in);
                    continue;
                }
                cell = argat(symtext(s.callee), s.pushes.at(i));
            } else cell = at(-(d + 1));
            out.push_back(mkins(Op::movf, P + ",W", src));
            out.push_back(mkins(Op::movwf, cell, src));
        } else if (iscall(in, sym::pop)) {
            out.push_back(mkins(Op::movf, at(-d) + ",W", src));
            out.push_back(mkins(Op::movwf, S, src));
        } else if (iscall(in, sym::swaps)) {
            std::string cell = at(-d);
            out.push_back(mkins(Op::movf, P + ",W", src));
            out.push_back(mkins(Op::xorwf, cell + ",F", src));
            out.push_back(mkins(Op::xorwf, cell + ",W", src));
            out.push_back(mkins(Op::xorwf, cell + ",F", src));
            out.push_back(mkins(Op::movwf, P, src));
        } else if (in.is(Op::ldf)) {
            out.push_back(mkins(Op::movf, at(in.off) + ",W", src));
            out.push_back(mkins(Op::movwf, P, src));
        } else if (in.is(Op::stf)) {
            out.push_back(mkins(Op::movf, P + ",W", src));
            out.push_back(mkins(Op::movwf, at(in.off), src));
        } else if (in.is(Op::frame)) {
            out.push_back(mkins(Op::movlw, "LOW(" + at(in.off) + ")", src));
            out.push_back(mkins(Op::movwf, in.reg(), src));
        } else out.push_back(in);
    }
    c = std::move(out);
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
        if (x.is(Op::call)) calls[own[i]].insert(symtext(x.sym));
        if (x.is(Op::call) || x.is(Op::goto_)) continue;
        const std::string& r = symtext(x.sym);
        if (syminfo(x.sym).global && !labels.count(r)) names[own[i]].insert(r);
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
void addressed(const Ins& x, const Names& funcs, std::set<std::string>& out) {
    if (x.kind != Ins::Kind::ins) return;
    if (!x.native && x.is(Op::call)) return;
    eachmention(x, [&](Sym s) {
        if (funcs.count(s)) out.insert(symtext(s));
    });
}

}  // namespace

OptFrames optimize(std::vector<Ins>& code, const OptOptions& opt, OptDone* result) {
    if (opt.level <= 0) return {};
    std::set<std::string> funcs;
    for (const Ins& i : code)
        if (i.kind == Ins::Kind::label && isfunction(i.op)) funcs.insert(i.op);
    std::set<std::string> vol = opt.volatiles;
    for (const auto& g : sharedglobals(code)) vol.insert(g);
    const Names funcsyms = symsof(funcs), volsyms = symsof(vol);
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
        addressed(code[i], funcsyms, named);
        if (code[i].is(Op::call) && funcsyms.count(code[i].sym))
            facts[own[i]].callees.insert(symtext(code[i].sym));
    }
    for (size_t i = 0; i < code.size();) {
        const Ins& in = code[i];
        if (!(in.kind == Ins::Kind::label && isfunction(in.op))) {
            ++i;
            continue;
        }
        size_t e = i + 1;
        while (e < code.size() && own[e] == own[i]) ++e;
        Unit u;
        u.b = i;
        u.e = e;
        u.name = in.op;
        u.fn.funcs = &funcsyms;
        u.fn.code.assign(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(e));
        u.fn.vol = &volsyms;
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
    ByName<Set> entry;
    std::set<std::string> resultused{dialect::entry_label, handler_label};
    resultused.insert(named.begin(), named.end());
    for (const auto& g : facts[""].callees) resultused.insert(g);
    for (const Unit& u : units)
        if (!u.first)
            for (const auto& g : facts[u.name].callees) resultused.insert(g);
    std::set<std::string> used;
    for (const auto& f : funcs) used.insert(f);
    for (int round = 0; round < 8; ++round) {
        ByName<Set> ne;
        std::set<std::string> nu = resultused;
        for (Unit& u : units) {
            if (!u.first) continue;
            u.fn.entry = &entry;
            u.fn.result = used.count(u.name) ? rP : 0;
            flow(u.fn);   // the effects of calls and returns changed
            liveness(u.fn);
            ne[intern(u.name)] = u.fn.livein & (rP | rS);
            for (size_t j = 0; j < u.fn.code.size(); ++j)
                if (u.fn.code[j].is(Op::call) && u.fn.isfunc(u.fn.code[j].sym) &&
                    (u.fn.liveout[j] & rP))
                    nu.insert(symtext(u.fn.code[j].sym));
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
        f.live.clear();
        for (const auto& [g, n] : u.lay.live) f.live[symtext(g)] = n;
        f.peak = u.lay.peak;
        f.calls = u.lay.calls;
        for (const auto& [g, n] : u.lay.passed)
            facts[symtext(g)].args = std::max(facts[symtext(g)].args, n);
        for (const auto& [g, hs] : u.lay.pending)
            for (Sym h : hs) facts[symtext(g)].pending.insert(symtext(h));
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
        Names wretsyms;
        for (size_t k = 0; k < units.size(); ++k) {
            if (!units[k].first || !ok[k]) continue;
            Fn probe = units[k].fn;
            probe.code = done[k];
            probe.liveok = false;
            if (depths(probe)) {
                values(probe);
                if (probe.allret && probe.result) {
                    wret.insert(units[k].name);
                    wretsyms.insert(intern(units[k].name));
                }
            }
        }
        if (result) result->wresult = wret;
        for (size_t k = 0; k < units.size() && !wret.empty(); ++k) {
            if (!units[k].first || !ok[k]) continue;
            // Only a function that calls one of them can gain.
            bool calls = false;
            for (const Ins& x : done[k]) calls |= x.is(Op::call) && wretsyms.count(x.sym) != 0;
            if (!calls) continue;
            Fn fn = units[k].fn;
            fn.code = done[k];
            fn.wret = &wretsyms;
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
                    out.push_back(mktext("; compiled frames", 0));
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
        code = std::move(out);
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
    const Names funcsyms = symsof(funcs), volsyms = symsof(vol), wret = symsof(done.wresult);
    std::vector<std::string> own = owners(code);
    std::vector<Ins> out;
    out.reserve(code.size());
    for (size_t i = 0; i < code.size();) {
        size_t e = i + 1;
        while (e < code.size() && own[e] == own[i] &&
               !(code[e].kind == Ins::Kind::label && syminfo(code[e].sym).function))
            ++e;
        bool mine = !own[i].empty() && code[i].kind == Ins::Kind::label && code[i].op == own[i] &&
                    optimised.count(own[i]) && done.inlined.count(own[i]);
        auto from = code.begin() + static_cast<long>(i), to = code.begin() + static_cast<long>(e);
        i = e;
        if (mine) {
            Fn fn;
            fn.funcs = &funcsyms;
            fn.vol = &volsyms;
            fn.allvol = vol.count("") != 0;
            fn.wret = &wret;
            fn.retw = done.wresult.count(own[e - 1]) != 0;
            fn.code.assign(from, to);
            if (depths(fn) && optimizelast(fn, {&opt.dump, own[e - 1], "polish"})) {
                out.insert(out.end(), std::make_move_iterator(fn.code.begin()),
                           std::make_move_iterator(fn.code.end()));
                continue;
            }
        }
        out.insert(out.end(), std::make_move_iterator(from), std::make_move_iterator(to));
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
    ByName<Set> entry;
    for (const auto& [f, r] : env.entry)
        entry[intern(f)] = (r.primary ? rP : 0) | (r.secondary ? rS : 0);
    const Names funcsyms = symsof(funcs), vol = symsof(env.volatiles), wret = symsof(env.wresult);
    Fn fn;
    fn.code = code;
    fn.funcs = &funcsyms;
    fn.vol = &vol;
    fn.allvol = env.allvolatile;
    fn.entry = env.entry.empty() ? nullptr : &entry;
    fn.result = env.resultread ? rP : 0;
    fn.wret = env.wresult.empty() ? nullptr : &wret;
    fn.retw = env.retw;
    if (!depths(fn)) return false;
    p->run(fn);
    fn.liveok = false;
    if (!depths(fn)) return false;
    code = std::move(fn.code);
    return true;
}

}  // namespace zarvo::tools
