// The expectations of a test against its run.
#include "check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "stimuli.h"

namespace zarvo::tools::bench {

// Works out what a simulated run must supply for a test's expectations, then judges the finished
// run against them. The three collecting functions need no result: they derive called names,
// snapshot cycles and register addresses from the test and the program. After the run, check()
// hands everything to a Checker, which sends each expectation to the method for its kind and reads
// the final state, the snapshots, the pin changes or the call timings. A mismatch becomes one line
// of text, and an empty list means that everything held. A negative cycle stands for "at the end"
// in an expectation and for "not known" in a result.
std::vector<std::string> timedcalls(const Test& t) {
    std::vector<std::string> out;
    for (const auto& e : t.expects)
        if (e.kind == Expect::Kind::takes &&
            std::find(out.begin(), out.end(), e.name) == out.end())
            out.push_back(e.name);
    return out;
}

// The set sorts the cycles and drops repeats: values expected at 500, 100, 500 and at the end give
// 100, 500. The end needs no probe, since snapshot() takes it from the result's final state.
std::vector<long> probes(const Test& t) {
    std::set<long> at;
    for (const auto& e : t.expects)
        if (e.kind == Expect::Kind::value && e.at >= 0) at.insert(e.at);
    return {at.begin(), at.end()};
}

std::vector<long> registers(const Test& t, const sim::Program& p) {
    std::vector<long> out;
    // EEPROM is left out because value() looks it up in a map of its own, by index, not through a
    // place in the program.
    for (const auto& e : t.expects)
        if (e.kind == Expect::Kind::value && e.name != "eeprom") {
            sim::Place pl = sim::place(p, e.name);
            if (pl.reg) out.push_back(pl.addr);
        }
    return out;
}

std::string stoptext(const sim::Result& r, double hz) {
    // Without a stop cycle there is no time to print, so the reason stands alone.
    if (r.end.cycle < 0) return r.how;
    return r.how + " at " + stim::attext(r.end.cycle, hz);
}

namespace {

std::string num(double v) {
    char buf[32];
    // Six significant digits: 4096 prints as "4096", but 1234567 as "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// A duration: "4.096 ms (4096 cycles)".
std::string span(double cycles, double hz) {
    return stim::timetext(cycles, hz) + " (" + num(cycles) + " cycles)";
}

// Keeps references to the caller's objects, so they must outlive it. Each expectation adds at most
// one message to failed_.
class Checker {
public:
    Checker(const std::string& file, const Test& t, const sim::Program& p, const sim::Result& r,
            const sim::Timing* timing)
        : file_(file), t_(t), p_(p), r_(r), timing_(timing), hz_(t.set.hz) {}

    std::vector<std::string> run() {
        for (const auto& e : t_.expects) one(e);
        return failed_;
    }

private:
    void fail(const Expect& e, const std::string& got) {
        failed_.push_back(file_ + ":" + std::to_string(e.line) + ": expected " + e.text + "; " + got);
    }

    std::string at(long c) const { return stim::attext(c, hz_); }

    // The end of the window of a pin expectation: its `to`, else the run's end.
    long windowend(const Expect& e) const {
        // The end is one past the last cycle: a run stopped at 1000 gives 1001, and a `to` of 5000
        // is cut to that. With no stop cycle, the last pin change is the latest moment known, and
        // a run with no changes gets 0.
        long end = r_.end.cycle >= 0 ? r_.end.cycle + 1
                   : r_.changes.empty() ? 0 : r_.changes.back().cycle + 1;
        return e.to >= 0 ? std::min(e.to, end) : end;
    }

    // The snapshot for a time: the probe, or the end when the run stopped
    // before it (the program sits in its halt loop). Null with a reason.
    const sim::Snapshot* snapshot(long when, std::string& note) const {
        if (when < 0) {
            // An unknown end cycle alone is no obstacle: if the RAM was still captured, the final
            // state is used.
            if (r_.end.cycle < 0 && r_.end.ram.empty()) {
                note = "the run stopped by the wall clock, its state unknown";
                return nullptr;
            }
            return &r_.end;
        }
        // Found by exact cycle only: a snapshot at 999 does not serve a request for 1000. The
        // cycles wanted are those that probes() lists.
        auto it = r_.at.find(when);
        if (it != r_.at.end()) return &it->second;
        if (r_.end.cycle >= 0 && r_.end.cycle < when) {
            // This note starts with a space because value() appends it to the time. The notes that
            // come with null follow "got nothing: " instead.
            note = " (the run had stopped: " + stoptext(r_, hz_) + ")";
            return &r_.end;
        }
        note = "the run did not reach " + at(when) + " (" + stoptext(r_, hz_) + ")";
        return nullptr;
    }

    void one(const Expect& e) {
        switch (e.kind) {
        case Expect::Kind::value: return value(e);
        case Expect::Kind::level: return level(e);
        case Expect::Kind::count: return count(e);
        case Expect::Kind::interval: return interval(e);
        case Expect::Kind::uart: return uart(e);
        case Expect::Kind::stop: return stop(e);
        case Expect::Kind::cycles: return cycles(e);
        case Expect::Kind::takes: return takes(e);
        }
    }

    void value(const Expect& e) {
        std::string note;
        const sim::Snapshot* s = snapshot(e.at, note);
        if (!s) return fail(e, "got nothing: " + note);
        std::string when = e.at < 0 ? "at the end (" + stoptext(r_, hz_) + ")" : "at " + at(e.at) + note;
        int v;
        std::string shown = e.name + (e.indexed ? "[" + std::to_string(e.index) + "]" : "");
        // The name is tested before any lookup in the program, so here `eeprom` always means the
        // data memory, with the index as its address.
        if (e.name == "eeprom") {
            auto it = s->eeprom.find(e.index);
            if (it == s->eeprom.end())
                return fail(e, "the " + p_.as.target + " has no EEPROM byte " + std::to_string(e.index));
            v = it->second;
        } else {
            sim::Place pl = sim::place(p_, e.name);
            if (pl.addr < 0)
                return fail(e, "the program has no global " + e.name + " and the " + p_.as.target +
                                   " no register of that name");
            // The index counts from 0, so a global of 2 bytes accepts 0 and 1. Without this test a
            // larger index would read whatever lies behind it.
            if (e.index >= pl.size)
                return fail(e, e.name + " has " + std::to_string(pl.size) + " byte" +
                                   (pl.size == 1 ? "" : "s"));
            // One entry is compared, not the whole global: with the global at 32 and index 1, the
            // entry at 33.
            auto it = s->ram.find(pl.addr + e.index);
            if (it == s->ram.end()) return fail(e, "got nothing: " + shown + " was not read");
            v = it->second;
        }
        if (!compare(v, e.cmp, e.value)) fail(e, "got " + shown + " = " + std::to_string(v) + " " + when);
    }

    void level(const Expect& e) {
        long end = windowend(e);
        std::string note;
        // `at end`: the level where the run stopped.
        long when = e.at < 0 ? end - 1 : e.at;
        // With no known stop, the level after the last recorded change can't be told, so this
        // fails. After a known stop the last level is taken to hold.
        if (r_.end.cycle < 0 && when >= end) return fail(e, "the run did not reach " + at(when) + " (" + r_.how + ")");
        if (e.at >= end) note = " (the run had stopped: " + stoptext(r_, hz_) + ")";
        // The time is held inside the run: asked for 5000 after a stop at 1000, it looks at 1000,
        // and the note tells the reader so.
        pins::Level l = stim::levelat(r_.changes, e.pin, std::min(when, end - 1));
        if (l == e.level) return;
        // When it last changed, to show how far off it is.
        long last = -1;
        // Later matches overwrite earlier ones, so this relies on the changes being in order of
        // time.
        for (const auto& c : r_.changes)
            if (c.pin == e.pin && c.cycle <= when) last = c.cycle;
        std::string since = last < 0 ? "from the start" : "since " + at(last);
        fail(e, "got " + pins::pinname(e.pin) + " " + static_cast<char>(l) + " at " + at(when) + ", " +
                    since + note);
    }

    // The window as the user reads it: to the run's last cycle when the
    // expectation gave no end.
    std::string windowtext(const Expect& e, long end) const {
        // Undoes the extra cycle of windowend(), so a run stopped at 1000 reads "to 1000" and not
        // 1001.
        if (e.to < 0 && r_.end.cycle >= 0) end = std::min(end, r_.end.cycle);
        return "from " + at(e.from) + " to " + at(end);
    }

    void count(const Expect& e) {
        long end = windowend(e);
        auto edges = stim::edges(r_.changes, e.pin, e.from, end);
        long n = 0;
        long first = -1, last = -1;
        // For anything but "edges", the direction must agree: "rises" takes rising edges, any
        // other word the falling ones.
        for (const auto& d : edges)
            if (e.what == "edges" || (e.what == "rises") == d.rising) {
                ++n;
                if (first < 0) first = d.cycle;
                last = d.cycle;
            }
        if (compare(n, e.cmp, e.value)) return;
        std::string got = "got " + std::to_string(n) + " " + e.what.substr(0, e.what.size() - 1) +
                          (e.what == "edges" ? "s" : "s") + " " + windowtext(e, end);
        if (n > 0) got += ", the first at " + at(first) + ", the last at " + at(last);
        fail(e, got);
    }

    void interval(const Expect& e) {
        long end = windowend(e);
        auto edges = stim::edges(r_.changes, e.pin, e.from, end);
        // period: rise to rise; high: rise to fall; low: fall to rise.
        std::vector<std::pair<long, long>> spans;
        // The cycle where the current measurement began, or -1 when none is open. A closing edge
        // with none open is ignored, so a pulse already under way at the window's start isn't
        // measured.
        long open = -1;
        for (const auto& d : edges) {
            bool start = e.what == "low" ? !d.rising : d.rising;
            bool stop = e.what == "period" ? d.rising : e.what == "high" ? !d.rising : d.rising;
            // Closing comes before opening because a rise does both for a period: rises at 100,
            // 300 and 500 give 100 to 300 and 300 to 500. Opening first would make every length
            // zero.
            if (open >= 0 && stop) spans.push_back({open, d.cycle});
            if (start) open = d.cycle;
            else if (e.what != "period") open = -1;
        }
        std::string what = e.what == "period" ? "period" : e.what + " time";
        // Nothing measured is a failure, or a pin that never moves would pass.
        if (spans.empty())
            return fail(e, "got no whole " + what + " of " + pins::pinname(e.pin) + ": " +
                               std::to_string(edges.size()) + " edge" + (edges.size() == 1 ? "" : "s") +
                               " " + windowtext(e, end));
        double lo = 1e300, hi = 0;
        const std::pair<long, long>* bad = nullptr;
        for (const auto& s : spans) {
            double len = static_cast<double>(s.second - s.first);
            lo = std::min(lo, len);
            hi = std::max(hi, len);
            // Keeps the first span out of range. The tiny slack absorbs rounding in the doubles:
            // with target 1000 and tolerance 50, 1050 passes and 1051 fails.
            if (!bad && std::fabs(len - e.target) > e.tolerance + 1e-9) bad = &s;
        }
        if (!bad) return;
        std::string got = "got " + what + " " + span(static_cast<double>(bad->second - bad->first), hz_) +
                          " from " + at(bad->first) + " to " + at(bad->second) + " (allowed " +
                          stim::timetext(e.target - e.tolerance, hz_) + " to " +
                          stim::timetext(e.target + e.tolerance, hz_) + ")";
        if (spans.size() > 1)
            got += "; " + std::to_string(spans.size()) + " measured, " + stim::timetext(lo, hz_) +
                   (lo == hi ? " each" : " to " + stim::timetext(hi, hz_));
        fail(e, got);
    }

    void uart(const Expect& e) {
        long end = windowend(e);
        // An instruction cycle is four clock periods, so this is the bit length in cycles: at 4
        // MHz and 9600 baud, about 104.17. It stays fractional so that the rounding doesn't add up
        // over a byte.
        stim::Received got = stim::uartreceive(r_.changes, e.pin, hz_ / 4 / e.baud, e.from, end);
        // The right bytes aren't enough: a single framing error fails too.
        if (got.bytes == e.bytes && got.framing == 0) return;
        std::string s = "got " + stim::quoted(got.bytes);
        if (!got.starts.empty())
            s += " (" + std::to_string(got.bytes.size()) + " byte" + (got.bytes.size() == 1 ? "" : "s") +
                 ", the first at " + at(got.starts.front()) + ", the last at " + at(got.starts.back()) + ")";
        else s += " " + windowtext(e, end);
        if (got.framing) s += ", " + std::to_string(got.framing) + " with a bad stop bit (a wrong baud rate?)";
        // Where the texts part, when the start agrees.
        size_t k = 0;
        while (k < got.bytes.size() && k < e.bytes.size() && got.bytes[k] == e.bytes[k]) ++k;
        // Counted from 0: "HELP" against "HELLO" parts at byte 3. Nothing is added when the first
        // bytes differ or when all the expected bytes came and more followed.
        if (k > 0 && k < e.bytes.size()) s += "; they part at byte " + std::to_string(k);
        fail(e, s);
    }

    void stop(const Expect& e) {
        // Matches the whole reason or its leading words. The added space keeps a word from
        // matching the start of a longer one.
        bool ok = r_.how == e.stop || r_.how.rfind(e.stop + " ", 0) == 0;
        if (!ok) fail(e, "got " + stoptext(r_, hz_));
    }

    void cycles(const Expect& e) {
        if (r_.end.cycle < 0) return fail(e, "got no count: " + r_.how);
        if (!compare(r_.end.cycle, e.cmp, e.value))
            fail(e, "got " + span(static_cast<double>(r_.end.cycle), hz_) + " (" + r_.how + ")");
    }

    void takes(const Expect& e) {
        if (!timing_) return fail(e, "got no timing");
        auto it = timing_->spans.find(e.name);
        std::string after = timing_->from > 0 ? " after the reset at " + at(timing_->from) : "";
        // Tested before the lookup, so a call missing from a cut timing is blamed on the cut.
        // Calls already recorded don't count either, as later ones could differ.
        if (timing_->cut)
            return fail(e, "got only part of the run: the timing stopped at gpsim's " +
                               std::to_string(timing_->stops) + " stops" + after +
                               " before the end; time a shorter run");
        if (it == timing_->spans.end() || it->second.empty())
            return fail(e, "got no call of " + e.name + "()" + after + " (" + stoptext(r_, hz_) + ")");
        const auto& calls = it->second;
        // < and <= are about the longest call, > and >= the shortest, = and != each.
        const sim::Span* worst = &calls.front();
        // For a bound, one extreme call decides: with 90, 120 and 100 cycles against < 110, the
        // 120 is kept and fails. For = and != the first failing call ends the search; if none
        // fails, the first call stays and passes below.
        for (const auto& c : calls) {
            bool longest = e.cmp == Cmp::lt || e.cmp == Cmp::le;
            bool shortest = e.cmp == Cmp::gt || e.cmp == Cmp::ge;
            if ((longest && c.cycles > worst->cycles) || (shortest && c.cycles < worst->cycles)) worst = &c;
            if (!longest && !shortest && !compare(c.cycles, e.cmp, e.value)) {
                worst = &c;
                break;
            }
        }
        if (compare(worst->cycles, e.cmp, e.value)) return;
        long lo = worst->cycles, hi = worst->cycles;
        for (const auto& c : calls) lo = std::min(lo, c.cycles), hi = std::max(hi, c.cycles);
        fail(e, "got " + span(static_cast<double>(worst->cycles), hz_) + " in the call at " +
                    at(worst->entry) + "; " + std::to_string(calls.size()) + " call" +
                    (calls.size() == 1 ? "" : "s") + after + ", " + num(static_cast<double>(lo)) +
                    (lo == hi ? " cycles each" : " to " + num(static_cast<double>(hi)) + " cycles"));
    }

    const std::string& file_;
    const Test& t_;
    const sim::Program& p_;
    const sim::Result& r_;
    // May be null; takes() then reports a failure, and no other kind uses it.
    const sim::Timing* timing_;
    double hz_;
    std::vector<std::string> failed_;
};

}  // namespace

std::vector<std::string> check(const std::string& file, const Test& t, const sim::Program& p,
                               const sim::Result& r, const sim::Timing* timing) {
    return Checker(file, t, p, r, timing).run();
}

}  // namespace zarvo::tools::bench
