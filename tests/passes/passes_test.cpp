// Each pass of the optimiser on its own (tools/as/passes.h): a small
// function's records, one pass over them, the records after it. A case for
// each rewrite rule of docs/lineforms.md ("Passes") and for the places
// where the rule must not fire. Every expected record is worked out from
// those rules; "; N" on an expected record is the .s line it must carry,
// N being the input record it comes from (the first record is 1).
//
// q_ is a C function in every case (a callee); g_, h_, k_, m_, n_ are
// plain globals, PORTB_, TRISA_ and TRISB_ processor registers where a
// case names them volatile.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "passes.h"
#include "records.h"

using namespace passtest;
using zarvo::tools::EntryReads;
using zarvo::tools::PassEnv;
using zarvo::tools::runpass;

namespace {

// One row of a table: the records a pass gets, the records it must leave, and what the pass is
// told about the rest of the program. check() runs it. Tables written out by hand and functions
// that build tables both fill it, so another situation for a rule needs only another row. The text
// has one record a line, the function's label first.
struct Case {
    // The constructor is not explicit, so a braced list turns into a Case in a table as well as in
    // a direct call of check(). The defaults describe the plain situation: nothing changes, no
    // special facts, depths that agree. A row that gives env or agree and expects no change has to
    // pass "" for out.
    Case(std::string n, std::string i, std::string o = "", PassEnv e = {}, bool a = true)
        : name(std::move(n)), in(std::move(i)), out(std::move(o)), env(std::move(e)), agree(a) {}
    std::string name;
    // The "; N" tags in out count from this text: f_ is 1, the record under it 2. A record added
    // near the top therefore shifts the tags of those behind it.
    std::string in;
    // As empty stands for unchanged, a row cannot ask for a function with no records at all;
    // result_read_by_no_caller still leaves f_ and return. Tags are optional: a record without one
    // is compared by its text alone.
    std::string out;   // empty: the records stay as they came
    // Rows give only what differs from a default PassEnv, such as vols(portb) for a port. q_ need
    // not be named here, since check() adds it.
    PassEnv env;
    // The value runpass must return. A false row has an empty out, so it asks both that the
    // mismatch is reported and that no record is touched. In depths_disagree the second movlw 0x05
    // would go in a function whose depths agree; the push that nothing releases keeps it.
    bool agree;        // false: the depths do not agree (the function stays literal)
};

// The facts between functions a case gives.
PassEnv vols(std::set<std::string> names) {
    // A volatile name turns off the rewrites that count on memory holding still: with PORTB_ in
    // the set a second movf PORTB_,W stays, where for a plain global it goes. Names are written as
    // in the records, with the trailing underscore.
    PassEnv e;
    e.volatiles = std::move(names);
    return e;
}
// No name is listed here, yet every_global_volatile expects both loads of g_ to stay: the flag
// reaches globals that the row does not name.
PassEnv allvol() {
    PassEnv e;
    e.allvolatile = true;
    return e;
}
// By default a caller is taken to read _primary after the return, which keeps the last store into
// it. With the flag off that store is dead: movwf _primary goes, and so does the movf g_,W before
// it, because nothing but the store read its W.
PassEnv noresult() {
    PassEnv e;
    e.resultread = false;
    return e;
}
// W counts as unread at the return unless this is set. One input shows both sides: its final movf
// _primary,W goes in return_without_w and stays in return_with_w, where a caller may take the
// result from W.
PassEnv retw() {
    PassEnv e;
    e.retw = true;
    return e;
}
// For the callees named, W and _primary hold the same value after the call, so the values pass can
// drop a movf _primary,W behind it. This tells what a callee leaves, where retw() speaks of the
// function under test.
PassEnv wresult(std::set<std::string> callees) {
    PassEnv e;
    e.wresult = std::move(callees);
    return e;
}
// Tells what a callee reads as it starts: the first flag of EntryReads is for _primary, the second
// for _secondary. Without an entry both count as read and their stores stay. With {true, false}
// the movwf _secondary goes; with {false, false} the store into _primary goes too, and then the
// movf h_,W that fed them. W counts as unread in all three rows, so movlw 0x09 goes each time.
PassEnv entry(const std::string& callee, EntryReads reads) {
    PassEnv e;
    e.entry[callee] = reads;
    return e;
}

// Ties a case to the pass that runs it, since gtest hands a test one parameter. with() fills the
// members by position, so their order matters.
struct Param {
    std::string pass;
    Case c;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Param.
// Without it gtest would print the raw bytes of the struct when it shows a parameter.
void PrintTo(const Param& p, std::ostream* os) { *os << p.pass << "/" << p.c.name; }

// Compares in three steps: whether the depths agree, the text of all the records, then the .s line
// of each tagged record. The text has to come before the lines, because the last step indexes both
// lists side by side.
void check(const std::string& pass, const Case& c) {
    std::vector<Ins> code = records(c.in);
    // A copy, because c is a const reference to the parameter. Being in funcs makes a call of q_ a
    // call of a C function. By contrast call_of_an_unknown_routine calls r_, which is not in the
    // set, and expects the depth check to fail.
    PassEnv env = c.env;
    env.funcs.insert("q_");
    // EXPECT and not ASSERT: after a wrong answer the records are still compared, so one run shows
    // both.
    EXPECT_EQ(runpass(pass, code, env), c.agree);
    // An entry has src 0 where the row gives no tag. An empty out takes the input text, which
    // carries no tags, so an unchanged case is checked by its text and not by its lines.
    std::vector<Line> want = lines(c.out.empty() ? c.in : c.out);
    // ASSERT leaves the function on a difference, so the loop below runs only over records whose
    // text matched.
    ASSERT_EQ(show(code), show(want));
    for (size_t k = 0; k < want.size(); ++k)
        if (want[k].src) {
            // A new record takes over the line of one it replaces. In indr_of_a_global_byte the
            // call is record 4 and becomes movf g_+1,W and movwf _primary, and both must say 4.
            EXPECT_EQ(code[k].src, want[k].src) << "the .s line of " << want[k].text;
        }
}

// `text` with each "{key}" replaced: the rows of a table in one fixture.
std::string fill(std::string text, const std::map<std::string, std::string>& with) {
    // Each search starts again at the front of the text, so every occurrence is replaced and the
    // loop ends once the key is gone. A value must not contain its own {key}, or the loop would
    // not end. Keys go in map order, and a name in braces that the map lacks stays in the text.
    // The 2 is for the braces: {op} takes four characters out.
    for (const auto& [k, v] : with)
        for (size_t at; (at = text.find("{" + k + "}")) != std::string::npos;)
            text.replace(at, k.size() + 2, v);
    return text;
}

// Puts the pass name on every case, which keeps the tables free of it and lets one pass take
// several tables joined together. The order of the table is kept.
std::vector<Param> with(const std::string& pass, const std::vector<Case>& cases) {
    std::vector<Param> out;
    for (const Case& c : cases) out.push_back({pass, c});
    return out;
}

// The fixture holds nothing: check() builds what it needs from the parameter, so no state passes
// from one case to the next.
class PassCase : public testing::TestWithParam<Param> {};

TEST_P(PassCase, Records) { check(GetParam().pass, GetParam().c); }

// The case name becomes the last part of the test name. gtest accepts letters, digits and
// underscores there and wants each name once within an instantiation. That binds the names written
// by hand as well as those the builders put together.
std::string byname(const testing::TestParamInfo<Param>& info) { return info.param.c.name; }

// Shared by the rows about processor registers. This set, and not the register's name, decides:
// plain_global_read_twice loses the second read of PORTB_, while volatile_read_twice has the same
// input and keeps it.
const std::set<std::string> portb = {"PORTB_"};

// ---- depths: only the check ----

const std::vector<Case> depthcases = {
    {"locals_pushes_and_calls_balance", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    call _push_
    call _pop_
    call _push_
    call q_
    incf _stackptr,F
    decf _stackptr,F
    incf _stackptr,F
    movlw 0x02
    addwf _stackptr,F
    return)"},
    {"return_above_the_entry_depth", R"(
f_
    call _push_
    return)", "", {}, false},
    {"two_paths_at_other_depths", R"(
f_
    btfsc STATUS,Z
    goto _1_
    call _push_
_1_
    call _pop_
    return)", "", {}, false},
    {"loop_at_one_depth", R"(
f_
    movlw 0x01
    subwf _stackptr,F
_1_
    call _push_
    call _pop_
    btfsc g_,0
    goto _1_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"loop_that_pushes_each_time", R"(
f_
_1_
    call _push_
    btfsc g_,0
    goto _1_
    return)", "", {}, false},
    {"stackptr_written_otherwise", R"(
f_
    movf _primary,W
    movwf _stackptr
    return)", "", {}, false},
    {"amount_not_a_literal", R"(
f_
    movf _primary,W
    subwf _stackptr,F
    return)", "", {}, false},
    {"pop_below_the_entry", R"(
f_
    call _pop_
    return)", "", {}, false},
    {"register_not_known", R"(
f_
    movf TMR0,W
    movwf g_
    return)", "", {}, false},
    {"call_of_an_unknown_routine", R"(
f_
    call r_
    return)", "", {}, false},
    {"jump_out_of_the_function", R"(
f_
    goto elsewhere
    return)", "", {}, false},
    {"counted_return_and_trap", R"(
f_
    call _push_
    btfsc STATUS,C
    goto __rt_fault
    call _pop_
    goto __rt_leave)"},
    {"counted_return_above_the_entry", R"(
f_
    call _push_
    goto __rt_leave)", "", {}, false},
    {"unreached_records_not_walked", R"(
f_
    return
    call _push_
    return)"},
};

// ---- frames ----

const std::vector<Case> framecases = {
    {"at_the_entry", R"(
f_
    movlw 0x02
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    call _indr_
    return)", R"(
f_
    @frame _primary,2 ; 2
    call _indr_
    return)"},
    {"below_locals_and_a_push", R"(
f_
    movlw 0x03
    subwf _stackptr,F
    call _push_
    movlw 0x01
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    call _indr_
    call _pop_
    movlw 0x03
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x03
    subwf _stackptr,F
    call _push_
    @frame _primary,-3
    call _indr_
    call _pop_
    movlw 0x03
    addwf _stackptr,F
    return)"},
    {"after_a_call_and_its_release", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    call _push_
    call q_
    incf _stackptr,F
    movlw 0x01
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    call _indr_
    movlw 0x02
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    call _push_
    call q_
    incf _stackptr,F
    @frame _primary,-1
    call _indr_
    movlw 0x02
    addwf _stackptr,F
    return)"},
    // W ends as _stackptr, which is the address itself only for k = 0.
    {"k0_with_w_read_after", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    movlw 0x00
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    movwf _secondary
    movlw 0x02
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    @frame _primary,-2
    movwf _secondary
    movlw 0x02
    addwf _stackptr,F
    return)"},
    {"k1_with_w_read_after", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    movlw 0x01
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    movwf _secondary
    movlw 0x02
    addwf _stackptr,F
    return)"},
    {"after_a_skip", R"(
f_
    btfsc g_,0
    movlw 0x01
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    call _indr_
    return)"},
    {"k_not_a_constant", R"(
f_
    movlw LOW(g_)
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    call _indr_
    return)"},
    {"label_inside", R"(
f_
    movlw 0x01
    movwf _primary
_1_
    movf _stackptr,W
    addwf _primary,F
    call _indr_
    return)"},
    {"unreached", R"(
f_
    return
    movlw 0x01
    movwf _primary
    movf _stackptr,W
    addwf _primary,F
    return)"},
};

// ---- values ----

const std::vector<Case> valuecases = {
    {"indr_of_a_frame_address", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    call _indr_
    movwf g_
    movlw 0x01
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    @ldf -1 ; 5
    movwf g_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"indr_with_fsr_read_after", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    call _indr_
    incf INDF,F
    movwf g_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"indr_of_a_global_byte", R"(
f_
    movlw LOW(g_+1)
    movwf _primary
    call _indr_
    movwf h_
    return)", R"(
f_
    movlw LOW(g_+1)
    movwf _primary
    movf g_+1,W ; 4
    movwf _primary ; 4
    movwf h_
    return)"},
    {"indr_of_a_volatile_global", R"(
f_
    movlw LOW(PORTB_)
    movwf _primary
    call _indr_
    movwf h_
    return)", "", vols(portb)},
    {"putstk_to_a_frame_slot", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _secondary,-1
    movlw 0x07
    movwf _primary
    call _putstk_
    movlw 0x01
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _secondary,-1
    movlw 0x07
    movwf _primary
    @stf -1 ; 7
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"putstk_to_a_global_byte", R"(
f_
    movlw LOW(g_)
    movwf _secondary
    movf h_,W
    movwf _primary
    call _putstk_
    return)", R"(
f_
    movlw LOW(g_)
    movwf _secondary
    movf h_,W
    movwf _primary
    movf _primary,W ; 6
    movwf g_ ; 6
    return)"},
    {"putstk_to_a_volatile_global", R"(
f_
    movlw LOW(PORTB_)
    movwf _secondary
    movf h_,W
    movwf _primary
    call _putstk_
    return)", "", vols(portb)},
    {"movlw_of_what_w_holds", R"(
f_
    movlw 0x05
    movwf g_
    movlw 0x05
    movwf h_
    return)", R"(
f_
    movlw 0x05
    movwf g_
    movwf h_
    return)"},
    // The depth pass reads the amount of a stack adjustment off the movlw.
    {"movlw_of_a_stack_amount_stays", R"(
f_
    movlw 0x01
    movwf g_
    movlw 0x01
    subwf _stackptr,F
    clrf h_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"reload_and_store_of_held_values", R"(
f_
    movf _primary,W
    movwf g_
    movf g_,W
    movwf _primary
    return)", R"(
f_
    movf _primary,W
    movwf g_
    return)"},
    {"reload_when_z_tests_that_value", R"(
f_
    movf g_,W
    movwf h_
    movf h_,W
    btfsc STATUS,Z
    goto _1_
    movwf m_
_1_
    return)", R"(
f_
    movf g_,W
    movwf h_
    btfsc STATUS,Z
    goto _1_
    movwf m_
_1_
    return)"},
    {"reload_when_z_tests_another_value", R"(
f_
    movf g_,W
    movwf h_
    incf k_,F
    movf h_,W
    btfsc STATUS,Z
    goto _1_
    movwf m_
_1_
    return)"},
    {"register_holding_a_constant", R"(
f_
    movlw 0x03
    movwf _secondary
    movf g_,W
    movwf _primary
    movf _secondary,W
    movwf h_
    return)", R"(
f_
    movlw 0x03
    movwf _secondary
    movf g_,W
    movwf _primary
    movlw 0x03 ; 6
    movwf h_
    return)"},
    {"operand_holding_a_constant", R"(
f_
    movlw 0x05
    movwf _secondary
    movf g_,W
    subwf _secondary,W
    movwf h_
    return)", R"(
f_
    movlw 0x05
    movwf _secondary
    movf g_,W
    sublw 0x05 ; 5
    movwf h_
    return)"},
    {"operation_of_two_constants", R"(
f_
    movlw 0x03
    movwf _secondary
    movlw 0x05
    subwf _secondary,W
    movwf g_
    return)", R"(
f_
    movlw 0x03
    movwf _secondary
    movlw 0x05
    movlw 0xFE ; 5
    movwf g_
    return)"},
    // The carry of 5 + 0xFE is known: the skip always skips, and goes with
    // the goto; the addition stays, its flag was read.
    {"known_carry_skip_always_skips", R"(
f_
    movlw 0x05
    addlw 0xFE
    btfss STATUS,C
    goto _1_
    movwf g_
_1_
    return)", R"(
f_
    movlw 0x05
    addlw 0xFE
    movwf g_
_1_
    return)"},
    {"known_carry_skip_never_skips", R"(
f_
    movlw 0x05
    addlw 0xFE
    btfsc STATUS,C
    goto _1_
    movwf g_
_1_
    return)", R"(
f_
    movlw 0x05
    addlw 0xFE
    goto _1_
    movwf g_
_1_
    return)"},
    // 5 - 5 borrows nothing: C is set.
    {"known_carry_of_an_equal_subtraction", R"(
f_
    movlw 0x05
    sublw 0x05
    btfss STATUS,C
    goto _1_
    movwf g_
_1_
    return)", R"(
f_
    movlw 0x05
    sublw 0x05
    movwf g_
_1_
    return)"},
    {"known_zero_after_clrf", R"(
f_
    clrf _primary
    movf _primary,W
    btfss STATUS,Z
    goto _1_
    movwf g_
_1_
    return)", R"(
f_
    clrf _primary
    movlw 0x00 ; 3
    movwf g_
_1_
    return)"},
    {"flag_not_known", R"(
f_
    movf g_,W
    btfss STATUS,Z
    goto _1_
    movwf h_
_1_
    return)"},
    {"xorlw_0_when_z_tests_w", R"(
f_
    movf g_,W
    xorlw 0x00
    btfsc STATUS,Z
    goto _1_
    movwf h_
_1_
    return)", R"(
f_
    movf g_,W
    btfsc STATUS,Z
    goto _1_
    movwf h_
_1_
    return)"},
    {"xorlw_0_when_z_tests_another_value", R"(
f_
    movf g_,W
    incf h_,F
    xorlw 0x00
    btfsc STATUS,Z
    goto _1_
    movwf k_
_1_
    return)"},
    {"jumps_from_above_agree", R"(
f_
    movf h_,W
    movwf g_
    btfsc k_,0
    goto _1_
    clrf m_
_1_
    movf g_,W
    movwf n_
    return)", R"(
f_
    movf h_,W
    movwf g_
    btfsc k_,0
    goto _1_
    clrf m_
_1_
    movwf n_
    return)"},
    // Falling in, W holds g_; jumping in, it does not.
    {"jumps_from_above_disagree", R"(
f_
    movlw 0x01
    btfsc k_,0
    goto _1_
    movf h_,W
    movwf g_
_1_
    movf g_,W
    movwf n_
    return)"},
    {"loop_label_forgets", R"(
f_
    movf h_,W
    movwf g_
_1_
    movf g_,W
    movwf m_
    btfsc k_,0
    goto _1_
    return)"},
    {"label_named_not_by_a_goto_forgets", R"(
f_
    movf h_,W
    movwf g_
    btfsc k_,0
    goto _1_
_1_
    movf g_,W
    movwf m_
    movlw HIGH(_1_)
    movwf n_
    return)"},
    {"call_of_a_c_function_forgets", R"(
f_
    movf h_,W
    movwf g_
    call q_
    movf g_,W
    movwf m_
    return)"},
    {"call_of_a_function_with_its_result_in_w", R"(
f_
    call q_
    movf _primary,W
    movwf g_
    return)", R"(
f_
    call q_
    movwf g_
    return)", wresult({"q_"})},
    {"call_of_a_function_with_its_result_not_in_w", R"(
f_
    call q_
    movf _primary,W
    movwf g_
    return)"},
    {"store_through_an_unknown_address_forgets", R"(
f_
    movlw 0x05
    movwf g_
    movwf INDF
    movf g_,W
    movwf h_
    return)"},
    {"store_through_a_known_address_keeps_the_rest", R"(
f_
    movlw LOW(h_)
    movwf FSR
    movlw 0x05
    movwf g_
    movwf INDF
    movf g_,W
    movwf k_
    return)", R"(
f_
    movlw LOW(h_)
    movwf FSR
    movlw 0x05
    movwf g_
    movwf INDF
    movwf k_
    return)"},
    {"slot_held_reload_goes", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @stf -1
    @ldf -1
    movwf g_
    movlw 0x01
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @stf -1
    movwf g_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    // Released, the slot lies below _stackptr (an interrupt may write it);
    // allocated again, it holds nothing known.
    {"slot_below_the_stack_pointer_forgotten", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @stf -1
    movlw 0x01
    addwf _stackptr,F
    movlw 0x01
    subwf _stackptr,F
    movf _primary,W
    @ldf -1
    movwf g_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"frame_address_already_in_the_register", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    movwf g_
    @frame _primary,-1
    movwf h_
    movlw 0x01
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    movwf g_
    movwf h_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    // The address went from W when _primary's was made; the @frame of
    // _secondary goes (nothing reads its W), and W still holds _primary's
    // address, so the load of _secondary must stay.
    {"frame_address_in_the_register_but_not_in_w", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    @frame _secondary,-1
    @frame _primary,-2
    @frame _secondary,-1
    movf _secondary,W
    subwf _primary,W
    movwf g_
    movlw 0x02
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    @frame _secondary,-1
    @frame _primary,-2
    movf _secondary,W
    subwf _primary,W
    movwf g_
    movlw 0x02
    addwf _stackptr,F
    return)"},
    {"plain_global_read_twice", R"(
f_
    movf PORTB_,W
    movwf g_
    movf PORTB_,W
    movwf h_
    return)", R"(
f_
    movf PORTB_,W
    movwf g_
    movwf h_
    return)"},
    {"volatile_read_twice", R"(
f_
    movf PORTB_,W
    movwf g_
    movf PORTB_,W
    movwf h_
    return)", "", vols(portb)},
    {"volatile_written_twice", R"(
f_
    movlw 0x01
    movwf PORTB_
    movlw 0x01
    movwf PORTB_
    return)", R"(
f_
    movlw 0x01
    movwf PORTB_
    movwf PORTB_
    return)", vols(portb)},
    {"every_global_volatile", R"(
f_
    movf g_,W
    movwf h_
    movf g_,W
    movwf k_
    return)", "", allvol()},
    // Gone, the movlw would let the skip skip the store after it.
    {"skipped_record_stays", R"(
f_
    movlw 0x05
    movwf g_
    btfsc h_,0
    movlw 0x05
    movwf k_
    return)"},
    {"mul_of_constants", R"(
f_
    movlw 0x10
    movwf _primary
    movlw 0x11
    movwf _secondary
    call _mul_
    movf _primary,W
    movwf g_
    return)", R"(
f_
    movlw 0x10
    movwf _primary
    movlw 0x11
    movwf _secondary
    movlw 0x10 ; 6
    movwf _primary ; 6
    movwf g_
    return)"},
    // The product alone does not give what _mul_ leaves in _secondary.
    {"mul_with_secondary_read_after", R"(
f_
    movlw 0x10
    movwf _primary
    movlw 0x11
    movwf _secondary
    call _mul_
    movf _secondary,W
    movwf g_
    return)"},
    {"div_of_constants", R"(
f_
    movlw 0x03
    movwf _primary
    movlw 0x0E
    movwf _secondary
    call _div_
    movf _secondary,W
    movwf g_
    movf _primary,W
    movwf h_
    return)", R"(
f_
    movlw 0x03
    movwf _primary
    movlw 0x0E
    movwf _secondary
    movlw 0x04 ; 6
    movwf _primary ; 6
    movlw 0x02 ; 6
    movwf _secondary ; 6
    movwf g_
    movlw 0x04
    movwf h_
    return)"},
    // _div_ by 0: quotient 0, the dividend left as the remainder.
    {"div_by_zero", R"(
f_
    movlw 0x00
    movwf _primary
    movlw 0x0E
    movwf _secondary
    call _div_
    movf _secondary,W
    movwf g_
    movf _primary,W
    movwf h_
    return)", R"(
f_
    movlw 0x00
    movwf _primary
    movlw 0x0E
    movwf _secondary
    movlw 0x00
    movwf _primary
    movlw 0x0E
    movwf _secondary
    movwf g_
    movlw 0x00
    movwf h_
    return)"},
    {"div_quotient_only", R"(
f_
    movlw 0x03
    movwf _primary
    movlw 0x0E
    movwf _secondary
    call _div_
    movf _primary,W
    movwf g_
    return)", R"(
f_
    movlw 0x03
    movwf _primary
    movlw 0x0E
    movwf _secondary
    movlw 0x04
    movwf _primary
    movwf g_
    return)"},
    {"compare_with_w_read_after", R"(
f_
    movlw 0x05
    movwf _secondary
    movlw 0x06
    movwf _primary
    call _gne_
    movwf g_
    return)"},
    {"scratch_read_from_the_global_that_holds_it", R"(
f_
    movf g_,W
    movwf _primary
    movf h_,W
    addwf _primary,W
    movwf k_
    return)", R"(
f_
    movf g_,W
    movwf _primary
    movf h_,W
    addwf g_,W ; 5
    movwf k_
    return)"},
    {"scratch_load_from_the_global_that_holds_it", R"(
f_
    movf g_,W
    movwf _secondary
    movf h_,W
    movwf _primary
    movf _secondary,W
    movwf k_
    return)", R"(
f_
    movf g_,W
    movwf _secondary
    movf h_,W
    movwf _primary
    movf g_,W ; 6
    movwf k_
    return)"},
    // A port read gives the pins, not what was written to it.
    {"scratch_copy_not_read_back_from_a_port", R"(
f_
    movf h_,W
    movwf PORTB_
    movwf _primary
    movf k_,W
    addwf _primary,W
    movwf m_
    return)", R"(
f_
    movf h_,W
    movwf PORTB_
    movwf _primary
    movf k_,W
    addwf h_,W
    movwf m_
    return)", vols(portb)},
    {"scratch_copy_of_a_volatile", R"(
f_
    movf PORTB_,W
    movwf _primary
    movf h_,W
    addwf _primary,W
    movwf k_
    return)", "", vols(portb)},
    {"depths_disagree", R"(
f_
    movlw 0x05
    movwf g_
    movlw 0x05
    movwf h_
    call _push_
    return)", "", {}, false},
};

// The compares and _bool_ of known operands: the left one in _secondary,
// unsigned, as the routines of glibpic.h compare.
std::vector<Case> comparefolds() {
    // left and right are the bytes loaded into _secondary and _primary, result the 0 or 1 that
    // takes the place of the call. They are kept as text because they go straight into the
    // records.
    struct Row {
        const char* routine;
        const char* left;
        const char* right;
        const char* result;
    };
    // Equal operands tell the strict compares from the others: 7 and 7 give 0 for _glt_ and
    // _gugt_, but 1 for _gle_ and _gge_. _gult_ with 0xFF and 0x01 gives 0, since 255 is not below
    // 1; read as signed bytes, -1 would be. _bool_ looks at the right operand alone, so 0x80 gives
    // 1 with 0 on the left.
    const Row rows[] = {
        {"_geq_", "0x05", "0x05", "0x01"},  {"_gne_", "0x05", "0x05", "0x00"},
        {"_glt_", "0x05", "0x07", "0x01"},  {"_glt_", "0x07", "0x07", "0x00"},
        {"_gult_", "0xFF", "0x01", "0x00"}, {"_gle_", "0x07", "0x07", "0x01"},
        {"_gule_", "0x08", "0x07", "0x00"}, {"_ggt_", "0x08", "0x07", "0x01"},
        {"_gugt_", "0x07", "0x07", "0x00"}, {"_gge_", "0x07", "0x07", "0x01"},
        {"_guge_", "0x06", "0x07", "0x00"}, {"_bool_", "0x00", "0x00", "0x00"},
        {"_bool_", "0x00", "0x80", "0x01"},
    };
    // The call is record 6: the label, two loads and two stores come before it. The movf
    // _primary,W behind it is there to show that the fold leaves the result known in W as well,
    // for the expected text has no such load.
    const char* in = R"(
f_
    movlw {l}
    movwf _secondary
    movlw {r}
    movwf _primary
    call {c}
    movf _primary,W
    movwf g_
    return)";
    // Equal operands: the second movlw goes, W holds its value already.
    const char* out = R"(
f_
    movlw {l}
    movwf _secondary
{second}
    movwf _primary
    movlw {t} ; 6
    movwf _primary ; 6
    movwf g_
    return)";
    std::vector<Case> cases;
    for (const Row& r : rows) {
        // For equal operands {second} becomes empty and leaves a blank line in the expected text.
        // The left one is made a std::string so that == compares characters; two const char
        // pointers would compare addresses.
        std::map<std::string, std::string> m = {
            {"l", r.left}, {"r", r.right}, {"c", r.routine}, {"t", r.result},
            {"second", std::string(r.left) == r.right ? "" : std::string("    movlw ") + r.right}};
        // Routine and operands together make the name, as in fold_glt_0x05_0x07, so that a routine
        // can have several rows. _bool_ with 0x00 and 0x00 still expects movlw 0x00 for the result
        // although W holds 0 by then: the records that replace a call are expected in full.
        cases.push_back({std::string("fold") + r.routine + r.left + "_" + r.right, fill(in, m),
                         fill(out, m)});
    }
    return cases;
}

// ---- dead ----

// A store into g_, a record between, and a store into g_ again: the
// record between keeps the first store.
std::vector<Case> deadstorekept() {
    // between holds whole records with their indent and line breaks, as {between} stands alone on
    // its line. env serves the row whose reason is not a record.
    struct Row {
        const char* name;
        const char* between;
        PassEnv env;
    };
    // The reasons differ. A callee or an access through INDF may read g_; a label, a skip or a
    // jump ends the straight run; a read needs the old value. Reading g_+1 keeps the store into g_
    // as well, so the rule goes by name and not by byte. The volatile row has nothing between the
    // stores and rests on env alone.
    const Row rows[] = {
        {"call", "    call q_", {}},
        {"label", "_1_", {}},
        {"skip", "    btfsc h_,0\n    incf k_,F", {}},
        {"jump", "    goto _1_\n_1_", {}},
        {"read_of_it", "    movf g_,W\n    movwf h_", {}},
        {"read_of_another_byte_of_it", "    movf g_+1,W\n    movwf h_", {}},
        {"access_through_fsr", "    movf INDF,W\n    movwf h_", {}},
        {"frame_access", "    @ldf 0", {}},
        {"volatile", "", vols({"g_"})},
    };
    std::vector<Case> cases;
    for (const Row& r : rows)
        cases.push_back({std::string("store_kept_") + r.name, fill(R"(
f_
    movlw 0x01
    movwf g_
{between}
    movlw 0x02
    movwf g_
    return)", {{"between", r.between}}), "", r.env});
    // The first store is itself the skipped record. When bit 0 of h_ is clear, btfsc passes over
    // it. With the store gone the same skip would pass over movlw 0x02, and g_ would end as 0x01.
    cases.push_back({"store_kept_when_skipped", R"(
f_
    movlw 0x01
    btfsc h_,0
    movwf g_
    movlw 0x02
    movwf g_
    return)"});
    return cases;
}

// A result read only by records that go goes with them, in the same walk.
const std::vector<Case> deadcases = {
    {"w_written_again", R"(
f_
    movlw 0x05
    movlw 0x06
    movwf g_
    return)", R"(
f_
    movlw 0x06
    movwf g_
    return)"},
    {"unreached_records", R"(
f_
    return
    movlw 0x05
    movwf g_
_1_
    return)", R"(
f_
    return
_1_)"},
    // The movlw before the first store goes in a later round: its W was
    // read when this walk's liveness was taken.
    {"store_replaced_in_a_straight_run", R"(
f_
    movlw 0x01
    movwf g_
    movlw 0x02
    movwf g_
    return)", R"(
f_
    movlw 0x02
    movwf g_
    return)"},
    {"clrf_of_a_frame_byte_replaced", R"(
f_
    clrf __fr_f_+1
    movf g_,W
    movwf __fr_f_+1
    return)", R"(
f_
    movf g_,W
    movwf __fr_f_+1
    return)"},
    {"plain_read_unused", R"(
f_
    movf PORTB_,W
    movlw 0x01
    movwf g_
    return)", R"(
f_
    movlw 0x01
    movwf g_
    return)"},
    {"processor_register_read_unused", R"(
f_
    movf PORTB_,W
    movlw 0x01
    movwf g_
    return)", "", vols(portb)},
    {"result_read_by_a_caller", R"(
f_
    movf g_,W
    movwf _primary
    return)"},
    {"result_read_by_no_caller", R"(
f_
    movf g_,W
    movwf _primary
    return)", R"(
f_
    return)", noresult()},
    {"return_without_w", R"(
f_
    movf g_,W
    movwf _primary
    movf _primary,W
    return)", R"(
f_
    movf g_,W
    movwf _primary
    return)"},
    {"return_with_w", R"(
f_
    movf g_,W
    movwf _primary
    movf _primary,W
    return)", "", retw()},
    {"callee_reads_both_not_w", R"(
f_
    movf h_,W
    movwf _primary
    movwf _secondary
    movlw 0x09
    call q_
    return)", R"(
f_
    movf h_,W
    movwf _primary
    movwf _secondary
    call q_
    return)"},
    {"callee_reads_primary", R"(
f_
    movf h_,W
    movwf _primary
    movwf _secondary
    movlw 0x09
    call q_
    return)", R"(
f_
    movf h_,W
    movwf _primary
    call q_
    return)", entry("q_", {true, false})},
    // A callee that reads nothing as it starts leaves its result in
    // _primary: what the caller put there before is not read.
    {"callee_reads_nothing", R"(
f_
    movf h_,W
    movwf _primary
    movwf _secondary
    movlw 0x09
    call q_
    return)", R"(
f_
    call q_
    return)", entry("q_", {false, false})},
    {"routine_whose_results_nobody_reads", R"(
f_
    movf g_,W
    movwf _primary
    movwf _secondary
    call _mul_
    movf h_,W
    movwf _primary
    return)", R"(
f_
    movf h_,W
    movwf _primary
    return)"},
    // Gone, the movlw would let the skip skip the one after it.
    {"skipped_record_stays", R"(
f_
    btfsc g_,0
    movlw 0x05
    movlw 0x06
    movwf h_
    return)"},
};

// ---- pairs ----

// An unknown value pushed, a record between, the pop: the record between
// keeps the pair.
std::vector<Case> pairskept() {
    struct Row {
        const char* name;
        const char* between;
    };
    // Without the pair the value of g_ would wait in _secondary from the push to the pop, and the
    // first row overwrites it there. A label, a skip or a jump means that the records between are
    // not one straight run. Once released, the pushed byte lies below _stackptr and is no longer
    // held, even if it is allocated again. A read of _stackptr gives one less while the push
    // stands, so without the pair m_ would change.
    const Row rows[] = {
        {"secondary_written", "    movlw 0x01\n    movwf _secondary"},
        {"label", "_1_"},
        {"skip", "    btfsc h_,0\n    incf m_,F"},
        {"jump", "    goto _1_\n_1_"},
        {"released_otherwise", "    movlw 0x01\n    addwf _stackptr,F\n    movlw 0x01\n"
                               "    subwf _stackptr,F"},
        {"swaps", "    call _swaps_"},
        {"stackptr_read", "    movf _stackptr,W\n    movwf m_"},
    };
    std::vector<Case> cases;
    // The pushed value comes from g_ because it must be unknown. A constant would be made again at
    // the pop, and the pair of the secondary_written row would then go, as
    // constant_made_again_after_secondary_written shows.
    for (const Row& r : rows)
        cases.push_back({std::string("pair_kept_") + r.name, fill(R"(
f_
    movf g_,W
    movwf _primary
    call _push_
{between}
    call _pop_
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)", {{"between", r.between}})});
    return cases;
}

// How a pair goes depends on the pushed value. A constant or an address is made again at the pop,
// in records with the pop's line. An unknown value, or a constant when W is read after the push,
// is copied into _secondary at the push instead. The pop then vanishes, or becomes movf
// _secondary,W where its W is read. In constant_made_again with g_ = 3, both forms add 5 to 3 and
// leave 8. The first movlw and movwf stay although nothing reads them any more; such leftovers are
// for the dead pass.
const std::vector<Case> paircases = {
    {"constant_made_again", R"(
f_
    movlw 0x05
    movwf _primary
    call _push_
    movf g_,W
    movwf _primary
    call _pop_
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)", R"(
f_
    movlw 0x05
    movwf _primary
    movf g_,W
    movwf _primary
    movlw 0x05 ; 7
    movwf _secondary ; 7
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)"},
    // The constant is made again whatever happens to _secondary between.
    {"constant_made_again_after_secondary_written", R"(
f_
    movlw 0x05
    movwf _primary
    call _push_
    movlw 0x01
    movwf _secondary
    call _pop_
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)", R"(
f_
    movlw 0x05
    movwf _primary
    movlw 0x01
    movwf _secondary
    movlw 0x05
    movwf _secondary
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)"},
    {"global_address_made_again", R"(
f_
    movlw LOW(g_+1)
    movwf _primary
    call _push_
    movf h_,W
    movwf _primary
    call _pop_
    call _putstk_
    return)", R"(
f_
    movlw LOW(g_+1)
    movwf _primary
    movf h_,W
    movwf _primary
    movlw LOW(g_+1) ; 7
    movwf _secondary ; 7
    call _putstk_
    return)"},
    {"frame_address_made_again", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    call _push_
    movf h_,W
    movwf _primary
    call _pop_
    call _putstk_
    movlw 0x01
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @frame _primary,-1
    movf h_,W
    movwf _primary
    @frame _secondary,-1 ; 8
    call _putstk_
    movlw 0x01
    addwf _stackptr,F
    return)"},
    {"unknown_value_kept_in_secondary", R"(
f_
    movf g_,W
    movwf _primary
    call _push_
    movf h_,W
    movwf _primary
    call _pop_
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)", R"(
f_
    movf g_,W
    movwf _primary
    movf _primary,W ; 4
    movwf _secondary ; 4
    movf h_,W
    movwf _primary
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)"},
    // The pop leaves its value in W too.
    {"unknown_value_w_read_after_the_pop", R"(
f_
    movf g_,W
    movwf _primary
    call _push_
    movf h_,W
    movwf _primary
    call _pop_
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)", R"(
f_
    movf g_,W
    movwf _primary
    movf _primary,W
    movwf _secondary
    movf h_,W
    movwf _primary
    movf _secondary,W ; 7
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)"},
    // W after the push is read: the constant is kept in _secondary instead.
    {"constant_with_w_read_after_the_push", R"(
f_
    movlw 0x05
    movwf _primary
    call _push_
    movwf g_
    movf h_,W
    movwf _primary
    call _pop_
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)", R"(
f_
    movlw 0x05
    movwf _primary
    movf _primary,W
    movwf _secondary
    movwf g_
    movf h_,W
    movwf _primary
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf k_
    return)"},
    // The outer pair's pop comes after the inner one's, which writes
    // _secondary: only the inner pair goes.
    {"nested_pairs", R"(
f_
    movf g_,W
    movwf _primary
    call _push_
    movf h_,W
    movwf _primary
    call _push_
    movf k_,W
    movwf _primary
    call _pop_
    addwf _primary,F
    call _pop_
    addwf _primary,F
    movf _primary,W
    movwf m_
    return)", R"(
f_
    movf g_,W
    movwf _primary
    call _push_
    movf h_,W
    movwf _primary
    movf _primary,W
    movwf _secondary
    movf k_,W
    movwf _primary
    movf _secondary,W
    addwf _primary,F
    call _pop_
    addwf _primary,F
    movf _primary,W
    movwf m_
    return)"},
    {"two_pairs_in_one_walk", R"(
f_
    movlw 0x05
    movwf _primary
    call _push_
    movf g_,W
    movwf _primary
    call _pop_
    addwf _primary,F
    call _push_
    movlw 0x03
    movwf _primary
    call _pop_
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)", R"(
f_
    movlw 0x05
    movwf _primary
    movf g_,W
    movwf _primary
    movlw 0x05
    movwf _secondary
    addwf _primary,F
    movf _primary,W
    movwf _secondary
    movlw 0x03
    movwf _primary
    movf _secondary,W
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)"},
};

// ---- compares ----

// The compare and the test of its result become the compare itself and a
// skip on its flag (_secondary is the left operand).
std::vector<Case> comparerewrites() {
    // skip tests the 0 or 1 that the routine gives, flag tests the compare that replaces it. The
    // goto behind them is the same, so both must skip for the same operands.
    struct Row {
        const char* routine;
        const char* skip;    // on Z of the 0/1 result
        const char* first;   // the compare
        const char* second;
        const char* flag;    // the skip on its flag
    };
    // The load that puts one operand in W, to be taken away from the other: eqs loads the left
    // one, lts the right. Their use is wider than their names: eqs also serves _ggt_ and _gle_,
    // and lts also _gge_ and _bool_.
    const char* eqs = "movf _secondary,W";
    const char* lts = "movf _primary,W";
    // subwf leaves C set when nothing was borrowed. For _glt_ it computes _secondary - _primary,
    // so C set means left >= right, the false case. With 5 and 7 the subtraction borrows, C is
    // clear and btfsc skips the goto, just as the clear Z of result 1 did. _gle_ computes _primary
    // - _secondary, where C set means true, so its btfsc turns into btfss. _bool_ needs no second
    // record, because movf sets Z by itself.
    const Row rows[] = {
        {"_geq_", "btfsc", eqs, "xorwf _primary,W", "btfss STATUS,Z"},
        {"_geq_", "btfss", eqs, "xorwf _primary,W", "btfsc STATUS,Z"},
        {"_gne_", "btfsc", eqs, "xorwf _primary,W", "btfsc STATUS,Z"},
        {"_gne_", "btfss", eqs, "xorwf _primary,W", "btfss STATUS,Z"},
        {"_glt_", "btfsc", lts, "subwf _secondary,W", "btfsc STATUS,C"},
        {"_glt_", "btfss", lts, "subwf _secondary,W", "btfss STATUS,C"},
        {"_gult_", "btfsc", lts, "subwf _secondary,W", "btfsc STATUS,C"},
        {"_gge_", "btfsc", lts, "subwf _secondary,W", "btfss STATUS,C"},
        {"_gge_", "btfss", lts, "subwf _secondary,W", "btfsc STATUS,C"},
        {"_guge_", "btfss", lts, "subwf _secondary,W", "btfsc STATUS,C"},
        {"_ggt_", "btfsc", eqs, "subwf _primary,W", "btfsc STATUS,C"},
        {"_ggt_", "btfss", eqs, "subwf _primary,W", "btfss STATUS,C"},
        {"_gugt_", "btfsc", eqs, "subwf _primary,W", "btfsc STATUS,C"},
        {"_gle_", "btfsc", eqs, "subwf _primary,W", "btfss STATUS,C"},
        {"_gle_", "btfss", eqs, "subwf _primary,W", "btfsc STATUS,C"},
        {"_gule_", "btfss", eqs, "subwf _primary,W", "btfsc STATUS,C"},
        {"_bool_", "btfsc", lts, "", "btfsc STATUS,Z"},
        {"_bool_", "btfss", lts, "", "btfss STATUS,Z"},
    };
    // The load of m_ at _1_ lies on both paths and overwrites _primary and W. Without it the 0 or
    // 1 would still be read at the return, and the call would have to stay.
    const char* in = R"(
f_
    movf g_,W
    movwf _secondary
    movf h_,W
    movwf _primary
    call {c}
    movf _primary,W
    {s} STATUS,Z
    goto _1_
    clrf k_
_1_
    movf m_,W
    movwf _primary
    return)";
    // The compare records carry the line of the call, 6. The load of the result, record 7, has no
    // counterpart, and the skip and the goto keep 8 and 9.
    const char* out = R"(
f_
    movf g_,W
    movwf _secondary
    movf h_,W
    movwf _primary
    {a} ; 6
    {b}
    {f} ; 8
    goto _1_ ; 9
    clrf k_
_1_
    movf m_,W
    movwf _primary
    return)";
    std::vector<Case> cases;
    for (const Row& r : rows) {
        // *r.second is the first character, so an empty string gets no tag: "; 6" alone on a line
        // would not be a record. For _bool_ the {b} line is left blank.
        std::string second = *r.second ? std::string(r.second) + " ; 6" : "";
        std::map<std::string, std::string> m = {
            {"c", r.routine}, {"s", r.skip}, {"a", r.first}, {"b", second}, {"f", r.flag}};
        // The skip is part of the name because routines such as _geq_ have a row for each of the
        // two skips.
        cases.push_back({std::string("compare") + r.routine + r.skip, fill(in, m), fill(out, m)});
    }
    return cases;
}

// The fixture of comparerewrites with `{after}` on the path that does not
// jump, `{target}` at _1_; `rewritten` the compare that replaces the call.
std::string ltfixture(const std::string& after, const std::string& target,
                      const std::string& routine = "_glt_", const std::string& rewritten = "") {
    // An empty rewritten gives the input form, with the call and the load of its result. Otherwise
    // rewritten takes the place of both and routine is not used. The rest of the text is shared,
    // so input and expected output differ at the compare alone. The skip is fixed as btfsc
    // STATUS,Z, which suits rewrites that keep that test, as for _gne_ and _bool_.
    std::string test = rewritten.empty() ? "    call " + routine + "\n    movf _primary,W" : rewritten;
    return fill(R"(
f_
    movf g_,W
    movwf _secondary
    movf h_,W
    movwf _primary
{test}
    btfsc STATUS,Z
    goto _1_
{after}
_1_
{target}
    movf m_,W
    movwf _primary
    return)", {{"after", after}, {"target", target}, {"test", test}});
}

std::vector<Case> comparecases() {
    // The rewrite leaves no 0 or 1 in _primary or W, and it changes C. One read of any of these,
    // on either path, therefore keeps the call. Looking at the records behind the goto is not
    // enough: result_read_at_the_target reads _primary after the jump. In two_sites_in_one_walk
    // both gotos lead to clrf _primary, so the results are dead there and both calls go.
    std::vector<Case> cases = {
        {"result_read_after", ltfixture("    movf _primary,W\n    movwf k_", "")},
        {"result_read_at_the_target", ltfixture("    clrf k_", "    movf _primary,W\n    movwf n_")},
        {"w_read_after", ltfixture("    movwf k_", "")},
        {"carry_read_after", ltfixture("    btfsc STATUS,C\n    clrf k_", "")},
        // Z read after: only where the new test leaves Z as it was, set
        // exactly when the 0/1 result is 0 (_gne_: _secondary == _primary,
        // _bool_: _primary == 0); _geq_'s would be the other way round.
        {"z_read_at_the_target_after_geq",
         ltfixture("    clrf k_", "    btfss STATUS,Z\n    clrf n_", "_geq_")},
        {"z_read_at_the_target_after_gne",
         ltfixture("    clrf k_", "    btfss STATUS,Z\n    clrf n_", "_gne_"),
         ltfixture("    clrf k_", "    btfss STATUS,Z\n    clrf n_", "",
                   "    movf _secondary,W\n    xorwf _primary,W")},
        {"z_read_at_the_target_after_bool",
         ltfixture("    clrf k_", "    btfss STATUS,Z\n    clrf n_", "_bool_"),
         ltfixture("    clrf k_", "    btfss STATUS,Z\n    clrf n_", "", "    movf _primary,W")},
        {"label_inside", R"(
f_
    call _geq_
_2_
    movf _primary,W
    btfsc STATUS,Z
    goto _1_
    clrf k_
_1_
    clrf _primary
    return)"},
        {"compare_skipped", R"(
f_
    btfsc n_,0
    call _geq_
    movf _primary,W
    btfsc STATUS,Z
    goto _1_
    clrf k_
_1_
    clrf _primary
    return)"},
        {"two_sites_in_one_walk", R"(
f_
    call _geq_
    movf _primary,W
    btfsc STATUS,Z
    goto _1_
    movf g_,W
    movwf _primary
    call _bool_
    movf _primary,W
    btfss STATUS,Z
    goto _1_
    clrf k_
_1_
    clrf _primary
    return)", R"(
f_
    movf _secondary,W
    xorwf _primary,W
    btfss STATUS,Z
    goto _1_
    movf g_,W
    movwf _primary
    movf _primary,W
    btfss STATUS,Z
    goto _1_
    clrf k_
_1_
    clrf _primary
    return)"},
    };
    return cases;
}

// A fault the pass had: the rewrite checked that nothing after the test
// reads _primary, W or C, but not Z, which `movf _primary,W` left testing
// the 0/1 result on both paths. At
// _1_ (reached when the result is 0) Z is always set, so `clrf n_` never
// runs; after the rewrite Z there tests _secondary - _primary == 0, and
// `clrf n_` runs whenever g_ > h_. The records must stay as they are.
TEST(ComparesFault, ZReadAtTheTarget) {
    // Without a routine given, ltfixture calls _glt_. With g_ = 7 and h_ = 5 the result is 0, Z is
    // set, and the btfss at _1_ skips clrf n_. In the rewritten form 7 - 5 leaves 2: C is set and
    // the goto is taken as before, but Z is clear and n_ would be cleared.
    check("compares", {"z_read_at_the_target",
                       ltfixture("    clrf k_", "    btfss STATUS,Z\n    clrf n_")});
}

// ---- jumps ----

const std::vector<Case> jumpcases = {
    {"chain_to_its_end", R"(
f_
    btfsc g_,0
    goto _1_
    return
_1_
    goto _2_
    clrf h_
_2_
    goto _3_
    clrf k_
_3_
    return)", R"(
f_
    btfsc g_,0
    goto _3_
    return
    goto _3_
    clrf h_
    goto _3_
    clrf k_
_3_
    return)"},
    {"cycle_of_jumps_ends", R"(
f_
    btfsc g_,0
    return
_1_
    goto _2_
    clrf h_
_2_
    goto _1_)", R"(
f_
    btfsc g_,0
    return
_1_
    goto _1_
    clrf h_
    goto _1_)"},
    {"goto_the_next_record", R"(
f_
    clrf g_
    goto _1_
_1_
    return)", R"(
f_
    clrf g_
    return)"},
    {"goto_the_next_record_with_its_skip", R"(
f_
    btfsc g_,0
    goto _1_
_1_
    clrf h_
    return)", R"(
f_
    clrf h_
    return)"},
    {"goto_the_next_record_past_a_label", R"(
f_
    btfsc g_,0
    goto _1_
    clrf h_
    goto _2_
_1_
_2_
    return)", R"(
f_
    btfsc g_,0
    goto _1_
    clrf h_
_1_
    return)"},
    // Gone with its skip, the outer skip would skip what follows.
    {"goto_the_next_record_after_two_skips", R"(
f_
    btfsc g_,0
    btfsc h_,0
    goto _1_
_1_
    clrf k_
    return)"},
    {"skip_over_a_goto_inverted", R"(
f_
    btfsc g_,0
    goto _1_
    goto _2_
_1_
    clrf h_
_2_
    return)", R"(
f_
    btfss g_,0
    goto _2_
    clrf h_
_2_
    return)"},
    {"skip_over_a_goto_after_two_skips", R"(
f_
    btfsc k_,0
    btfsc g_,0
    goto _1_
    goto _2_
_1_
    clrf h_
_2_
    return)"},
    {"generated_label_no_jump_names", R"(
f_
_1_
    clrf g_
_2_
    btfsc k_,0
    goto _2_
    return)", R"(
f_
    clrf g_
_2_
    btfsc k_,0
    goto _2_
    return)"},
};

// ---- lower ----

const std::vector<Case> lowercases = {
    {"frame_addresses", R"(
f_
    movlw 0x03
    subwf _stackptr,F
    @frame _primary,-2
    @frame _secondary,-3
    movlw 0x03
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x03
    subwf _stackptr,F
    movf _stackptr,W ; 4
    addlw 0x01 ; 4
    movwf _primary ; 4
    movf _stackptr,W ; 5
    movwf _secondary ; 5
    movlw 0x03
    addwf _stackptr,F
    return)"},
    {"slots_through_fsr_reused", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    @ldf 0
    @stf -1
    @stf -1
    @ldf 0
    movlw 0x02
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x02
    subwf _stackptr,F
    movf _stackptr,W ; 4
    addlw 0x02
    movwf FSR
    movf INDF,W
    movwf _primary ; 4
    decf FSR,F ; 5
    movf _primary,W
    movwf INDF ; 5
    movf _primary,W ; 6
    movwf INDF ; 6
    incf FSR,F ; 7
    movf INDF,W
    movwf _primary
    movlw 0x02
    addwf _stackptr,F
    return)"},
    // FSR holds the slot's address, which stays when the depth changes.
    {"fsr_kept_across_a_depth_change", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @ldf -1
    movlw 0x01
    subwf _stackptr,F
    @stf -1
    movlw 0x02
    addwf _stackptr,F
    return)", R"(
f_
    movlw 0x01
    subwf _stackptr,F
    movf _stackptr,W
    movwf FSR
    movf INDF,W
    movwf _primary
    movlw 0x01
    subwf _stackptr,F
    movf _primary,W
    movwf INDF
    movlw 0x02
    addwf _stackptr,F
    return)"},
};

// FSR is not known after `{between}`: the second load sets it again.
std::vector<Case> lowerforgets() {
    struct Row {
        const char* name;
        const char* between;
    };
    // Both loads read the same slot, so with FSR still known the second would need only movf
    // INDF,W and movwf _primary. A label can be reached with another value in FSR, and a callee
    // may change it. In the skip row neither record touches FSR, yet the address is set again all
    // the same.
    const Row rows[] = {
        {"label", "_1_"},
        {"skip", "    btfsc g_,0\n    clrf h_"},
        {"call", "    call q_"},
    };
    std::vector<Case> cases;
    // {between} goes unchanged into both texts. With one byte allocated, slot -1 lies at _stackptr
    // itself, so no addlw comes before movwf FSR. In slots_through_fsr_reused slot 0 lies two
    // bytes up and needs addlw 0x02.
    for (const Row& r : rows)
        cases.push_back({std::string("fsr_set_again_after_") + r.name, fill(R"(
f_
    movlw 0x01
    subwf _stackptr,F
    @ldf -1
{between}
    @ldf -1
    movlw 0x01
    addwf _stackptr,F
    return)", {{"between", r.between}}), fill(R"(
f_
    movlw 0x01
    subwf _stackptr,F
    movf _stackptr,W
    movwf FSR
    movf INDF,W
    movwf _primary
{between}
    movf _stackptr,W
    movwf FSR
    movf INDF,W
    movwf _primary
    movlw 0x01
    addwf _stackptr,F
    return)", {{"between", r.between}})});
    return cases;
}

// ---- literals ----

std::vector<Case> literalcases() {
    // Two records become one only if nobody misses what else the pair did. clrf leaves W alone and
    // sets Z, where movlw and movwf change W and no flag. incf and decf leave W and C alone, where
    // addwf writes C. Behind a skip the pair has to stay too: joined, the store would be skipped
    // along with the movlw. The new record carries the movlw's line.
    std::vector<Case> cases = {
        {"zero_stored", R"(
f_
    movlw 0x00
    movwf g_
    return)", R"(
f_
    clrf g_ ; 2
    return)"},
        {"stack_release_of_one", R"(
f_
    call _push_
    call q_
    movlw 0x01
    addwf _stackptr,F
    return)", R"(
f_
    call _push_
    call q_
    incf _stackptr,F ; 4
    return)"},
        {"two_sites_in_one_walk", R"(
f_
    movlw 0x00
    movwf g_
    movlw 0x01
    addwf h_,F
    return)", R"(
f_
    clrf g_
    incf h_,F
    return)"},
        {"zero_stored_w_read_after", R"(
f_
    movlw 0x00
    movwf g_
    movwf h_
    return)"},
        {"zero_stored_z_read_after", R"(
f_
    movlw 0x00
    movwf g_
    btfsc STATUS,Z
    clrf h_
    return)"},
        {"zero_stored_after_a_skip", R"(
f_
    btfsc h_,0
    movlw 0x00
    movwf g_
    return)"},
        {"one_added_c_read_after", R"(
f_
    movlw 0x01
    addwf g_,F
    btfsc STATUS,C
    incf h_,F
    return)"},
        {"one_added_w_read_after", R"(
f_
    movlw 0x01
    addwf g_,F
    movwf h_
    return)"},
        {"two_added", R"(
f_
    movlw 0x02
    addwf g_,F
    return)"},
    };
    // 1 or 255 added or taken away.
    struct Row {
        const char* k;
        const char* op;
        const char* becomes;
    };
    // Bytes wrap at 256, so adding 0xFF takes 1 away: 0x10 + 0xFF is 0x10F, kept as 0x0F. subwf
    // takes W from the register, and 0x10 - 0xFF wraps to 0x11. So 0xFF turns the direction round
    // for both operations.
    const Row rows[] = {
        {"0x01", "addwf", "incf"},
        {"0xFF", "addwf", "decf"},
        {"0x01", "subwf", "decf"},
        {"0xFF", "subwf", "incf"},
    };
    for (const Row& r : rows)
        cases.push_back({std::string(r.op) + r.k, fill(R"(
f_
    movlw {k}
    {op} g_,F
    return)", {{"k", r.k}, {"op", r.op}}), fill(R"(
f_
    {b} g_,F ; 2
    return)", {{"b", r.becomes}})});
    return cases;
}

// ---- peep ----

const std::vector<Case> peepcases = {
    {"literal_operand_into_scratch", R"(
f_
    movlw 0x05
    movwf _primary
    movf g_,W
    subwf _primary,F
    movf _primary,W
    movwf h_
    return)", R"(
f_
    movf g_,W ; 4
    sublw 0x05 ; 5
    movwf _primary ; 5
    movf _primary,W
    movwf h_
    return)"},
    {"literal_operand_w_read_after", R"(
f_
    movlw 0x05
    movwf _primary
    movf g_,W
    subwf _primary,F
    movwf h_
    return)"},
    {"literal_operand_the_register_itself", R"(
f_
    movlw 0x05
    movwf _primary
    movf _primary,W
    addwf _primary,F
    movf _primary,W
    movwf h_
    return)"},
    {"literal_operand_into_a_global", R"(
f_
    movlw 0x05
    movwf g_
    movf h_,W
    addwf g_,F
    return)"},
    {"increment_through_scratch", R"(
f_
    movf g_,W
    movwf _primary
    incf _primary,F
    movf _primary,W
    movwf g_
    return)", R"(
f_
    incf g_,F ; 4
    movf g_,W ; 2
    movwf _primary ; 6
    return)"},
    {"increment_of_a_volatile", R"(
f_
    movf PORTB_,W
    movwf _primary
    decf _primary,F
    movf _primary,W
    movwf PORTB_
    return)", "", vols(portb)},
    {"increment_stored_elsewhere", R"(
f_
    movf g_,W
    movwf _primary
    incf _primary,F
    movf _primary,W
    movwf h_
    return)"},
    {"operation_through_scratch", R"(
f_
    movf h_,W
    movwf _primary
    movf g_,W
    addwf _primary,F
    movf _primary,W
    movwf g_
    return)", R"(
f_
    movf h_,W ; 2
    addwf g_,F ; 5
    movf g_,W ; 6
    movwf _primary ; 7
    return)"},
    // h - g is not g - h.
    {"subtraction_through_scratch", R"(
f_
    movf h_,W
    movwf _primary
    movf g_,W
    subwf _primary,F
    movf _primary,W
    movwf g_
    return)"},
    {"operation_on_a_volatile", R"(
f_
    movf h_,W
    movwf _primary
    movf PORTB_,W
    iorwf _primary,F
    movf _primary,W
    movwf PORTB_
    return)", "", vols(portb)},
    {"literal_into_memory", R"(
f_
    movf g_,W
    addlw 0x03
    movwf g_
    return)", R"(
f_
    movlw 0x03 ; 3
    addwf g_,F ; 4
    return)"},
    {"literal_into_memory_w_read_after", R"(
f_
    movf g_,W
    addlw 0x03
    movwf g_
    movwf h_
    return)"},
    // 3 - g is not g - 3.
    {"sublw_into_memory", R"(
f_
    movf g_,W
    sublw 0x03
    movwf g_
    return)"},
    {"literal_into_a_volatile", R"(
f_
    movf PORTB_,W
    andlw 0x0F
    movwf PORTB_
    return)", "", vols(portb)},
    {"literal_into_memory_label_inside", R"(
f_
    movf g_,W
_1_
    addlw 0x03
    movwf g_
    return)"},
    {"literal_into_memory_after_a_skip", R"(
f_
    btfsc h_,0
    movf g_,W
    addlw 0x03
    movwf g_
    return)"},
    {"literal_into_memory_unreached", R"(
f_
    return
    movf g_,W
    addlw 0x03
    movwf g_
    return)"},
    {"zero_xor_or_ior", R"(
f_
    movlw 0x00
    xorwf g_,W
    movwf h_
    movlw 0x00
    iorwf k_,W
    movwf m_
    return)", R"(
f_
    movf g_,W ; 3
    movwf h_
    movf k_,W ; 6
    movwf m_
    return)"},
    {"zero_and_or_into_the_register", R"(
f_
    movlw 0x00
    andwf g_,W
    movwf h_
    movlw 0x00
    xorwf k_,F
    return)"},
    {"zero_stored_in_bank_1", R"(
f_
    movlw 0x00
    bsf STATUS,RP0
    movwf TRISB_
    bcf STATUS,RP0
    return)", R"(
f_
    bsf STATUS,RP0
    clrf TRISB_ ; 4
    bcf STATUS,RP0
    return)", vols({"TRISB_"})},
    {"zero_stored_in_bank_1_w_read_after", R"(
f_
    movlw 0x00
    bsf STATUS,RP0
    movwf TRISB_
    bcf STATUS,RP0
    movwf g_
    return)", "", vols({"TRISB_"})},
    {"zero_stored_in_bank_1_z_read_after", R"(
f_
    movlw 0x00
    bsf STATUS,RP0
    movwf TRISB_
    bcf STATUS,RP0
    btfsc STATUS,Z
    clrf g_
    return)", "", vols({"TRISB_"})},
    {"bank_selected_again", R"(
f_
    bsf STATUS,RP0
    movf TRISB_,W
    bcf STATUS,RP0
    bsf STATUS,RP0
    movwf TRISA_
    bcf STATUS,RP0
    return)", R"(
f_
    bsf STATUS,RP0
    movf TRISB_,W
    movwf TRISA_
    bcf STATUS,RP0
    return)", vols({"TRISA_", "TRISB_"})},
    {"other_bank_bit_selected", R"(
f_
    bsf STATUS,RP0
    movf TRISB_,W
    bcf STATUS,RP0
    bsf STATUS,RP1
    movwf TRISA_
    bcf STATUS,RP1
    return)", "", vols({"TRISA_", "TRISB_"})},
};

// a is taken by value: a const table is copied and stays as it is, and the rows of b go behind
// that copy. The order of the arguments is thus the order of the tests.
std::vector<Case> join(std::vector<Case> a, const std::vector<Case>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first argument becomes the front of the full test name, as in
// depths/PassCase.Records/loop_at_one_depth, so a gtest filter can pick one pass. The name given
// to with() is the one runpass gets; nothing but care keeps the two alike.
INSTANTIATE_TEST_SUITE_P(depths, PassCase, testing::ValuesIn(with("depths", depthcases)), byname);
// The frames pass turns the four records that add a constant to _stackptr into one @frame, counted
// from the depth at the entry. In below_locals_and_a_push three local bytes and one push put
// _stackptr 4 lower, so k = 1 gives 1 - 4 = -3.
INSTANTIATE_TEST_SUITE_P(frames, PassCase, testing::ValuesIn(with("frames", framecases)), byname);
// Both lists run in one instantiation, so their names must not meet: the generated ones begin with
// fold_.
INSTANTIATE_TEST_SUITE_P(values, PassCase,
                         testing::ValuesIn(with("values", join(valuecases, comparefolds()))), byname);
// skipped_record_stays is a name here and under values. That is no clash, for the front part of
// the test name differs.
INSTANTIATE_TEST_SUITE_P(dead, PassCase,
                         testing::ValuesIn(with("dead", join(deadcases, deadstorekept()))), byname);
INSTANTIATE_TEST_SUITE_P(pairs, PassCase,
                         testing::ValuesIn(with("pairs", join(paircases, pairskept()))), byname);
// comparerewrites() shows the calls that are replaced, each with its flag. comparecases() adds the
// reads and labels around a call that decide whether it may be replaced at all.
INSTANTIATE_TEST_SUITE_P(compares, PassCase,
                         testing::ValuesIn(with("compares", join(comparerewrites(), comparecases()))),
                         byname);
// cycle_of_jumps_ends has _1_ leading to _2_ and back, so following gotos must stop by itself. In
// skip_over_a_goto_inverted one btfss and one goto replace btfsc and two gotos: with bit 0 of g_
// set both forms reach clrf h_, with it clear both go to _2_.
INSTANTIATE_TEST_SUITE_P(jumps, PassCase, testing::ValuesIn(with("jumps", jumpcases)), byname);
// This pass writes the @ records out as instructions, @ldf for one as a load of FSR and a read of
// INDF. The frames pass makes @frame and the values pass makes @ldf and @stf, which is why the
// tables of the passes before this one use the short forms.
INSTANTIATE_TEST_SUITE_P(lower, PassCase,
                         testing::ValuesIn(with("lower", join(lowercases, lowerforgets()))), byname);
INSTANTIATE_TEST_SUITE_P(literals, PassCase, testing::ValuesIn(with("literals", literalcases())),
                         byname);
// In operation_through_scratch the sum goes straight into g_: with h_ = 2 and g_ = 3, addwf g_,F
// leaves 5 there, and the records after it put 5 in W and _primary as the old ones did. A sum may
// change sides in this way. A difference may not, so subtraction_through_scratch stays: h_ - g_
// would turn into g_ - h_.
INSTANTIATE_TEST_SUITE_P(peep, PassCase, testing::ValuesIn(with("peep", peepcases)), byname);

// Fixes the names and their order. Each of the ten has an instantiation above, so a pass added to
// passnames() makes this test fail until it is listed here, which is the moment to give it a
// table.
TEST(RunPass, KnowsEveryPassByName) {
    std::vector<std::string_view> names = zarvo::tools::passnames();
    std::vector<std::string_view> want = {"depths", "frames", "values",   "dead", "pairs",
                                          "compares", "jumps", "lower", "literals", "peep"};
    EXPECT_EQ(names, want);
    // A label and a return are enough of a function here: it is the name, not the records, that
    // runpass has to refuse.
    std::vector<Ins> code = records("f_\n    return");
    // An unknown name must throw. Returning false would not do, since false already means that the
    // depths do not agree.
    EXPECT_THROW(runpass("rounds", code, {}), std::invalid_argument);
    // The list zarvo-as -d names: those passes, and lowerfixed after lower,
    // which needs the frame plan and does not run alone.
    std::vector<std::string_view> all;
    // The names are gathered first and compared in one go below, order included. Each entry must
    // also have a text in what.
    for (const auto& p : zarvo::tools::allpasses()) {
        all.push_back(p.name);
        EXPECT_FALSE(p.what.empty()) << p.name;
    }
    // lower is the eighth name, so index 8 is the place right behind it and before literals. A
    // name added to want ahead of that place moves the index.
    want.insert(want.begin() + 8, "lowerfixed");
    EXPECT_EQ(all, want);
    // Being listed by allpasses() does not mean that runpass accepts the name: this one is refused
    // in the same way as a name that does not exist.
    EXPECT_THROW(runpass("lowerfixed", code, {}), std::invalid_argument);
}

}  // namespace
