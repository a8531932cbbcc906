// The compiled frames' layout (frames.cpp plans, lowerfixed in
// optimize.cpp writes the accesses) through optimize() itself, over the
// records of a whole small program with every frame the plan allows
// (frames 2, as -O2). Each program is a C file of frames/ and the .s the
// compiler wrote from it (`zarvo NAME.c`); the records are the literal
// translation of the .s (-O0), as optimize() sees them.
//
// The rule each case checks, worked out by hand from the .s offsets (the
// software stack's offset k of a function: 0 up its arguments, the last
// pushed at 0, below 0 its own slots):
//   - a frame holds the function's own slots, packed in the order of their
//     offsets from the lowest up, below its argument bytes: offset k+1 lies
//     at the address of offset k plus 1, so a local array's element 0 lies
//     at its lowest address and an index, a pointer step or a difference
//     computed at run time lands on the element it would on the stack;
//   - the plan grows downward: a callee's frame lies below the caller's
//     bytes in use at the call (its arguments, and its own slots from -1
//     down to the depth before the call's first argument), and may lie
//     over the caller's other own slots;
//   - a function called while another's arguments wait (f(a, g(b))) lies
//     below those arguments; the handler's frames lie below every frame
//     of main's side.
// The block is `__frames_:N`, each frame `__fr_f_ equ __frames_+B`.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "passes.h"
#include "pic.h"
#include "reach.h"
#include "records.h"
#include "translate.h"

using namespace passtest;
using namespace zarvo::tools;

namespace {

// The literal translation of frames/NAME.s as records.
std::vector<Ins> literal(const std::string& name) {
    std::ifstream in(std::string(PASSES_TESTDIR) + "/frames/" + name + ".s");
    std::stringstream text;
    text << in.rdbuf();
    AsOptions opt;
    opt.optimize = 0;
    Translation t;
    // The diagnostics (a recursion warning) only when the translation fails.
    FILE* diag = std::tmpfile();
    if (!translate(name + ".s", text.str(), opt, t, diag ? diag : stderr)) {
        std::string said;
        if (diag) {
            std::rewind(diag);
            for (int ch; (ch = std::fgetc(diag)) != EOF;) said += static_cast<char>(ch);
        }
        ADD_FAILURE() << name << ".s does not translate:\n" << said;
    }
    if (diag) std::fclose(diag);
    // Each line is the record's gpasm line and, for most, "\t; N".
    std::vector<Ins> code;
    std::istringstream lines(t.text);
    for (std::string l; std::getline(lines, l);) {
        int src = 0;
        if (size_t tag = l.rfind("\t; "); tag != std::string::npos &&
                                          l.find_first_not_of("0123456789", tag + 3) == std::string::npos) {
            src = std::stoi(l.substr(tag + 3));
            l.erase(tag);
        }
        code.push_back(parseline(l, src));
    }
    return code;
}

// optimize() with every compiled frame, then the records of `fns` and the
// frames' block and addresses.
std::string layout(const std::string& name, const std::set<std::string>& fns) {
    std::vector<Ins> code = literal(name);
    OptOptions opt;
    opt.level = 2;
    opt.frames = 2;
    optimize(code, opt);
    std::vector<std::string> own = owners(code);
    std::vector<Ins> out;
    for (size_t i = 0; i < code.size(); ++i) {
        std::string t = linetext(code[i]);
        bool mine = fns.count(own[i]) && !isdirective(code[i]);   // not the data after main_
        if (mine || t.rfind("\t__frames_:", 0) == 0 || t.rfind("__fr_", 0) == 0)
            out.push_back(code[i]);
    }
    return show(out);
}

std::string want(const char* text) { return show(lines(text)); }

// v[i] = 5 with i = n: fill's own slots i (-4) and v[0..2] (-3..-1) at
// +0..+3, its argument n (0) at +4. The element is &v[0] + i, &v[0] the
// lowest byte of v: LOW(__fr_fill_+1). main passes n into fill's frame.
// (The run-time calls stay: they are written in place after optimize().)
TEST(Frames, RuntimeIndexIntoALocalArray) {
    EXPECT_EQ(layout("index", {"fill_", "main_"}), want(R"(
fill_
    movf __fr_fill_+4,W
    movwf _primary
    movwf __fr_fill_
    movlw LOW(__fr_fill_+1)
    addwf _primary,F
    movf _primary,W
    movwf _secondary
    movlw 0x05
    movwf _primary
    call _putstk_
    movf __fr_fill_+1,W
    movwf _primary
    return
main_
    movlw 0x02
    movwf __fr_fill_+4
    call fill_
    movwf g_
    return
    __frames_:5
__fr_fill_ equ __frames_+0
__fr_main_ equ __frames_+5)"));
}

// main's own slots q (-4), p (-3), a[0] (-2), a[1] (-1) at +0..+3.
// p = &a[0] + 1 is __fr_main_+3, the address of a[1]; q = &a[0] + 0 is
// __fr_main_+2; g = p - q (_sub_: _secondary - _primary) is 1 at run
// time, and p - 1 lands on a[0], which h reads.
TEST(Frames, PointerDifferenceAndStepInALocalArray) {
    EXPECT_EQ(layout("difference", {"main_"}), want(R"(
main_
    movlw 0x01
    movwf _primary
    movlw LOW(__fr_main_+2)
    addwf _primary,F
    movf _primary,W
    movwf __fr_main_+1
    clrf _primary
    movlw LOW(__fr_main_+2)
    addwf _primary,F
    movwf __fr_main_
    movlw LOW(__fr_main_+3)
    movwf _secondary
    call _sub_
    movf _primary,W
    movwf g_
    movlw 0x01
    movwf _primary
    movlw LOW(__fr_main_+3)
    movwf _secondary
    call _sub_
    movf _primary,W
    movwf __fr_main_+1
    movwf _secondary
    movlw 0x07
    movwf _primary
    call _putstk_
    movf __fr_main_+2,W
    movwf _primary
    movwf h_
    return
    __frames_:4
__fr_main_ equ __frames_+0)"));
}

// set(p, v): v (0) and p (1) above its own t (-1): t +0, v +1, p +2.
// main's a[0] (-2) +0 and a[1] (-1) +1 are both in use at the call (they
// lie from -1 down to main's depth before the first argument): set's
// three bytes at 0..2 lie below main's two at 3..4, and p[1] = t writes
// a[1] at __fr_main_+1, which g reads.
TEST(Frames, PointerToALocalPassedToACallee) {
    EXPECT_EQ(layout("pointer-arg", {"set_", "main_"}), want(R"(
set_
    movf __fr_set_+1,W
    addlw 0x01
    movwf __fr_set_
    movf __fr_set_+2,W
    addlw 0x01
    movwf _secondary
    movf __fr_set_,W
    movwf _primary
    call _putstk_
    return
main_
    movlw LOW(__fr_main_)
    movwf __fr_set_+2
    movlw 0x04
    movwf __fr_set_+1
    call set_
    movf __fr_main_+1,W
    movwf _primary
    movwf g_
    return
    __frames_:5
__fr_main_ equ __frames_+3
__fr_set_ equ __frames_+0)"));
}

// main: k (-1) +1, the temporary pushed for k + leaf(1) (-2) +0. At
// leaf(1) both are in use: leaf lies below main (0 below 1..2). At
// twice(k) only k is: twice lies at 1, over the temporary, below k.
TEST(Frames, CalleeOverCallersSlotsNotInUse) {
    EXPECT_EQ(layout("overlay", {"main_"}), want(R"(
main_
    movf g_,W
    movwf __fr_main_+1
    movwf __fr_main_
    movlw 0x01
    movwf __fr_leaf_
    call leaf_
    movf __fr_main_,W
    addwf _primary,F
    movf _primary,W
    movwf g_
    movf __fr_main_+1,W
    movwf __fr_twice_
    call twice_
    movf _primary,W
    movwf g_
    return
    __frames_:3
__fr_leaf_ equ __frames_+0
__fr_main_ equ __frames_+1
__fr_twice_ equ __frames_+1)"));
}

// f(5, g(2)): 5 waits in f's byte of offset 1 while g runs, so g's frame
// lies below both of f's arguments: g at 0, f's c (0) at 1 and a (1) at 2.
TEST(Frames, CalleeBelowArgumentsThatWait) {
    EXPECT_EQ(layout("waiting", {"main_"}), want(R"(
main_
    movlw 0x05
    movwf __fr_f_+1
    movlw 0x02
    movwf __fr_g_
    call g_
    movwf __fr_f_
    call f_
    movf _primary,W
    movwf r_
    return
    __frames_:3
__fr_f_ equ __frames_+1
__fr_g_ equ __frames_+0
__fr_main_ equ __frames_+3)"));
}

// main's side: main's k (-1) at 4, below it work's t (-1) at 2 and x (0)
// at 3 (k is in use at the call). The handler's side lies below all of
// it: isr's u (-1) at 1, and tick's y (0) at 0 below u, which is in use
// at the call.
TEST(Frames, HandlerBelowMainsSide) {
    EXPECT_EQ(layout("handler", {"isr_", "main_"}), want(R"(
isr_
    movf h_,W
    movwf __fr_tick_
    call tick_
    movwf __fr_isr_
    movwf h_
    return
main_
    movlw 0x03
    movwf __fr_main_
    movwf __fr_work_+1
    call work_
    movwf g_
    return
    __frames_:5
__fr_isr_ equ __frames_+1
__fr_main_ equ __frames_+4
__fr_tick_ equ __frames_+0
__fr_work_ equ __frames_+2)"));
}

// main -> f -> g: f's own t (-1) at 1 and its argument x (0) at 2 are
// both in use while g runs (t is read after the call): g lies at 0.
TEST(Frames, CalleeBelowACallersArgumentsAndLocals) {
    EXPECT_EQ(layout("chain", {"f_", "main_"}), want(R"(
f_
    movf __fr_f_+1,W
    movwf __fr_f_
    addlw 0x01
    movwf __fr_g_
    call g_
    movf _primary,W
    movwf _secondary
    movf __fr_f_,W
    movwf _primary
    movf _secondary,W
    addwf _primary,F
    return
main_
    movlw 0x03
    movwf __fr_f_+1
    call f_
    movf _primary,W
    movwf r_
    return
    __frames_:3
__fr_f_ equ __frames_+1
__fr_g_ equ __frames_+0
__fr_main_ equ __frames_+3)"));
}

// f(g, g + h(3)): a (f's offset 1) is stored into f's frame before main
// pushes its temporary (g waiting for the sum, main's -2, at 3), which
// lives until the sum: f's frame, b at 1 and a at 2, lies below the
// temporary; h's c, called while a waits, at 0 below f's arguments.
TEST(Frames, CalleeBelowTemporariesOfALaterArgument) {
    EXPECT_EQ(layout("later-arg", {"main_"}), want(R"(
main_
    movf g_,W
    movwf __fr_f_+1
    movwf __fr_main_
    movlw 0x03
    movwf __fr_h_
    call h_
    movf __fr_main_,W
    addwf _primary,F
    movf _primary,W
    movwf __fr_f_
    call f_
    movf _primary,W
    movwf r_
    return
    __frames_:4
__fr_f_ equ __frames_+1
__fr_h_ equ __frames_+0
__fr_main_ equ __frames_+3)"));
}

// A recursive callee keeps the software stack: main pushes its argument
// and releases it after the call as before (the release now incf), and
// only main's k has a compiled byte, at 0.
TEST(Frames, CalleeOnTheSoftwareStack) {
    EXPECT_EQ(layout("stack-callee", {"main_"}), want(R"(
main_
    movlw 0x02
    movwf _primary
    movwf __fr_main_
    call _push_
    call down_
    incf _stackptr,F
    movf _primary,W
    movwf _secondary
    movf __fr_main_,W
    movwf _primary
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf r_
    return
    __frames_:1
__fr_main_ equ __frames_+0)"));
}

}  // namespace
