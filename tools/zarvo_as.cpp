// zarvo-as: translates a .s file written by zarvo to gpasm source and
// assembles it with the run-time library into prog.hex, prog.cod, prog.lst.
// The intermediates live in a private work folder; the outputs are staged
// and renamed into place only when everything succeeded.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "toolchain.h"
#include "translate.h"

#ifndef ZARVO_VERSION
#define ZARVO_VERSION "unknown"
#endif

using namespace zarvo;

namespace {

void usage(FILE* f) {
    std::fprintf(f,
                 "usage: zarvo-as [-p %s] [-c] [-k] [-S] [-L dir] [-m bytes]\n"
                 "                [--config osc=lp|xt|hs|rc,wdt=on|off,pwrt=on|off] [--] file.s\n"
                 "  -p  target processor (default 16c84)\n"
                 "  -c  checked build: trap software-stack overflow at __rt_fault\n"
                 "  -k  keep the intermediate file.asm and the data map file.map\n"
                 "  -S  translate only: write file.asm and file.map, do not assemble\n"
                 "  -L  run-time library directory\n"
                 "  -m  stack bytes the data must leave free (default 4)\n"
                 "  --config  the configuration word: oscillator, watchdog, power-up timer;\n"
                 "            any of the keys (default osc=xt,wdt=off,pwrt=on). With the\n"
                 "            watchdog on, the program's own long loops must clear it (#asm clrwdt)\n"
                 "  -h, --help     this text\n"
                 "  --version      the version\n",
                 targetnames().c_str());
}

// Each object gives one line of name, size and storage class; a two-byte global labelled count_
// comes out as "count_ 2 global". The order is that of tr.data.
std::string datamap(const Translation& tr) {
    std::string s;
    for (const auto& d : tr.data)
        s += d.name + " " + std::to_string(d.size) + (d.localstatic ? " static\n" : " global\n");
    return s;
}

// The kept intermediate `path`, or, when that is the input itself, the
// input's name with the extension added ("q.asm" -> "q.asm.asm").
std::string keptname(const std::string& path, const std::string& input, const char* ext) {
    // The plain string comparison settles an identical spelling at once; samefile is asked only
    // when the names differ, to catch two paths that lead to one file.
    if (path != input && !samefile(path, input)) return path;
    std::string other = input + ext;
    std::fprintf(stderr, "zarvo-as: note: %s is the input; writing %s instead\n", path.c_str(),
                 other.c_str());
    return other;
}

}  // namespace

// Returns 2 for a bad command line or target, 1 for a failure once work has begun, and 0 on
// success. Help and version text go to stdout with status 0, while usage after an error goes to
// stderr.
int main(int argc, char** argv) {
    installsignals();
    AsOptions opt;
    bool keep = false, translateonly = false, optionsdone = false;
    std::string rtdir, file;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasvalue = i + 1 < argc;
        long n;
        // A lone "-" is shorter than two characters and so counts as a file name, as does
        // everything after "--", even a name such as "-x.s". A second file name is an error.
        if (optionsdone || a.size() < 2 || a[0] != '-') {
            if (!file.empty()) return usage(stderr), 2;
            file = a;
        } else if (a == "--") optionsdone = true;
        else if (a == "-h" || a == "--help") return usage(stdout), 0;
        else if (a == "--version") return std::printf("zarvo-as %s\n", ZARVO_VERSION), 0;
        else if (a == "-p" && hasvalue) opt.target = argv[++i];
        else if (a == "-L" && hasvalue) rtdir = argv[++i];
        else if (a == "--config" && hasvalue) {
            std::string err;
            if (!parseconfig(argv[++i], opt, err)) {
                std::fprintf(stderr, "zarvo-as: --config: %s\n", err.c_str());
                return 2;
            }
        }
        else if (a == "-m" && hasvalue && parsenumber(argv[i + 1], 0, 255, n)) {
            opt.minstack = static_cast<int>(n);
            ++i;
        } else if (a == "-c") opt.checked = true;
        else if (a == "-k") keep = true;
        else if (a == "-S") translateonly = true;
        else return usage(stderr), 2;
    }
    if (file.empty()) return usage(stderr), 2;
    // Tested before any file is touched, so a mistyped -p leaves the results of an earlier build
    // in place.
    if (!findtarget(opt.target)) {
        std::fprintf(stderr, "zarvo-as: unknown target '%s' (use %s)\n", opt.target.c_str(),
                     targetnames().c_str());
        return 2;
    }
    std::string base = stem(file);
    const char* const outexts[] = {".lst", ".cod", ".hex"};  // .hex last: it marks a good build
    if (!translateonly) {
        // This loop must finish before the unlink loop starts: an input named q.hex would
        // otherwise be deleted before it was read. With -S both loops are skipped, since none of
        // these three files is written.
        for (const char* e : outexts)
            if (base + e == file || samefile(base + e, file)) {
                std::fprintf(stderr, "zarvo-as: %s: the input has the name of an output; "
                                     "give it a .s name\n", file.c_str());
                return 1;
            }
        // An older build of this name must not look like the result of this one.
        for (const char* e : outexts) unlink((base + e).c_str());
    }
    std::string text;
    if (!readfile(file, text)) {
        std::fprintf(stderr, "zarvo-as: cannot read %s\n", file.c_str());
        return 1;
    }
    // Set before translate runs, because translate receives opt as a whole; assemble is later
    // given the same directory.
    opt.rtdir = runtimedir(argv[0], rtdir);
    Translation tr;
    if (!translate(file, text, opt, tr, stderr)) return 1;
    // Created only after translation has succeeded, so a source error returns without making a
    // folder. The errno text must be printed before another call can change it.
    WorkDir work;
    if (!work.ok()) {
        std::fprintf(stderr, "zarvo-as: cannot create a work folder: %s\n", std::strerror(errno));
        return 1;
    }
    // Files in the work folder use the bare name, while the final ones use base with its
    // directory. For src/q.s, q.hex in the work folder becomes src/q.hex.
    std::string name = basenameof(base);
    std::vector<std::pair<std::string, std::string>> kept;
    if (translateonly || keep) {
        // Written before assembly starts, so that with -k the translated source can still be
        // delivered when the assembler rejects it.
        std::string asmcopy = work.file("kept.asm"), mapcopy = work.file("kept.map");
        if (!writefile(asmcopy, tr.text) || !writefile(mapcopy, datamap(tr))) {
            std::fprintf(stderr, "zarvo-as: cannot write in %s\n", work.path().c_str());
            return 1;
        }
        kept = {{mapcopy, keptname(base + ".map", file, ".map")},
                {asmcopy, keptname(base + ".asm", file, ".asm")}};
    }
    if (translateonly) return install(kept, "zarvo-as") ? 0 : 1;
    bool ok = assemble(file, tr, opt, opt.rtdir, work, name, 60000);
    if (!ok) {
        // The result of this install is ignored because the exit status is already decided: a
        // failed assembly returns 1 whether or not the kept files arrive.
        if (keep) install(kept, "zarvo-as");
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> files = kept;
    // The pairs run from work file to final path. The kept files come first and the outputs follow
    // in the order of outexts, which leaves .hex as the last entry.
    for (const char* e : outexts) files.push_back({work.file(name + e), base + e});
    return install(files, "zarvo-as") ? 0 : 1;
}
