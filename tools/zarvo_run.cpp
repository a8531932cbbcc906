// zarvo-run: compiles a C file (or takes a .s file), assembles it with the
// run-time library and runs it in gpsim in batch mode. Prints how the run
// stopped, the cycle count, main's result, the stack balance and every
// global with its value(s).
//
// Exit status: 0 the program halted with the stack balanced; 1 it stopped
// any other way; 2 it could not be built; 3 a tool is missing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>

#include "toolchain.h"
#include "translate.h"

using namespace zarvo;

namespace {

// Filled by parseargs and only read afterwards. The time limit is held in milliseconds although -t
// takes seconds, and an empty zarvo means that compile has to look for the compiler itself.
struct RunOptions {
    AsOptions as;
    long cycles = 10000000;
    int timeoutms = 10000;
    std::string rtdir, zarvo, file;
    bool keep = false;
};

void usage() {
    std::fprintf(stderr,
                 "usage: zarvo-run [-p %s] [-u] [-n cycles] [-t seconds] [-k] [-L dir]\n"
                 "                 [-z zarvo] file.c|file.s\n"
                 "  -p  target processor (default 16c84)\n"
                 "  -u  unchecked build (default: software-stack overflow is trapped)\n"
                 "  -n  cycle limit (default 10000000)\n"
                 "  -t  wall-clock limit in seconds (default 10)\n"
                 "  -k  keep the intermediate file.asm\n"
                 "  -L  run-time library directory\n"
                 "  -z  the compiler to use (default: zarvo beside zarvo-run, then PATH)\n",
                 targetnames().c_str());
}

// Returns false for an unknown option, a missing value, a second file or no file, and main then
// prints the usage. Checking is switched on first, so only an explicit -u turns it off.
bool parseargs(int argc, char** argv, RunOptions& o) {
    o.as.checked = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasvalue = i + 1 < argc;
        if (a == "-p" && hasvalue) o.as.target = argv[++i];
        else if (a == "-n" && hasvalue) o.cycles = std::atol(argv[++i]);
        else if (a == "-t" && hasvalue) o.timeoutms = std::atoi(argv[++i]) * 1000;
        else if (a == "-L" && hasvalue) o.rtdir = argv[++i];
        else if (a == "-z" && hasvalue) o.zarvo = argv[++i];
        else if (a == "-u") o.as.checked = false;
        else if (a == "-k") o.keep = true;
        else if (a.size() > 1 && a[0] == '-') return false;
        else if (o.file.empty()) o.file = a;
        else return false;
    }
    // This also catches values that are not numbers: atol and atoi give 0 for "-n abc" or "-t
    // abc", and 0 is refused here along with negative limits.
    return !o.file.empty() && o.cycles > 0 && o.timeoutms > 0;
}

bool endswith(const std::string& s, const std::string& tail) {
    // The size test has to come first, because the unsigned subtraction would wrap for a string
    // shorter than the tail and compare would throw. For "fib.c" and ".c" it compares two
    // characters from position 3.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Runs the compiler on a .c file; its console goes to our stderr so that
// stdout holds only the results. Gives the .s path.
bool compile(const RunOptions& o, const char* argv0, std::string& spath) {
    std::string zarvo = o.zarvo;
    // A path given with -z is used as it stands. Otherwise an executable zarvo in this program's
    // own directory wins over one on PATH, which keeps tools installed together in step.
    if (zarvo.empty()) {
        std::string beside = selfdir(argv0) + "/zarvo";
        zarvo = access(beside.c_str(), X_OK) == 0 ? beside : findonpath("zarvo");
    }
    if (zarvo.empty()) {
        std::fprintf(stderr, "zarvo-run: zarvo not found\n");
        return false;
    }
    // The log sits beside the source, and is read and removed before the exit code is tested, so
    // it does not stay behind on either path. Its text is shown only when the compile fails.
    std::string log = stem(o.file) + ".zarvo.log";
    bool timedout;
    int rc = runprocess({zarvo, o.file}, log, 60000, timedout);
    std::string out;
    readfile(log, out);
    std::remove(log.c_str());
    if (rc != 0) {
        std::fputs(out.c_str(), stderr);
        std::fprintf(stderr, "zarvo-run: %s did not compile\n", o.file.c_str());
        return false;
    }
    // The output path is derived rather than reported by the compiler: src/fib.c is expected to
    // have produced src/fib.s.
    spath = stem(o.file) + ".s";
    return true;
}

// The outcome of one run. parselog fills pc, cycles and ram from the log, and simulate then
// chooses how. A value of -1, or an address absent from ram, means that gpsim did not print it.
struct Stop {
    std::string how;
    long pc = -1, cycles = -1;
    std::map<long, int> ram;
};

std::string hexnum(long v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%lx", v);
    return buf;
}

// The gpsim command file: numeric addresses only (an unknown name would
// make gpsim discard the rest of the file).
std::string commands(const std::map<std::string, long>& sym, const Translation& tr, long cycles) {
    // Two execution breakpoints and one cycle breakpoint end the run, after which the state is
    // printed between echoed markers that parselog looks for. The at() lookups throw on a missing
    // symbol, so simulate checks the library names before calling; the names in tr.data must be in
    // sym as well.
    std::string s;
    s += "break e " + hexnum(sym.at("__rt_halt")) + "\n";
    s += "break e " + hexnum(sym.at("__rt_fault")) + "\n";
    s += "break c " + std::to_string(cycles) + "\n";
    s += "run\necho @@STOP\npc\ncycles\necho @@RAM\n";
    s += "ramData[" + hexnum(sym.at("_primary")) + "]\n";
    s += "ramData[" + hexnum(sym.at("_stackptr")) + "]\n";
    // One command per byte, since each prints a single register: a two-byte object at 0x12 asks
    // for ramData[0x12] and ramData[0x13].
    for (const auto& d : tr.data)
        for (int k = 0; k < d.size; ++k) s += "ramData[" + hexnum(sym.at(d.name) + k) + "]\n";
    s += "echo @@END\nquit\n";
    return s;
}

// Reads "pc = 0x11", "267 = 0x0000010B" and "p16c84.ramData[$12] = $41".
void parselog(const std::string& log, Stop& st) {
    std::istringstream in(log);
    std::string l;
    // Lines before the first marker are ignored, so start-up output cannot be taken for results.
    // In phase 1 the pc line is tested first because it also contains " = 0x", and only the first
    // remaining match sets cycles; atol stops at the space, so "267 = 0x0000010B" gives 267.
    int phase = 0;
    while (std::getline(in, l)) {
        if (l.find("@@STOP") != std::string::npos) phase = 1;
        else if (l.find("@@RAM") != std::string::npos) phase = 2;
        else if (l.find("@@END") != std::string::npos) phase = 3;
        else if (phase == 1 && l.rfind("pc = 0x", 0) == 0) st.pc = std::strtol(l.c_str() + 7, nullptr, 16);
        else if (phase == 1 && l.find(" = 0x") != std::string::npos && st.cycles < 0)
            st.cycles = std::atol(l.c_str());
        else if (phase == 2) {
            // The offsets step over "[$" and "] = $" to reach the hex digits. The sample line
            // above stores 65 (0x41) under address 18 (0x12); lines without both marks are
            // skipped.
            size_t a = l.find("[$"), v = l.find("] = $");
            if (a != std::string::npos && v != std::string::npos)
                st.ram[std::strtol(l.c_str() + a + 2, nullptr, 16)] =
                    static_cast<int>(std::strtol(l.c_str() + v + 5, nullptr, 16));
        }
    }
}

// Returns false only when the run cannot be set up. A program that faults, hangs or hits a limit
// still returns true, with the reason in st.how. The symbols go back to the caller because report
// and main need them.
bool simulate(const RunOptions& o, const std::string& base, const Translation& tr, Stop& st,
              std::map<std::string, long>& sym) {
    std::string gpsim = findonpath("gpsim");
    sym = listingsymbols(base + ".lst");
    // commands uses the first four and the stack balance needs __t_ram_end. Checking here also
    // matters for the later sym[...] lookups, which would silently insert address 0 for a missing
    // name.
    for (const char* need : {"__rt_halt", "__rt_fault", "_primary", "_stackptr", "__t_ram_end"})
        if (!sym.count(need)) {
            std::fprintf(stderr, "zarvo-run: %s missing from %s.lst\n", need, base.c_str());
            return false;
        }
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/zarvo-run.XXXXXX";
    if (!mkdtemp(dir)) return false;
    std::string stc = std::string(dir) + "/run.stc", log = std::string(dir) + "/run.log";
    writefile(stc, commands(sym, tr, o.cycles));
    char cwd[4096];
    std::string cod = base + ".cod";
    // A relative path is made absolute, so that it does not depend on the directory gpsim works
    // in: fib.cod under /work becomes /work/fib.cod.
    if (cod[0] != '/' && getcwd(cwd, sizeof cwd)) cod = std::string(cwd) + "/" + cod;
    bool timedout;
    runprocess({gpsim, "-i", "-S", "disable", "-s", cod, "-c", stc}, log, o.timeoutms, timedout);
    std::string text;
    // The log must be in memory before it is deleted, and both files must be gone before rmdir,
    // which removes only an empty directory.
    readfile(log, text);
    std::remove(stc.c_str());
    std::remove(log.c_str());
    rmdir(dir);
    parselog(text, st);
    // The order decides between causes that can hold together. A timeout comes first because the
    // log may be cut short. The two known stop addresses come before the text search and the cycle
    // test, so a program that halts just at the limit still counts as halted.
    if (timedout) st.how = "timeout (wall clock)";
    else if (st.pc == sym["__rt_halt"]) st.how = "halt";
    else if (st.pc == sym["__rt_fault"]) st.how = "fault (software stack ran into the data)";
    else if (text.find("attempt read from invalid file register") != std::string::npos)
        st.how = "invalid register read";
    else if (st.cycles >= o.cycles) st.how = "cycle limit";
    else st.how = "unknown (pc " + hexnum(st.pc) + ")";
    return true;
}

// Global names lose the "_" the compiler added; local statics keep their label.
void report(const Stop& st, const Translation& tr, std::map<std::string, long>& sym,
            const RunOptions& o) {
    // An address that the log did not show prints as "?", which keeps it apart from a real 0.
    auto byte = [&](long addr) {
        auto it = st.ram.find(addr);
        return it == st.ram.end() ? std::string("?") : std::to_string(it->second);
    };
    // The stack grows down from the top of RAM, so an empty one has its pointer one past the last
    // byte. With __t_ram_end at 0x4F, empty is 0x50, and a final pointer of 0x4D means 3 bytes
    // were left.
    long empty = sym["__t_ram_end"] + 1;
    std::printf("target: %s%s\n", o.as.target.c_str(), o.as.checked ? " (checked)" : "");
    std::printf("stop: %s\n", st.how.c_str());
    std::printf("cycles: %ld\n", st.cycles);
    std::printf("result: %s\n", byte(sym["_primary"]).c_str());
    auto sp = st.ram.find(sym["_stackptr"]);
    if (sp != st.ram.end() && sp->second == empty) std::printf("stack: balanced\n");
    else if (sp != st.ram.end())
        std::printf("stack: unbalanced (%ld bytes left on it)\n", empty - sp->second);
    else std::printf("stack: unknown\n");
    for (const auto& d : tr.data) {
        // Only the printed name is shortened, by its last character, so count_ shows as count. The
        // address lookup below still needs the full label.
        std::string name = d.localstatic ? d.name : d.name.substr(0, d.name.size() - 1);
        std::printf("%s =", name.c_str());
        // Bytes are printed in address order as separate decimal numbers; they are not joined into
        // one value.
        for (int k = 0; k < d.size; ++k) std::printf(" %s", byte(sym[d.name] + k).c_str());
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions o;
    if (!parseargs(argc, argv, o)) return usage(), 2;
    if (!findtarget(o.as.target)) {
        std::fprintf(stderr, "zarvo-run: unknown target '%s' (use %s)\n", o.as.target.c_str(),
                     targetnames().c_str());
        return 2;
    }
    // Both tools are looked up before anything is compiled, so a missing one gives status 3 and
    // leaves no new files.
    for (const char* tool : {"gpasm", "gpsim"})
        if (findonpath(tool).empty()) {
            std::fprintf(stderr, "zarvo-run: %s not found (install gputils and gpsim)\n", tool);
            return 3;
        }
    std::string spath = o.file;
    // A .c file is compiled and spath is replaced by the resulting .s path; any other name goes to
    // the translator unchanged. Build failures from here on also print a "stop:" line on stdout,
    // where the run results would appear.
    if (endswith(o.file, ".c") && !compile(o, argv[0], spath)) {
        std::printf("stop: does not compile\n");
        return 2;
    }
    std::string text;
    if (!readfile(spath, text)) {
        std::fprintf(stderr, "zarvo-run: cannot read %s\n", spath.c_str());
        return 2;
    }
    Translation tr;
    if (!translate(spath, text, o.as, tr, stderr)) {
        // The leading newline ties the match to the start of a line, so the same words in the
        // middle of a line do not count.
        bool mark = text.find("\nFATAL ERROR in code generation") != std::string::npos;
        std::printf("stop: does not assemble%s\n", mark ? ": code-generation failure" : "");
        return 2;
    }
    // Taken from spath, and shared by assemble and simulate: simulate reads its symbols from
    // base.lst and hands base.cod to gpsim.
    std::string base = stem(spath);
    if (!assemble(spath, base, tr, runtimedir(argv[0], o.rtdir), o.keep)) {
        std::printf("stop: does not assemble\n");
        return 2;
    }
    Stop st;
    std::map<std::string, long> sym;
    if (!simulate(o, base, tr, st, sym)) return 2;
    report(st, tr, sym, o);
    // Reaching the halt address is not enough for status 0; the stack pointer must also be back at
    // its empty value. If the log never showed the pointer, the stack counts as not balanced and
    // the status is 1.
    auto sp = st.ram.find(sym["_stackptr"]);
    bool balanced = sp != st.ram.end() && sp->second == sym["__t_ram_end"] + 1;
    return st.how == "halt" && balanced ? 0 : 1;
}
