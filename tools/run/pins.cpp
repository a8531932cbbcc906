// Pins in the simulator: drives, gpsim's log, the record, VCD and SVG.
#include "pins.h"
#include "stimuli.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace zarvo::tools::pins {

// Pins are numbered port A first: 0 to 4 are RA0 to RA4, and from 5 on come RB0 and up, so 7 gives
// "RB2". The other functions here split the ports at the same 5, and pinbyname is the inverse. An
// index out of range gives "?" instead of failing.
std::string pinname(int pin) {
    if (pin < 0 || pin >= pincount) return "?";
    return pin < 5 ? "RA" + std::to_string(pin) : "RB" + std::to_string(pin - 5);
}

// Takes exactly three characters; the letters may be in either case. "rb7" gives 5 + 7 = 12, while
// "RA5" and "RB10" give -1.
int pinbyname(const std::string& name) {
    if (name.size() != 3 || std::toupper(static_cast<unsigned char>(name[0])) != 'R') return -1;
    char port = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
    char bit = name[2];
    if (port == 'A' && bit >= '0' && bit <= '4') return bit - '0';
    if (port == 'B' && bit >= '0' && bit <= '7') return 5 + bit - '0';
    return -1;
}

namespace {

// Gives the level a pin is held at before its first drive, so that this drive is a real edge.
// gpsimstimuli and record both use it and have to agree, or the record would show another start
// than the simulator saw.
Level opposite(Level l) { return l == Level::high ? Level::low : Level::high; }

// The gpsim name of a pin's I/O line.
std::string gpsimpin(int pin) {
    return pin < 5 ? "porta" + std::to_string(pin) : "portb" + std::to_string(pin - 5);
}

// The cast to unsigned char is needed: tolower is undefined for negative char values.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Each driven pin's drives in cycle order.
std::array<std::vector<Drive>, pincount> bypin(const std::vector<Drive>& drives) {
    // Indexed by pin, with an empty list for a pin that is not driven. Drives naming a pin out of
    // range are dropped here, so the callers can index by pin without a check.
    std::array<std::vector<Drive>, pincount> per;
    for (const Drive& d : drives)
        if (d.pin >= 0 && d.pin < pincount) per[d.pin].push_back(d);
    // The order the drives were given in does not matter across cycles; the stable sort keeps it
    // for equal cycles, which checkdrives looks for as neighbours.
    for (auto& v : per)
        std::stable_sort(v.begin(), v.end(),
                         [](const Drive& a, const Drive& b) { return a.cycle < b.cycle; });
    return per;
}

// Largest cycle a drive may name: far beyond any run, small enough that
// the layout arithmetic (cycle times pixel columns) cannot overflow.
constexpr long maxcycle = 1000000000000L;

}  // namespace

// Splits PIN=LEVEL@CYCLE and checks the parts from left to right, so the error names the first bad
// one. `drive` is written only on success: "rb3=1@2000" gives pin 8, high, cycle 2000.
bool parsedrive(const std::string& arg, Drive& drive, std::string& error) {
    // Exactly one '=' and one '@', in that order; the searches from eq + 1 and at + 1 catch a
    // second one.
    size_t eq = arg.find('='), at = arg.find('@');
    if (eq == std::string::npos || at == std::string::npos || at < eq ||
        arg.find('=', eq + 1) != std::string::npos || arg.find('@', at + 1) != std::string::npos) {
        error = "bad pin drive '" + arg + "' (use PIN=LEVEL@CYCLE, e.g. RA0=1@2000)";
        return false;
    }
    std::string name = arg.substr(0, eq), level = arg.substr(eq + 1, at - eq - 1),
                cycle = arg.substr(at + 1);
    int pin = pinbyname(name);
    if (pin < 0) {
        error = "bad pin '" + name + "' in '" + arg + "' (use RA0-RA4 or RB0-RB7)";
        return false;
    }
    if (level != "0" && level != "1") {
        error = "bad level '" + level + "' in '" + arg + "' (use 0 or 1)";
        return false;
    }
    // maxcycle has 13 digits, so the length limit keeps strtol from overflowing a 64-bit long, and
    // a value such as 9999999999999 is left to the range test below. Testing for digits also
    // refuses the signs and leading spaces that strtol would accept.
    bool digits = !cycle.empty() && cycle.size() <= 13 &&
                  std::all_of(cycle.begin(), cycle.end(),
                              [](char c) { return c >= '0' && c <= '9'; });
    long n = digits ? std::strtol(cycle.c_str(), nullptr, 10) : -1;
    if (!digits || n > maxcycle) {
        error = "bad cycle '" + cycle + "' in '" + arg + "' (use a count of cycles, 0 to " +
                std::to_string(maxcycle) + ")";
        return false;
    }
    drive = {pin, level == "1" ? Level::high : Level::low, n};
    return true;
}

// Two drives of one pin at one cycle are refused even when their levels agree. The lists from
// bypin are sorted, so comparing neighbours finds each such pair; the error names the first in pin
// order.
bool checkdrives(const std::vector<Drive>& drives, std::string& error) {
    for (const auto& list : bypin(drives))
        for (size_t k = 1; k < list.size(); ++k)
            if (list[k].cycle == list[k - 1].cycle) {
                error = pinname(list[k].pin) + " is driven twice at cycle " +
                        std::to_string(list[k].cycle);
                return false;
            }
    return true;
}

// Looks the four registers up by their exact upper-case names. A name missing from the symbols
// leaves that field at the value PortRegs starts with.
PortRegs portregs(const std::map<std::string, long>& symbols) {
    PortRegs r;
    auto take = [&](const char* name, long& into) {
        auto it = symbols.find(name);
        if (it != symbols.end()) into = it->second;
    };
    take("PORTA", r.porta);
    take("PORTB", r.portb);
    take("TRISA", r.trisa);
    take("TRISB", r.trisb);
    return r;
}

// A stimulus change at gpsim cycle E is first seen by the instruction of
// cycle E+1, so a drive at C is given to gpsim at C-1; one at 0 is the
// stimulus's initial state.
std::string gpsimstimuli(const std::vector<Drive>& drives) {
    std::string s;
    auto per = bypin(drives);
    // One stimulus, one node and one attach for each driven pin; a pin without drives gets none.
    // RA0=1@2000 becomes initial_state 0 with the pair "1999, 1".
    for (int pin = 0; pin < pincount; ++pin) {
        const auto& list = per[pin];
        if (list.empty()) continue;
        std::string name = lower(pinname(pin));
        // A first drive at cycle 0 is itself the initial state. Otherwise the pin starts at the
        // opposite level, so that the first drive changes something.
        Level initial = list[0].cycle == 0 ? list[0].level : opposite(list[0].level);
        s += "stimulus asynchronous_stimulus\n";
        s += std::string("initial_state ") + (initial == Level::high ? "1" : "0") + "\n";
        s += "start_cycle 0\n{ ";
        std::string pairs;
        for (const Drive& d : list)
            if (d.cycle > 0) {
                // Drives at cycle 0 are skipped in this list, as the initial state has them
                // already and the shift by one would give -1.
                if (!pairs.empty()) pairs += ", ";
                pairs += std::to_string(d.cycle - 1) + ", " + (d.level == Level::high ? "1" : "0");
            }
        // With a single drive at cycle 0 no pair is left, so the initial level is repeated at
        // cycle 0 to keep the braces from being empty.
        if (pairs.empty()) pairs = std::string("0, ") + (initial == Level::high ? "1" : "0");
        s += pairs + " }\n";
        s += "name zs_" + name + "\nend\n";
        s += "node zn_" + name + "\n";
        s += "attach zn_" + name + " zs_" + name + " " + gpsimpin(pin) + "\n";
    }
    return s;
}

// The commands to give gpsim before the run: the stimuli, then a log of the writes to the four
// port registers. parselog must be given the same `regs`, as it picks the writes out by these
// addresses.
std::string gpsimsetup(const std::vector<Drive>& drives, const PortRegs& regs,
                       const std::string& logpath) {
    std::string s = gpsimstimuli(drives);
    s += "log on " + logpath + "\n";
    for (long r : {regs.porta, regs.portb, regs.trisa, regs.trisb}) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "log w 0x%lx\n", r);
        s += buf;
    }
    return s;
}

// Closes the log that gpsimsetup opened.
std::string gpsimfinish() { return "log off\n"; }

// Each instruction is headed by its cycle; gpsim stamps the log with the
// cycle before the one the instruction runs in, hence the +1.
std::vector<Write> parselog(const std::string& log, const PortRegs& regs) {
    std::vector<Write> out;
    std::istringstream in(log);
    std::string l;
    // Below zero until the first header has been read; a write before that has no cycle and is
    // skipped.
    long cycle = -1;
    while (std::getline(in, l)) {
        // After a stop gpsim may put a line number before the next header
        // ("41: 0x000000000000AFC7 p16c84 ...").
        size_t digits = l.find_first_not_of("0123456789");
        // In "41: 0x..." digits is 2 and four characters go. A plain header is left alone: its
        // leading "0" also counts as a digit, but "x" follows it, not ": ". An empty or all-digit
        // line gives npos.
        if (digits > 0 && digits != std::string::npos && l.compare(digits, 2, ": ") == 0 &&
            l.compare(digits + 2, 2, "0x") == 0)
            l.erase(0, digits + 2);
        // A header is "0x", 16 hex digits and a space, which puts the space at index 18.
        if (l.rfind("0x", 0) == 0 && l.size() > 19 && l[18] == ' ') {
            char* end = nullptr;
            errno = 0;
            long c = std::strtol(l.c_str() + 2, &end, 16);
            // The cycle is taken only when strtol used all 16 digits without overflow.
            // 0x000000000000AFC7 is 44999, so the instruction runs in cycle 45000.
            if (errno == 0 && end == l.c_str() + 18) cycle = c + 1;
            continue;
        }
        // The 9 added below is the length of "Wrote: 0x", which puts the parse on the first digit
        // of the value.
        size_t w = l.find("Wrote: 0x");
        if (w == std::string::npos || cycle < 0) continue;
        char* end = nullptr;
        long value = std::strtol(l.c_str() + w + 9, &end, 16);
        // The address is searched for after the end of the value, as "(0x" with a later ") was ".
        // When the first is not found, the second search starts at npos and fails too, so one test
        // covers both.
        size_t open = l.find("(0x", end - l.c_str()), close = l.find(") was ", open);
        if (open == std::string::npos || close == std::string::npos) continue;
        long addr = std::strtol(l.c_str() + open + 3, nullptr, 16);
        // Writes to other addresses are dropped, and only the low eight bits of the value are
        // kept.
        for (long r : {regs.porta, regs.portb, regs.trisa, regs.trisb})
            if (addr == r) out.push_back({cycle, r, static_cast<int>(value & 0xff)});
    }
    return out;
}

// Replays drives, register writes and resets in cycle order on a small model of the two ports, and
// notes a change whenever a pin's visible level differs from the one last noted. The result is
// ordered by cycle, then by pin; vcd, lane and busvalues depend on that order.
std::vector<Change> record(const std::vector<Write>& writes, const std::vector<Drive>& drives,
                           const PortRegs& regs, const std::vector<long>& resets) {
    // Events of the drives, with the held level before each pin's first one.
    std::vector<Drive> events;
    for (const auto& list : bypin(drives)) {
        if (list.empty()) continue;
        // The same starting level that gpsimstimuli gives as the initial state.
        if (list[0].cycle > 0) events.push_back({list[0].pin, opposite(list[0].level), 0});
        events.insert(events.end(), list.begin(), list.end());
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Drive& a, const Drive& b) { return a.cycle < b.cycle; });
    std::vector<Write> ws = writes;
    // The sort has to be stable: of several writes to one register in a cycle the last one in the
    // log decides.
    std::stable_sort(ws.begin(), ws.end(),
                     [](const Write& a, const Write& b) { return a.cycle < b.cycle; });

    // State after reset: latches 0, every pin an input.
    int latch[2] = {0, 0}, tris[2] = {0xff, 0xff};
    // Empty for a pin that nothing drives; such a pin floats while it is an input.
    std::array<std::optional<Level>, pincount> driven;
    std::array<Level, pincount> shown;
    // Pins are taken to float at first, so one that floats throughout gets no entry in the record.
    shown.fill(Level::z);
    // A clear TRIS bit makes the pin an output, and the latch then wins over any outside drive.
    // RA4 (pin 4) is open drain: with a 1 in its latch it lets go of the line, so it shows the
    // drive or z like an input.
    auto level = [&](int pin) {
        int port = pin < 5 ? 0 : 1, bit = pin < 5 ? pin : pin - 5;
        bool output = !((tris[port] >> bit) & 1), one = (latch[port] >> bit) & 1;
        if (output && !(pin == 4 && one)) return one ? Level::high : Level::low;
        return driven[pin].value_or(Level::z);
    };

    std::vector<long> rs = resets;
    std::sort(rs.begin(), rs.end());
    std::vector<Change> out;
    size_t e = 0, w = 0, r = 0;
    // Merges three sorted lists. Each round takes the earliest cycle left in any of them and uses
    // up everything at that cycle.
    while (e < events.size() || w < ws.size() || r < rs.size()) {
        // A list that is used up counts as maxcycle + 1, later than any cycle parsedrive accepts,
        // so it does not hold back the others.
        long cycle = std::min({e < events.size() ? events[e].cycle : maxcycle + 1,
                               w < ws.size() ? ws[w].cycle : maxcycle + 1,
                               r < rs.size() ? rs[r] : maxcycle + 1});
        for (; e < events.size() && events[e].cycle == cycle; ++e)
            driven[events[e].pin] = events[e].level;
        // A reset comes before the writes of its cycle: those run after it.
        for (; r < rs.size() && rs[r] == cycle; ++r) tris[0] = tris[1] = 0xff;
        // A write to PORTA or PORTB sets the latch even while the pins are inputs; its value shows
        // only once a TRIS write turns them into outputs.
        for (; w < ws.size() && ws[w].cycle == cycle; ++w) {
            if (ws[w].reg == regs.porta) latch[0] = ws[w].value;
            else if (ws[w].reg == regs.portb) latch[1] = ws[w].value;
            else if (ws[w].reg == regs.trisa) tris[0] = ws[w].value;
            else if (ws[w].reg == regs.trisb) tris[1] = ws[w].value;
        }
        // Levels are compared only after everything in the cycle has been applied, so a pin has at
        // most one change per cycle, and one that ends the cycle as it began has none.
        for (int pin = 0; pin < pincount; ++pin) {
            Level now = level(pin);
            if (now != shown[pin]) out.push_back({cycle, pin, now});
            shown[pin] = now;
        }
    }
    return out;
}

// One line per change. The level is printed by casting it to char, so the enumerators of Level
// must hold the characters themselves; vcd relies on the same.
std::string listing(const std::vector<Change>& changes) {
    std::string s;
    char buf[64];
    for (const Change& c : changes) {
        std::snprintf(buf, sizeof buf, "%10ld  %s %c\n", c.cycle, pinname(c.pin).c_str(),
                      static_cast<char>(c.level));
        s += buf;
    }
    return s;
}

namespace {

// The pins that appear in the record, in index order.
std::vector<int> pinsof(const std::vector<Change>& changes) {
    // The braces matter: they clear the flags, which would otherwise be indeterminate.
    std::array<bool, pincount> seen{};
    for (const Change& c : changes)
        if (c.pin >= 0 && c.pin < pincount) seen[c.pin] = true;
    std::vector<int> pins;
    for (int p = 0; p < pincount; ++p)
        if (seen[p]) pins.push_back(p);
    return pins;
}

}  // namespace

// Makes free text fit for an element or a double-quoted attribute. Control characters other than
// newline and tab become spaces, since XML 1.0 does not allow most of them. Bytes from 128 up pass
// unchanged, so UTF-8 survives.
std::string xmltext(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else if (static_cast<unsigned char>(c) < 32 && c != '\n' && c != '\t') out += ' ';
        else out += c;
    }
    return out;
}

// "#N" and a line end: a VCD time stamp, appended piece by piece.
static void timestamp(std::string& s, long cycle) {
    s += '#';
    s += std::to_string(cycle);
    s += '\n';
}

// Writes the changes as a value change dump. They must be in cycle order, as record gives them,
// because time stamps are written only when the cycle differs from the last one.
std::string vcd(const std::vector<Change>& changes, long endcycle, const std::string& scope) {
    std::vector<int> pins = pinsof(changes);
    std::array<char, pincount> id{};
    // VCD names a signal by printable characters starting at '!'. Pins get them in index order, so
    // with RA0 and RB0 in the record these are '!' and '"'.
    for (size_t k = 0; k < pins.size(); ++k) id[pins[k]] = static_cast<char>('!' + k);
    std::string s = "$comment pins of PORTA and PORTB; one time unit is one instruction cycle $end\n"
                    "$timescale 1 us $end\n";
    s += "$scope module " + (scope.empty() ? std::string("pins") : scope) + " $end\n";
    for (int p : pins) s += std::string("$var wire 1 ") + id[p] + " " + pinname(p) + " $end\n";
    s += "$upscope $end\n$enddefinitions $end\n";

    // Levels at cycle 0 go into $dumpvars; later changes follow by cycle.
    std::array<Level, pincount> start;
    start.fill(Level::z);
    size_t k = 0;
    // The last change at cycle 0 or before sets a pin's starting level; a pin whose first change
    // comes later is dumped as z.
    for (; k < changes.size() && changes[k].cycle <= 0; ++k) start[changes[k].pin] = changes[k].level;
    s += "#0\n$dumpvars\n";
    for (int p : pins) s += std::string(1, static_cast<char>(start[p])) + id[p] + "\n";
    s += "$end\n";
    // Zero, because "#0" is already written. Changes at 5, 5 and 9 then give "#5" with two values
    // and "#9" with one.
    long last = 0;
    for (; k < changes.size(); ++k) {
        if (changes[k].cycle != last) timestamp(s, changes[k].cycle);
        last = changes[k].cycle;
        s += std::string(1, static_cast<char>(changes[k].level)) + id[changes[k].pin] + "\n";
    }
    // A closing stamp makes the dump last until the end of the run; it is left out when the last
    // change is already there or later.
    if (endcycle > last) timestamp(s, endcycle);
    return s;
}

// Turns one pin's changes into stretches of columns from x0 up to but not including x1, which
// together cover 0 to width. A column with more than one change cannot show them apart and is
// marked busy.
std::vector<Stretch> lane(const std::vector<Change>& changes, int pin, long endcycle, int width) {
    std::vector<Stretch> out;
    if (width <= 0) return out;
    long end = std::max(endcycle, 1L);
    // Scales a cycle to a column. With 900 columns for 1800 cycles, cycles 4 and 5 both fall in
    // column 2; a change at the very end is held in the last column.
    auto column = [&](long cycle) {
        long c = std::clamp(cycle, 0L, end);
        return static_cast<int>(std::min<long>(width - 1, c * width / end));
    };
    Level cur = Level::z;
    int from = 0;
    // Ends the current level at `to`. Nothing is added when it has no width, as for the first z
    // when the pin changes in column 0.
    auto close = [&](int to) {
        if (to > from) out.push_back({from, to, cur, false});
    };
    size_t k = 0;
    while (k < changes.size()) {
        if (changes[k].pin != pin) {
            ++k;
            continue;
        }
        int col = column(changes[k].cycle);
        int count = 0;
        Level after = cur;
        // Collects this pin's changes that share the column, passing over those of other pins, and
        // leaves k at the first one in a later column.
        for (; k < changes.size(); ++k)
            if (changes[k].pin == pin) {
                if (column(changes[k].cycle) != col) break;
                after = changes[k].level;
                ++count;
            }
        close(col);
        // A single change is drawn exactly: the new level starts at this column.
        if (count == 1) {
            from = col;
        } else {
            // Adjoining busy columns grow into one block. At 10 cycles a column, changes at 20 and
            // 25 make column 2 busy, and those at 31 and 38 extend the block to columns 2 and 3.
            if (!out.empty() && out.back().busy && out.back().x1 == col) out.back().x1 = col + 1;
            else out.push_back({col, col + 1, after, true});
            // A busy block carries the level it ends with, and the next plain stretch starts after
            // it with that level.
            out.back().level = after;
            from = col + 1;
        }
        cur = after;
    }
    close(width);
    return out;
}

namespace {

// Tick spacing: the smallest of 1, 2, 5 times a power of ten that gives
// at most ten intervals.
long tickstep(long end) {
    // For 2300 cycles, 200 would give more than ten intervals, so the step is 500.
    for (long p = 1;; p *= 10)
        for (long m : {1L, 2L, 5L})
            if (m * p * 10 >= end) return m * p;
}

std::string ticklabel(long v, long step) {
    char buf[32];
    if (v == 0) return "0";
    // The unit follows the step, not the value, so the labels of an axis agree. A step of 500000
    // gives "0.5M" and "1M"; from 1000 up the ticks are whole thousands, so the division for "k"
    // loses nothing.
    if (step >= 500000) std::snprintf(buf, sizeof buf, "%gM", static_cast<double>(v) / 1e6);
    else if (step >= 1000) std::snprintf(buf, sizeof buf, "%ldk", v / 1000);
    else std::snprintf(buf, sizeof buf, "%ld", v);
    return buf;
}

}  // namespace

// Keeps the order of the list, which is the order svg draws the lanes in. After a failure `lanes`
// holds the names read before the bad one.
bool parselanes(const std::string& list, std::vector<int>& lanes, std::string& error) {
    lanes.clear();
    std::istringstream in(list);
    std::string name;
    // An empty item, as in "RA0,,RA1", comes through as an empty name and is refused as a bad
    // lane; a comma at the end adds no item.
    while (std::getline(in, name, ',')) {
        std::string up;
        for (char c : name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        int lane = up == "PORTA" ? bus_porta : up == "PORTB" ? bus_portb : pinbyname(up);
        if (lane < 0) {
            error = "bad lane '" + name + "' (use RA0-RA4, RB0-RB7, PORTA or PORTB)";
            return false;
        }
        // Compared by lane number, so "ra0" and "RA0" count as the same lane.
        if (std::find(lanes.begin(), lanes.end(), lane) != lanes.end()) {
            error = "lane " + up + " is named twice";
            return false;
        }
        lanes.push_back(lane);
    }
    // Reached with an empty list only, since any item either adds a lane or returns above.
    if (lanes.empty()) {
        error = "no lanes in '" + list + "'";
        return false;
    }
    return true;
}

namespace {

// The window's changes moved to start at cycle 0: each pin's level at
// `from` first, then the changes within (from, to].
std::vector<Change> window(const std::vector<Change>& changes, long from, long to) {
    // For a window from 1000 to 1500, changes at 200 and 1000 leave only the later level, placed
    // at 0; one at 1200 moves to 200 and one at 1600 is dropped.
    std::array<std::optional<Level>, pincount> at{};
    std::vector<Change> later;
    for (const Change& c : changes) {
        if (c.cycle <= from) at[c.pin] = c.level;
        else if (c.cycle <= to) later.push_back({c.cycle - from, c.pin, c.level});
    }
    std::vector<Change> out;
    // A pin that changed only before the window still gets an entry, so it keeps its lane. One
    // without any change up to `from` gets none and counts as z.
    for (int p = 0; p < pincount; ++p)
        if (at[p]) out.push_back({0, p, *at[p]});
    out.insert(out.end(), later.begin(), later.end());
    return out;
}

// The value of a port after each group of changes: "1F", or "z" while all
// of its pins float. Floating pins count as 0 otherwise.
std::vector<std::pair<long, std::string>> busvalues(const std::vector<Change>& changes, int bus) {
    int first = bus == bus_porta ? 0 : 5, count = bus == bus_porta ? 5 : 8;
    std::array<Level, pincount> lv;
    lv.fill(Level::z);
    std::vector<std::pair<long, std::string>> out;
    for (size_t k = 0; k < changes.size();) {
        long cycle = changes[k].cycle;
        bool mine = false;
        // Takes all changes of a cycle together, so a write that flips several pins gives one bus
        // value, not a row of passing ones.
        for (; k < changes.size() && changes[k].cycle == cycle; ++k) {
            lv[changes[k].pin] = changes[k].level;
            mine = mine || (changes[k].pin >= first && changes[k].pin < first + count);
        }
        if (!mine) continue;
        int v = 0;
        bool allz = true;
        for (int b = 0; b < count; ++b) {
            if (lv[first + b] == Level::high) v |= 1 << b;
            allz = allz && lv[first + b] == Level::z;
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02X", v);
        std::string text = allz ? "z" : buf;
        // A change that leaves the text as it was, such as a pin going from low to z, does not
        // start a new value.
        if (out.empty() || out.back().second != text) out.push_back({cycle, text});
    }
    return out;
}

// Tick spacing in time: 1, 2 or 5 times a power of ten seconds, at most
// ten intervals over `seconds`.
double timestep(double seconds) {
    // A span of 0.0046 s is too long for ten steps of 0.2 ms, so the step is 0.5 ms.
    for (double p = 1e-9;; p *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (m * p * 10 >= seconds) return m * p;
}

std::string timelabel(double seconds, double step) {
    char buf[32];
    // Also catches the negative zero that svg's rounding up gives for a window starting at 0,
    // which would otherwise print as "-0".
    if (seconds == 0) return "0";
    // The step picks the unit for the whole axis: steps of 0.2 s are labelled 200ms up to 1200ms
    // and beyond. The six digits of %g hide the rounding error that builds up as svg adds the
    // steps.
    if (step >= 0.5) std::snprintf(buf, sizeof buf, "%gs", seconds);
    else if (step >= 0.5e-3) std::snprintf(buf, sizeof buf, "%gms", seconds * 1e3);
    else std::snprintf(buf, sizeof buf, "%gµs", seconds * 1e6);
    return buf;
}

// The title in lines of at most `chars` characters, broken at spaces.
std::vector<std::string> titlelines(const std::string& title, size_t chars) {
    // Runs of white space shrink to one space. A word longer than `chars` is not split but gets a
    // line to itself.
    std::vector<std::string> lines;
    std::istringstream in(title);
    std::string word, line;
    while (in >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > chars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // An empty title still gives one empty line, so svg can count on at least one.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// Draws the record as one picture: it settles the window, the lanes and the heights first, then
// writes the title, the grid, the axis and the lanes in that order. Later elements cover earlier
// ones, so the waves lie over the grid.
std::string svg(const std::vector<Change>& all, long endcycle, const std::string& title,
                const SvgOptions& opt) {
    // Geometry in pixels: names on the left, the plot, one lane per pin.
    const int left = 60, plot = 900, right = 40, pitch = 34, high = 20;
    long end = endcycle;
    for (const Change& c : all) end = std::max(end, c.cycle + 1);
    // At least one cycle, so that the scaling below does not divide by zero.
    end = std::max(end, 1L);
    // The window: its changes start at 0; ticks are labelled from `from`.
    long from = std::clamp(opt.from, 0L, end - 1);
    // A negative opt.to means up to the end. Otherwise the window is at least one cycle long;
    // clamp needs from + 1 <= end, which the limit on `from` ensures.
    long to = opt.to < 0 ? end : std::clamp(opt.to, from + 1, end);
    bool windowed = from > 0 || to < end;
    std::vector<Change> changes = windowed ? window(all, from, to) : all;
    // From here on `end` is the length of the window and the changes count from 0; only labels add
    // `from` back.
    if (windowed) end = to - from;
    // Lanes asked for are drawn even if their pins did not change; buses appear only this way.
    std::vector<int> pins = opt.lanes.empty() ? pinsof(changes) : opt.lanes;
    // A title that does not fit one line goes on several (9 pixels a character).
    const int width = left + plot + right;
    // The room is (1000 - 16) / 9 = 109 characters a line.
    std::vector<std::string> tlines = titlelines(title, static_cast<size_t>((width - 16) / 9));
    // A title that fits is put back as given, with its own spacing, which titlelines would have
    // reduced.
    if (title.size() * 9 <= static_cast<size_t>(width - 16)) tlines = {title};
    // Each further title line pushes the plot down by 18 pixels: three lines give 40 + 36 = 76.
    const int top = 40 + 18 * (static_cast<int>(tlines.size()) - 1);
    // With no pins one lane's height is kept for the "no pin changed" note.
    int lanes = std::max<int>(1, static_cast<int>(pins.size()));
    int axis = top + lanes * pitch;
    int height = axis + 44;

    std::string s;
    // Shared by the pieces of bounded length. The title and the axis name can be long and are
    // joined as strings instead.
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                  "viewBox=\"0 0 %d %d\" font-family=\"monospace\" font-size=\"13\">\n",
                  width, height, width, height);
    s += buf;
    std::snprintf(buf, sizeof buf, "<rect width=\"%d\" height=\"%d\" fill=\"white\"/>\n", width,
                  height);
    s += buf;
    for (size_t k = 0; k < tlines.size(); ++k)
        s += "<text x=\"8\" y=\"" + std::to_string(22 + 18 * static_cast<int>(k)) +
             "\" font-size=\"15\">" + xmltext(tlines[k]) + "</text>\n";

    // Ticks: positions in cycles from the window's start, and their labels.
    std::vector<std::pair<double, std::string>> ticks;
    std::string axisname;
    if (opt.hz > 0) {
        // An instruction cycle takes four clock periods, so at 4 MHz c2s is one microsecond.
        double c2s = 4 / opt.hz, t0 = static_cast<double>(from) * c2s;
        double span = static_cast<double>(end) * c2s, step = timestep(span);
        // Starts at the first multiple of the step within the window. The small allowances at both
        // ends keep a tick that falls right on an edge from being lost to rounding.
        for (double t = std::ceil(t0 / step - 1e-9) * step; t <= t0 + span * (1 + 1e-12);
             t += step)
            ticks.push_back({t / c2s - static_cast<double>(from), timelabel(t, step)});
        axisname = "time (" + stim::timetext(static_cast<double>(from), opt.hz) + " to " +
                   stim::timetext(static_cast<double>(from + end), opt.hz) + " at " +
                   stim::freqtext(opt.hz) + "; cycles " + std::to_string(from) + " to " +
                   std::to_string(from + end) + ")";
    } else {
        long step = tickstep(end);
        // Rounds `from` up to a multiple of the step: from 1234 with step 200 the first tick is
        // 1400, drawn 166 cycles into the window.
        for (long v = (from + step - 1) / step * step; v <= from + end; v += step)
            ticks.push_back({static_cast<double>(v - from), ticklabel(v, step)});
        axisname = windowed ? "cycles (" + std::to_string(from) + " to " +
                                  std::to_string(from + end) + ")"
                            : "cycles (0 to " + std::to_string(end) + ")";
    }
    // A tick at the end of the window lands on the right edge, left + plot, whereas the changes in
    // the lanes stop one column before it.
    auto xof = [&](double v) { return left + static_cast<int>(static_cast<long>(v) * plot / end); };

    // Grid and axis.
    s += "<g stroke=\"#ddd\">\n";
    for (const auto& [v, label] : ticks) {
        int x = xof(v);
        std::snprintf(buf, sizeof buf, "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\"/>\n", x,
                      top - 6, x, axis);
        s += buf;
    }
    s += "</g>\n";
    std::snprintf(buf, sizeof buf,
                  "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"black\"/>\n", left, axis,
                  left + plot, axis);
    s += buf;
    s += "<g text-anchor=\"middle\">\n";
    for (const auto& [v, label] : ticks) {
        int x = xof(v);
        std::snprintf(buf, sizeof buf,
                      "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"black\"/>"
                      "<text x=\"%d\" y=\"%d\">%s</text>\n",
                      x, axis, x, axis + 5, x, axis + 19, label.c_str());
        s += buf;
    }
    s += "</g>\n";
    s += "<text x=\"" + std::to_string(left + plot) + "\" y=\"" + std::to_string(axis + 38) +
         "\" text-anchor=\"end\">" + xmltext(axisname) + "</text>\n";
    if (pins.empty()) {
        std::snprintf(buf, sizeof buf,
                      "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" fill=\"#666\">"
                      "no pin changed</text>\n",
                      left + plot / 2, top + pitch / 2);
        s += buf;
    }

    // One lane per pin: high stretches shaded, the wave drawn over them,
    // z as a dashed middle line, busy columns as a solid block. A bus: a
    // band with a cross at each change and its value in hex.
    for (size_t i = 0; i < pins.size(); ++i) {
        // The wave uses 20 of the 34 pixels of a lane, which leaves 14 between neighbours.
        int yh = top + static_cast<int>(i) * pitch, yl = yh + high, ym = yh + high / 2;
        auto y = [&](Level l) { return l == Level::high ? yh : l == Level::low ? yl : ym; };
        bool bus = pins[i] == bus_porta || pins[i] == bus_portb;
        std::string name = pins[i] == bus_porta ? "PORTA" : pins[i] == bus_portb ? "PORTB"
                                                                                 : pinname(pins[i]);
        std::snprintf(buf, sizeof buf, "<text x=\"%d\" y=\"%d\" text-anchor=\"end\">%s</text>\n",
                      left - 10, ym + 5, name.c_str());
        s += buf;
        if (bus) {
            auto values = busvalues(changes, pins[i]);
            std::string band, text, busy;
            // The same scaling as in lane(), so that a bus edge lines up with the edge of its pin
            // in another lane.
            auto column = [&](long c) {
                return static_cast<int>(std::min<long>(plot - 1, std::clamp(c, 0L, end) * plot / end));
            };
            // Values that start in the same column form a group from k up to j, and only the last
            // of them is drawn as a band. It reaches to the next group's column or to the right
            // edge.
            for (size_t k = 0; k < values.size();) {
                int x0 = column(values[k].first);
                size_t j = k + 1;
                while (j < values.size() && column(values[j].first) == x0) ++j;
                int x1 = j < values.size() ? column(values[j].first) : plot;
                // Several values in one column show as a solid mark one pixel wide, and the band
                // starts after it.
                if (j - k > 1) {
                    std::snprintf(buf, sizeof buf,
                                  "<rect x=\"%d\" y=\"%d\" width=\"1\" height=\"%d\"/>\n",
                                  left + x0, yh, high);
                    busy += buf;
                    x0 += 1;
                }
                const std::string& v = values[j - 1].second;
                // The band is at least one pixel wide. The slant d is at most 3 and at most half
                // the width, so the two crosses do not overlap: from a = 100 to b = 104 it is 2
                // and the band becomes a diamond.
                int a = left + x0, b = left + std::max(x0 + 1, x1), d = std::min(3, (b - a) / 2);
                if (v == "z") std::snprintf(buf, sizeof buf, "M%d %dH%d", a, ym, b);
                else
                    std::snprintf(buf, sizeof buf, "M%d %dL%d %dH%dL%d %dL%d %dH%dZ", a, ym, a + d,
                                  yh, b - d, b, ym, b - d, yl, a + d);
                band += buf;
                // Text is written only where it fits, at 8 pixels a digit plus 6 of margin: two
                // digits need 22 pixels.
                if (v != "z" && b - a >= 8 * static_cast<int>(v.size()) + 6) {
                    std::snprintf(buf, sizeof buf,
                                  "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">%s</text>\n",
                                  (a + b) / 2, ym + 5, v.c_str());
                    text += buf;
                }
                k = j;
            }
            if (!band.empty())
                s += "<path d=\"" + band + "\" stroke=\"#1d5fbf\" fill=\"#d6e6ff\"/>\n";
            if (!busy.empty()) s += "<g fill=\"#1d5fbf\">\n" + busy + "</g>\n";
            // The values come after the bands and marks so that these do not cover them.
            s += text;
            continue;
        }
        std::vector<Stretch> st = lane(changes, pins[i], end, plot);
        std::string fill, wave, z, busy;
        for (size_t k = 0; k < st.size(); ++k) {
            int x0 = left + st[k].x0, x1 = left + st[k].x1;
            // A busy block stands for itself: it gets no level line and no shading.
            if (st[k].busy) {
                std::snprintf(buf, sizeof buf,
                              "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n", x0, yh,
                              x1 - x0, high);
                busy += buf;
                continue;
            }
            if (st[k].level == Level::high) {
                std::snprintf(buf, sizeof buf,
                              "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n", x0, yh,
                              x1 - x0, high);
                fill += buf;
            }
            std::snprintf(buf, sizeof buf, "M%d %dH%d", x0, y(st[k].level), x1);
            (st[k].level == Level::z ? z : wave) += buf;
            // The edge from the stretch before, unless a busy block stands there.
            if (k > 0 && !st[k - 1].busy && st[k - 1].x1 == st[k].x0) {
                // The edge goes into the solid wave even when one side is z, so only the level
                // line of a floating pin is dashed.
                std::snprintf(buf, sizeof buf, "M%d %dV%d", x0, y(st[k - 1].level),
                              y(st[k].level));
                wave += buf;
            }
        }
        // The shading goes first so that the blocks and lines drawn after it stay visible.
        if (!fill.empty()) s += "<g fill=\"#d6e6ff\">\n" + fill + "</g>\n";
        if (!busy.empty()) s += "<g fill=\"#1d5fbf\">\n" + busy + "</g>\n";
        if (!z.empty())
            s += "<path d=\"" + z + "\" stroke=\"#888\" stroke-dasharray=\"4 3\" fill=\"none\"/>\n";
        if (!wave.empty())
            s += "<path d=\"" + wave + "\" stroke=\"#1d5fbf\" stroke-width=\"2\" fill=\"none\"/>\n";
    }
    s += "</svg>\n";
    return s;
}

}  // namespace zarvo::tools::pins
