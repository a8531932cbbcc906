// The run-time routines, described once (routines.cpp): the parts of the
// library, and for each entry what it reads and writes, its cycles and what
// it calls. The optimiser, the placement and the call-depth check read it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zarvo::tools {

// The resources the optimiser tracks, one bit each: W, _primary,
// _secondary, _stackptr, FSR, the Z and C flags, __rt_t0..__rt_t2 (one
// resource: a write of any of them counts as a write of all), and memory
// (what INDF reaches, the globals, __rt_depth).
using Set = unsigned;
constexpr Set rW = 1, rP = 2, rS = 4, rSP = 8, rFSR = 16, rZ = 32, rC = 64, rT = 128,
              rMEM = 256, rALL = 511;

// What a truth-valued routine's 0 or 1 in _primary says: a relation of
// _secondary (left) to _primary (right), or truth: _primary was not 0.
enum class Rel { none, eq, ne, lt, ge, gt, le, truth };

// Whether `rel` holds for left operand s and right operand p (bytes).
bool holds(Rel rel, int s, int p);

// One entry of the library: a name code calls.
struct Routine {
    const char* name;
    // What it reads, always writes and may write. Wider than the code where
    // the library's rules allow it (every routine may clobber W, FSR,
    // STATUS and the temporaries), and what the checked build adds.
    Set use, kill, clob;
    bool side;      // touches the stack or memory: never deleted
    Rel rel;        // a compare or the truth value: what its result says
    bool zresult;   // Z afterwards is set exactly when the result is 0
    // Cycles from the call to the instruction after it, plain build, over
    // all inputs: the least and the most.
    int mincycles, maxcycles;
    std::vector<const char*> calls;  // routines its code calls
};

// One part of the library that is placed as a whole: a routine (with the
// other names of its entry) or tails that routines share. The library file
// wraps it in `if __RT_USE_<sym>` ... `endif`.
struct RtPart {
    const char* sym;                  // "MUL": __RT_USE_MUL
    const char* lib;                  // the file it is in
    std::vector<Routine> entries;     // its entries, in the file's order
    std::vector<const char*> inner;   // the labels after them
    std::vector<const char*> uses;    // parts it jumps to or runs on into
    int words;                        // its words, plain build, watchdog off
    // Its code written in place of a call (empty: always called): no
    // return, no label, the same registers in and out as the routine.
    std::vector<std::pair<const char*, const char*>> inlined;

    // The labels it defines: the entries, then the inner ones.
    std::vector<std::string> labels() const;
};

// Every part, in the order of the library files.
const std::vector<RtPart>& rtparts();

// The entry `name` of the library, or null.
const Routine* routine(const std::string& name);

// Hardware-stack levels a call of `name` takes: one, and for a routine of
// the library the deepest of the routines it calls.
int calllevels(const std::string& name);

}  // namespace zarvo::tools
