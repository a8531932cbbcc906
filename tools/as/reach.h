// Which run-time routines a program places, and which calls of them are
// written out in place (reach.cpp; docs/lineforms.md, "Run-time routines").
#pragma once

#include <set>
#include <string>
#include <vector>

#include "pic.h"

namespace zarvo::tools {

// One part of the run-time library that is placed as a whole: a routine
// (with the other names of its entry) or tails that routines share. The
// library file wraps it in `if __RT_USE_<sym>` ... `endif`.
struct RtPart {
    const char* sym;                  // "MUL": __RT_USE_MUL
    const char* lib;                  // the file it is in
    std::vector<const char*> labels;  // the labels it defines; entries first
    std::vector<const char*> uses;    // parts it jumps to or runs on into
    int words;                        // its words, plain build, watchdog off
    // Its code written in place of a call (empty: always called): no
    // return, no label, the same registers in and out as the routine.
    std::vector<std::pair<const char*, const char*>> inlined;
};

// Every part, in the order of the library files.
const std::vector<RtPart>& rtparts();

struct PlaceOptions {
    int level = 1;  // 0: the code as it is, every part of each library placed
};

// After the optimiser: writes calls in place where that gives fewer words
// (or as many) overall, in functions without inline assembler. Returns
// the functions it wrote a call in place in.
std::set<std::string> inlineruntime(std::vector<Ins>& code);

// Then writes the __RT_USE_ symbols before the includes of the core and of
// each library, places only the parts the code reaches and drops the
// include of a library none of whose parts is reached. Level 0 leaves the
// code as it is: without the symbols every library places all parts.
void placeruntime(std::vector<Ins>& code, const PlaceOptions& opt);

}  // namespace zarvo::tools
