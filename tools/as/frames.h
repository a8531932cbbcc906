// The compiled stack: which C functions get their frame at fixed RAM
// addresses, and where each frame lies (frames.cpp). tools/as/optimize.cpp
// gathers the facts of each function and rewrites its frame accesses.
//
// A compiled frame keeps the order the software stack gives a function's
// bytes: its own slots (offsets below 0, packed in their order) lie below
// its argument bytes (offset 0 up), so addresses rise with the offset and
// an element, a pointer step, a difference or a comparison computed at run
// time lands where it would on the stack. Like the stack, the plan grows
// downward: a callee's frame lies below its caller's bytes in use at the
// call, which are the top of the caller's frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::tools {

// What the plan needs to know of one C function.
struct FrameFn {
    bool eligible = false;   // its accesses can all be given fixed addresses
    bool addressed = false;  // named other than by a call: may be called through a pointer
    int own = 0;             // bytes of its own slots (locals, pushed temporaries)
    int args = 0;            // argument bytes: the most it reads or any caller passes
    std::set<std::string> callees;   // C functions it calls
    // Functions called while an argument of this one is already in its
    // frame (f(a, g(b)): g while a waits): their frames go above this one's
    // arguments.
    std::set<std::string> pending;
    // Per callee, the most own bytes (a prefix, from offset -1 down) live
    // or used from the first argument of a call of it to its return.
    std::map<std::string, int> live;
    // The software stack as the function uses it (for the comparison of
    // framesfit): the most bytes it holds, and each call it makes.
    struct Call {
        std::string callee;
        int depth = 0;   // bytes it holds at the call, the arguments included
        int args = 0;    // of them, the arguments pushed for this call
        // Other calls whose arguments are pushed while this one runs
        // (f(a, g(b)) at g: f and one byte): callee, bytes.
        std::vector<std::pair<std::string, int>> waiting;
    };
    int peak = 0;
    std::vector<Call> calls;
};

struct FramePlan {
    std::map<std::string, int> base;    // compiled functions: the frame's lowest byte in the block
    std::map<std::string, int> origin;  // the byte of offset 0 in the frame (its own slot count)
    int total = 0;                      // bytes of the block
    bool compiled(const std::string& f) const { return base.count(f) != 0; }
};

// A function gets a compiled frame when it is eligible, not recursive, not
// reachable from both main_ and isr_, never named but in a call, and every
// caller has a compiled frame too (main_ and isr_ have no callers). A
// callee's frame lies below its caller's arguments and the caller's own
// bytes live at the call (`live`); a function that runs while another's
// arguments wait lies below them (`pending`); the handler's frames lie
// below all frames of main's side. Calls from code outside the functions count
// as a caller without a frame: "" in `fns` callees.
FramePlan planframes(const std::map<std::string, FrameFn>& fns);

// Whether `plan` can take no more RAM than the software stack alone, on
// every chain of calls, whatever the functions that keep the stack take
// (frames.cpp says how).
bool framesfit(const std::map<std::string, FrameFn>& fns, const FramePlan& plan);

}  // namespace zarvo::tools
