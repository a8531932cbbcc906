// Pins in the simulator: input pins driven at given cycles, the record of
// every change of the PORTA and PORTB pins, and that record written as a
// VCD file and as an SVG timing diagram.
//
// How it runs in gpsim (batch mode, one command file):
//  - a driven pin gets an asynchronous stimulus on a node attached to the
//    pin (porta0 .. portb7, the same names on the 16C84, 16F84, 16F628A);
//  - `log w` on PORTA, PORTB, TRISA and TRISB writes every write of those
//    registers, with its cycle, into a log file of its own.
// The record is then worked out here from those writes and the drives:
// a pin set as output (TRIS bit 0) shows its latch bit; an input shows
// the level it is driven to, or z when nothing drives it. RA4 is open
// drain: as output with its latch at 1 it is z unless driven.
//
// Cycles are those of gpsim's cycle counter: the first instruction after
// reset runs in cycle 0. An output change is at the cycle of the
// instruction that wrote the port; a pin driven at cycle C reads at its
// new level in any instruction that runs in cycle C or later.
//
// Everything but the command text is a pure function of its arguments.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zarvo::tools::pins {

// Pins by index: 0..4 are RA0..RA4, 5..12 are RB0..RB7.
constexpr int pincount = 13;
std::string pinname(int pin);             // "RA0" .. "RB7"
int pinbyname(const std::string& name);   // -1 when it is not a pin

enum class Level : char { low = '0', high = '1', z = 'z' };

// One -i PIN=LEVEL@CYCLE: from `cycle` on, `pin` is held at `level`.
// Before its first drive a driven pin is held at the opposite level, so
// RA0=1@2000 is low until 2000 and RA0=0@0 is low from the start.
struct Drive {
    int pin = 0;
    Level level = Level::low;
    long cycle = 0;
    bool operator==(const Drive&) const = default;
};

// One change of a pin's level.
struct Change {
    long cycle = 0;
    int pin = 0;
    Level level = Level::z;
    bool operator==(const Change&) const = default;
};

// Parses "RA0=1@2000" (pin names in either case; level 0 or 1; cycle a
// decimal count). On failure returns false and says why in `error`.
bool parsedrive(const std::string& arg, Drive& drive, std::string& error);

// Checks a whole set of drives: one pin may not be driven twice at the
// same cycle. Returns false with the reason in `error`.
bool checkdrives(const std::vector<Drive>& drives, std::string& error);

// Addresses of the port and direction registers: taken from the listing's
// symbols (PORTA, PORTB, TRISA, TRISB) when it has them, else those of
// every supported target (0x05, 0x06, 0x85, 0x86).
struct PortRegs {
    long porta = 0x05, portb = 0x06, trisa = 0x85, trisb = 0x86;
};
PortRegs portregs(const std::map<std::string, long>& symbols);

// gpsim commands to put before `run`: the stimuli of the drives and the
// logging of the port registers into `logpath`; gpsimstimuli only the
// stimuli.
std::string gpsimstimuli(const std::vector<Drive>& drives);
std::string gpsimsetup(const std::vector<Drive>& drives, const PortRegs& regs,
                       const std::string& logpath);
// gpsim commands to put after `run`: ends the log so it is complete.
std::string gpsimfinish();

// A write of a port or direction register read from gpsim's log.
struct Write {
    long cycle = 0;
    long reg = 0;     // the address as given in PortRegs
    int value = 0;
    bool operator==(const Write&) const = default;
};

// Reads the writes of the four registers from the text of gpsim's log
// ("0x00000000000007CF p16f84 0x0016 ..." heads each instruction,
// "  Wrote: 0x0003 to portb(0x0006) was 0x0001" each of its writes).
std::vector<Write> parselog(const std::string& log, const PortRegs& regs);

// The record: every change of a pin's level in cycle order (pins in index
// order within a cycle). Every pin starts at z; only changes are listed,
// and a pin that changes and comes back within one cycle is not. At each
// cycle of `resets` (MCLR) every pin becomes an input again; the latches
// keep their values.
std::vector<Change> record(const std::vector<Write>& writes, const std::vector<Drive>& drives,
                           const PortRegs& regs, const std::vector<long>& resets = {});

// The record as text, one change a line: "  2000  RB7 1".
std::string listing(const std::vector<Change>& changes);

// The record as a Value Change Dump: one 1-bit wire per pin that appears
// in it, one time step per instruction cycle, ending at `endcycle`.
std::string vcd(const std::vector<Change>& changes, long endcycle, const std::string& scope);

// Layout of one lane of the timing diagram over `width` pixel columns
// covering cycles 0..endcycle: steady stretches, and busy blocks where a
// pin changed more than once within one column.
struct Stretch {
    int x0 = 0, x1 = 0;   // columns [x0, x1)
    Level level = Level::z;
    bool busy = false;    // several changes; `level` is the one after them
    bool operator==(const Stretch&) const = default;
};
std::vector<Stretch> lane(const std::vector<Change>& changes, int pin, long endcycle, int width);

// Text for XML: & < > " escaped, control characters but tab and line end
// as spaces.
std::string xmltext(const std::string& s);

// What the SVG shows: a window of the run, the lanes, the axis unit.
// The defaults draw every pin of the record over the whole run in cycles.
struct SvgOptions {
    long from = 0, to = -1;       // the window in cycles; to -1: the end of the run
    // Lanes in this order: pin indexes, or bus_porta / bus_portb for a
    // port drawn as one lane with its value in hex. Empty: every pin.
    std::vector<int> lanes;
    double hz = 0;                // > 0: the axis in time at this clock
};
constexpr int bus_porta = 100, bus_portb = 101;
// Reads a list of lanes "RB0,RB1,PORTB"; false with the reason.
bool parselanes(const std::string& list, std::vector<int>& lanes, std::string& error);

// The record as an SVG timing diagram: one lane per pin that appears in
// the record, its name on the left, cycles on a ticked axis below. A
// title too long for one line is broken at spaces.
std::string svg(const std::vector<Change>& changes, long endcycle, const std::string& title,
                const SvgOptions& options = {});

}  // namespace zarvo::tools::pins
