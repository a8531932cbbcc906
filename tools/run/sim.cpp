// A run of an assembled program in gpsim: the command file, the log read
// back, the snapshots, the pin record and the timed calls.
#include "sim.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "dialect.h"
#include "gpasm.h"

namespace zarvo::tools::sim {

namespace {

std::string hexnum(long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%lx", v);
    return buf;
}

long symbol(const Program& p, const char* name) {
    auto it = p.sym.find(name);
    return it == p.sym.end() ? -1 : it->second;
}

long eebytes(const Program& p) {
    long n = symbol(p, "__t_ee_bytes");
    return n < 0 ? 0 : n;
}

// The data EEPROM as the plan wants it before the run: blank (0xFF) as on
// a new chip, then the plan's bytes. gpsim starts it cleared.
std::string eepromsetup(const Program& p, const Plan& plan) {
    std::string s;
    for (long k = 0; k < eebytes(p); ++k) {
        auto it = plan.eeprom.find(k);
        s += "eeData[" + hexnum(k) + "] = " + hexnum(it == plan.eeprom.end() ? 0xff : it->second) + "\n";
    }
    return s;
}

// The addresses a snapshot reads: main's result, the stack pointer, the
// call-depth trap's index, every global, and the plan's registers.
std::vector<long> ramreads(const Program& p, const Plan& plan) {
    std::set<long> a;
    for (const char* n : {dialect::primary, dialect::stackptr, "__rt_t0"})
        if (symbol(p, n) >= 0) a.insert(symbol(p, n));
    for (const auto& d : p.tr.data)
        for (int k = 0; k < d.size; ++k)
            if (p.sym.count(d.name)) a.insert(p.sym.at(d.name) + k);
    a.insert(plan.addresses.begin(), plan.addresses.end());
    return {a.begin(), a.end()};
}

std::string dump(const Program& p, const std::vector<long>& ram) {
    std::string s = "pc\ncycles\necho @@RAM\n";
    for (long a : ram) s += "ramData[" + hexnum(a) + "]\n";
    s += "echo @@EEPROM\n";
    for (long k = 0; k < eebytes(p); ++k) s += "eeData[" + hexnum(k) + "]\n";
    return s;
}

// Fault traps: a stop there ends the run wherever it happens.
std::string faultbreaks(const Program& p) {
    std::string s = "break e " + hexnum(symbol(p, "__rt_fault")) + "\n";
    if (symbol(p, "__rt_cfault") >= 0 && symbol(p, "__rt_t0") >= 0)
        s += "break e " + hexnum(symbol(p, "__rt_cfault")) + "\n";
    return s;
}

// "pc = 0x11" anywhere in a line.
bool readpc(const std::string& l, long& pc) {
    size_t k = l.find("pc = 0x");
    if (k == std::string::npos) return false;
    pc = std::strtol(l.c_str() + k + 7, nullptr, 16);
    return true;
}

// "267 = 0x0000010B", the reply to `cycles`, possibly after a prompt.
bool readcycles(const std::string& l, long& cycles) {
    size_t k = l.find(" = 0x");
    if (k == std::string::npos || k == 0) return false;
    size_t b = k;
    while (b > 0 && l[b - 1] >= '0' && l[b - 1] <= '9') --b;
    if (b == k || (b > 0 && l[b - 1] != ' ')) return false;
    cycles = std::atol(l.c_str() + b);
    return true;
}

// "p16c84.ramData[$12] = $41" and "p16c84.eeData[$3] = $42".
bool readbyte(const std::string& l, const char* array, long& addr, int& value) {
    size_t a = l.find(array), v = l.find("] = $");
    if (a == std::string::npos || v == std::string::npos) return false;
    addr = std::strtol(l.c_str() + a + std::string(array).size(), nullptr, 16);
    value = static_cast<int>(std::strtol(l.c_str() + v + 5, nullptr, 16));
    return true;
}

// The blocks of the log: each "@@AT T" or "@@STOP" with what followed it.
struct Block {
    long target = -1;   // T of @@AT T; -1 for @@STOP
    bool final = false; // after the last reset
    Snapshot snap;
};

std::vector<Block> readblocks(const std::string& log, long lastreset) {
    std::vector<Block> out;
    std::istringstream in(log);
    std::string l;
    bool final = lastreset <= 0;
    int phase = 0;  // 1 stop lines, 2 RAM, 3 EEPROM, 0 elsewhere
    while (std::getline(in, l)) {
        size_t m = l.find("@@");
        if (m != std::string::npos) {
            std::string mark = l.substr(m + 2);
            if (mark.rfind("AT ", 0) == 0 || mark == "STOP") {
                Block b;
                b.target = mark == "STOP" ? -1 : std::atol(mark.c_str() + 3);
                b.final = final;
                out.push_back(b);
                phase = 1;
            } else if (mark.rfind("RESET ", 0) == 0) {
                if (std::atol(mark.c_str() + 6) == lastreset) final = true;
                phase = 0;
            } else if (mark == "RAM") phase = 2;
            else if (mark == "EEPROM") phase = 3;
            else phase = 0;
            continue;
        }
        if (out.empty()) continue;
        Snapshot& s = out.back().snap;
        long addr;
        int value;
        if (phase == 1) {
            if (s.pc < 0) readpc(l, s.pc);
            else if (s.cycle < 0) readcycles(l, s.cycle);
        } else if (phase == 2 && readbyte(l, "ramData[$", addr, value)) s.ram[addr] = value;
        else if (phase == 3 && readbyte(l, "eeData[$", addr, value)) s.eeprom[addr] = value;
    }
    return out;
}

// The stimuli and resets common to both kinds of run: everything up to the
// last reset, with a `break c` before each event. `events` maps a cycle to
// whether it is a probe (dump) and a reset.
struct Event {
    bool probe = false, reset = false;
};

std::string segments(const Program& p, const std::map<long, Event>& events, long lastreset,
                     const std::string& dumps, bool armhalt) {
    std::string s, halt = "break e " + hexnum(symbol(p, "__rt_halt")) + "\n";
    if (armhalt && lastreset <= 0) s += halt;
    for (const auto& [t, ev] : events) {
        if (t > 0) s += "break c " + std::to_string(t - 1) + "\nrun\n";
        if (ev.probe) s += "echo @@AT " + std::to_string(t) + "\n" + dumps;
        if (ev.reset) {
            s += "reset\necho @@RESET " + std::to_string(t) + "\n";
            if (armhalt && t == lastreset) s += halt;
        }
    }
    return s;
}

// Writes the command file `stc` and runs gpsim on it, its output into
// `log`, read back into `text`. False with the reason when it could not
// be run.
bool rungpsim(const Program& p, const WorkDir& work, const std::string& stc, const std::string& log,
              const std::string& script, int timeoutms, bool& timedout, std::string& text,
              std::string& error) {
    if (!writefile(stc, script)) {
        error = "cannot write in " + work.path();
        return false;
    }
    std::string gpsim = findonpath("gpsim");
    int rc = runprocess({gpsim, "-i", "-S", "disable", "-s", p.cod, "-c", stc}, log, timeoutms,
                        timedout);
    if (rc == notstarted) {
        error = "cannot run " + (gpsim.empty() ? std::string("gpsim") : gpsim);
        return false;
    }
    readfile(log, text);
    return true;
}

long lastof(const std::vector<long>& v) {
    long last = 0;
    for (long x : v) last = std::max(last, x);
    return last;
}

}  // namespace

Compiled compile(const std::string& zarvo, const std::string& file, const std::string& copyname,
                 const WorkDir& work, int timeoutms, const std::string& cwd, std::string& spath,
                 std::string& console, std::string& error) {
    std::string source, copy = absolutepath(work.file(copyname));
    if (!readfile(file, source)) {
        error = "cannot read " + file + ": " + std::strerror(errno);
        return Compiled::failed;
    }
    if (!writefile(copy, source)) {
        error = "cannot write in " + work.path();
        return Compiled::failed;
    }
    spath = stem(copy) + ".s";
    work.file(basenameof(spath));
    std::string log = work.file(stem(copyname) + ".zarvo.log");
    bool timedout;
    int rc = runprocess({zarvo, copy}, log, timeoutms, timedout, cwd);
    readfile(log, console);
    if (timedout) {
        error = file + ": the compiler did not finish within the wall-clock limit";
        return Compiled::timedout;
    }
    if (rc == notstarted && console.empty()) {
        error = "cannot run " + zarvo;
        return Compiled::failed;
    }
    if (rc != 0) {
        error = file + " did not compile (" + zarvo + " ended with status " + std::to_string(rc) + ")";
        return Compiled::failed;
    }
    return Compiled::ok;
}

bool loadprogram(Program& p, const WorkDir& work, const std::string& name, std::string& error) {
    std::string lst = work.file(name + ".lst");
    p.cod = work.file(name + ".cod");
    p.sym = listingsymbols(lst);
    std::vector<std::string> need = {"__rt_halt", "__rt_fault", dialect::primary,
                                     dialect::stackptr, "__t_ram_end"};
    for (const auto& d : p.tr.data) need.push_back(d.name);
    for (const auto& n : need)
        if (!p.sym.count(n)) {
            error = n + " is missing from the assembled program";
            return false;
        }
    // Code lines of the listing: "0011   2069           00109 ...".
    std::string text;
    readfile(lst, text);
    std::istringstream in(text);
    std::string l;
    auto hex4 = [&](size_t at) {
        if (l.size() < at + 4) return false;
        for (size_t k = at; k < at + 4; ++k)
            if (!std::isxdigit(static_cast<unsigned char>(l[k])) ||
                std::islower(static_cast<unsigned char>(l[k])))
                return false;
        return true;
    };
    while (std::getline(in, l))
        if (hex4(0) && l.compare(4, 3, "   ") == 0 && hex4(7) && l.size() > 11 && l[11] == ' ')
            p.code[std::strtol(l.substr(0, 4).c_str(), nullptr, 16)] =
                static_cast<int>(std::strtol(l.substr(7, 4).c_str(), nullptr, 16));
    return true;
}

bool limitstop(const std::string& how) {
    return how == "cycle limit" || how == "timeout (wall clock)";
}

bool run(const Program& p, const Plan& plan, const WorkDir& work, const std::string& prefix,
         Result& r, std::string& error) {
    std::string stc = work.file(prefix + "run.stc"), log = work.file(prefix + "run.log"),
                pinlog = work.file(prefix + "pins.log");
    pins::PortRegs regs = pins::portregs(p.sym);
    std::map<long, Event> events;
    for (long t : plan.probes)
        if (t < plan.limit) events[t].probe = true;
    // A reset reads the state just before it too: a fault before the
    // reset ends the run there, though the reset starts the program again.
    for (long t : plan.resets)
        if (t > 0 && t < plan.limit) events[t].reset = events[t].probe = true;
    long lastreset = 0;
    for (const auto& [t, ev] : events)
        if (ev.reset) lastreset = t;
    std::string dumps = dump(p, ramreads(p, plan));
    std::string s = eepromsetup(p, plan) + faultbreaks(p);
    s += "break c " + std::to_string(plan.limit - 1) + "\n";
    if (plan.recordpins) s += pins::gpsimsetup(plan.drives, regs, pinlog);
    else s += pins::gpsimstimuli(plan.drives);
    s += segments(p, events, lastreset, dumps, true);
    s += "run\n";
    if (plan.recordpins) s += pins::gpsimfinish();
    s += "echo @@STOP\n" + dumps + "echo @@END\nquit\n";
    bool timedout;
    std::string text;
    if (!rungpsim(p, work, stc, log, s, plan.timeoutms, timedout, text, error)) return false;
    long halt = symbol(p, "__rt_halt"), fault = symbol(p, "__rt_fault"),
         cfault = symbol(p, "__rt_cfault");
    bool depthtrap = cfault >= 0 && symbol(p, "__rt_t0") >= 0;
    bool badread = text.find("attempt read from invalid file register") != std::string::npos;
    r = Result{};
    bool ended = false;
    for (const Block& b : readblocks(text, lastreset)) {
        const Snapshot& s = b.snap;
        std::string how;
        if (s.pc == fault) how = "fault (software stack ran into the data)";
        else if (depthtrap && s.pc == cfault) {
            how = "fault (call stack overflow";
            auto f = s.ram.find(symbol(p, "__rt_t0"));
            if (f != s.ram.end() && f->second >= 0 &&
                f->second < static_cast<int>(p.tr.functions.size())) {
                std::string fn = p.tr.functions[static_cast<size_t>(f->second)];
                if (!fn.empty() && fn.back() == '_') fn.pop_back();
                how += " in " + fn;
            }
            how += ")";
        } else if (b.final && s.pc == halt) how = "halt";
        else if (b.target >= 0 && s.cycle == b.target) {
            r.at[b.target] = s;  // the probe, reached
            continue;
        } else if (s.cycle < 0) continue;  // not reached: the wall clock ran out
        else if (b.target < 0 && s.cycle >= plan.limit) how = "cycle limit";
        else if (badread) how = "invalid register read";
        else how = "unknown (pc " + hexnum(s.pc) + ")";
        r.how = how;
        r.end = s;
        ended = true;
        break;
    }
    if (timedout || !ended) {
        r.how = "timeout (wall clock)";
        r.end = Snapshot{};
    }
    if (plan.recordpins) {
        std::string pintext;
        readfile(pinlog, pintext);
        r.changes = pins::record(pins::parselog(pintext, regs), plan.drives, regs, plan.resets);
        long last = r.end.cycle >= 0 ? r.end.cycle : -1;
        if (last < 0 && !r.changes.empty()) {
            // After a wall-clock stop the record ends at its last port write.
            for (const auto& w : pins::parselog(pintext, regs)) last = std::max(last, w.cycle);
        }
        std::erase_if(r.changes, [&](const pins::Change& c) { return c.cycle > last; });
    }
    return true;
}

bool callpoints(const Program& p, const std::string& name, std::vector<long>& calls,
                std::vector<long>& back) {
    calls.clear();
    back.clear();
    if (name == "isr") {
        if (symbol(p, "__rt_isr") < 0) return false;
        calls.push_back(4);  // the interrupt vector
        for (const auto& [addr, op] : p.code)
            if (op == 0x0009) back.push_back(addr);  // retfie
        return !back.empty();
    }
    std::string label = name.substr(0, 8) + "_";
    long entry = symbol(p, label.c_str());
    bool isfunction = false;
    for (const auto& f : p.tr.functions) isfunction = isfunction || f == label;
    if (entry < 0 || !isfunction) return false;
    // A function's label may also be the head of its loop: its calls are
    // the `call` words that reach it, each returning to the word after it.
    for (const auto& [addr, op] : p.code)
        if ((op & 0x3800) == 0x2000 && (op & 0x7ff) == (entry & 0x7ff)) {
            calls.push_back(addr);
            back.push_back(addr + 1);
        }
    return true;
}

namespace {

// What a stop at an address means for the timed functions.
struct Point {
    std::string name;
    bool call = false;        // a call (or the vector), else a return
};

}  // namespace

bool timecalls(const Program& p, const Plan& plan, const std::vector<std::string>& names,
               const WorkDir& work, const std::string& prefix, int maxstops, Timing& t,
               std::string& error) {
    std::string stc = work.file(prefix + "time.stc"), log = work.file(prefix + "time.log");
    std::map<long, Event> events;
    for (long c : plan.resets)
        if (c > 0 && c < plan.limit) events[c].reset = true;
    long lastreset = lastof(plan.resets);
    std::map<long, std::vector<Point>> points;
    for (const auto& n : names) {
        std::vector<long> calls, back;
        if (!callpoints(p, n, calls, back)) {
            error = "no function " + n + " in the program";
            return false;
        }
        for (long c : calls) points[c].push_back({n, true});
        for (long b : back) points[b].push_back({n, false});
    }
    // gpsim keeps 1024 breakpoints: the stops of a round, as many guards
    // after the limit (so that every `run` left after it stops a cycle
    // later), the points, the traps.
    constexpr int round = 600;
    if (points.size() > 1024 - round - 16) {
        error = "too many calls to time (" + std::to_string(points.size()) + " call sites)";
        return false;
    }
    t = Timing{};
    t.from = lastreset;
    for (const auto& n : names) t.spans[n];
    std::map<std::string, std::vector<long>> open;
    long halt = symbol(p, "__rt_halt"), fault = symbol(p, "__rt_fault"),
         cfault = symbol(p, "__rt_cfault");
    // Rounds of gpsim runs: each goes again from the start (the run is the
    // same each time) to where the last one stopped and makes the next
    // stops there, until the run ends or the stops run out.
    long resume = -1;
    while (t.end < 0 && t.stops < maxstops) {
        std::string s = eepromsetup(p, plan) + faultbreaks(p);
        for (long k = 0; k < round; ++k) s += "break c " + std::to_string(plan.limit - 1 + k) + "\n";
        s += pins::gpsimstimuli(plan.drives);
        s += segments(p, events, lastreset, "", false);
        if (resume > 0) s += "break c " + std::to_string(resume - 1) + "\nrun\n";
        s += "break e " + hexnum(halt) + "\n";
        for (const auto& [addr, pt] : points) s += "break e " + hexnum(addr) + "\n";
        s += "echo @@TIMED\n";
        for (int k = 0; k < round; ++k) s += "run\npc\ncycles\n";
        s += "quit\n";
        bool timedout;
        std::string text;
        if (!rungpsim(p, work, stc, log, s, plan.timeoutms, timedout, text, error)) return false;
        if (timedout) {
            error = "the timing run did not finish within the wall-clock limit";
            return false;
        }
        std::istringstream in(text);
        std::string l;
        bool timed = false;
        long pc = -1, last = -1;
        while (std::getline(in, l) && t.end < 0) {
            if (l.find("@@TIMED") != std::string::npos) timed = true;
            if (!timed) continue;
            long c;
            if (pc < 0) {
                readpc(l, pc);
                continue;
            }
            if (!readcycles(l, c)) continue;
            if (c <= resume) {
                pc = -1;  // the last round's stop, met again where this one starts
                continue;
            }
            ++t.stops;
            last = c;
            if (pc == halt || pc == fault || pc == cfault || c >= plan.limit) t.end = c;
            else if (auto it = points.find(pc); it != points.end()) {
                // Returns first: a call's return word may be the next call.
                for (const auto& pt : it->second)
                    if (!pt.call && !open[pt.name].empty()) {
                        long e = open[pt.name].back();
                        open[pt.name].pop_back();
                        t.spans[pt.name].push_back({e, c - e + (pt.name == "isr" ? 2 : 0)});
                    }
                // A call enters the function 2 cycles later; the vector at once.
                for (const auto& pt : it->second)
                    if (pt.call) open[pt.name].push_back(pt.name == "isr" ? c : c + 2);
            }
            pc = -1;
        }
        if (last <= resume) {
            error = "the timing run made no progress at cycle " + std::to_string(resume);
            return false;
        }
        resume = last;
    }
    t.cut = t.end < 0;
    return true;
}

Place place(const Program& p, const std::string& name) {
    Place pl;
    std::string n8 = name.substr(0, 8);
    for (const auto& d : p.tr.data) {
        std::string shown = d.localstatic ? d.name : d.name.substr(0, d.name.size() - 1);
        if (shown == n8 && p.sym.count(d.name)) return {p.sym.at(d.name), d.size, false};
    }
    std::string table;
    if (!readfile(p.as.rtdir + "/regs-" + p.as.target + ".txt", table)) return pl;
    std::istringstream in(table);
    std::string l;
    while (std::getline(in, l)) {
        std::istringstream f(l);
        std::string reg, addr;
        if (!(f >> reg >> addr) || reg[0] == '#') continue;
        if (reg == n8) return {std::strtol(addr.c_str(), nullptr, 16), 1, true};
    }
    return pl;
}

}  // namespace zarvo::tools::sim
