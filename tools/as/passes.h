// The optimiser (tools/as/optimize.cpp): its options and what it did, the
// passes by name (the list of them, zarvo-as -d), and one pass at a time
// over the records of one C function, for the tests of each pass
// (tests/passes). For one pass, the facts that optimize() gathers between
// functions come from a PassEnv instead; its defaults are those optimize()
// starts from.
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pic.h"

namespace zarvo::tools {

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

// What a C function reads of _primary and _secondary as it starts.
struct EntryReads {
    bool primary = true;
    bool secondary = true;
};

struct PassEnv {
    // C functions beyond those whose labels are among the records: the
    // callees of the function.
    std::set<std::string> funcs;
    // Processor registers named from C and globals the handler shares:
    // every access is kept, none is remembered.
    std::set<std::string> volatiles;
    bool allvolatile = false;   // every global is such a name (inline assembler in the handler)
    // What each callee reads as it starts; one not listed reads both.
    std::map<std::string, EntryReads> entry;
    bool resultread = true;            // a caller reads the result: a return reads _primary
    std::set<std::string> wresult;     // callees that return with W equal to _primary
    bool retw = false;                 // this function does: a return reads W
};

// A pass of optimize.cpp's list and what it does, in one line.
struct PassInfo {
    std::string_view name;
    std::string_view what;
};
// Every pass, in the order of optimize.cpp's list.
std::vector<PassInfo> allpasses();

// The passes runpass knows, in that order: all but "lowerfixed", which
// needs the frame plan.
std::vector<std::string_view> passnames();

// Computes the stack depths of `code` (one function, from its label) and
// runs the pass named `pass` over it once. False, with `code` as it came,
// when the depths do not agree before or after the pass: optimize() would
// leave the function literal. An unknown name throws std::invalid_argument.
bool runpass(std::string_view pass, std::vector<Ins>& code, const PassEnv& env);

}  // namespace zarvo::tools
