// The run-time table of zarvo-as (tools/as/reach.cpp) against the library
// files it describes, and every inline form against the routine's own code.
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
// form in fewer cycles than the call. Exit status 1 on the first failures.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "routines.h"

using zarvo::tools::RtPart;
using zarvo::tools::rtparts;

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
}

// The model of the core: one byte array for the file registers (INDF at
// 0 goes through FSR at 4; STATUS at 3 with C bit 0, Z bit 2).
constexpr int INDF = 0, STATUS = 3, FSR = 4, PRIMARY = 0x0C, SECONDARY = 0x0D, STACKPTR = 0x0E,
              T0 = 0x0F;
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

int regnum(const std::string& r) {
    static const std::map<std::string, int> m = {
        {"INDF", INDF}, {"STATUS", STATUS}, {"FSR", FSR}, {"_primary", PRIMARY},
        {"_secondary", SECONDARY}, {"_stackptr", STACKPTR}, {"__rt_t0", T0},
        {"__rt_t1", T0 + 1}, {"__rt_t2", T0 + 2}};
    auto i = m.find(r);
    if (i == m.end()) fail("model: unknown register " + r);
    return i == m.end() ? T0 + 3 : i->second;
}

int number(const std::string& s) {
    if (s == "C") return 0;
    if (s == "Z") return 2;
    return static_cast<int>(std::stol(s, nullptr, 0));
}

// Runs straight-line code with skips, and with gotos inside `lines`, from
// `pc` up to a return or the end. Returns false on an unknown instruction
// or an endless loop.
bool run(Core& c, const std::vector<Line>& lines, size_t pc) {
    for (int steps = 0; pc < lines.size(); ++steps) {
        if (steps == 1000) return false;
        const Line& x = lines[pc++];
        if (isdirective(x.mnem)) continue;
        std::string a = x.args, b;
        if (size_t comma = a.find(','); comma != std::string::npos) {
            b = a.substr(comma + 1);
            a = a.substr(0, comma);
        }
        c.cycles += 1;
        const std::string& m = x.mnem;
        if (m == "return") {
            c.cycles += 1;
            return true;
        }
        if (m == "goto") {
            c.cycles += 1;
            size_t to = lines.size();
            for (size_t k = 0; k < lines.size(); ++k)
                if (lines[k].label == a) to = k;
            if (to == lines.size()) return false;
            pc = to;
            continue;
        }
        if (m == "movlw") {
            c.w = static_cast<unsigned char>(number(a));
            continue;
        }
        if (m == "btfsc" || m == "btfss") {
            bool set = c.get(regnum(a)) >> number(b) & 1;
            if (set == (m == "btfss")) {
                c.cycles += 1;
                while (pc < lines.size() && isdirective(lines[pc].mnem)) ++pc;
                ++pc;
            }
            continue;
        }
        int r = regnum(a);
        unsigned char v = c.get(r), res;
        if (m == "movwf") {
            c.set(r, c.w);
            continue;
        }
        if (m == "clrf") {
            c.set(r, 0);
            c.flag(2, true);
            continue;
        }
        if (m == "movf") res = v;
        else if (m == "xorwf") res = v ^ c.w;
        else if (m == "subwf") {
            res = static_cast<unsigned char>(v - c.w);
            c.flag(0, v >= c.w);
        } else return false;
        c.flag(2, res == 0);
        if (b == "W") c.w = res;
        else c.set(r, res);
    }
    return pc >= lines.size();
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
    auto lines = readlib(dir + "/" + p.lib);
    size_t entry = lines.size();
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k].label == p.labels()[0]) entry = k;
    if (entry == lines.size()) return fail(std::string(p.sym) + ": no entry in " + p.lib);
    auto form = formlines(p);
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
            bool ra = run(a, lines, entry), rb = run(b, form, 0);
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
    std::printf("%zu parts in %zu files, %d inline forms: %s\n", rtparts().size(), libs.size(),
                forms, failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
