// Times at a clock, the input signals a test bench drives into pins (a
// press with contact bounce, a square wave, a pulse train, bytes as a UART
// sends them), and what is read back from the pin record (a pin's level at
// a cycle, its edges and intervals, the bytes a pin sends as a UART).
//
// Every signal becomes a list of pins::Drive, so that it runs through the
// same gpsim stimuli as zarvo-run's -i. Everything here is a pure
// function of its arguments.
#pragma once

#include <string>
#include <vector>

#include "pins.h"

namespace zarvo::tools::stim {

// The processor clock in Hz; one instruction cycle is four clock periods.
constexpr double defaulthz = 4e6;

// Cycles in `seconds` at `hz`, rounded to the nearest cycle.
long cyclesof(double seconds, double hz);
// Seconds that `cycles` take at `hz`.
double secondsof(double cycles, double hz);
// "346.018 ms", "250 µs", "2.5 s": a time in the unit that reads best,
// six significant digits.
std::string timetext(double cycles, double hz);
// "cycle 2000 (2 ms)": a point of a run.
std::string attext(long cycle, double hz);
// "4 MHz", "32.768 kHz".
std::string freqtext(double hz);

// Reads a time: a number and a unit, together or apart ("2ms", "2 ms",
// "1.5 s", "300 us", "300 µs", "2000 cycles"); a bare number is a count
// of cycles when `bare` is true, else an error. Negative times are refused.
bool parsetime(const std::string& text, double hz, bool bare, long& cycles, std::string& error);
// Reads a frequency: "4MHz", "4 MHz", "32768 Hz", "1.5 kHz".
bool parsefreq(const std::string& text, double& hz, std::string& error);

// A push button on `pin`: idle at `idle`, pressed (the other level) at
// cycle `at` for `length` cycles. With a bounce time, the contact chatters
// as it closes and as it opens: it changes at 0, 20, 40 and 70 percent of
// the bounce time and settles at 100 percent.
std::vector<pins::Drive> press(int pin, pins::Level idle, long at, long length, long bounce);

// A square wave on `pin` from `from` (rising first) until `until`, of
// `period` cycles, high for `high` of them. Edges at rounded multiples of
// the exact period, so that a period that is not a whole number of cycles
// keeps its average. Low before `from` and from `until` on.
std::vector<pins::Drive> square(int pin, double period, double high, long from, long until);

// A pulse train: `count` pulses of `width` cycles, one every `every`
// cycles from `from`, at the level opposite `idle`.
std::vector<pins::Drive> pulses(int pin, pins::Level idle, long count, long width, double every,
                                long from);

// Bytes sent into `pin` as a UART does (8N1, least significant bit first,
// idle high), one after another from cycle `at`, at `bitcycles` cycles a
// bit. The pin is held high from cycle 0.
std::vector<pins::Drive> uartsend(int pin, const std::string& bytes, double bitcycles, long at);

// Drives of several inputs on one pin merged: where two drive the same
// cycle the later input wins. Returns the drives sorted by pin and cycle.
std::vector<pins::Drive> merge(const std::vector<pins::Drive>& drives);

// The level of `pin` at cycle `cycle` in the record (z before its first
// change).
pins::Level levelat(const std::vector<pins::Change>& changes, int pin, long cycle);

// The changes of `pin` to 0 or 1 within [from, to), in order.
struct Edge {
    long cycle = 0;
    bool rising = false;
};
std::vector<Edge> edges(const std::vector<pins::Change>& changes, int pin, long from, long to);

// Bytes a UART receiver on `pin` reads within [from, to): a start bit on
// each falling edge of the idle-high line, bits sampled at their middles.
// A byte whose stop bit is low counts in `framing`. z reads as high.
struct Received {
    std::string bytes;
    std::vector<long> starts;  // the cycle of each byte's start bit
    int framing = 0;
};
Received uartreceive(const std::vector<pins::Change>& changes, int pin, double bitcycles, long from,
                     long to);

// Text with the bytes that are not printable as C escapes: "HI\r\n".
std::string quoted(const std::string& bytes);
// Reads the inside of a quoted string with C escapes (\r \n \t \\ \" \0
// \xHH); false with the reason when it is not one.
bool unquote(const std::string& text, std::string& bytes, std::string& error);

}  // namespace zarvo::tools::stim
