// zarvo-as: translates a .s file written by zarvo to gpasm source and
// assembles it with the run-time library into prog.hex, prog.cod, prog.lst.
#include <cstdio>
#include <cstring>
#include <string>

#include "toolchain.h"
#include "translate.h"

using namespace zarvo;

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: zarvo-as [-p %s] [-c] [-k] [-S] [-L dir] [-m bytes] file.s\n"
                 "  -p  target processor (default 16c84)\n"
                 "  -c  checked build: trap software-stack overflow at __rt_fault\n"
                 "  -k  keep the intermediate file.asm and the data map file.map\n"
                 "  -S  translate only: write file.asm and file.map, do not assemble\n"
                 "  -L  run-time library directory\n"
                 "  -m  stack bytes the data must leave free (default 4)\n",
                 targetnames().c_str());
}

std::string datamap(const Translation& tr) {
    std::string s;
    for (const auto& d : tr.data)
        s += d.name + " " + std::to_string(d.size) + (d.localstatic ? " static\n" : " global\n");
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    AsOptions opt;
    bool keep = false, translateonly = false;
    std::string rtdir, file;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasvalue = i + 1 < argc;
        if (a == "-p" && hasvalue) opt.target = argv[++i];
        else if (a == "-L" && hasvalue) rtdir = argv[++i];
        else if (a == "-m" && hasvalue) opt.minstack = std::atoi(argv[++i]);
        else if (a == "-c") opt.checked = true;
        else if (a == "-k") keep = true;
        else if (a == "-S") translateonly = true;
        else if (a.size() > 1 && a[0] == '-') return usage(), 2;
        else if (file.empty()) file = a;
        else return usage(), 2;
    }
    if (file.empty()) return usage(), 2;
    if (!findtarget(opt.target)) {
        std::fprintf(stderr, "zarvo-as: unknown target '%s' (use %s)\n", opt.target.c_str(),
                     targetnames().c_str());
        return 2;
    }
    std::string text;
    if (!readfile(file, text)) {
        std::fprintf(stderr, "zarvo-as: cannot read %s\n", file.c_str());
        return 1;
    }
    Translation tr;
    if (!translate(file, text, opt, tr, stderr)) return 1;
    std::string base = stem(file);
    if (translateonly || keep) writefile(base + ".map", datamap(tr));
    if (translateonly) return writefile(base + ".asm", tr.text) ? 0 : 1;
    return assemble(file, base, tr, runtimedir(argv[0], rtdir), keep) ? 0 : 1;
}
