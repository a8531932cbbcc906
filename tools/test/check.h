// The expectations of a test against its run: each failed one as a
// message that says what was expected and what happened, where and when.
#pragma once

#include <string>
#include <vector>

#include "sim.h"
#include "testfile.h"

namespace zarvo::tools::bench {

// Functions a test times (its `expect f() takes` lines), each once.
std::vector<std::string> timedcalls(const Test& t);

// Cycles at which the test reads RAM or EEPROM (`at` of its value lines).
std::vector<long> probes(const Test& t);

// RAM addresses of the registers the test reads (globals are always read).
std::vector<long> registers(const Test& t, const sim::Program& p);

// "halt at cycle 2729920 (2.72992 s)": how the run ended.
std::string stoptext(const sim::Result& r, double hz);

// Checks every expectation. `timing` may be null when the test times
// nothing. Returns the messages of the failed ones, each
// "file:LINE: expected TEXT; got ..."; empty when the test passed.
std::vector<std::string> check(const std::string& file, const Test& t, const sim::Program& p,
                               const sim::Result& r, const sim::Timing* timing);

}  // namespace zarvo::tools::bench
