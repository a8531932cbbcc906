// Translator from the compiler's assembler dialect to gpasm source.
#pragma once

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

// The tools live in zarvo::tools, apart from the compiler's zarvo: names
// such as assemble, error, number and prologue mean other things there.
namespace zarvo::tools {

// One row of the target table; the run-time file names the processor,
// its configuration word and its RAM and program-memory bounds.
struct AsTarget {
    const char* name;   // option value of -p
    const char* file;   // target file in the run-time directory
    const char* regs;   // its register table in the run-time directory
};

// Returns the row for `name`, or nullptr for an unknown target.
const AsTarget* findtarget(const std::string& name);
// The accepted target names, for usage lines: "16c84|16f84|16f628a".
std::string targetnames();

struct AsOptions {
    std::string target = "16c84";
    bool checked = false;   // software-stack floor checks; recursive programs
                            // also count their call depth
    int minstack = 4;       // stack bytes the data must leave free
    // The run-time library directory: an extern that the program does not
    // define and that names a register of the target is read from its
    // register table there. Empty: no register names.
    std::string rtdir;
    // The configuration word.
    std::string osc = "xt";  // lp, xt, hs, rc
    bool wdt = false;        // watchdog timer
    bool pwrt = true;        // power-up timer
    int optimize = 1;       // -O level: 0 the literal translation of every line,
                            // 1 optimised, compiled frames where they take no
                            // more RAM, 2 compiled frames wherever they can be had
    // zarvo-as -d: the passes after which the records of each function are
    // written to the diagnostics (tools/as/passes.h has the names).
    std::set<std::string, std::less<>> dump;
};

// Reads a --config list "osc=hs,wdt=on,pwrt=off" (any of the keys, in any
// order) into `opt`. On a bad list, says why in `err` and returns false.
bool parseconfig(const std::string& list, AsOptions& opt, std::string& err);
// The configuration in the same form, every key: "osc=xt,wdt=off,pwrt=on".
std::string configtext(const AsOptions& opt);
// True when the configuration is the default one.
bool defaultconfig(const AsOptions& opt);

// One storage line of the program: a global (name ends in "_") or a
// local static (generated label _N_), in allocation order.
struct DataItem {
    std::string name;
    int size;
    bool localstatic;
};

struct Translation {
    std::string text;                 // gpasm source
    std::vector<DataItem> data;       // data map
    std::vector<int> srcline;         // per output line (0-based): dialect line, 0 for none
    int errors = 0;
    int warnings = 0;
    int endline = 0;                  // dialect line of `end`
    // The C functions' labels ("fact_"), in the order of the index that a
    // call-depth trap leaves in __rt_t0 before it jumps to __rt_cfault.
    std::vector<std::string> functions;
    int frames = 0;                   // bytes of the compiled frames
};

// Translates `text`, the contents of the dialect file `file`. Writes every
// diagnostic as "file:line: error: ..." or "...: warning: ..." to `diag`.
// Returns true when there were no errors.
bool translate(const std::string& file, const std::string& text,
               const AsOptions& opt, Translation& out, FILE* diag);

}  // namespace zarvo::tools
