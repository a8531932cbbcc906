// The passes of tools/as/optimize.cpp by name: the list of them (zarvo-as
// -d), and one pass at a time over the records of one C function, for the
// tests of each pass (tests/passes). The facts that optimize() gathers
// between functions come from a PassEnv instead; its defaults are those
// optimize() starts from.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pic.h"

namespace zarvo::tools {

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
