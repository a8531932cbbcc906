// zarvo-run: compiles a C file (or takes a .s file), assembles it with the
// run-time library and runs it in gpsim in batch mode. Prints how the run
// stopped, the cycle count, main's result, the stack balance and every
// global with its value(s). With -i, -w, -g or -P it also records every
// change of the PORTA and PORTB pins (tools/run/pins.h) and prints, writes or
// draws that record.
//
// Exit status: 0 the program halted with the stack balanced; 1 it stopped
// any other way; 2 it could not be built; 3 a tool is missing.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "dialect.h"
#include "pins.h"
#include "gpasm.h"
#include "sim.h"
#include "stimuli.h"
#include "toolchain.h"
#include "translate.h"

#ifndef ZARVO_VERSION
#define ZARVO_VERSION "unknown"
#endif

using namespace zarvo::tools;
using namespace zarvo::dialect;

namespace {

// The exit statuses the header describes. --help and --version end with
// exit_halted, a wrong command line with exit_nobuild, and results that
// could not be written with exit_stopped.
constexpr int exit_halted = 0, exit_stopped = 1, exit_nobuild = 2, exit_notool = 3;

struct RunOptions {
    AsOptions as;
    long cycles = 10000000;
    long seconds = 10;
    std::string rtdir, zarvo, file;
    bool keep = false;
    // Pins: the drives of -i, the files of -w and -g, -P for the listing.
    std::vector<pins::Drive> drives;
    std::string vcdfile, svgfile;
    bool listpins = false;
    // The clock for times (--clock; 0 until given), the EEPROM before the
    // run (-e), resets (-r), UART decoders (-U), the SVG's window and lanes.
    double hz = 0;
    std::map<long, int> eeprom;
    std::vector<long> resets;
    std::vector<std::pair<int, double>> uarts;   // pin, baud
    pins::SvgOptions svg;
    bool recordpins() const {
        return !drives.empty() || !vcdfile.empty() || !svgfile.empty() || listpins || !uarts.empty();
    }
    double clock() const { return hz > 0 ? hz : stim::defaulthz; }
    long long deadline = 0;  // of the whole run: compile, assemble, simulate
    int left() const { return static_cast<int>(std::max(1LL, deadline - nowms())); }
};

// Changes listed after a run with -i but without -P.
constexpr int pinlines = 40;

void usage(FILE* f) {
    std::fprintf(f,
                 "usage: zarvo-run [-p %s] [-u] [-O0|-O1|-O2] [-n cycles] [-t seconds] [-k] [-L dir]\n"
                 "                 [-z zarvo] [--config LIST] [--clock FREQ] [-i PIN=LEVEL@TIME]...\n"
                 "                 [-e ADDR=V[,V...]]... [-r TIME]... [-U PIN@BAUD]... [-P]\n"
                 "                 [-w file.vcd] [-g file.svg [--from TIME] [--to TIME] [--lanes LIST]]\n"
                 "                 [--] file.c|file.s\n"
                 "  -p  target processor (default 16c84)\n"
                 "  -u  unchecked build (default: checked, software-stack overflow is trapped\n"
                 "      and a program with recursion stops when a function is entered at\n"
                 "      the 8th hardware-stack level)\n"
                 "  -O0 zarvo-as's literal translation; -O1 optimised, with frames at fixed\n"
                 "      addresses where they take no more RAM (the default); -O2 such frames\n"
                 "      wherever they can be had\n"
                 "  -n  cycle limit, 2 or more (default 10000000)\n"
                 "  -t  wall-clock limit in seconds for the whole run, 1..86400 (default 10)\n"
                 "  -k  keep the translation file.asm beside the source (only that file;\n"
                 "      kept too when gpasm fails)\n"
                 "  -L  run-time library directory\n"
                 "  -z  the compiler to use (default: zarvo beside zarvo-run, then PATH)\n"
                 "  --config  the configuration word, as for zarvo-as:\n"
                 "            osc=lp|xt|hs|rc,wdt=on|off,pwrt=on|off (default osc=xt,wdt=off,pwrt=on)\n"
                 "            (with the watchdog on, the program's own long loops must clear it)\n"
                 "  --clock  the processor clock for times (default 4MHz): a time is a count\n"
                 "      of cycles or a number with us, ms or s (2ms); given, times are shown\n"
                 "      next to cycles in the pin listing\n"
                 "  -i  drive an input pin (RA0-RA4, RB0-RB7) to LEVEL 0 or 1 from TIME on;\n"
                 "      repeatable; before its first drive the pin is held at the other level\n"
                 "  -e  data EEPROM bytes before the run from address ADDR on (the rest blank)\n"
                 "  -r  reset the processor (MCLR) at TIME: registers take their reset values,\n"
                 "      RAM and EEPROM keep theirs; repeatable\n"
                 "  -U  decode what PIN sends as a UART (8N1, idle high) at BAUD\n"
                 "  -P  list every change of the PORTA and PORTB pins with its cycle (with -i\n"
                 "      the first %d changes are listed anyway)\n"
                 "  -w  write the pin changes as a VCD file for a waveform viewer\n"
                 "  -g  draw the pins that changed as an SVG timing diagram; --from and --to\n"
                 "      a window, --lanes the lanes in order (RB0,RB1,PORTB: a port as a bus)\n"
                 "  -h, --help     this text\n"
                 "  --version      the version\n",
                 targetnames().c_str(), pinlines);
}

enum class Parse { run, usage, help, version };

// "-e 3=1,2,255": bytes from address 3 on.
bool parseeeprom(const std::string& arg, std::map<long, int>& into, std::string& err) {
    size_t eq = arg.find('=');
    long addr, v;
    if (eq == std::string::npos || !parsenumber(arg.substr(0, eq), 0, 255, addr)) {
        err = "bad EEPROM contents '" + arg + "' (use ADDR=V[,V...], e.g. 0=3,1)";
        return false;
    }
    std::istringstream in(arg.substr(eq + 1));
    std::string item;
    bool any = false;
    while (std::getline(in, item, ',')) {
        if (!parsenumber(item, 0, 255, v)) {
            err = "bad byte '" + item + "' in '" + arg + "' (use 0 to 255)";
            return false;
        }
        into[addr++] = static_cast<int>(v);
        any = true;
    }
    if (!any) err = "no bytes in '" + arg + "'";
    return any;
}

Parse parseargs(int argc, char** argv, RunOptions& o) {
    o.as.checked = true;
    bool optionsdone = false;
    // Options with times wait for the clock.
    std::vector<std::string> drives, resets, uarts;
    std::string from, to;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasvalue = i + 1 < argc;
        if (optionsdone || a.size() < 2 || a[0] != '-') {
            if (!o.file.empty()) return Parse::usage;
            o.file = a;
        } else if (a == "--") optionsdone = true;
        else if (a == "-h" || a == "--help") return Parse::help;
        else if (a == "--version") return Parse::version;
        else if (a == "-p" && hasvalue) o.as.target = argv[++i];
        else if (a == "-n" && hasvalue) {
            // gpsim cannot stop before the first cycle has run: the least limit is 2.
            if (!parsenumber(argv[++i], 2, 1000000000000000L, o.cycles)) return Parse::usage;
        } else if (a == "-t" && hasvalue) {
            if (!parsenumber(argv[++i], 1, 86400, o.seconds)) return Parse::usage;
        } else if (a == "-L" && hasvalue) o.rtdir = argv[++i];
        else if (a == "-z" && hasvalue) o.zarvo = argv[++i];
        else if (a == "--config" && hasvalue) {
            std::string err;
            if (!parseconfig(argv[++i], o.as, err)) {
                std::fprintf(stderr, "zarvo-run: --config: %s\n", err.c_str());
                return Parse::usage;
            }
        }
        else if (a == "-i" && hasvalue) drives.push_back(argv[++i]);
        else if (a == "-r" && hasvalue) resets.push_back(argv[++i]);
        else if (a == "-U" && hasvalue) uarts.push_back(argv[++i]);
        else if (a == "--from" && hasvalue) from = argv[++i];
        else if (a == "--to" && hasvalue) to = argv[++i];
        else if (a == "--clock" && hasvalue) {
            std::string err;
            if (!stim::parsefreq(argv[++i], o.hz, err)) {
                std::fprintf(stderr, "zarvo-run: --clock: %s\n", err.c_str());
                return Parse::usage;
            }
        } else if (a == "-e" && hasvalue) {
            std::string err;
            if (!parseeeprom(argv[++i], o.eeprom, err)) {
                std::fprintf(stderr, "zarvo-run: -e: %s\n", err.c_str());
                return Parse::usage;
            }
        } else if (a == "--lanes" && hasvalue) {
            std::string err;
            if (!pins::parselanes(argv[++i], o.svg.lanes, err)) {
                std::fprintf(stderr, "zarvo-run: --lanes: %s\n", err.c_str());
                return Parse::usage;
            }
        } else if (a == "-w" && hasvalue) o.vcdfile = argv[++i];
        else if (a == "-g" && hasvalue) o.svgfile = argv[++i];
        else if (a == "-P") o.listpins = true;
        else if (a == "-u") o.as.checked = false;
        else if (a == "-O0" || a == "-O1" || a == "-O2") o.as.optimize = a[2] - '0';
        else if (a == "-k") o.keep = true;
        else return Parse::usage;
    }
    std::string err;
    auto time = [&](const char* option, const std::string& text, long& cycles) {
        if (stim::parsetime(text, o.clock(), true, cycles, err)) return true;
        std::fprintf(stderr, "zarvo-run: %s: %s\n", option, err.c_str());
        return false;
    };
    for (const auto& arg : drives) {
        // PIN=LEVEL@TIME: the time in cycles for the drive parser.
        size_t at = arg.rfind('@');
        long cycles = 0;
        std::string given = arg;
        if (at != std::string::npos && at + 1 < arg.size() &&
            stim::parsetime(arg.substr(at + 1), o.clock(), true, cycles, err))
            given = arg.substr(0, at + 1) + std::to_string(cycles);
        std::string when = at == std::string::npos ? "" : arg.substr(at + 1);
        if (given == arg && !when.empty() && std::isdigit(static_cast<unsigned char>(when[0])) &&
            std::any_of(when.begin(), when.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
            when.find_first_not_of("0123456789.e") != std::string::npos) {
            std::fprintf(stderr, "zarvo-run: -i: bad time in '%s': %s\n", arg.c_str(), err.c_str());
            return Parse::usage;
        }
        pins::Drive d;
        if (!pins::parsedrive(given, d, err)) {
            std::fprintf(stderr, "zarvo-run: -i: %s\n", err.c_str());
            return Parse::usage;
        }
        o.drives.push_back(d);
    }
    for (const auto& r : resets) {
        long c;
        if (!time("-r", r, c)) return Parse::usage;
        if (c < 1) {
            std::fprintf(stderr, "zarvo-run: -r: a reset comes after cycle 0, not at '%s'\n", r.c_str());
            return Parse::usage;
        }
        o.resets.push_back(c);
    }
    for (const auto& u : uarts) {
        size_t at = u.find('@');
        int pin = at == std::string::npos ? -1 : pins::pinbyname(u.substr(0, at));
        long baud;
        if (pin < 0 || !parsenumber(u.substr(at + 1), 1, 10000000, baud)) {
            std::fprintf(stderr, "zarvo-run: -U: bad UART '%s' (use PIN@BAUD, e.g. RB1@9600)\n", u.c_str());
            return Parse::usage;
        }
        o.uarts.push_back({pin, static_cast<double>(baud)});
    }
    if ((!from.empty() && !time("--from", from, o.svg.from)) || (!to.empty() && !time("--to", to, o.svg.to)))
        return Parse::usage;
    if (!to.empty() && o.svg.to <= o.svg.from) {
        std::fprintf(stderr, "zarvo-run: --to: the window ends before it starts\n");
        return Parse::usage;
    }
    if (o.hz > 0) o.svg.hz = o.hz;
    if (!pins::checkdrives(o.drives, err)) {
        std::fprintf(stderr, "zarvo-run: -i: %s\n", err.c_str());
        return Parse::usage;
    }
    return o.file.empty() ? Parse::usage : Parse::run;
}

bool endswith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// An output file of -w or -g: named FILE.ext, not the input, in a folder
// we may write in. Checked before the run so that a long run is not lost.
bool outputok(const char* option, const std::string& path, const std::string& ext,
              const std::string& input) {
    std::string why, dir = dirof(path);
    if (dir.empty()) dir.push_back('/');   // not = "/": GCC 12 warns falsely of it at -O3 (-Wrestrict)
    struct stat s;
    if (!endswith(path, ext) || basenameof(path).size() <= ext.size())
        why = "not a file name ending in " + ext;
    else if (path == input || samefile(path, input)) why = "that is the input file";
    else if (stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode)) why = "that is a folder";
    else {
        int err = 0;
        if (stat(dir.c_str(), &s) != 0) err = errno;
        else if (!S_ISDIR(s.st_mode)) err = ENOTDIR;
        else if (access(dir.c_str(), W_OK | X_OK) != 0) err = errno;
        if (err) why = "cannot write in " + dir + ": " + std::strerror(err);
    }
    if (why.empty()) return true;
    std::fprintf(stderr, "zarvo-run: %s %s: %s\n", option, path.c_str(), why.c_str());
    return false;
}

// Finds the compiler (-z, else zarvo beside zarvo-run, then PATH) and
// runs it on the source (sim::compile); its console goes to our stderr
// when it fails, so that stdout holds only the results.
sim::Compiled compile(const RunOptions& o, const char* argv0, const WorkDir& work, std::string& spath) {
    std::string zarvo;
    if (!o.zarvo.empty()) {
        zarvo = findonpath(o.zarvo);
        if (zarvo.empty()) {
            std::fprintf(stderr, "zarvo-run: -z %s: no such program\n", o.zarvo.c_str());
            return sim::Compiled::failed;
        }
    } else {
        std::string beside = selfdir(argv0) + "/zarvo";
        zarvo = access(beside.c_str(), X_OK) == 0 ? beside : findonpath("zarvo");
        if (zarvo.empty()) {
            std::fprintf(stderr, "zarvo-run: zarvo not found\n");
            return sim::Compiled::failed;
        }
    }
    std::string console, error;
    sim::Compiled c = sim::compile(zarvo, o.file, basenameof(o.file), work, o.left(), "", spath,
                                   console, error);
    if (c != sim::Compiled::ok) std::fputs(console.c_str(), stderr);
    if (!error.empty()) std::fprintf(stderr, "zarvo-run: %s\n", error.c_str());
    return c;
}

// Global names lose the "_" the compiler added; local statics keep their label.
// A run cut at the cycle or wall-clock limit did not end: it has no
// result and no stack balance to show.
void report(const sim::Result& r, const sim::Program& p, const RunOptions& o) {
    const sim::Snapshot& st = r.end;
    auto byte = [&](long addr) {
        auto it = st.ram.find(addr);
        return it == st.ram.end() ? std::string("?") : std::to_string(it->second);
    };
    long empty = p.sym.at("__t_ram_end") + 1;
    std::printf("target: %s%s\n", o.as.target.c_str(), o.as.checked ? " (checked)" : "");
    if (!defaultconfig(o.as)) std::printf("config: %s\n", configtext(o.as).c_str());
    std::printf("stop: %s\n", r.how.c_str());
    if (st.cycle >= 0) {
        std::printf("cycles: %ld\n", st.cycle);
        std::printf("time: %s at %s\n", stim::timetext(static_cast<double>(st.cycle), o.clock()).c_str(),
                    stim::freqtext(o.clock()).c_str());
    }
    if (!sim::limitstop(r.how)) {
        std::printf("result: %s\n", byte(p.sym.at(primary)).c_str());
        auto sp = st.ram.find(p.sym.at(stackptr));
        if (sp != st.ram.end() && sp->second == empty) std::printf("stack: balanced\n");
        else if (sp != st.ram.end())
            std::printf("stack: unbalanced (%ld bytes left on it)\n", empty - sp->second);
        else std::printf("stack: unknown\n");
    }
    for (const auto& d : p.tr.data) {
        std::string name = d.localstatic ? d.name : d.name.substr(0, d.name.size() - 1);
        std::printf("%s =", name.c_str());
        for (int k = 0; k < d.size; ++k) std::printf(" %s", byte(p.sym.at(d.name) + k).c_str());
        std::printf("\n");
    }
    // The EEPROM bytes that differ from what the run started with.
    for (const auto& [addr, v] : st.eeprom) {
        auto given = o.eeprom.find(addr);
        if (v != (given == o.eeprom.end() ? 0xFF : given->second))
            std::printf("eeprom[%ld] = %d\n", addr, v);
    }
    // What each -U pin sent, as text, with the cycle of its first byte.
    long end = st.cycle >= 0 ? st.cycle : r.changes.empty() ? 0 : r.changes.back().cycle + 1;
    for (const auto& [pin, baud] : o.uarts) {
        stim::Received got = stim::uartreceive(r.changes, pin, o.clock() / 4 / baud, 0, end + 1);
        std::printf("uart %s: %s", pins::pinname(pin).c_str(), stim::quoted(got.bytes).c_str());
        if (!got.starts.empty())
            std::printf(" (%zu byte%s from %s", got.bytes.size(), got.bytes.size() == 1 ? "" : "s",
                        stim::attext(got.starts[0], o.clock()).c_str());
        if (got.framing) std::printf(", %d framing errors", got.framing);
        std::printf(got.starts.empty() ? "\n" : ")\n");
    }
}

// The pin record after the globals: all of it with -P; with -i alone (the
// user wants to see the reaction) its first changes. With --clock each
// change shows its time too.
void reportpins(const std::vector<pins::Change>& changes, const RunOptions& o) {
    if (!o.listpins && o.drives.empty()) return;
    if (changes.empty()) {
        std::printf("pins: no change\n");
        return;
    }
    std::printf("pins:\n");
    size_t shown = o.listpins ? changes.size() : std::min<size_t>(changes.size(), pinlines);
    std::vector<pins::Change> head(changes.begin(), changes.begin() + static_cast<long>(shown));
    std::string text = pins::listing(head);
    if (o.hz > 0) {
        std::istringstream in(text);
        std::string l;
        size_t k = 0;
        while (std::getline(in, l))
            std::printf("%s  %s\n", l.c_str(), stim::timetext(static_cast<double>(head[k++].cycle), o.hz).c_str());
    } else std::fputs(text.c_str(), stdout);
    if (shown < changes.size())
        std::printf("  ... %zu more changes (-P lists them all)\n", changes.size() - shown);
}

// -w and -g: written in the work folder, then renamed into place.
bool writepins(const std::vector<pins::Change>& changes, const sim::Result& r, const RunOptions& o,
               const WorkDir& work) {
    // After a wall-clock stop the cycle count is unknown: the record ends
    // at its last change.
    long end = r.end.cycle >= 0 ? r.end.cycle : changes.empty() ? 0 : changes.back().cycle;
    bool ok = true;
    if (!o.vcdfile.empty()) {
        std::string tmp = work.file("pins.vcd");
        ok = writefile(tmp, pins::vcd(changes, end, "p" + o.as.target)) &&
             install({{tmp, o.vcdfile}}, "zarvo-run") && ok;
    }
    if (!o.svgfile.empty()) {
        std::string title = basenameof(o.file) + " on the " + o.as.target, given;
        for (const auto& d : o.drives)
            given += " -i " + pins::pinname(d.pin) + "=" + static_cast<char>(d.level) + "@" +
                     std::to_string(d.cycle);
        for (long c : o.resets) given += " -r " + std::to_string(c);
        if (!given.empty()) title += " (" + given.substr(1) + ")";
        pins::SvgOptions so = o.svg;
        so.hz = o.clock();
        std::string tmp = work.file("pins.svg");
        ok = writefile(tmp, pins::svg(changes, end, title, so)) &&
             install({{tmp, o.svgfile}}, "zarvo-run") && ok;
    }
    return ok;
}

int run(int argc, char** argv) {
    RunOptions o;
    switch (parseargs(argc, argv, o)) {
    case Parse::usage: return usage(stderr), exit_nobuild;
    case Parse::help: return usage(stdout), exit_halted;
    case Parse::version: return std::printf("zarvo-run %s\n", ZARVO_VERSION), exit_halted;
    case Parse::run: break;
    }
    o.deadline = nowms() + o.seconds * 1000;
    if ((!o.vcdfile.empty() && !outputok("-w", o.vcdfile, ".vcd", o.file)) ||
        (!o.svgfile.empty() && !outputok("-g", o.svgfile, ".svg", o.file)))
        return exit_nobuild;
    if (!findtarget(o.as.target)) {
        std::fprintf(stderr, "zarvo-run: unknown target '%s' (use %s)\n", o.as.target.c_str(),
                     targetnames().c_str());
        return exit_nobuild;
    }
    for (const char* tool : {"gpasm", "gpsim"})
        if (findonpath(tool).empty()) {
            std::fprintf(stderr, "zarvo-run: %s not found (install gputils and gpsim)\n", tool);
            return exit_notool;
        }
    WorkDir work;
    if (!work.ok()) {
        std::fprintf(stderr, "zarvo-run: cannot create a work folder: %s\n", std::strerror(errno));
        return exit_nobuild;
    }
    // The user's .s (named in messages), the file its text is read from,
    // and what goes beside the source, all at once, when the build is done.
    std::string spath = o.file, readpath = o.file;
    std::vector<std::pair<std::string, std::string>> outputs;
    std::vector<std::string> gone;
    bool written = true;
    auto putoutputs = [&] { written = install(outputs, "zarvo-run", o.file, gone) && written; };
    if (endswith(o.file, ".c")) {
        readpath.clear();  // the compiler's output, once there is one
        sim::Compiled c = compile(o, argv[0], work, readpath);
        spath = stem(o.file) + ".s";
        // The compiler's output, with its reports when it failed.
        if (c != sim::Compiled::timedout && !readpath.empty() && exists(readpath)) outputs.push_back({readpath, spath});
        if (c != sim::Compiled::ok) putoutputs();
        if (c == sim::Compiled::timedout) {
            std::printf("stop: timeout (wall clock)\n");
            return exit_stopped;
        }
        if (c == sim::Compiled::failed) {
            std::printf("stop: does not compile\n");
            return exit_nobuild;
        }
    }
    std::string text;
    if (!readfile(readpath, text)) {
        std::fprintf(stderr, "zarvo-run: cannot read %s: %s\n", spath.c_str(), std::strerror(errno));
        return exit_nobuild;
    }
    o.as.rtdir = runtimedir(argv[0], o.rtdir);
    std::string base = stem(spath), name = basenameof(base);
    // -k's copy: a failed translation leaves none, nor one of another run.
    std::string kept = o.keep ? keptname(base + ".asm", spath, ".asm", "zarvo-run") : "";
    Translation tr;
    if (!translate(spath, text, o.as, tr, stderr)) {
        // The compiler writes the mark at the start of a line after its
        // processor include, never on the first line.
        bool mark = text.find(std::string("\n") + fatal_mark) != std::string::npos;
        if (o.keep) gone.push_back(kept);
        putoutputs();
        std::printf("stop: does not assemble%s\n", mark ? ": code-generation failure" : "");
        return exit_nobuild;
    }
    bool assembled = assemble(spath, tr, o.as, o.as.rtdir, work, name, o.left());
    if (o.keep && exists(work.file(name + ".asm"))) outputs.push_back({work.file(name + ".asm"), kept});
    else if (o.keep) gone.push_back(kept);
    putoutputs();
    if (!assembled && o.left() <= 1) {
        std::printf("stop: timeout (wall clock)\n");  // the deadline ran out in gpasm
        return exit_stopped;
    }
    if (!assembled) {
        std::printf("stop: does not assemble\n");
        return exit_nobuild;
    }
    sim::Program prog;
    prog.file = o.file;
    prog.as = o.as;
    prog.tr = std::move(tr);
    std::string err;
    if (!sim::loadprogram(prog, work, name, err)) {
        std::fprintf(stderr, "zarvo-run: %s: %s\n", o.file.c_str(), err.c_str());
        std::printf("stop: does not assemble\n");
        return exit_nobuild;
    }
    sim::Plan plan;
    plan.limit = o.cycles;
    plan.timeoutms = o.left();
    plan.drives = o.drives;
    plan.eeprom = o.eeprom;
    plan.resets = o.resets;
    // The port writes are logged only when the record is wanted: logging
    // slows gpsim down on a program that writes the ports often.
    plan.recordpins = o.recordpins();
    sim::Result r;
    if (!sim::run(prog, plan, work, "", r, err)) {
        std::fprintf(stderr, "zarvo-run: %s\n", err.c_str());
        return exit_nobuild;
    }
    report(r, prog, o);
    reportpins(r.changes, o);
    if (!writepins(r.changes, r, o, work) || !written) return exit_stopped;
    auto sp = r.end.ram.find(prog.sym.at(stackptr));
    bool balanced = sp != r.end.ram.end() && sp->second == prog.sym.at("__t_ram_end") + 1;
    return r.how == "halt" && balanced ? exit_halted : exit_stopped;
}

}  // namespace

// The results are the point of the run: losing them is a failure.
int main(int argc, char** argv) {
    return toolmain({"zarvo-run", "the results", exit_nobuild, exit_stopped}, run, argc, argv);
}
