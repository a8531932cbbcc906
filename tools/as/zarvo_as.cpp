// zarvo-as: translates a .s file written by zarvo to gpasm source and
// assembles it with the run-time library into prog.hex, prog.cod, prog.lst.
// The intermediates live in a private work folder; the outputs are staged
// and renamed into place only when everything succeeded.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "gpasm.h"
#include "passes.h"
#include "toolchain.h"
#include "translate.h"

#ifndef ZARVO_VERSION
#define ZARVO_VERSION "unknown"
#endif

using namespace zarvo::tools;

namespace {

// Exit status: 0 the outputs are in place, 1 the build failed, 2 the
// command line is wrong.
constexpr int exit_ok = 0, exit_failed = 1, exit_usage = 2;

// How long gpasm may take.
constexpr int gpasm_timeout_ms = 60000;

void usage(FILE* f) {
    std::fprintf(f,
                 "usage: zarvo-as [-p %s] [-c] [-O0|-O1|-O2] [-k] [-S] [-L dir] [-m bytes]\n"
                 "                [--config osc=lp|xt|hs|rc,wdt=on|off,pwrt=on|off] [-d pass]...\n"
                 "                [--] file.s\n"
                 "  -p  target processor (default 16c84)\n"
                 "  -c  checked build: trap software-stack overflow at __rt_fault; a program\n"
                 "      with recursion also counts its call depth and stops when a function\n"
                 "      is entered at the 8th hardware-stack level\n"
                 "  -O0 the literal translation of every line; -O1 (the default) optimises\n"
                 "      each function whose stack depth is known (docs/lineforms.md) and gives\n"
                 "      frames at fixed addresses where they take no more RAM than the\n"
                 "      software stack; -O2 gives such frames wherever they can be had (faster,\n"
                 "      may take more RAM)\n"
                 "  -k  also keep the translation file.asm and the data map file.map (kept\n"
                 "      too when gpasm fails)\n"
                 "  -S  translate only: write file.asm and file.map, do not assemble\n"
                 "  -L  run-time library directory\n"
                 "  -m  stack bytes the data must leave free 0..255 (default 4)\n"
                 "  --config  the configuration word: oscillator, watchdog, power-up timer;\n"
                 "            any of the keys (default osc=xt,wdt=off,pwrt=on). With the\n"
                 "            watchdog on, the program's own long loops must clear it (#asm clrwdt)\n"
                 "  -d  print the records of each function after the pass to standard error,\n"
                 "      each time it runs (-O1, -O2); repeatable; -d all for every pass,\n"
                 "      -d list for the passes and what each does\n"
                 "  -h, --help     this text\n"
                 "  --version      the version\n",
                 targetnames().c_str());
}

std::string datamap(const Translation& tr) {
    std::string s;
    for (const auto& d : tr.data)
        s += d.name + " " + std::to_string(d.size) + (d.localstatic ? " static\n" : " global\n");
    if (tr.frames) s += "__frames_ " + std::to_string(tr.frames) + " frames\n";
    return s;
}

// zarvo-as -d list: each pass and what it does.
void listpasses() {
    for (const PassInfo& p : allpasses())
        std::printf("%-11.*s %.*s\n", static_cast<int>(p.name.size()), p.name.data(),
                    static_cast<int>(p.what.size()), p.what.data());
}

// Adds the pass named `name` (or every pass, for "all") to the dump;
// false for a name that is no pass.
bool dumppass(const std::string& name, AsOptions& opt) {
    bool found = false;
    for (const PassInfo& p : allpasses())
        if (name == "all" || name == p.name) {
            opt.dump.insert(std::string(p.name));
            found = true;
        }
    return found;
}

int run(int argc, char** argv) {
    AsOptions opt;
    bool keep = false, translateonly = false, optionsdone = false;
    std::string rtdir, file;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasvalue = i + 1 < argc;
        long n;
        if (optionsdone || a.size() < 2 || a[0] != '-') {
            if (!file.empty()) return usage(stderr), exit_usage;
            file = a;
        } else if (a == "--") optionsdone = true;
        else if (a == "-h" || a == "--help") return usage(stdout), exit_ok;
        else if (a == "--version") return std::printf("zarvo-as %s\n", ZARVO_VERSION), exit_ok;
        else if (a == "-p" && hasvalue) opt.target = argv[++i];
        else if (a == "-L" && hasvalue) rtdir = argv[++i];
        else if (a == "--config" && hasvalue) {
            std::string err;
            if (!parseconfig(argv[++i], opt, err)) {
                std::fprintf(stderr, "zarvo-as: --config: %s\n", err.c_str());
                return exit_usage;
            }
        }
        else if (a == "-d" && hasvalue) {
            std::string pass = argv[++i];
            if (pass == "list") return listpasses(), exit_ok;
            if (!dumppass(pass, opt)) {
                std::fprintf(stderr, "zarvo-as: -d: no pass '%s' (-d list names them)\n",
                             pass.c_str());
                return exit_usage;
            }
        }
        else if (a == "-m" && hasvalue && parsenumber(argv[i + 1], 0, 255, n)) {
            opt.minstack = static_cast<int>(n);
            ++i;
        } else if (a == "-c") opt.checked = true;
        else if (a == "-O0" || a == "-O1" || a == "-O2") opt.optimize = a[2] - '0';
        else if (a == "-k") keep = true;
        else if (a == "-S") translateonly = true;
        else return usage(stderr), exit_usage;
    }
    if (file.empty()) return usage(stderr), exit_usage;
    if (!findtarget(opt.target)) {
        std::fprintf(stderr, "zarvo-as: unknown target '%s' (use %s)\n", opt.target.c_str(),
                     targetnames().c_str());
        return exit_usage;
    }
    std::string base = stem(file);
    const char* const outexts[] = {".lst", ".cod", ".hex"};  // .hex last: it marks a good build
    std::vector<std::string> outputs;
    for (const char* e : outexts) outputs.push_back(base + e);
    if (!translateonly) {
        for (const char* e : outexts)
            if (base + e == file || samefile(base + e, file)) {
                std::fprintf(stderr, "zarvo-as: %s: the input has the name of an output; "
                                     "give it a .s name\n", file.c_str());
                return exit_failed;
            }
        // An older build of this name must not look like the result of this
        // one; one that cannot be removed would.
        if (!install({}, "zarvo-as", file, outputs)) return exit_failed;
    }
    std::string text;
    if (!readfile(file, text)) {
        std::fprintf(stderr, "zarvo-as: cannot read %s\n", file.c_str());
        return exit_failed;
    }
    opt.rtdir = runtimedir(argv[0], rtdir);
    Translation tr;
    if (!translate(file, text, opt, tr, stderr)) return exit_failed;
    WorkDir work;
    if (!work.ok()) {
        std::fprintf(stderr, "zarvo-as: cannot create a work folder: %s\n", std::strerror(errno));
        return exit_failed;
    }
    std::string name = basenameof(base);
    std::vector<std::pair<std::string, std::string>> kept;
    if (translateonly || keep) {
        std::string asmcopy = work.file("kept.asm"), mapcopy = work.file("kept.map");
        if (!writefile(asmcopy, tr.text) || !writefile(mapcopy, datamap(tr))) {
            std::fprintf(stderr, "zarvo-as: cannot write in %s\n", work.path().c_str());
            return exit_failed;
        }
        kept = {{mapcopy, keptname(base + ".map", file, ".map", "zarvo-as")},
                {asmcopy, keptname(base + ".asm", file, ".asm", "zarvo-as")}};
    }
    if (translateonly) return install(kept, "zarvo-as", file) ? exit_ok : exit_failed;
    if (!assemble(file, tr, opt, opt.rtdir, work, name, gpasm_timeout_ms)) {
        // The kept files of a failed build must not sit beside the image of
        // another run's build.
        if (keep) install(kept, "zarvo-as", file, outputs);
        return exit_failed;
    }
    std::vector<std::pair<std::string, std::string>> files = kept;
    for (const char* e : outexts) files.push_back({work.file(name + e), base + e});
    return install(files, "zarvo-as", file) ? exit_ok : exit_failed;
}

}  // namespace

// Help or version text that could not be written is a failure too.
int main(int argc, char** argv) {
    return toolmain({"zarvo-as", "the output", exit_failed, exit_failed}, run, argc, argv);
}
