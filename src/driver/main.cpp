#include "zarvo.h"

#include <cstdlib>

namespace zarvo {

int zmain([[maybe_unused]] int argc, [[maybe_unused]] char** argv) { return {}; }
[[noreturn]] void usage() { std::exit(1); }
int ftypeof([[maybe_unused]] const char* name) { return {}; }
void parse() {}
int dodcls([[maybe_unused]] int stclass) { return {}; }
void FEvers() {}
void dumplits() {}
void dumpglbs() {}
void errorsummary() {}

}  // namespace zarvo
