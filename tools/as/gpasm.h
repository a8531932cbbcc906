// The gpasm step of zarvo-as and zarvo-run.
#pragma once

#include <map>
#include <string>

#include "toolchain.h"
#include "translate.h"

namespace zarvo::tools {

// The run-time library directory: `given` if set, else $ZARVO_RUNTIME, else
// the installed share/zarvo/runtime beside the program, else the source tree.
std::string runtimedir(const char* argv0, const std::string& given);
// True when `dir` holds the target's file and the run-time's end block.
bool runtimeok(const std::string& dir, const AsOptions& opt);

// Writes work/name.asm and runs gpasm on it inside `work`, leaving
// name.hex, name.cod and name.lst there. gpasm's messages are reported as
// "source:line: error: ..." against the dialect line; a memory overflow is
// one error with the sizes. The image is checked to be complete. Returns
// true on success.
bool assemble(const std::string& source, const Translation& tr, const AsOptions& opt,
              const std::string& rtdir,
              const WorkDir& work, const std::string& name, int timeoutms);

// Symbol table at the end of a gpasm listing: name -> value.
std::map<std::string, long> listingsymbols(const std::string& lstpath);

}  // namespace zarvo::tools
