// The compiled stack: which C functions get their frame at fixed RAM
// addresses, and where each frame lies (frames.cpp). tools/optimize.cpp
// gathers the facts of each function and rewrites its frame accesses.
#pragma once

#include <map>
#include <set>
#include <string>

namespace zarvo::tools {

// What the plan needs to know of one C function.
struct FrameFn {
    bool eligible = false;   // its accesses can all be given fixed addresses
    bool addressed = false;  // named other than by a call: may be called through a pointer
    int own = 0;             // bytes of its own slots (locals, pushed temporaries)
    int args = 0;            // argument bytes: the most it reads or any caller passes
    std::set<std::string> callees;   // C functions it calls
    // Functions called while an argument of this one is already in its
    // frame (f(a, g(b)): g while a waits): their frames go above this one.
    std::set<std::string> pending;
};

struct FramePlan {
    std::map<std::string, int> base;   // compiled functions: frame offset in the block
    int total = 0;                     // bytes of the block
    bool compiled(const std::string& f) const { return base.count(f) != 0; }
};

// A function gets a compiled frame when it is eligible, not recursive, not
// reachable from both main_ and isr_, never named but in a call, and every
// caller has a compiled frame too (main_ and isr_ have no callers). A
// frame lies above the frames of every function on a call path to it and
// of those whose arguments wait while it runs; the handler's frames lie
// above all frames of main's side. Calls from code outside the functions
// count as a caller without a frame: "" in `fns` callees.
FramePlan planframes(const std::map<std::string, FrameFn>& fns);

}  // namespace zarvo::tools
