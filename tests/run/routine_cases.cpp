// Writes a test program, in the compiler's assembler dialect, that calls
// one run-time routine on edge values and compares each result with the
// 8-bit unsigned model computed here. The program stops at the first wrong
// result with its case number in `bad`; it counts the cases in `cases`.
//
//   routine_cases NAME    the program for the routine NAME, or for core
//                         (the stack and memory routines)
//   routine_cases --list  the names, one a line (tests/run/CMakeLists.txt
//                         makes a test of each)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

using Model = std::function<uint8_t(uint8_t s, uint8_t p)>;

struct Routine {
    const char* lib;   // library file the routine lives in
    Model model;
};

const std::map<std::string, Routine>& routines() {
    static const std::map<std::string, Routine> r = {
        {"sub", {"slibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s - p); }}},
        {"asl", {"slibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(p >= 8 ? 0 : s << p); }}},
        {"asr", {"slibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(p >= 8 ? 0 : s >> p); }}},
        {"mul", {"mlibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s * p); }}},
        {"div", {"mlibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(p ? s / p : 0); }}},
        {"geq", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s == p); }}},
        {"gne", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s != p); }}},
        {"gult", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s < p); }}},
        {"gule", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s <= p); }}},
        {"gugt", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s > p); }}},
        {"guge", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s >= p); }}},
        {"glt", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s < p); }}},
        {"gle", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s <= p); }}},
        {"ggt", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s > p); }}},
        {"gge", {"glibpic.h", [](uint8_t s, uint8_t p) { return uint8_t(s >= p); }}},
        {"bool", {"glibpic.h", [](uint8_t, uint8_t p) { return uint8_t(p != 0); }}},
    };
    return r;
}

// 249 is -7, 255 is -1, 128 is -128 as a byte.
constexpr int values[] = {0, 1, 7, 8, 127, 128, 129, 249, 254, 255};
constexpr int shiftvalues[] = {0, 1, 90, 128, 255};
constexpr int counts[] = {0, 1, 2, 7, 8, 9, 128, 255};

int ncase = 0;
int label = 1000;
constexpr int faillabel = 9999;

// Jumps to the failure exit with the case number unless _primary == e.
void check(int e) {
    int ok = label++;
    std::printf("\tcje _primary,#%d, _%d_\n", e, ok);
    std::printf("\tmov W, #%d\n", ncase);
    std::printf("\tjmp _%d_\n", faillabel);
    std::printf("_%d_\n", ok);
}

void binary(const std::string& name, const Routine& r, int s, int p) {
    ++ncase;
    std::printf("\tmov _secondary, #%d\n\tmov _primary, #%d\n\tcall _%s_\n", s, p, name.c_str());
    check(r.model(uint8_t(s), uint8_t(p)));
    if (name == "div") {  // remainder in _secondary; the dividend for divisor 0
        std::printf("\tmov _primary, _secondary\n");
        check(p ? s % p : s);
    }
}

// Stack and memory routines: push/pop, swap, swaps, putstk, indr.
void core(int a, int b) {
    ++ncase;
    std::printf("\tmov _primary, #%d\n\tcall _push_\n\tmov _primary, #%d\n\tcall _pop_\n", a, b);
    check(b);  // _pop_ leaves _primary alone
    std::printf("\tmov _primary, _secondary\n");
    check(a);
    std::printf("\tmov _secondary, #%d\n\tmov _primary, #%d\n\tcall _swap_\n", a, b);
    check(a);
    std::printf("\tmov _primary, _secondary\n");
    check(b);
    std::printf("\tmov _primary, #%d\n\tcall _push_\n\tmov _primary, #%d\n\tcall _swaps_\n", a, b);
    check(a);
    std::printf("\tcall _pop_\n\tmov _primary, _secondary\n");
    check(b);
    std::printf("\tmov _secondary, #buf_\n\tmov _primary, #%d\n\tcall _putstk_\n", a);
    check(a);
    std::printf("\tmov _primary, buf_\n");
    check(a);
    std::printf("\tmov _primary, #buf_\n\tcall _indr_\n");
    check(a);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: routine_cases NAME\n");
        return 2;
    }
    std::string name = argv[1];
    if (name == "--list") {
        for (const auto& [r, routine] : routines()) std::printf("%s\n", r.c_str());
        std::printf("core\n");
        return 0;
    }
    auto it = routines().find(name);
    if (name != "core" && it == routines().end()) {
        std::fprintf(stderr, "routine_cases: unknown routine %s\n", name.c_str());
        return 2;
    }
    std::printf("; Edge values of _%s_ against the 8-bit unsigned model.\n", name.c_str());
    std::printf("; target: 16f628a\n");
    std::printf("\tinclude '16c84.h'\n  org _CSEG\nmain_\n");
    if (name == "core") {
        for (int a : {0, 1, 127, 128, 255})
            for (int b : {0, 1, 128, 255}) core(a, b);
    } else if (name == "asl" || name == "asr") {
        for (int s : shiftvalues)
            for (int c : counts) binary(name, it->second, s, c);
    } else if (name == "bool") {
        for (int p : values) binary(name, it->second, 85, p);
    } else {
        for (int s : values)
            for (int p : values) binary(name, it->second, s, p);
    }
    std::printf("\tmov _primary, #%d\n\tmov cases_\t, _primary\n\tret\n", ncase);
    std::printf("_%d_\n\tmov bad_, W\n\tinc fails_\n\tret\n", faillabel);
    if (name != "core") std::printf("\tinclude '%s'\n", it->second.lib);
    std::printf("  org _DSEG\ncases_\tds\t1\nbad_\tds\t1\nfails_\tds\t1\nbuf_\tds\t1\n;0 error(s) in compilation\n\tend\n");
    std::printf("; expect: fails = 0\n; expect: cases = %d\n", ncase);
    return 0;
}
