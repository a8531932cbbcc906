// The run-time table of zarvo-as (tools/as/routines.cpp) against the
// library files it describes: every inline form and every entry against
// the routine's own code.
//
//   rt_table RUNTIME_DIR
//
// For each part, from the `if __RT_USE_<sym>` block of its file: the labels
// it defines, the words it takes (plain build, watchdog off), the parts it
// jumps to or calls and the one it runs on into must be the table's; the
// file's defaults (without __RT_PLACE) must name exactly its parts. Then
// each inline form and the routine's code run in a small model of the
// mid-range core on all inputs: the same registers and memory afterwards
// (W, STATUS, FSR and __rt_t0..2 are the routines' to clobber), and the
// form in fewer cycles than the call. Each entry runs in the same model
// (checkentries: its cycles, relation and resources), and calls what the
// table says, through its part and the parts it uses. Exit status 1 on the
// first failures.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "routines.h"

using namespace zarvo::tools;

namespace {

int failures = 0;

void fail(const std::string& what) {
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

bool isnamech(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// One line of a library file: a label at column 0, or an indented
// mnemonic with its operands (comments removed).
struct Line {
    std::string label, mnem, args;
};

std::vector<Line> readlib(const std::string& path) {
    std::vector<Line> out;
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::string l;
    while (std::getline(in, l)) {
        l = l.substr(0, l.find(';'));
        if (trim(l).empty()) continue;
        Line x;
        if (isnamech(l[0])) {
            size_t n = 0;
            while (n < l.size() && isnamech(l[n])) ++n;
            x.label = l.substr(0, n);
            l = l.substr(n);
        }
        std::string t = trim(l);
        size_t sp = t.find_first_of(" \t");
        x.mnem = t.substr(0, sp);
        x.args = sp == std::string::npos ? "" : trim(t.substr(sp));
        out.push_back(x);
    }
    return out;
}

bool isdirective(const std::string& m) {
    return m == "if" || m == "ifdef" || m == "ifndef" || m == "else" || m == "endif" ||
           m == "equ" || m == "cblock" || m == "endc" || m == "org" || m == "macro" ||
           m == "endm" || m == "error" || m == "";
}

// A part's block as the file has it.
struct Block {
    std::string sym;
    std::vector<std::string> labels;
    std::set<std::string> refs;  // goto and call targets
    std::set<std::string> calls; // call targets, in every build
    int words = 0;
    bool runson = false;         // its last word is no jump or return
    std::string next;            // the block that follows it
};

// The `if __RT_USE_X` blocks of a file, and the symbols of its defaults.
std::vector<Block> blocks(const std::vector<Line>& lines, std::set<std::string>& defaults) {
    std::vector<Block> out;
    int depth = 0;
    bool inblock = false, indefaults = false, prevskip = false;
    for (const Line& x : lines) {
        bool open = x.mnem == "if" || x.mnem == "ifdef" || x.mnem == "ifndef";
        if (open && depth == 0 && x.mnem == "if" && x.args.rfind("__RT_USE_", 0) == 0) {
            if (!out.empty() && out.back().runson) out.back().next = x.args.substr(9);
            Block b;
            b.sym = x.args.substr(9);
            out.push_back(b);
            inblock = true;
            prevskip = false;
        }
        if (open && depth == 0 && x.mnem == "ifndef" && x.args == "__RT_PLACE") indefaults = true;
        if (open) {
            ++depth;
            continue;
        }
        if (x.mnem == "endif") {
            if (--depth == 0) inblock = indefaults = false;
            continue;
        }
        if (indefaults && x.mnem == "equ" && x.label.rfind("__RT_USE_", 0) == 0)
            defaults.insert(x.label.substr(9));
        if (!inblock) {
            if (!isdirective(x.mnem) && !out.empty()) out.back().runson = false;
            continue;
        }
        Block& b = out.back();
        if (!x.label.empty() && x.mnem != "equ" && x.mnem != "macro") b.labels.push_back(x.label);
        if (x.mnem == "call") b.calls.insert(x.args);
        if (depth != 1 || isdirective(x.mnem)) continue;  // nested: checked build, watchdog
        ++b.words;
        if (x.mnem == "goto" || x.mnem == "call") b.refs.insert(x.args);
        // A skip before the last jump or return runs on as well.
        b.runson = prevskip || !(x.mnem == "goto" || x.mnem == "return" || x.mnem == "retfie");
        prevskip = x.mnem == "btfsc" || x.mnem == "btfss" || x.mnem == "incfsz" ||
                   x.mnem == "decfsz";
    }
    return out;
}

const RtPart* part(const std::string& sym) {
    for (const RtPart& p : rtparts())
        if (sym == p.sym) return &p;
    return nullptr;
}

std::string partof(const std::string& label) {
    for (const RtPart& p : rtparts())
        for (const std::string& l : p.labels())
            if (label == l) return p.sym;
    return "";
}

void checkfile(const std::string& dir, const std::string& lib) {
    std::set<std::string> defaults;
    auto bl = blocks(readlib(dir + "/" + lib), defaults);
    std::set<std::string> table, seen;
    for (const RtPart& p : rtparts())
        if (lib == p.lib) table.insert(p.sym);
    if (defaults != table) fail(lib + ": its defaults do not name the table's parts");
    for (const Block& b : bl) {
        seen.insert(b.sym);
        const RtPart* p = part(b.sym);
        std::string at = lib + ": __RT_USE_" + b.sym;
        if (!p || lib != p->lib) {
            fail(at + " is not a part of this file in the table");
            continue;
        }
        std::vector<std::string> labels = p->labels();
        if (labels != b.labels) fail(at + ": the labels differ from the table's");
        if (b.words != p->words)
            fail(at + ": " + std::to_string(b.words) + " words, the table says " +
                 std::to_string(p->words));
        std::set<std::string> uses;
        for (const auto& r : b.refs)
            if (std::string q = partof(r); !q.empty() && q != b.sym) uses.insert(q);
        if (b.runson) {
            if (b.next.empty()) fail(at + ": runs on past its end into no part");
            else uses.insert(b.next);
        }
        std::set<std::string> tuses(p->uses.begin(), p->uses.end());
        if (uses != tuses) fail(at + ": the parts it uses differ from the table's");
    }
    if (seen != table) fail(lib + ": the blocks of the file are not the table's parts");
    // What each entry calls: the calls of its part and of the parts it
    // uses, in any build.
    std::map<std::string, const Block*> bysym;
    for (const Block& b : bl) bysym[b.sym] = &b;
    for (const RtPart& p : rtparts()) {
        if (lib != p.lib) continue;
        std::set<std::string> calls, done;
        for (std::vector<std::string> todo{p.sym}; !todo.empty();) {
            std::string q = todo.back();
            todo.pop_back();
            if (!done.insert(q).second) continue;
            if (auto b = bysym.find(q); b != bysym.end())
                calls.insert(b->second->calls.begin(), b->second->calls.end());
            if (const RtPart* u = part(q)) todo.insert(todo.end(), u->uses.begin(), u->uses.end());
        }
        for (const Routine& r : p.entries)
            if (std::set<std::string>(r.calls.begin(), r.calls.end()) != calls)
                fail(lib + ": " + r.name + ": what it calls differs from the table's");
    }
}

// The model of the core: one byte array for the file registers (INDF at
// 0 goes through FSR at 4; STATUS at 3 with C bit 0, Z bit 2).
constexpr int INDF = 0, STATUS = 3, FSR = 4, PRIMARY = 0x0C, SECONDARY = 0x0D, STACKPTR = 0x0E,
              T0 = 0x0F, DATA_END = 0x12;
struct Core {
    unsigned char f[256] = {};
    unsigned char w = 0;
    long cycles = 0;
    int addr(int r) const { return r == INDF ? f[FSR] : r; }
    unsigned char get(int r) const { return r == INDF && f[FSR] == 0 ? 0 : f[addr(r)]; }
    void set(int r, unsigned char v) {
        if (!(r == INDF && f[FSR] == 0)) f[addr(r)] = v;
    }
    void flag(int bit, bool on) { f[STATUS] = on ? (f[STATUS] | 1 << bit) : (f[STATUS] & ~(1 << bit)); }
};

// The lines of a file as a build assembles them: every part placed,
// __RT_CHECKED and __RT_WDT as given, the other symbols 0 and none
// defined. Directives go; labels stay.
std::vector<Line> assembled(const std::vector<Line>& lines, bool checked, bool wdt) {
    std::vector<Line> out;
    std::vector<std::pair<bool, bool>> open;  // (the enclosing code is on, the condition)
    bool on = true;
    for (const Line& x : lines) {
        if (x.mnem == "if" || x.mnem == "ifdef" || x.mnem == "ifndef") {
            bool v = x.mnem == "ifndef";
            if (x.mnem == "if")
                v = x.args.rfind("__RT_USE_", 0) == 0 || (x.args == "__RT_CHECKED" && checked) ||
                    (x.args == "__RT_WDT" && wdt);
            open.push_back({on, v});
            on = on && v;
        } else if (x.mnem == "else" && !open.empty()) {
            on = open.back().first && !open.back().second;
        } else if (x.mnem == "endif" && !open.empty()) {
            on = open.back().first;
            open.pop_back();
        } else if (on && (x.mnem.empty() ? !x.label.empty() : !isdirective(x.mnem))) {
            out.push_back(x);
        }
    }
    return out;
}

// An instruction of the model, decoded once: `other` for one it cannot
// run (an unknown mnemonic, register or operand), which stops the run.
enum class Op {
    other, ret, go, movlw, btfsc, btfss, movwf, clrf, movf, xorwf, subwf, addwf, incf, decf, rrf,
    rlf, bcf, bsf, decfsz, clrwdt
};
struct Step {
    Op op = Op::other;
    int f = 0, bit = 0, k = 0;
    bool tow = false;  // the result goes to W
    size_t to = 0;     // a goto's step
};
struct Prog {
    std::vector<Step> code;
    std::map<std::string, size_t> at;  // a label's step
};

bool regnum(const std::string& r, int& n) {
    static const std::map<std::string, int> m = {
        {"INDF", INDF}, {"STATUS", STATUS}, {"FSR", FSR}, {"_primary", PRIMARY},
        {"_secondary", SECONDARY}, {"_stackptr", STACKPTR}, {"__rt_t0", T0},
        {"__rt_t1", T0 + 1}, {"__rt_t2", T0 + 2}};
    auto i = m.find(r);
    if (i == m.end()) return false;
    n = i->second;
    return true;
}

bool number(const std::string& s, int& n) {
    if (s == "C" || s == "Z") n = s == "C" ? 0 : 2;
    else if (s == "__rt_data_end") n = DATA_END;
    else if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0])))
        n = static_cast<int>(std::stol(s, nullptr, 0));
    else return false;
    return true;
}

Prog decode(const std::vector<Line>& lines) {
    static const std::map<std::string, Op> ops = {
        {"return", Op::ret}, {"goto", Op::go}, {"movlw", Op::movlw}, {"btfsc", Op::btfsc},
        {"btfss", Op::btfss}, {"movwf", Op::movwf}, {"clrf", Op::clrf}, {"movf", Op::movf},
        {"xorwf", Op::xorwf}, {"subwf", Op::subwf}, {"addwf", Op::addwf}, {"incf", Op::incf},
        {"decf", Op::decf}, {"rrf", Op::rrf}, {"rlf", Op::rlf}, {"bcf", Op::bcf},
        {"bsf", Op::bsf}, {"decfsz", Op::decfsz}, {"clrwdt", Op::clrwdt}};
    Prog p;
    std::vector<std::string> targets;
    for (const Line& x : lines) {
        if (!x.label.empty()) p.at[x.label] = p.code.size();
        if (isdirective(x.mnem)) continue;
        std::string a = x.args, b;
        if (size_t comma = a.find(','); comma != std::string::npos) {
            b = a.substr(comma + 1);
            a = a.substr(0, comma);
        }
        Step s;
        auto op = ops.find(x.mnem);
        bool ok = op != ops.end();
        if (ok) s.op = op->second;
        if (!ok || s.op == Op::ret || s.op == Op::clrwdt) {
        } else if (s.op == Op::go) {
            targets.resize(p.code.size() + 1);
            targets.back() = a;
        } else if (s.op == Op::movlw) {
            ok = number(a, s.k);
        } else if (s.op == Op::movwf || s.op == Op::clrf) {
            ok = regnum(a, s.f);
        } else if (s.op == Op::btfsc || s.op == Op::btfss || s.op == Op::bcf || s.op == Op::bsf) {
            ok = regnum(a, s.f) && number(b, s.bit);
        } else {
            ok = regnum(a, s.f) && (b == "W" || b == "F");
            s.tow = b == "W";
        }
        if (!ok) s.op = Op::other;
        p.code.push_back(s);
    }
    for (size_t k = 0; k < targets.size(); ++k) {
        if (p.code[k].op != Op::go) continue;
        auto t = p.at.find(targets[k]);
        if (t == p.at.end()) p.code[k].op = Op::other;
        else p.code[k].to = t->second;
    }
    return p;
}

// Runs from `pc` up to a return or the end, a skip taking two cycles and
// a goto or return two. Returns false on an instruction it cannot run or
// an endless loop.
bool run(Core& c, const Prog& p, size_t pc) {
    for (int steps = 0; pc < p.code.size(); ++steps) {
        if (steps == 1000) return false;
        const Step& x = p.code[pc++];
        c.cycles += 1;
        unsigned char v = x.op == Op::other ? 0 : c.get(x.f), res = 0;
        bool skip = false;
        switch (x.op) {
        case Op::other: return false;
        case Op::ret: c.cycles += 1; return true;
        case Op::go: c.cycles += 1; pc = x.to; continue;
        case Op::clrwdt: continue;
        case Op::movlw: c.w = static_cast<unsigned char>(x.k); continue;
        case Op::movwf: c.set(x.f, c.w); continue;
        case Op::clrf: c.set(x.f, 0); c.flag(2, true); continue;
        case Op::bcf: c.set(x.f, static_cast<unsigned char>(v & ~(1 << x.bit))); continue;
        case Op::bsf: c.set(x.f, static_cast<unsigned char>(v | 1 << x.bit)); continue;
        case Op::btfsc: skip = !(v >> x.bit & 1); break;
        case Op::btfss: skip = v >> x.bit & 1; break;
        case Op::movf: res = v; c.flag(2, res == 0); break;
        case Op::xorwf: res = v ^ c.w; c.flag(2, res == 0); break;
        case Op::subwf:
            res = static_cast<unsigned char>(v - c.w);
            c.flag(0, v >= c.w);
            c.flag(2, res == 0);
            break;
        case Op::addwf:
            res = static_cast<unsigned char>(v + c.w);
            c.flag(0, v + c.w > 0xFF);
            c.flag(2, res == 0);
            break;
        case Op::incf: res = static_cast<unsigned char>(v + 1); c.flag(2, res == 0); break;
        case Op::decf: res = static_cast<unsigned char>(v - 1); c.flag(2, res == 0); break;
        case Op::decfsz: res = static_cast<unsigned char>(v - 1); skip = res == 0; break;
        case Op::rrf: {
            bool in = c.f[STATUS] & 1;
            res = static_cast<unsigned char>(v >> 1 | (in ? 0x80 : 0));
            c.flag(0, v & 1);
            break;
        }
        case Op::rlf: {
            bool in = c.f[STATUS] & 1;
            res = static_cast<unsigned char>(v << 1 | (in ? 1 : 0));
            c.flag(0, v & 0x80);
            break;
        }
        }
        if (x.op != Op::btfsc && x.op != Op::btfss) {
            if (x.tow) c.w = res;
            else c.set(x.f, res);
        }
        if (skip) {
            c.cycles += 1;
            ++pc;
        }
    }
    return pc >= p.code.size();
}

std::vector<Line> formlines(const RtPart& p) {
    std::vector<Line> out;
    for (const auto& [op, args] : p.inlined) {
        Line x;
        std::string o = op;
        size_t tab = o.find('\t');
        x.mnem = o.substr(0, tab);
        x.args = args ? args : tab == std::string::npos ? "" : o.substr(tab + 1);
        out.push_back(x);
    }
    return out;
}

// The inputs of a part: _secondary, _primary and the stack top.
struct Input {
    int s, p, top;
};

void checkform(const std::string& dir, const RtPart& p) {
    Prog lib = decode(assembled(readlib(dir + "/" + p.lib), false, false));
    auto at = lib.at.find(p.labels()[0]);
    if (at == lib.at.end()) return fail(std::string(p.sym) + ": no entry in " + p.lib);
    size_t entry = at->second;
    Prog form = decode(formlines(p));
    int bad = 0;
    for (int s = 0; s < 256; ++s)
        for (int q = 0; q < 256; ++q) {
            Core a;
            for (int k = 0x12; k < 0x30; ++k) a.f[k] = static_cast<unsigned char>(k * 37 + s);
            a.f[SECONDARY] = static_cast<unsigned char>(s);
            a.f[PRIMARY] = static_cast<unsigned char>(q);
            a.f[STACKPTR] = 0x2A;
            a.f[0x2A] = static_cast<unsigned char>(s ^ 0x5A);
            Core b = a;
            a.cycles = 2;  // the call; run() counts the return
            bool ra = run(a, lib, entry), rb = run(b, form, 0);
            if (!ra || !rb) {
                if (!bad++) fail(std::string(p.sym) + ": the model cannot run it");
                continue;
            }
            for (int k = 0; k < 256; ++k) {
                if (k == STATUS || k == FSR || (k >= T0 && k <= T0 + 2)) continue;
                if (a.f[k] != b.f[k] && !bad++)
                    fail(std::string(p.sym) + ": the inline form differs at register " +
                         std::to_string(k) + " for _secondary " + std::to_string(s) +
                         ", _primary " + std::to_string(q));
            }
            if (b.cycles >= a.cycles && !bad++)
                fail(std::string(p.sym) + ": the inline form is not faster than the call");
        }
}

// The resources of the optimiser in the model: the bytes (or flags) each
// stands for.
struct Resource {
    Set r;
    const char* name;
};
constexpr Resource resources[] = {{rW, "W"},     {rP, "_primary"}, {rS, "_secondary"},
                                  {rSP, "_stackptr"}, {rFSR, "FSR"}, {rZ, "Z"}, {rC, "C"},
                                  {rT, "__rt_t0..2"}, {rMEM, "memory"}};

bool ismem(int k) { return k != INDF && k != STATUS && k != FSR && (k < PRIMARY || k > T0 + 2); }

std::vector<int> bytes(const Core& c, Set r) {
    switch (r) {
    case rW: return {c.w};
    case rP: return {c.f[PRIMARY]};
    case rS: return {c.f[SECONDARY]};
    case rSP: return {c.f[STACKPTR]};
    case rFSR: return {c.f[FSR]};
    case rZ: return {c.f[STATUS] >> 2 & 1};
    case rC: return {c.f[STATUS] & 1};
    case rT: return {c.f[T0], c.f[T0 + 1], c.f[T0 + 2]};
    default: break;
    }
    std::vector<int> m;
    for (int k = 0; k < 256; ++k)
        if (ismem(k)) m.push_back(c.f[k]);
    return m;
}

// Another value of resource r.
void perturb(Core& c, Set r) {
    switch (r) {
    case rW: c.w ^= 0x5A; break;
    case rP: c.f[PRIMARY] ^= 0x5A; break;
    case rS: c.f[SECONDARY] ^= 0x5A; break;
    case rSP: c.f[STACKPTR] += 5; break;
    case rFSR: c.f[FSR] ^= 0x21; break;
    case rZ: c.f[STATUS] ^= 4; break;
    case rC: c.f[STATUS] ^= 1; break;
    case rT:
        for (int k = T0; k <= T0 + 2; ++k) c.f[k] ^= 0x5A;
        break;
    default:
        for (int k = 0; k < 256; ++k)
            if (ismem(k)) c.f[k] = static_cast<unsigned char>(c.f[k] + 0x11);
    }
}

// A core with _secondary s, _primary p and every other byte set.
Core start(int s, int p) {
    Core c;
    for (int k = 0; k < 256; ++k) c.f[k] = static_cast<unsigned char>(k * 37 + 11);
    c.w = 0xC3;
    c.f[STATUS] = 0x18 | 4;  // Z set, C clear
    c.f[FSR] = 0x33;
    c.f[STACKPTR] = 0x2A;
    c.f[SECONDARY] = static_cast<unsigned char>(s);
    c.f[PRIMARY] = static_cast<unsigned char>(p);
    return c;
}

// Each entry of a part run from its label in the model. On every
// _secondary and _primary (plain build): it returns, in the table's least
// and most cycles (each reached), with the truth value of its relation in
// _primary (and Z set exactly when that is 0, when the table says so). On
// a few of them, in the plain and in the checked build with the watchdog:
// a resource outside its clobbers keeps its value, and one it does not
// read, given another value, changes no other resource it leaves alone or
// always writes, nor itself when it is always written (of __rt_t0..2,
// some byte: the passes count a write of one as a write of all), nor the
// cycles. Addresses stay in memory for the routines that go through one.
void checkentries(const std::string& dir, const RtPart& p) {
    auto lines = readlib(dir + "/" + p.lib);
    Prog plain = decode(assembled(lines, false, false));
    Prog checked = decode(assembled(lines, true, true));
    for (const Routine& r : p.entries) {
        std::string at = std::string(p.sym) + ": " + r.name;
        auto e = plain.at.find(r.name);
        if (e == plain.at.end() || !checked.at.count(r.name)) {
            fail(at + ": no entry in " + p.lib);
            continue;
        }
        if (r.side != ((r.clob & (rSP | rMEM)) != 0))
            fail(at + ": touches the stack or memory, or not, against its clobbers");
        long lo = -1, hi = -1;
        int bad = 0;
        const Core base = start(0, 0);
        for (int s = 0; s < 256 && !bad; ++s)
            for (int q = 0; q < 256 && !bad; ++q) {
                Core c = base;
                c.f[SECONDARY] = static_cast<unsigned char>(s);
                c.f[PRIMARY] = static_cast<unsigned char>(q);
                c.cycles = 2;  // the call
                if (!run(c, plain, e->second)) {
                    ++bad;
                    fail(at + ": the model cannot run it");
                    break;
                }
                lo = lo < 0 ? c.cycles : std::min(lo, c.cycles);
                hi = std::max(hi, c.cycles);
                int res = c.f[PRIMARY];
                if (r.rel != Rel::none && res != (holds(r.rel, s, q) ? 1 : 0) && !bad++)
                    fail(at + ": " + std::to_string(res) + " for _secondary " + std::to_string(s) +
                         ", _primary " + std::to_string(q) + ", not its relation");
                if (r.zresult && (c.f[STATUS] >> 2 & 1) != (res == 0) && !bad++)
                    fail(at + ": Z is not set exactly when its result is 0");
            }
        if (!bad && (lo != r.mincycles || hi != r.maxcycles))
            fail(at + ": " + std::to_string(lo) + " to " + std::to_string(hi) +
                 " cycles, the table says " + std::to_string(r.mincycles) + " to " +
                 std::to_string(r.maxcycles));
        bool pointer = (r.use | r.clob) & rMEM;
        static const std::vector<int> values = {0,    1,    2,    7,    8,    9,
                                                0x10, 0x7F, 0x80, 0xA5, 0xFE, 0xFF},
                                      addresses = {0x12, 0x20, 0x29, 0x2A,
                                                   0x30, 0x7F, 0x80, 0xFF};
        const auto& in = pointer ? addresses : values;
        for (const Prog* prog : {&plain, &checked})
            for (int s : in)
                for (int q : in) {
                    if (bad) break;
                    std::string on = " (" + std::string(prog == &plain ? "plain" : "checked") +
                                     " build, _secondary " + std::to_string(s) + ", _primary " +
                                     std::to_string(q) + ")";
                    size_t pc = prog->at.at(r.name);
                    Core before = start(s, q), a = before;
                    if (!run(a, *prog, pc)) {
                        ++bad;
                        fail(at + ": the model cannot run it" + on);
                        break;
                    }
                    for (const Resource& x : resources) {
                        if (!(r.clob & x.r) && bytes(a, x.r) != bytes(before, x.r) && !bad++)
                            fail(at + ": changes " + x.name + on);
                        if (r.use & x.r) continue;
                        Core b = before;
                        perturb(b, x.r);
                        if (!run(b, *prog, pc)) {
                            if (!bad++) fail(at + ": the model cannot run it" + on);
                            continue;
                        }
                        for (const Resource& y : resources) {
                            auto ya = bytes(a, y.r), yb = bytes(b, y.r);
                            // What it may leave as it likes, and x itself
                            // unless always written, may differ.
                            if ((r.clob & ~r.kill & y.r) || (y.r == x.r && !(r.kill & x.r)))
                                continue;
                            bool same = ya == yb;
                            if (y.r == rT)
                                same = ya[0] == yb[0] || ya[1] == yb[1] || ya[2] == yb[2];
                            if (!same && !bad++)
                                fail(at + (y.r == x.r ? ": does not always write "
                                                      : ": reads ") +
                                     x.name + " (" + y.name + " differs)" + on);
                        }
                        if (a.cycles != b.cycles && !bad++)
                            fail(at + ": reads " + x.name + " (the cycles differ)" + on);
                    }
                }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rt_table RUNTIME_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    // zarvo-as keeps a set of parts in 64 bits.
    if (rtparts().size() > 64) fail("more than 64 parts");
    std::set<std::string> libs;
    for (const RtPart& p : rtparts()) libs.insert(p.lib);
    for (const auto& lib : libs) checkfile(dir, lib);
    int forms = 0;
    for (const RtPart& p : rtparts())
        if (!p.inlined.empty()) {
            checkform(dir, p);
            ++forms;
        }
    int entries = 0;
    for (const RtPart& p : rtparts()) {
        checkentries(dir, p);
        entries += static_cast<int>(p.entries.size());
    }
    std::printf("%zu parts in %zu files, %d inline forms, %d entries: %s\n", rtparts().size(),
                libs.size(), forms, entries, failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
