// A run of an assembled program in gpsim, as zarvo-run and zarvo-test
// drive it: the EEPROM's contents before the run, pin drives, MCLR resets
// and snapshots of RAM and EEPROM at given cycles, the pin record, the
// calls of functions timed from entry to return, and how the run stopped.
//
// One gpsim command file does it all: the run is cut into segments at the
// cycles of the snapshots and resets (`break c`), and a snapshot dumps the
// bytes asked for. A reset is gpsim's `reset`, which acts as MCLR does:
// the registers take their reset values, RAM and EEPROM keep theirs, the
// cycle counter goes on. The halt is watched only after the last reset,
// so that a program that halted before a reset starts again there.
//
// Calls are timed in gpsim runs of their own (see timecalls).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pins.h"
#include "toolchain.h"
#include "translate.h"

namespace zarvo::tools::sim {

enum class Compiled { ok, failed, timedout };

// Runs the compiler `zarvo` on a copy of the C file `file`, named
// `copyname` in the work folder, so that parallel runs on one source, or
// an editor saving it meanwhile, cannot hand us another run's half-written
// .s: `spath` is the .s there. It runs in the folder `cwd` (empty: ours),
// where include files are found. `console` is its output; `error` says a
// failure in one line.
Compiled compile(const std::string& zarvo, const std::string& file, const std::string& copyname,
                 const WorkDir& work, int timeoutms, const std::string& cwd, std::string& spath,
                 std::string& console, std::string& error);

// The assembled program: its listing's symbols and code words.
struct Program {
    std::string file;                   // as named by the user, for messages
    AsOptions as;
    Translation tr;
    std::string cod;                    // gpsim's input, in the work folder
    std::map<std::string, long> sym;    // the listing's symbol table
    std::map<long, int> code;           // program word by address
};

// Reads name.lst in the work folder into `p.sym` and `p.code`; sets p.cod.
// False with the reason when a symbol the run needs is missing.
bool loadprogram(Program& p, const WorkDir& work, const std::string& name, std::string& error);

// Bytes read at one point of the run.
struct Snapshot {
    long cycle = -1;                    // cycles run when it was taken
    long pc = -1;
    std::map<long, int> ram, eeprom;
};

struct Plan {
    long limit = 10000000;              // the run stops after this many cycles
    int timeoutms = 10000;
    std::vector<pins::Drive> drives;
    std::map<long, int> eeprom;         // bytes before the run; the rest blank (255)
    std::vector<long> resets;           // MCLR at these cycles (each > 0)
    std::vector<long> probes;           // snapshots at these cycles
    std::vector<long> addresses;        // RAM bytes read besides the globals
    bool recordpins = false;
};

struct Result {
    // "halt", "fault (...)", "cycle limit", "invalid register read",
    // "timeout (wall clock)", "unknown (pc 0x..)".
    std::string how;
    Snapshot end;                       // end.cycle -1 after a wall-clock stop
    std::map<long, Snapshot> at;        // the probes reached before the end
    std::vector<pins::Change> changes;  // up to the end
};

// True for a stop at the cycle or wall-clock limit: the program did not end.
bool limitstop(const std::string& how);

// Runs `p` by `plan`; the work files are named `prefix` + "run.stc" and so
// on, so that runs in one folder do not meet. False (with the reason) only
// when gpsim could not be run or the program lacks what the run needs.
bool run(const Program& p, const Plan& plan, const WorkDir& work, const std::string& prefix,
         Result& r, std::string& error);

// One call of a timed function: from its first instruction to the
// instruction after its call (the handler: from the interrupt vector to
// the end of its retfie).
struct Span {
    long entry = 0, cycles = 0;
};
struct Timing {
    std::map<std::string, std::vector<Span>> spans;   // by the name asked for
    long from = 0;                      // calls counted from this cycle (the last reset)
    long end = -1;                      // where the run stopped
    bool cut = false;                   // the stops ran out before the end
    int stops = 0;
};
// The points of `name` ("isr" is the handler): the addresses of its
// calls (the handler: the interrupt vector) and of its returns. False
// when the program has no such function.
bool callpoints(const Program& p, const std::string& name, std::vector<long>& calls,
                std::vector<long>& back);
// Times every call of `names` after the plan's last reset, stopping gpsim
// at each call and return, at most about `maxstops` times.
bool timecalls(const Program& p, const Plan& plan, const std::vector<std::string>& names,
               const WorkDir& work, const std::string& prefix, int maxstops, Timing& t,
               std::string& error);

// The address and size of the global `name` (as the C source names it),
// or of a register of the target by its data-sheet name (OPTION_REG or
// OPTION_R); -1 when there is none.
struct Place {
    long addr = -1;
    int size = 0;
    bool reg = false;
};
Place place(const Program& p, const std::string& name);

}  // namespace zarvo::tools::sim
