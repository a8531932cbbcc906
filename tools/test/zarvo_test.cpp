// zarvo-test: runs the tests of firmware test files (tools/test/testfile.h,
// docs/testing.md) in gpsim and reports each as passed or failed, as TAP
// on standard output and, with --junit, as a JUnit XML file.
//
// Each program is built once for all the tests that run it; each test is
// one run of gpsim (two when it times calls), in a child process of its
// own, -j of them at once. A failed test's run is written beside its test
// file as STEM-TEST.vcd and STEM-TEST.svg.
//
// Exit status: 0 every test passed; 1 a test failed; 2 a test file or the
// command line is wrong, or an output could not be written; 3 a tool is
// missing.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "check.h"
#include "gpasm.h"
#include "sim.h"
#include "stimuli.h"
#include "testfile.h"
#include "toolchain.h"
#include "translate.h"

#ifndef ZARVO_VERSION
#define ZARVO_VERSION "unknown"
#endif

using namespace zarvo::tools;
using namespace zarvo::tools::bench;

namespace {

// Within run(), 2 and 3 are found before a test starts, with one exception: a JUnit file that
// cannot be written turns a 0 or 1 into 2 at the very end.
constexpr int exit_passed = 0, exit_failed = 1, exit_bad = 2, exit_notool = 3;

// Stops gpsim may make to time the calls of one test.
constexpr int maxstops = 20000;

struct Options {
    std::vector<std::string> files;
    int jobs = 0;             // 0: one per processor
    // Empty means not given: no JUnit file is written, the compiler is looked for beside this
    // program and then on PATH, and runtimedir() chooses the directory.
    std::string junit, zarvo, rtdir;
    long seconds = 60;        // wall-clock limit of one test's run
};

void usage(FILE* f) {
    std::fprintf(f,
                 "usage: zarvo-test [-j N] [--junit FILE] [-t seconds] [-z zarvo] [-L dir] file.test...\n"
                 "  runs the tests of each file in the simulator; TAP on standard output\n"
                 "  -j       N tests at once (default: one per processor)\n"
                 "  --junit  also write the results as JUnit XML to FILE\n"
                 "  -t       wall-clock limit of one test's run in seconds, 1..86400 (default 60)\n"
                 "  -z       the compiler to use (default: zarvo beside zarvo-test, then PATH)\n"
                 "  -L       run-time library directory\n"
                 "  -h, --help  this text\n"
                 "  --version   the version\n"
                 "A failed test's run goes beside its file as STEM-TEST.vcd and STEM-TEST.svg.\n"
                 "docs/testing.md describes the test files.\n");
}

// Only run lets run() go on. A wrong command line prints the usage on standard error with status
// 2, while help that was asked for goes to standard output with status 0.
enum class Parse { run, usage, help, version };

// Words are read from left to right, and the first help, version or wrong word returns at once
// without a look at the rest. An option given twice keeps its last value. "-j 4" takes the next
// word and "-j4" the rest of its own; a "-j" at the end has no value, matches no branch and so
// ends as a usage error.
Parse parseargs(int argc, char** argv, Options& o) {
    bool done = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasvalue = i + 1 < argc;
        long n;
        // A lone "-" is shorter than two characters and counts as a file name, as does each word
        // after "--", so a test file whose name starts with a dash can still be given.
        if (done || a.size() < 2 || a[0] != '-') o.files.push_back(a);
        else if (a == "--") done = true;
        else if (a == "-h" || a == "--help") return Parse::help;
        else if (a == "--version") return Parse::version;
        else if (a == "-j" && hasvalue) {
            if (!parsenumber(argv[++i], 1, 256, n)) return Parse::usage;
            o.jobs = static_cast<int>(n);
        } else if (a.rfind("-j", 0) == 0 && a.size() > 2) {
            if (!parsenumber(a.substr(2), 1, 256, n)) return Parse::usage;
            o.jobs = static_cast<int>(n);
        } else if (a == "--junit" && hasvalue) o.junit = argv[++i];
        else if (a == "-t" && hasvalue) {
            if (!parsenumber(argv[++i], 1, 86400, o.seconds)) return Parse::usage;
        } else if (a == "-z" && hasvalue) o.zarvo = argv[++i];
        else if (a == "-L" && hasvalue) o.rtdir = argv[++i];
        else return Parse::usage;
    }
    return o.files.empty() ? Parse::usage : Parse::run;
}

// A program built for the tests of one setting.
struct Built {
    // Stays false until the last step of build() has succeeded, so each early return there leaves
    // a Built that runtest() reports as a failure with the message. prog is complete only when
    // this is true.
    bool ok = false;
    std::string message;      // why it did not build
    sim::Program prog;
};

// A relative program path counts from the test file's folder, not the current one: "t/led.test"
// with "src/led.c" gives "t/src/led.c". For a test file in the current folder the path stays as
// written, without a "./" before it.
std::string programpath(const std::string& testfile, const Setting& s) {
    if (!s.path.empty() && s.path[0] == '/') return s.path;
    std::string dir = dirof(testfile);
    return dir == "." ? s.path : dir + "/" + s.path;
}

// Compiles (a .c), translates and assembles the program in the work
// folder under names that start with "bN-". The compiler runs in the
// program's folder, so that its include files are found there.
Built build(const std::string& testfile, const Setting& s, int index, const std::string& zarvo,
            const std::string& rtdir, const WorkDir& work, int timeoutms) {
    Built b;
    std::string path = programpath(testfile, s);
    std::string where = testfile + ":" + std::to_string(s.line) + ": ";
    // Keeps the files of different builds apart in the one work folder. The same program built
    // with two settings would otherwise write over its own files.
    std::string prefix = "b" + std::to_string(index) + "-";
    // spath keeps the program's own path for the translator and the assembler, while readpath
    // names the file whose text is read below. They start equal, and only the call of compile() is
    // handed readpath.
    std::string spath = path, readpath = path;
    // The size is tested first, because size() - 2 would wrap round for a path of one character. A
    // file named just ".c" does not count as C.
    if (path.size() > 2 && path.compare(path.size() - 2, 2, ".c") == 0) {
        // A missing compiler fails only the tests of C programs; those of assembler programs go on
        // without it.
        if (zarvo.empty()) {
            b.message = where + "zarvo not found";
            return b;
        }
        std::string console, error;
        sim::Compiled c = sim::compile(zarvo, path, prefix + basenameof(path), work, timeoutms,
                                       dirof(path), readpath, console, error);
        if (c != sim::Compiled::ok) {
            b.message = where + error;
            // The compiler's lines are joined into one message with newlines between them, and
            // blank ones are dropped. serialize() and tap() both cope with such a message.
            std::istringstream in(console);
            std::string l;
            while (std::getline(in, l))
                if (!l.empty()) b.message += "\n" + l;
            return b;
        }
    }
    std::string text;
    if (!readfile(readpath, text)) {
        b.message = where + "cannot read " + path + ": " + std::strerror(errno);
        return b;
    }
    // The settings have to be in prog.as before the steps below, since parseconfig(), translate()
    // and assemble() all take it.
    b.prog.file = path;
    b.prog.as.target = s.target;
    b.prog.as.checked = s.checked;
    b.prog.as.optimize = s.optimize;
    b.prog.as.rtdir = rtdir;
    std::string err;
    if (!s.config.empty() && !parseconfig(s.config, b.prog.as, err)) {
        b.message = where + err;
        return b;
    }
    // The translator's and gpasm's messages go to standard error, where
    // they name the program's lines; the test says that it did not build.
    if (!translate(spath, text, b.prog.as, b.prog.tr, stderr)) {
        b.message = where + path + " does not assemble (the messages are on standard error)";
        return b;
    }
    std::string name = prefix + basenameof(stem(path));
    if (!assemble(spath, b.prog.tr, b.prog.as, rtdir, work, name, timeoutms)) {
        b.message = where + path + " does not assemble (the messages are on standard error)";
        return b;
    }
    if (!sim::loadprogram(b.prog, work, name, err)) {
        b.message = where + path + ": " + err;
        return b;
    }
    b.ok = true;
    return b;
}

// The outcome of one test, as its child process hands it back.
struct Outcome {
    // A fresh Outcome is a failure, so a path that returns early cannot be counted as a pass by
    // mistake.
    bool passed = false;
    long ms = 0;
    // Travels as one line of the result file, so it must not hold a newline.
    std::string run;                  // how the run ended
    std::vector<std::string> lines;   // the failures and notes
};

// Writes "pass" or "fail", the milliseconds and the run on a line each, then one line per message.
// A newline inside a message becomes the byte 0x1f, so "a\nb" still takes one line and
// deserialize() can restore it. The loop works on copies and leaves the outcome as it was.
std::string serialize(const Outcome& o) {
    std::string s = std::string(o.passed ? "pass" : "fail") + "\n" + std::to_string(o.ms) + "\n" + o.run + "\n";
    for (auto l : o.lines) {
        std::replace(l.begin(), l.end(), '\n', '\x1f');
        s += l + "\n";
    }
    return s;
}

// Must read the fields in the order serialize() writes them. Empty text is what the parent holds
// when a child died before it left a result, and it becomes a failure with a message of its own.
Outcome deserialize(const std::string& text) {
    Outcome o;
    std::istringstream in(text);
    std::string l;
    if (!std::getline(in, l)) {
        o.lines.push_back("the test's process ended without a result");
        return o;
    }
    o.passed = l == "pass";
    std::getline(in, l);
    o.ms = std::atol(l.c_str());
    std::getline(in, o.run);
    while (std::getline(in, l)) {
        std::replace(l.begin(), l.end(), '\x1f', '\n');
        o.lines.push_back(l);
    }
    return o;
}

// The files a failed test leaves: ours by a mark in their first line, so
// that a user's file of that name is neither replaced nor removed.
constexpr const char* mark = "zarvo-test";

// A missing file counts as ours because nothing stands in the way. One that exists but cannot be
// read does not, so it is left alone. errno is still that of the failed open, so nothing may come
// between the two.
bool ours(const std::string& path) {
    std::string text;
    if (!readfile(path, text)) return errno == ENOENT;
    // The search covers 200 characters and not just the first line, because in the JUnit file the
    // mark stands on the second line, after the XML declaration.
    return text.substr(0, std::min<size_t>(text.size(), 200)).find(mark) != std::string::npos;
}

// For "t/led.test", a test with the slug "blink" and ".vcd" this gives "t/led-blink.vcd".
std::string artifact(const std::string& testfile, const Test& t, const char* ext) {
    return stem(testfile) + "-" + t.slug + ext;
}

// Runs in the test's child process. When the program did not build or gpsim did not run, it
// returns early with the reason as the only message. Otherwise the messages decide: none means
// passed. A line that must not fail a test may therefore be added only after passed has been set.
Outcome runtest(const std::string& testfile, const Test& t, const Built& b, const Options& opt,
                const WorkDir& work) {
    Outcome o;
    long long start = nowms();
    if (!b.ok) {
        o.run = "not built";
        o.lines.push_back(b.message);
        return o;
    }
    sim::Plan plan;
    plan.limit = t.limit;
    // parseargs() allows at most 86400 seconds, so the product is at most 86400000 and fits an
    // int.
    plan.timeoutms = static_cast<int>(opt.seconds * 1000);
    plan.drives = t.drives;
    plan.eeprom = t.eeprom;
    plan.resets = t.resets;
    plan.probes = probes(t);
    plan.addresses = registers(t, b.prog);
    // Asked for on each run, since whether the test fails is known only afterwards and the
    // pictures are drawn from this same run.
    plan.recordpins = true;
    sim::Result r;
    std::string err;
    if (!sim::run(b.prog, plan, work, "", r, err)) {
        o.run = "not run";
        o.lines.push_back(testfile + ":" + std::to_string(t.line) + ": " + err);
        return o;
    }
    o.run = stoptext(r, t.set.hz);
    sim::Timing timing;
    std::vector<std::string> timed = timedcalls(t);
    bool timedok = true;
    // The second run of gpsim is made only for a test that times calls.
    if (!timed.empty()) {
        timedok = sim::timecalls(b.prog, plan, timed, work, "", maxstops, timing, err);
    }
    // check() gets no timing both when no call is timed and when the timing run failed. In the
    // second case the line after it adds the error, so the test still fails.
    o.lines = check(testfile, t, b.prog, r, timedok && !timed.empty() ? &timing : nullptr);
    if (!timedok) o.lines.push_back(testfile + ":" + std::to_string(t.line) + ": " + err);
    o.passed = o.lines.empty();
    std::string vcdpath = artifact(testfile, t, ".vcd"), svgpath = artifact(testfile, t, ".svg");
    if (o.passed) {
        // The run of an earlier failure is no longer the test's.
        for (const auto& p : {vcdpath, svgpath})
            if (exists(p) && ours(p)) unlink(p.c_str());
    } else {
        // The picture ends where the run ended. A negative cycle means that this is not known;
        // then the last pin change is taken, or 0 when no pin changed.
        long end = r.end.cycle >= 0 ? r.end.cycle : r.changes.empty() ? 0 : r.changes.back().cycle;
        std::string title = basenameof(testfile) + ": " + t.name + " (" + basenameof(b.prog.file) +
                            " on the " + b.prog.as.target + ", " + o.run + ")";
        std::string vcd = "$comment " + std::string(mark) + ": " + testfile + ", test " + t.name + " $end\n" +
                          pins::vcd(r.changes, end, "p" + b.prog.as.target);
        pins::SvgOptions so;
        so.hz = t.set.hz;
        std::string svg = pins::svg(r.changes, end, title, so);
        // The mark goes after the first line, so that whatever opens the SVG stays first, as an
        // XML declaration must. It still lies near enough to the start for ours() to find it on
        // the next run.
        svg.insert(svg.find('\n') + 1, std::string("<!-- ") + mark + ": " + testfile + " -->\n");
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [path, text, name] : {std::tuple{vcdpath, vcd, "run.vcd"}, std::tuple{svgpath, svg, "run.svg"}}) {
            // Each file is judged by itself: a user's own SVG of that name does not keep the VCD
            // from being written. The note cannot change the verdict, which is already set.
            if (!ours(path)) {
                o.lines.push_back("note: " + path + " is not zarvo-test's; the run is not written there");
                continue;
            }
            // The fixed names cannot clash between tests that run at once, because work is the
            // child's own folder here.
            std::string tmp = work.file(name);
            if (writefile(tmp, text)) out.push_back({tmp, path});
        }
        if (!out.empty() && install(out, "zarvo-test")) {
            std::string names;
            for (const auto& f : out) names += (names.empty() ? "" : " and ") + f.second;
            o.lines.push_back("the run's pins: " + names);
        }
    }
    // Covers the timing run and the writing of the files too. The early returns above leave 0.
    o.ms = static_cast<long>(nowms() - start);
    return o;
}

struct Job {
    // Indices into the list of files and into that file's tests. The job's own index plus one is
    // its TAP number.
    size_t file = 0, test = 0;
    std::string key;          // of its build
    Outcome outcome;
};

// The time of the whole is the wall clock, but that of a file is the sum of its tests. Four tests
// of 2 s under -j 4 give a suite of 8.000 within a total of about 2 s.
std::string junit(const std::vector<File>& files, const std::vector<Job>& jobs, long long ms) {
    int tests = 0, failures = 0;
    for (const auto& j : jobs) {
        ++tests;
        failures += !j.outcome.passed;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(ms) / 1000);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<testsuites name=\"zarvo-test\" tests=\"" + std::to_string(tests) + "\" failures=\"" +
         std::to_string(failures) + "\" errors=\"0\" time=\"" + buf + "\">\n";
    for (size_t f = 0; f < files.size(); ++f) {
        int n = 0, bad = 0;
        long fms = 0;
        for (const auto& j : jobs)
            if (j.file == f) ++n, bad += !j.outcome.passed, fms += j.outcome.ms;
        // buf is used again for each time, so its text has to be added to s before the next
        // snprintf. 1500 ms is written as "1.500".
        std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(fms) / 1000);
        s += "  <testsuite name=\"" + pins::xmltext(files[f].path) + "\" tests=\"" + std::to_string(n) +
             "\" failures=\"" + std::to_string(bad) + "\" errors=\"0\" time=\"" + buf + "\">\n";
        for (const auto& j : jobs) {
            if (j.file != f) continue;
            const Test& t = files[f].tests[j.test];
            std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(j.outcome.ms) / 1000);
            s += "    <testcase classname=\"" + pins::xmltext(stem(basenameof(files[f].path))) + "\" name=\"" +
                 pins::xmltext(t.name) + "\" file=\"" + pins::xmltext(files[f].path) + "\" line=\"" + std::to_string(t.line) +
                 "\" time=\"" + buf + "\"";
            if (j.outcome.passed) {
                s += "/>\n";
                continue;
            }
            // The first message becomes the attribute and all of them the element's text. The test
            // for an empty list is needed because front() of an empty vector is undefined.
            std::string text;
            for (const auto& l : j.outcome.lines) text += l + "\n";
            s += ">\n      <failure message=\"" + pins::xmltext(j.outcome.lines.empty() ? "failed" : j.outcome.lines.front()) +
                 "\">" + pins::xmltext("run: " + j.outcome.run + "\n" + text) + "</failure>\n    </testcase>\n";
        }
        s += "  </testsuite>\n";
    }
    s += "</testsuites>\n";
    return s;
}

// TAP for one test: "ok N - file: name", and after a failure its messages
// as comment lines.
void tap(size_t n, const File& f, const Job& j) {
    const Test& t = f.tests[j.test];
    std::printf("%s %zu - %s: %s\n", j.outcome.passed ? "ok" : "not ok", n, f.path.c_str(), t.name.c_str());
    if (j.outcome.passed) return;
    std::printf("# run: %s\n", j.outcome.run.c_str());
    for (const auto& l : j.outcome.lines) {
        // A message can hold several lines, such as those of the compiler. Each needs its own "#
        // ", or a line like "ok 3" would be read as a result.
        std::istringstream in(l);
        std::string part;
        while (std::getline(in, part)) std::printf("# %s\n", part.c_str());
    }
    std::fflush(stdout);
}

// The cheap checks of arguments, test files, JUnit path and tools come before any build, and all
// builds before the first test. The tests then run in children, and this process alone prints
// their TAP and writes the JUnit file.
int run(int argc, char** argv) {
    Options opt;
    switch (parseargs(argc, argv, opt)) {
    case Parse::usage: return usage(stderr), exit_bad;
    case Parse::help: return usage(stdout), exit_passed;
    case Parse::version: return std::printf("zarvo-test %s\n", ZARVO_VERSION), exit_passed;
    case Parse::run: break;
    }
    long long start = nowms();
    // sysconf gives -1 when it does not know the number, which becomes 1 here. A machine with 96
    // processors gets 64 jobs; more have to be asked for with -j.
    if (opt.jobs == 0) opt.jobs = static_cast<int>(std::clamp(sysconf(_SC_NPROCESSORS_ONLN), 1L, 64L));
    // Every file first: a wrong line anywhere stops the run before it starts.
    std::vector<File> files;
    std::vector<std::string> errors;
    for (const auto& path : opt.files) {
        std::string text;
        File f;
        if (!readfile(path, text)) {
            errors.push_back("zarvo-test: cannot read " + path + ": " + std::strerror(errno));
            continue;
        }
        // Adds its errors to the common list, and the loop goes on after a bad file, so one start
        // reports the wrong lines of all the files.
        parse(path, text, f, errors);
        // A program that is not there is the line's error, found before any run.
        std::set<std::string> seen;
        for (const auto& t : f.tests) {
            std::string prog = programpath(path, t.set);
            struct stat st;
            // A program that many tests of a file name is looked at once and reported at the line
            // of the first of them.
            if (!seen.insert(prog).second) continue;
            std::string why = stat(prog.c_str(), &st) != 0 ? std::strerror(errno)
                              : !S_ISREG(st.st_mode)        ? "not a file"
                                                            : "";
            if (!why.empty())
                errors.push_back(path + ":" + std::to_string(t.set.line) + ": error: cannot read " +
                                 prog + ": " + why);
        }
        files.push_back(f);
    }
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        // A JUnit file of an earlier run must not pass for this one's.
        if (!opt.junit.empty() && exists(opt.junit) && ours(opt.junit) && unlink(opt.junit.c_str()) == 0)
            std::fprintf(stderr, "zarvo-test: removed the old %s\n", opt.junit.c_str());
        return exit_bad;
    }
    if (!opt.junit.empty()) {
        std::string dir = dirof(opt.junit);
        // Checked before the tests run, because the results would otherwise take the place of the
        // test file.
        for (const auto& f : files)
            if (samefile(f.path, opt.junit) || opt.junit == f.path) {
                std::fprintf(stderr, "zarvo-test: --junit %s: that is a test file\n", opt.junit.c_str());
                return exit_bad;
            }
        // Creating a file takes both write and search permission on its folder. Asking now keeps a
        // long run from ending without its results file.
        if (access(dir.c_str(), W_OK | X_OK) != 0) {
            std::fprintf(stderr, "zarvo-test: --junit %s: cannot write in %s: %s\n", opt.junit.c_str(),
                         dir.c_str(), std::strerror(errno));
            return exit_bad;
        }
    }
    for (const char* tool : {"gpasm", "gpsim"})
        if (findonpath(tool).empty()) {
            std::fprintf(stderr, "zarvo-test: %s not found (install gputils and gpsim)\n", tool);
            return exit_notool;
        }
    // A compiler given with -z may be a path or a name on PATH, and not finding it ends the run.
    // Without -z an empty result is allowed, and build() reports it for each C program.
    std::string zarvo = opt.zarvo.empty() ? selfdir(argv[0]) + "/zarvo" : findonpath(opt.zarvo);
    if (opt.zarvo.empty() && access(zarvo.c_str(), X_OK) != 0) zarvo = findonpath("zarvo");
    if (!opt.zarvo.empty() && zarvo.empty()) {
        std::fprintf(stderr, "zarvo-test: -z %s: no such program\n", opt.zarvo.c_str());
        return exit_bad;
    }
    std::string rtdir = runtimedir(argv[0], opt.rtdir);
    WorkDir work;
    if (!work.ok()) {
        std::fprintf(stderr, "zarvo-test: cannot create a work folder: %s\n", std::strerror(errno));
        return exit_bad;
    }
    // One build per program and way of building it.
    std::vector<Job> jobs;
    // A failed build is kept as well, so it is not tried again and each of its tests reports the
    // same message. The children get the finished programs with the memory that fork() copies.
    std::map<std::string, std::unique_ptr<Built>> builds;
    for (size_t f = 0; f < files.size(); ++f)
        for (size_t k = 0; k < files[f].tests.size(); ++k) {
            const Setting& s = files[f].tests[k].set;
            std::string key = programpath(files[f].path, s) + "|" + s.key();
            // The number of builds so far becomes the new one's index. The right side of the
            // assignment is evaluated before the key is inserted, so the first build gets 0 and
            // the prefix "b0-".
            if (!builds.count(key))
                builds[key] = std::make_unique<Built>(build(files[f].path, s, static_cast<int>(builds.size()),
                                                            zarvo, rtdir, work, static_cast<int>(opt.seconds * 1000)));
            jobs.push_back({f, k, key, {}});
        }
    std::printf("TAP version 13\n1..%zu\n", jobs.size());
    std::fflush(stdout);
    // Each test in a child process, at most opt.jobs at once; TAP in order.
    std::map<pid_t, size_t> running;
    std::vector<bool> done(jobs.size(), false);
    size_t next = 0, shown = 0;
    // Parent and child work out the same name from the job's index, which no two children share.
    auto resultfile = [&](size_t k) { return work.path() + "/r" + std::to_string(k) + ".txt"; };
    // Each turn fills the free places, waits for one child and prints the finished tests up to the
    // first gap. If the third test ends first, its result is held until the first two are done.
    while (shown < jobs.size()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < opt.jobs) {
            size_t k = next++;
            // A child inherits text that is still in the buffers and would print it a second time
            // when it flushes before its exit.
            std::fflush(stdout);
            std::fflush(stderr);
            pid_t pid = fork();
            if (pid == 0) {
                afterfork();
                int rc = 0;
                {
                    // The block closes before _exit(), which runs no destructors, so that this
                    // folder's destructor still runs. The parent's work object is copied by fork()
                    // too, but it is not destroyed here.
                    WorkDir mine;
                    const File& f = files[jobs[k].file];
                    Outcome o;
                    try {
                        o = mine.ok() ? runtest(f.path, f.tests[jobs[k].test], *builds[jobs[k].key], opt, mine)
                                      : Outcome{false, 0, "not run", {"cannot create a work folder"}};
                    } catch (const std::exception& e) {
                        o = Outcome{false, 0, "not run", {std::string("internal error: ") + e.what()}};
                    }
                    // The result gets its final name only once it is complete, so the parent reads
                    // all of it or finds nothing.
                    std::string tmp = resultfile(k) + ".part";
                    if (!writefile(tmp, serialize(o)) || std::rename(tmp.c_str(), resultfile(k).c_str()) != 0)
                        rc = 1;
                }
                std::fflush(stdout);
                std::fflush(stderr);
                _exit(rc);
            }
            if (pid < 0) {
                std::fprintf(stderr, "zarvo-test: cannot start a test: %s\n", std::strerror(errno));
                // With no child to wait for, the job is finished on the spot as a failure, and the
                // loop goes on to the next one.
                jobs[k].outcome = Outcome{false, 0, "not run", {"cannot start a process"}};
                done[k] = true;
                continue;
            }
            running[pid] = k;
        }
        if (!running.empty()) {
            int status;
            pid_t pid = waitpid(-1, &status, 0);
            if (pid < 0 && errno == EINTR) continue;
            if (pid < 0) break;
            auto it = running.find(pid);
            if (it == running.end()) continue;
            size_t k = it->second;
            running.erase(it);
            std::string text;
            // If the child left no file, text stays empty and deserialize() turns that into a
            // failure. The child's exit status is not looked at.
            readfile(resultfile(k), text);
            unlink(resultfile(k).c_str());
            jobs[k].outcome = deserialize(text);
            done[k] = true;
        }
        for (; shown < jobs.size() && done[shown]; ++shown) tap(shown + 1, files[jobs[shown].file], jobs[shown]);
    }
    int passed = 0, failed = 0;
    for (const auto& j : jobs) (j.outcome.passed ? passed : failed)++;
    long long ms = nowms() - start;
    std::printf("# %zu tests in %.2f s with %d job%s\n", jobs.size(), static_cast<double>(ms) / 1000,
                opt.jobs, opt.jobs == 1 ? "" : "s");
    std::printf("# %d passed, %d failed\n", passed, failed);
    bool written = true;
    if (!opt.junit.empty()) {
        std::string tmp = work.file("junit.xml");
        written = writefile(tmp, junit(files, jobs, ms)) && install({{tmp, opt.junit}}, "zarvo-test");
    }
    // Results that could not be written outweigh the verdict, so the status is 2 even when each
    // test passed.
    if (!written) return exit_bad;
    return failed ? exit_failed : exit_passed;
}

}  // namespace

int main(int argc, char** argv) {
    return toolmain({"zarvo-test", "the results", exit_bad, exit_bad}, run, argc, argv);
}
