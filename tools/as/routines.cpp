// The run-time routines, described once. The library's code in runtime/
// (16c84.h, mlibpic.h, slibpic.h, glibpic.h) is the truth; the table below
// is the one place the tools learn it from: which labels each part
// defines, which other parts it needs, its words and its form in place
// (reach.cpp), what each entry reads, writes and may write (the
// optimiser), and what it calls (the call-depth check). A test
// (tests/tools/rt_table.cpp) reads the library files and checks the table
// against them, and runs each entry's code in a model of the core: its
// cycles, that it leaves alone what the table says it does, reads only
// what it says, and computes the relation it says.
#include "routines.h"

#include <algorithm>
#include <map>

namespace zarvo::tools {

bool holds(Rel rel, int s, int p) {
    switch (rel) {
    case Rel::eq: return s == p;
    case Rel::ne: return s != p;
    case Rel::lt: return s < p;
    case Rel::ge: return s >= p;
    case Rel::gt: return s > p;
    case Rel::le: return s <= p;
    case Rel::truth: return p != 0;
    case Rel::none: break;
    }
    return false;
}

std::vector<std::string> RtPart::labels() const {
    std::vector<std::string> l;
    for (const Routine& r : entries) l.push_back(r.name);
    l.insert(l.end(), inner.begin(), inner.end());
    return l;
}

namespace {

// A compare written in place: the routine's test, then its truth value
// without a jump. Six words and six cycles, against one word and eleven
// cycles for the call (and the routine's words).
std::vector<std::pair<const char*, const char*>> compareform(const char* load, const char* op,
                                                             const char* skip) {
    return {{"movf", load}, {op == std::string("xorwf") ? "xorwf" : "subwf",
                             load == std::string("_primary,W") ? "_secondary,W" : "_primary,W"},
            {"movlw", "0x00"}, {skip, nullptr}, {"movlw", "0x01"}, {"movwf", "_primary"}};
}

// An entry that is no compare.
Routine plain(const char* name, Set use, Set kill, Set clob, bool side, int min, int max) {
    return {name, use, kill, clob, side, Rel::none, false, min, max, {}};
}

// A compare: _secondary against _primary, 0 or 1 in _primary through the
// truth values, eleven cycles either way.
Routine compare(const char* name, Rel rel, bool zresult) {
    return {name, rP | rS, rP | rW, rP | rW | rZ | rC | rFSR, false, rel, zresult, 11, 11, {}};
}

}  // namespace

const std::vector<RtPart>& rtparts() {
    static const std::vector<RtPart> parts = [] {
        std::vector<RtPart> p = {
            // 16c84.h: the stack and memory routines. _push_ and _pop_ move
            // the software stack and stay calls.
            {"PUSH", "16c84.h",
             {plain("_push_", rP | rSP, rW | rFSR, rW | rFSR | rZ | rC | rSP | rMEM, true, 9, 9)},
             {}, {}, 6, {}},
            {"POP", "16c84.h",
             {plain("_pop_", rSP | rMEM, rS | rW | rFSR, rS | rW | rFSR | rZ | rSP, true, 9, 9)},
             {}, {}, 6, {}},
            {"SWAP", "16c84.h",
             {plain("_swap_", rP | rS, rP | rS | rW, rP | rS | rW | rZ, false, 9, 9)}, {}, {}, 6,
             {{"movf", "_primary,W"}, {"xorwf", "_secondary,F"}, {"xorwf", "_secondary,W"},
              {"xorwf", "_secondary,F"}, {"movwf", "_primary"}}},
            {"SWAPS", "16c84.h",
             {plain("_swaps_", rP | rSP | rMEM, rP | rW | rFSR, rP | rW | rFSR | rZ | rMEM, true,
                    11, 11)},
             {}, {}, 8,
             {{"movf", "_stackptr,W"}, {"movwf", "FSR"}, {"movf", "_primary,W"},
              {"xorwf", "INDF,F"}, {"xorwf", "INDF,W"}, {"xorwf", "INDF,F"},
              {"movwf", "_primary"}}},
            {"INDR", "16c84.h",
             {plain("_indr_", rP | rMEM, rP | rW | rFSR, rP | rW | rFSR | rZ, false, 8, 8)}, {}, {},
             5,
             {{"movf", "_primary,W"}, {"movwf", "FSR"}, {"movf", "INDF,W"}, {"movwf", "_primary"}}},
            {"PUTSTK", "16c84.h",
             {plain("_putstk_", rP | rS, rW | rFSR, rW | rFSR | rZ | rMEM, true, 8, 8)}, {}, {}, 5,
             {{"movf", "_secondary,W"}, {"movwf", "FSR"}, {"movf", "_primary,W"},
              {"movwf", "INDF"}}},
            // mlibpic.h: loops, always called. _mul_: 80 cycles and one
            // for each bit of _primary that is set. _div_: 6 for a divisor
            // of 0, else 118 to 134 as the quotient's bits go.
            {"MUL", "mlibpic.h",
             {plain("_mul_", rP | rS, rP | rS | rW | rT, rP | rS | rW | rZ | rC | rT | rFSR, false,
                    80, 88)},
             {"__rt_mul_loop", "__rt_mul_skip"}, {}, 15, {}},
            {"DIV", "mlibpic.h",
             {plain("_div_", rP | rS, 0, rP | rS | rW | rZ | rC | rT | rFSR, false, 6, 134)},
             {"__rt_div_loop", "__rt_div_sub", "__rt_div_next"}, {}, 26, {}},
            // slibpic.h. A shift by n below 8 takes 14 + 7n cycles, by 8 or
            // more 10.
            {"SUB", "slibpic.h",
             {plain("_sub_", rP | rS, rP | rW, rP | rS | rW | rZ | rC | rFSR, false, 7, 7)}, {}, {},
             4, {{"movf", "_primary,W"}, {"subwf", "_secondary,W"}, {"movwf", "_primary"}}},
            {"ASL", "slibpic.h",
             {plain("_asl_", rP | rS, rW, rP | rS | rW | rZ | rC | rFSR, false, 10, 63)},
             {"__rt_asl_loop"}, {"SHTAIL"}, 11, {}},
            {"ASR", "slibpic.h",
             {plain("_asr_", rP | rS, rW, rP | rS | rW | rZ | rC | rFSR, false, 10, 63)},
             {"__rt_asr_loop"}, {"SHTAIL"}, 11, {}},
            {"SHTAIL", "slibpic.h", {}, {"__rt_sh_done", "__rt_sh_zero"}, {}, 5, {}},
            // glibpic.h: each compare jumps to the truth values; _bool_
            // runs on into them.
            {"GEQ", "glibpic.h", {compare("_geq_", Rel::eq, false)}, {}, {"TRUTH"}, 5,
             compareform("_primary,W", "xorwf", "btfsc\tSTATUS,Z")},
            {"GNE", "glibpic.h", {compare("_gne_", Rel::ne, true)}, {}, {"TRUTH"}, 5,
             compareform("_primary,W", "xorwf", "btfss\tSTATUS,Z")},
            {"GLT", "glibpic.h",
             {compare("_glt_", Rel::lt, false), compare("_gult_", Rel::lt, false)}, {}, {"TRUTH"},
             5, compareform("_primary,W", "subwf", "btfss\tSTATUS,C")},
            {"GGE", "glibpic.h",
             {compare("_gge_", Rel::ge, false), compare("_guge_", Rel::ge, false)}, {}, {"TRUTH"},
             5, compareform("_primary,W", "subwf", "btfsc\tSTATUS,C")},
            {"GGT", "glibpic.h",
             {compare("_ggt_", Rel::gt, false), compare("_gugt_", Rel::gt, false)}, {}, {"TRUTH"},
             5, compareform("_secondary,W", "subwf", "btfss\tSTATUS,C")},
            {"GLE", "glibpic.h",
             {compare("_gle_", Rel::le, false), compare("_gule_", Rel::le, false)}, {}, {"TRUTH"},
             5, compareform("_secondary,W", "subwf", "btfsc\tSTATUS,C")},
            // _bool_: 6 cycles for 0, 9 for the rest. In place: Z from the
            // value itself, W 1 unless it is 0.
            {"BOOL", "glibpic.h",
             {{"_bool_", rP, 0, rP | rW | rZ | rFSR, false, Rel::truth, true, 6, 9, {}}}, {},
             {"TRUTH"}, 3,
             {{"movf", "_primary,W"}, {"btfss\tSTATUS,Z", nullptr}, {"movlw", "0x01"},
              {"movwf", "_primary"}}},
            {"TRUTH", "glibpic.h", {}, {"__rt_true", "__rt_false"}, {}, 5, {}},
        };
        return p;
    }();
    return parts;
}

const Routine* routine(const std::string& name) {
    static const std::map<std::string, const Routine*, std::less<>> byname = [] {
        std::map<std::string, const Routine*, std::less<>> m;
        for (const RtPart& p : rtparts())
            for (const Routine& r : p.entries) m[r.name] = &r;
        return m;
    }();
    auto it = byname.find(name);
    return it == byname.end() ? nullptr : it->second;
}

int calllevels(const std::string& name) {
    int deepest = 0;
    if (const Routine* r = routine(name))
        for (const char* c : r->calls) deepest = std::max(deepest, calllevels(c));
    return 1 + deepest;
}

}  // namespace zarvo::tools
