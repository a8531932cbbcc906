// Which run-time routines a program places, and which calls of them are
// written out in place (reach.cpp; docs/lineforms.md, "Run-time routines").
#pragma once

#include <set>
#include <string>
#include <vector>

#include "pic.h"
#include "routines.h"

namespace zarvo::tools {

// The function each record belongs to ("" outside functions), as the
// optimiser cuts them: from its label to the next function, the string
// table, a text line, or an include or end (reach.cpp).
std::vector<std::string> owners(const std::vector<Ins>& code);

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
