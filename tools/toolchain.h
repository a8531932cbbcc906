// Helpers shared by zarvo-as and zarvo-run: files, child processes,
// the run-time directory and the gpasm step.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "translate.h"

namespace zarvo {

bool readfile(const std::string& path, std::string& text);
bool writefile(const std::string& path, const std::string& text);

// "dir/prog.s" -> "dir/prog"
std::string stem(const std::string& path);
std::string dirof(const std::string& path);
std::string basenameof(const std::string& path);

// Finds an executable on PATH; empty when there is none.
std::string findonpath(const std::string& name);

// Runs argv with stdin from the null device and stdout and stderr into
// `log`. Kills it after `timeoutms` (0: no limit). Returns the exit status,
// or -1 when it could not run or died by a signal.
int runprocess(const std::vector<std::string>& argv, const std::string& log, int timeoutms,
               bool& timedout);

// The run-time library directory: `given` if set, else $ZARVO_RUNTIME, else
// the installed share/zarvo/runtime beside the program, else the source tree.
std::string runtimedir(const char* argv0, const std::string& given);

// Directory holding the running program.
std::string selfdir(const char* argv0);

// Writes `base`.asm, runs gpasm on it with the run-time directory and
// leaves base.hex, base.cod and base.lst. gpasm's messages are reported
// as "source:line: error: ..." with the translated line. The .asm is
// removed unless `keep`. Returns true on success.
bool assemble(const std::string& source, const std::string& base, const Translation& tr,
              const std::string& rtdir, bool keep);

// Symbol table at the end of a gpasm listing: name -> value.
std::map<std::string, long> listingsymbols(const std::string& lstpath);

}  // namespace zarvo
