// The test file of zarvo-test: plain text, one statement a line, `#`
// starts a comment. Settings (program, chip, config, clock, build) hold
// for the tests after them; `test NAME` starts a test, whose inputs, run
// length and expectations follow it. docs/testing.md has the whole form.
//
// Parsing gives typed tests with every time already in cycles at the
// test's clock, every input already as pin drives, EEPROM bytes or resets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pins.h"

namespace zarvo::tools::bench {

// How a test's program is built and clocked.
struct Setting {
    std::string program;      // as written in the file
    std::string path;         // relative to the test file's folder
    int line = 0;             // of the `program` statement
    std::string target = "16c84";
    std::string config;       // a --config list; empty: the default
    double hz = 4e6;
    int optimize = 1;
    bool checked = true;
    // Tests of one program built one way share the build.
    std::string key() const;
};

enum class Cmp { eq, ne, lt, le, gt, ge };
const char* cmptext(Cmp c);
bool compare(long got, Cmp c, long want);

struct Expect {
    enum class Kind {
        value,      // a global, a register or an EEPROM byte, at the end or `at`
        level,      // a pin's level at a time
        count,      // rises, falls or edges of a pin
        interval,   // period, high or low time of a pin within a tolerance
        uart,       // the text a pin sends
        stop,       // how the run stopped
        cycles,     // cycles of the whole run
        takes,      // cycles of each call of a function or of the handler
    };
    Kind kind = Kind::value;
    int line = 0;
    std::string text;         // the statement as written, for messages
    // value: the name ("eeprom" for an EEPROM byte) and the byte's index.
    std::string name;
    long index = 0;
    bool indexed = false;
    Cmp cmp = Cmp::eq;
    long value = 0;           // value, count, cycles, takes (in cycles)
    long at = -1;             // value, level: the time; -1 the end of the run
    int pin = -1;
    pins::Level level = pins::Level::low;
    std::string what;         // count: rises|falls|edges; interval: period|high|low
    long from = 0, to = -1;   // count, interval, uart: the window; to -1 the end
    double target = 0, tolerance = 0;   // interval: cycles
    std::string tolerancetext;          // "± 0.1%", as written
    std::string bytes;        // uart
    double baud = 0;
    std::string stop;         // stop: "halt", "fault", "cycle limit", ...
};

struct Test {
    std::string name;
    int line = 0;
    Setting set;
    long limit = 10000000;    // run length in cycles
    std::vector<pins::Drive> drives;
    std::map<long, int> eeprom;
    std::vector<long> resets;
    std::vector<Expect> expects;
    std::string slug;         // for the file names of a failed run
};

struct File {
    std::string path;         // as named on the command line
    std::vector<Test> tests;
};

// Parses the text of the test file `path`. Every error is one line
// "path:LINE: error: ..." in `errors`; false when there is any.
bool parse(const std::string& path, const std::string& text, File& file,
           std::vector<std::string>& errors);

}  // namespace zarvo::tools::bench
