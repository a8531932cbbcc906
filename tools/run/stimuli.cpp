// Times at a clock, input signals as pin drives, and what is read back
// from the pin record.
#include "stimuli.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace zarvo::tools::stim {

// For example, 0.002 s at 4 MHz is 0.002 * 4e6 / 4 = 2000 cycles.
long cyclesof(double seconds, double hz) { return std::lround(seconds * hz / 4); }

double secondsof(double cycles, double hz) { return cycles * 4 / hz; }

std::string timetext(double cycles, double hz) {
    double s = secondsof(cycles, hz);
    char buf[48];
    // The magnitude picks the unit, and zero is sent to seconds so that it does not read as "0
    // µs". At 4 MHz, 250 cycles are 0.00025 s, below 1e-3, and print as "250 µs".
    double a = std::fabs(s);
    if (a >= 1 || a == 0) std::snprintf(buf, sizeof buf, "%.6g s", s);
    else if (a >= 1e-3) std::snprintf(buf, sizeof buf, "%.6g ms", s * 1e3);
    else std::snprintf(buf, sizeof buf, "%.6g µs", s * 1e6);
    return buf;
}

std::string attext(long cycle, double hz) {
    return "cycle " + std::to_string(cycle) + " (" + timetext(static_cast<double>(cycle), hz) + ")";
}

std::string freqtext(double hz) {
    char buf[48];
    if (hz >= 1e6) std::snprintf(buf, sizeof buf, "%.6g MHz", hz / 1e6);
    else if (hz >= 1e3) std::snprintf(buf, sizeof buf, "%.6g kHz", hz / 1e3);
    else std::snprintf(buf, sizeof buf, "%.6g Hz", hz);
    return buf;
}

namespace {

// Splits "2.5ms" or "2.5 ms" into the number and the unit.
bool numberunit(const std::string& text, double& value, std::string& unit) {
    // Neither a sign nor an exponent belongs to the number: "-2ms" leaves it empty and is refused,
    // while "1e3" splits into 1 and the unit "e3", which the callers then reject.
    size_t k = 0;
    while (k < text.size() && (std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == '.'))
        ++k;
    std::string num = text.substr(0, k);
    if (num.empty() || num == "." || std::count(num.begin(), num.end(), '.') > 1) return false;
    value = std::strtod(num.c_str(), nullptr);
    // Leading spaces are skipped but trailing ones stay in the unit, so "2 ms " matches no unit.
    size_t u = text.find_first_not_of(' ', k);
    unit = u == std::string::npos ? "" : text.substr(u);
    return true;
}

}  // namespace

bool parsetime(const std::string& text, double hz, bool bare, long& cycles, std::string& error) {
    double v;
    std::string unit;
    if (!numberunit(text, v, unit)) {
        error = "bad time '" + text + "' (use a number and a unit: 2 ms, 300 us, 1.5 s, 2000 cycles)";
        return false;
    }
    double c;
    if (unit == "cycles" || unit == "cycle" || (unit.empty() && bare)) {
        // A count of cycles must be exact, while a time with a unit is rounded below: at 4 MHz,
        // 2.6 us becomes 3 cycles.
        if (v != std::floor(v)) {
            error = "bad time '" + text + "': a count of cycles is a whole number";
            return false;
        }
        c = v;
    } else if (unit == "s") c = v * hz / 4;
    else if (unit == "ms") c = v * 1e-3 * hz / 4;
    else if (unit == "us" || unit == "µs") c = v * 1e-6 * hz / 4;
    else if (unit == "ns") c = v * 1e-9 * hz / 4;
    else {
        error = unit.empty() ? "time '" + text + "' has no unit (use cycles, us, ms or s)"
                             : "bad unit '" + unit + "' in '" + text + "' (use cycles, us, ms or s)";
        return false;
    }
    // The check is made while the value is still a double, because std::lround has no defined
    // result for a value that does not fit in a long.
    if (c > 1e12) {
        error = "time '" + text + "' is too long (at most 10^12 cycles)";
        return false;
    }
    cycles = std::lround(c);
    return true;
}

bool parsefreq(const std::string& text, double& hz, std::string& error) {
    double v;
    std::string unit;
    if (!numberunit(text, v, unit)) {
        error = "bad frequency '" + text + "' (use a number and Hz, kHz or MHz)";
        return false;
    }
    if (unit == "Hz" || unit == "hz") hz = v;
    else if (unit == "kHz" || unit == "khz") hz = v * 1e3;
    else if (unit == "MHz" || unit == "mhz") hz = v * 1e6;
    else {
        error = "bad frequency '" + text + "' (use a number and Hz, kHz or MHz)";
        return false;
    }
    // timetext and secondsof divide by the clock, so zero must not get through. By now hz has been
    // overwritten even though the call fails.
    if (!(hz > 0)) {
        error = "frequency '" + text + "' is not above 0";
        return false;
    }
    return true;
}

namespace {

pins::Level other(pins::Level l) {
    return l == pins::Level::high ? pins::Level::low : pins::Level::high;
}

}  // namespace

std::vector<pins::Drive> press(int pin, pins::Level idle, long at, long length, long bounce) {
    pins::Level on = other(idle);
    // The idle level from cycle 0 gives the press something to change from. With `at` 0 the press
    // is pushed later for the same cycle, so merge lets it win.
    std::vector<pins::Drive> d = {{pin, idle, 0}};
    // Chatter at 0, 20, 40, 70 % of the bounce time, settled at 100 %.
    auto edge = [&](long start, pins::Level to) {
        // The four points alternate starting with the new level, so the last one is the old level
        // and settling is a real change. A press at 1000 with bounce 100 closes at 1000, opens at
        // 1020, closes at 1040, opens at 1070 and stays closed from 1100. With bounce 1 the points
        // collide and merge leaves one plain edge.
        static constexpr double at[] = {0.0, 0.2, 0.4, 0.7};
        if (bounce > 0) {
            pins::Level l = to;
            for (double f : at) {
                d.push_back({pin, l, start + std::lround(f * static_cast<double>(bounce))});
                l = other(l);
            }
            d.push_back({pin, to, start + bounce});
        } else d.push_back({pin, to, start});
    };
    edge(at, on);
    edge(at + length, idle);
    return merge(d);
}

std::vector<pins::Drive> square(int pin, double period, double high, long from, long until) {
    std::vector<pins::Drive> d = {{pin, pins::Level::low, 0}};
    for (long k = 0;; ++k) {
        // Each edge is computed from k instead of by adding to the last one, so rounding errors do
        // not pile up: a period of 2.5 from 0 rises at 0, 3, 5, 8, 10. The loop ends because this
        // value grows, so the period must be above 0.
        long up = from + std::lround(static_cast<double>(k) * period);
        if (up >= until) break;
        long down = from + std::lround(static_cast<double>(k) * period + high);
        d.push_back({pin, pins::Level::high, up});
        // A pulse still high at the end is cut there: with period 10, high 5 and until 23, the
        // third pulse runs from 20 to 23. When `high` equals the period, the next rise overwrites
        // this fall in merge and the line stays high.
        d.push_back({pin, pins::Level::low, std::min(down, until)});
    }
    d.push_back({pin, pins::Level::low, until});
    return merge(d);
}

std::vector<pins::Drive> pulses(int pin, pins::Level idle, long count, long width, double every,
                                long from) {
    std::vector<pins::Drive> d = {{pin, idle, 0}};
    for (long k = 0; k < count; ++k) {
        long up = from + std::lround(static_cast<double>(k) * every);
        // The return to idle can share a cycle with the next pulse's start. The start is pushed
        // later and wins, so such pulses join into one.
        d.push_back({pin, other(idle), up});
        d.push_back({pin, idle, up + width});
    }
    return merge(d);
}

std::vector<pins::Drive> uartsend(int pin, const std::string& bytes, double bitcycles, long at) {
    std::vector<pins::Drive> d = {{pin, pins::Level::high, 0}};
    for (size_t b = 0; b < bytes.size(); ++b) {
        unsigned v = static_cast<unsigned char>(bytes[b]);
        // Ten bits: start 0, eight data bits from bit 0, stop 1.
        for (int bit = 0; bit < 10; ++bit) {
            // 'A' (0x41) goes out as 0 1 0 0 0 0 0 1 0 1; merge then drops the repeated levels.
            bool one = bit == 0 ? false : bit == 9 ? true : (v >> (bit - 1)) & 1;
            // Time is measured from `at` for each bit, so a fractional bit length does not drift:
            // at 104.1667 cycles a bit the second byte starts 1042 cycles in, not 1040.
            double t = static_cast<double>(at) + (static_cast<double>(b) * 10 + bit) * bitcycles;
            d.push_back({pin, one ? pins::Level::high : pins::Level::low, std::lround(t)});
        }
    }
    return merge(d);
}

std::vector<pins::Drive> merge(const std::vector<pins::Drive>& drives) {
    // Later inputs win at the same cycle; a drive to the level a pin
    // already has is dropped.
    std::map<std::pair<int, long>, pins::Level> at;
    for (const auto& d : drives) at[{d.pin, d.cycle}] = d.level;
    std::vector<pins::Drive> out;
    for (const auto& [key, level] : at) {
        // The map's order, pin first and then cycle, makes the last output the pin's previous
        // drive. A pin's first drive is kept whatever its level.
        if (!out.empty() && out.back().pin == key.first && out.back().level == level) continue;
        out.push_back({key.first, level, key.second});
    }
    return out;
}

pins::Level levelat(const std::vector<pins::Change>& changes, int pin, long cycle) {
    pins::Level l = pins::Level::z;
    for (const auto& c : changes) {
        // Stopping here relies on the record being in cycle order across the pins. A change at
        // `cycle` itself counts.
        if (c.cycle > cycle) break;
        if (c.pin == pin) l = c.level;
    }
    return l;
}

std::vector<Edge> edges(const std::vector<pins::Change>& changes, int pin, long from, long to) {
    std::vector<Edge> out;
    pins::Level last = pins::Level::z;
    // The scan starts at the beginning of the record, not at `from`, so that the first change
    // inside the window is compared with the level before it.
    for (const auto& c : changes) {
        if (c.pin != pin) continue;
        // A change out of z to a level counts only as the start of a level;
        // an edge is a change between 0 and 1 (z in between reads as no edge).
        bool edge = last != pins::Level::z && c.level != pins::Level::z && c.level != last;
        // z leaves the last driven level in place: 0, z, 1 gives a rising edge at the 1, and 0, z,
        // 0 gives none.
        if (c.level != pins::Level::z) last = c.level;
        if (edge && c.cycle >= from && c.cycle < to)
            out.push_back({c.cycle, c.level == pins::Level::high});
    }
    return out;
}

Received uartreceive(const std::vector<pins::Change>& changes, int pin, double bitcycles, long from,
                     long to) {
    Received r;
    // The pin's changes as (cycle, high) with z as high.
    std::vector<std::pair<long, bool>> line;
    for (const auto& c : changes)
        if (c.pin == pin) line.push_back({c.cycle, c.level != pins::Level::low});
    // The line's level at a possibly fractional cycle; before the first change it is high, the
    // idle level.
    auto high = [&](double cycle) {
        bool h = true;
        for (const auto& [at, v] : line) {
            if (static_cast<double>(at) > cycle) break;
            h = v;
        }
        return h;
    };
    double next = static_cast<double>(from);
    // Looking one cycle back lets a fall exactly at `from` start a byte. A line already low there
    // must rise first.
    bool was = high(next - 1);
    for (size_t k = 0; k < line.size(); ++k) {
        auto [at, v] = line[k];
        bool fall = was && !v;
        was = v;
        // Falls before `next` are data bits of the byte just read. Only the start bit has to lie
        // before `to`; the rest of the byte is sampled beyond it.
        if (!fall || static_cast<double>(at) < next || at >= to) continue;
        double start = static_cast<double>(at);
        if (high(start + bitcycles / 2)) continue;  // a glitch, not a start bit
        unsigned byte = 0;
        // Bit 0 has its middle 1.5 bits after the fall: at 104 cycles a bit the samples lie at
        // 156, 260 and so on up to 884, and the stop bit's at 988.
        for (int bit = 0; bit < 8; ++bit)
            if (high(start + (bit + 1.5) * bitcycles)) byte |= 1u << bit;
        // The byte is kept despite a bad stop bit. A line held low gives one zero byte and one
        // framing error, then nothing until it rises and falls again.
        if (!high(start + 9.5 * bitcycles)) ++r.framing;
        r.bytes += static_cast<char>(byte);
        r.starts.push_back(at);
        // The search resumes in the middle of the stop bit, not at its end, so a sender running
        // slightly fast does not lose its next start bit.
        next = start + 9.5 * bitcycles;
        // The line's level as the stop bit left it, for the next start.
        was = high(next);
    }
    return r;
}

std::string quoted(const std::string& bytes) {
    std::string s = "\"";
    for (char ch : bytes) {
        // Unsigned, so that bytes from 128 up compare as such and print as two hex digits instead
        // of a sign-extended value.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\r') s += "\\r";
        else if (c == '\n') s += "\\n";
        else if (c == '\t') s += "\\t";
        else if (c == '\\') s += "\\\\";
        else if (c == '"') s += "\\\"";
        else if (c < 32 || c >= 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            s += buf;
        } else s += ch;
    }
    return s + "\"";
}

bool unquote(const std::string& text, std::string& bytes, std::string& error) {
    bytes.clear();
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++k == text.size()) {
            error = "a string ends in a lone backslash";
            return false;
        }
        switch (text[k]) {
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        // This takes the single digit 0, not an octal number: \012 is a zero byte followed by
        // "12".
        case '0': bytes += '\0'; break;
        case '\\': bytes += '\\'; break;
        case '"': bytes += '"'; break;
        case 'x': {
            auto hex = [](char h) { return std::isxdigit(static_cast<unsigned char>(h)) != 0; };
            // Here k is at the x, so both digits must lie within the text. Exactly two are read,
            // unlike in C: \x41B is "AB", which keeps the output of quoted readable here.
            if (k + 2 >= text.size() || !hex(text[k + 1]) || !hex(text[k + 2])) {
                error = "\\x takes two hex digits";
                return false;
            }
            bytes += static_cast<char>(std::strtol(text.substr(k + 1, 2).c_str(), nullptr, 16));
            k += 2;
            break;
        }
        default:
            error = std::string("unknown escape \\") + text[k] + " (use \\r \\n \\t \\0 \\\\ \\\" \\xHH)";
            return false;
        }
    }
    return true;
}

}  // namespace zarvo::tools::stim
