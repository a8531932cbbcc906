// Code generator: exact text of the primitives and of every operation, with
// and without trace lines, and the state each one changes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "zarvo.h"

using namespace zarvo;

namespace {

// Stands before the access itself, never in place of it: putstk(2), indirect(2) and the direct
// loads and stores of ints and pointers all still write their instruction after it. The leading
// semicolon keeps it a comment in the assembler text.
const std::string ptrwarn = ";FYI: WARNING: only char ptrs are allowed\n";
// Expected ahead of the pop in the signed comparisons glt, gle, ggt and gge. The unsigned four,
// geq and gne are expected without it.
const std::string signwarn = ";FYI: WARNING: Signed chars are not implemented\n";
// Unlike the two warnings this has no leading semicolon. It is found through take(), so it must
// arrive in the output stream among the instructions, and the text is the same with and without
// trace.
const std::string fatal = "FATAL ERROR in code generation\n";

// The call line of a routine, bare and as written under trace.
std::string call(const std::string& r) { return "\tcall " + r + "_\n"; }
// gcall traces itself, so under trace every routine call gains a line of its own: tcall("_pop") is
// ";gcall", then the bare call line.
std::string tcall(const std::string& r) { return ";gcall\n" + call(r); }
// Two levels of trace, gpop's own line and then that of the gcall it goes through. Most
// two-operand operations have this right after their own trace line.
const std::string tpop = ";gpop\n" + tcall("_pop");

// The generator works on globals: it writes to output, moves stkp, draws labels from nxtlab and
// marks needed libraries in M_lib, S_lib and G_lib. This fixture gives each test a fresh temporary
// file as output and known values in the rest, so tests do not depend on their order. A test calls
// generator functions and then compares take() with the exact text.
class Codegen : public ::testing::Test {
protected:
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        stkp = 0;
        nxtlab = 0;
        // Comes after resetrun(), which resets the streams too; set earlier, the temporary file
        // would not be sure to stay in place.
        output = std::tmpfile();
        // A fatal failure in SetUp makes gtest skip the test body, so no generator call runs
        // against a null stream.
        ASSERT_NE(output, nullptr);
    }
    void TearDown() override {
        // Text still held by the generator has to leave while the stream is open, so this goes
        // before the fclose.
        outflush();
        std::fclose(output);
        output = nullptr;
        TRACE = 0;
        stkp = 0;
        M_lib = S_lib = G_lib = 0;
    }
    // Everything written since the last call.
    static std::string take() {
        // Two buffers lie between the generator and the file, its own and that of stdio. Both are
        // emptied before the rewind, otherwise the end of the text would be missing from the read.
        outflush();
        std::fflush(output);
        std::rewind(output);
        std::string text;
        // c is an int so that a 0xFF byte is not mistaken for EOF. Reading byte by byte also keeps
        // a NUL or a high character, which the outbyte and outstr tests rely on.
        for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        outflush();
        std::fclose(output);
        // A new file, so the next take() starts from nothing and returns only what was written
        // after this one.
        output = std::tmpfile();
        return text;
    }
    // The letters come in the fixed order M, S, G, whatever order the flags were set in, so
    // expected strings must use it too: all three give "MSG", none gives "".
    static std::string flags() {
        std::string f;
        if (M_lib) f += 'M';
        if (S_lib) f += 'S';
        if (G_lib) f += 'G';
        return f;
    }
    // Builds a symbol outside the symbol table. The struct starts zeroed, so fields not set here
    // are 0 and a short name is terminated.
    static Symbol sym(const char* name, int ident, int type, int storage = stor_public, int value = 0) {
        Symbol s{};
        std::strncpy(s.name, name, namemax);
        s.ident = static_cast<uint8_t>(ident);
        s.type = static_cast<uint8_t>(type);
        s.storage = static_cast<uint8_t>(storage);
        s.value = static_cast<int16_t>(value);
        // The label keeps the full int while value is narrowed to 16 bits: for 40000 value holds
        // -25536, and only label can still give _40000_.
        if (storage == stor_local_static) s.label = value;
        return s;
    }
};

// The argument is taken modulo 65536 as a signed number: 40000 - 65536 prints as -25536, and 65536
// as 0. -32768 is a case of its own because its positive counterpart does not fit in 16 bits. onum
// must agree with outdec on every row.
TEST_F(Codegen, OutdecWritesSixteenBitDecimal) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "0"},         {-5, "-5"},         {7, "7"},           {100, "100"},
                 {1005, "1005"},   {10000, "10000"},   {32767, "32767"},   {-32767, "-32767"},
                 {-32768, "-32768"}, {40000, "-25536"}, {65536, "0"}};
    for (const auto& c : cases) {
        outdec(c.n);
        EXPECT_EQ(take(), c.text) << c.n;
        onum(c.n);
        EXPECT_EQ(take(), c.text) << c.n;
    }
}

// Every digit count of a full int, both ends of its range included.
TEST(Outdigits, EveryLength) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "0"},           {9, "9"},           {10, "10"},         {99, "99"},
                 {100, "100"},       {4096, "4096"},     {12345, "12345"},   {100000, "100000"},
                 {9999999, "9999999"}, {99999999, "99999999"}, {999999999, "999999999"},
                 {1000000000, "1000000000"}, {2147483647, "2147483647"}, {-1, "-1"},
                 {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases) {
        // One byte more than the longest number, for the NUL that the test adds itself; outdigits
        // only returns the end of the digits.
        char buf[digitsmax + 1];
        char* end = outdigits(buf, c.n);
        // Must be fatal and come before the NUL is stored: with a longer result that store would
        // fall outside buf.
        ASSERT_LE(end - buf, static_cast<long>(digitsmax));
        *end = 0;
        EXPECT_STREQ(buf, c.text) << c.n;
    }
}

// outbyte returns its character as a signed byte, so 0xC8 (200) comes back as -56. A zero byte is
// not written at all, which is why the text starts with A; the two 0xC8 bytes are from the two
// calls.
TEST_F(Codegen, OutbyteAndOutstr) {
    EXPECT_EQ(outbyte(0), 0);
    EXPECT_EQ(outbyte('A'), 'A');
    EXPECT_EQ(outbyte(0xC8), static_cast<int8_t>(0xC8));
    EXPECT_LT(outbyte(0xC8), 0);
    EXPECT_EQ(take(), "A\xC8\xC8");

    // A high character does not stop the string; the NUL does.
    EXPECT_EQ(outstr("a\xE9z"), 0);
    EXPECT_EQ(outstr(""), 0);
    EXPECT_EQ(take(), "a\xE9z");
}

// ol puts one tab in front and one newline behind and passes the text through as it is, so a
// newline inside it leaves the tab alone on the first line. ot adds the tab only.
TEST_F(Codegen, LineShapes) {
    ol("\nx");
    ot("y");
    tab();
    nl();
    comment();
    EXPECT_EQ(take(), "\t\nx\n\ty\t\n;");
}

// getlabel returns the current nxtlab and then advances it. printlabel writes no closing
// underscore and no newline, as the last check shows, while gnlabel writes both.
TEST_F(Codegen, LabelsCountPast32767AndPrintInFull) {
    EXPECT_EQ(getlabel(), 0);
    EXPECT_EQ(getlabel(), 1);
    gnlabel(3);
    printlabel(3);
    col();
    glabel("main");
    EXPECT_EQ(take(), "_3_\n_3_main_\n");

    // In 16 bits the step after 32767 would wrap to -32768; the counter and the printed labels
    // must carry on as full ints.
    nxtlab = 32767;
    EXPECT_EQ(getlabel(), 32767);
    EXPECT_EQ(getlabel(), 32768);
    EXPECT_EQ(nxtlab, 32769);
    gnlabel(40000);
    printlabel(100000);
    EXPECT_EQ(take(), "_40000_\n_100000");
}

// One row per operation: what it writes bare and under trace, how it moves
// stkp, and which library flags it leaves set.
struct OpCase {
    const char* name;
    // A std::function, so that plain functions such as gpush and lambdas that supply arguments fit
    // in one table.
    std::function<void()> run;
    std::string plain;
    std::string traced;
    // Relative to the value before the call: -1 for a push, 1 for an operation that pops an
    // operand, 0 otherwise.
    int stkdelta;
    const char* flags;
};

// Trace lines nest in call order: gmod writes its own, then gdiv's, then those of the pop, the
// division and the swap, and it takes its M flag from gdiv. testjump picks jz for a second
// argument of 0 and jnz for others, tried with 1 and 7. outcase with a nonzero first argument
// jumps without comparing. immed ends without a newline, since the caller appends the operand.
TEST_F(Codegen, OperationsWriteExactLinesAndTraceFirst) {
    const OpCase cases[] = {
        {"gpush", gpush, call("_push"), ";gpush\n" + tcall("_push"), -1, ""},
        {"gpop", gpop, call("_pop"), tpop, 1, ""},
        {"swap", swap, call("_swap"), ";swap\n" + tcall("_swap"), 0, ""},
        {"swapstk", swapstk, call("_swaps"), ";swapstk\n" + tcall("_swaps"), 0, ""},
        {"gcall", [] { gcall("f"); }, call("f"), tcall("f"), 0, ""},
        {"gret", gret, "\tret\n", ";gret\n\tret\n", 0, ""},
        {"callstk", callstk, fatal, ";callstk\n" + fatal, 0, ""},
        {"immed", immed, "\tmov _primary, #", ";immed()\n\tmov _primary, #", 0, ""},
        {"immed_nopound", immed_nopound, "\tmov _primary, ", ";immed()\n\tmov _primary, ", 0, ""},
        {"putstk1", [] { putstk(1); }, call("_pop") + call("_putstk"),
         ";putstk(1)\n" + tpop + tcall("_putstk"), 1, ""},
        {"putstk2", [] { putstk(2); }, call("_pop") + ptrwarn + call("_putstk"),
         ";putstk(2)\n" + tpop + ptrwarn + tcall("_putstk"), 1, ""},
        {"indirect1", [] { indirect(1); }, call("_indr"), ";indirect(1)\n" + tcall("_indr"), 0, ""},
        {"indirect2", [] { indirect(2); }, ptrwarn + call("_indr"),
         ";indirect(2)\n" + ptrwarn + tcall("_indr"), 0, ""},
        {"jump", [] { jump(4); }, "\tjmp _4_\n", ";jump(4)\n\tjmp _4_\n", 0, ""},
        {"jumpwide", [] { jump(70000); }, "\tjmp _70000_\n", ";jump(70000)\n\tjmp _70000_\n", 0, ""},
        {"gjcase", [] { gjcase(4); }, "\tjmp _4_\n", ";gjcase()\n;jump(4)\n\tjmp _4_\n", 0, ""},
        {"testjump0", [] { testjump(5, 0); }, "\tmov W, _primary\n\tjz _5_\n",
         ";testjump(5,0)\n\tmov W, _primary\n\tjz _5_\n", 0, ""},
        {"testjump1", [] { testjump(5, 7); }, "\tmov W, _primary\n\tjnz _5_\n",
         ";testjump(5,7)\n\tmov W, _primary\n\tjnz _5_\n", 0, ""},
        {"testjumpwide", [] { testjump(40000, 1); }, "\tmov W, _primary\n\tjnz _40000_\n",
         ";testjump(40000,1)\n\tmov W, _primary\n\tjnz _40000_\n", 0, ""},
        {"outcase0", [] { outcase(0, -1, 7); }, "\tcje _primary,#-1, _7_\n",
         ";outcase()\n\tcje _primary,#-1, _7_\n", 0, ""},
        {"outcase1", [] { outcase(1, 0, 9); }, "\tjmp _9_\n", ";outcase()\n\tjmp _9_\n", 0, ""},
        {"outcasewide", [] { outcase(0, 3, 40000); }, "\tcje _primary,#3, _40000_\n",
         ";outcase()\n\tcje _primary,#3, _40000_\n", 0, ""},
        {"gnargs", [] { gnargs(2); }, "\t;;(# args passed) mov W, #2\n",
         ";gnargs(2)\n\t;;(# args passed) mov W, #2\n", 0, ""},
        {"gsub", gsub, call("_pop") + call("_sub"), ";gsub()\n" + tpop + tcall("_sub"), 1, "S"},
        {"gmult", gmult, call("_pop") + call("_mul"), ";gmult()\n" + tpop + tcall("_mul"), 1, "M"},
        {"gdiv", gdiv, call("_pop") + call("_div"), ";gdiv()\n" + tpop + tcall("_div"), 1, "M"},
        {"gmod", gmod, call("_pop") + call("_div") + call("_swap"),
         ";gmod()\n;gdiv()\n" + tpop + tcall("_div") + ";swap\n" + tcall("_swap"), 1, "M"},
        {"gor", gor, call("_pop") + "\tor _primary, _secondary\n",
         ";gor()\n" + tpop + "\tor _primary, _secondary\n", 1, ""},
        {"gxor", gxor, call("_pop") + "\tmov W, _secondary\n\txor _primary, W\n",
         ";gxor()\n" + tpop + "\tmov W, _secondary\n\txor _primary, W\n", 1, ""},
        {"gand", gand, call("_pop") + "\tand _primary, _secondary\n",
         ";gand()\n" + tpop + "\tand _primary, _secondary\n", 1, ""},
        {"gasr", gasr, call("_pop") + call("_asr"), ";gasr()\n" + tpop + tcall("_asr"), 1, "S"},
        {"gasl", gasl, call("_pop") + call("_asl"), ";gasl()\n" + tpop + tcall("_asl"), 1, "S"},
        {"gneg", gneg, "\tneg _primary\n", ";gneg()\n\tneg _primary\n", 0, ""},
        {"gcom", gcom, "\tnot _primary\n", ";gcom()\n\tnot _primary\n", 0, ""},
        {"gbool", gbool, call("_bool"), ";gbool()\n" + tcall("_bool"), 0, "G"},
        // Logical not normalises first, so !2 is 0 and not 3.
        {"glneg", glneg, call("_bool") + "\tmov W, #1\n\txor _primary, W\n",
         ";glneg()\n;gbool()\n" + tcall("_bool") + "\tmov W, #1\n\txor _primary, W\n", 0, "G"},
        {"geq", geq, call("_pop") + call("_geq"), ";geq()\n" + tpop + tcall("_geq"), 1, "G"},
        {"gne", gne, call("_pop") + call("_gne"), ";gne()\n" + tpop + tcall("_gne"), 1, "G"},
        {"glt", glt, signwarn + call("_pop") + call("_glt"),
         ";glt()\n" + signwarn + tpop + tcall("_glt"), 1, "G"},
        {"gle", gle, signwarn + call("_pop") + call("_gle"),
         ";gle()\n" + signwarn + tpop + tcall("_gle"), 1, "G"},
        {"ggt", ggt, signwarn + call("_pop") + call("_ggt"),
         ";ggt()\n" + signwarn + tpop + tcall("_ggt"), 1, "G"},
        {"gge", gge, signwarn + call("_pop") + call("_gge"),
         ";gge()\n" + signwarn + tpop + tcall("_gge"), 1, "G"},
        {"gult", gult, call("_pop") + call("_gult"), ";gult()\n" + tpop + tcall("_gult"), 1, "G"},
        {"gule", gule, call("_pop") + call("_gule"), ";gule()\n" + tpop + tcall("_gule"), 1, "G"},
        {"gugt", gugt, call("_pop") + call("_gugt"), ";gugt()\n" + tpop + tcall("_gugt"), 1, "G"},
        {"guge", guge, call("_pop") + call("_guge"), ";guge()\n" + tpop + tcall("_guge"), 1, "G"},
        {"gaslint", gaslint, "", ";gaslint()\n", 0, ""},
        {"gasrint", gasrint, "", ";gasrint()\n", 0, ""},
        {"gtext", gtext,
         "\t\n; **************code segment cseg*******************\n\t\n  org _CSEG\n\n",
         ";gtext()\n\t\n; **************code segment cseg*******************\n\t\n  org _CSEG\n\n", 0, ""},
        {"prologue", prologue, "\t\n\n; Begin Function \n\n\t\n\n",
         ";prologue()\n\t\n\n; Begin Function \n\n\t\n\n", 0, ""},
        {"trailer", trailer, "\tend\n\n", "\n;trailer()\n\tend\n\n", 0, ""},
        {"defstorage", defstorage, "\tds\t", ";defstorage()\n\tds\t", 0, ""},
        {"defbyte", defbyte, "\tdb ", ";defbyte()\n\tdb ", 0, ""},
        {"defword", defword, "\tdw\t", ";defword()\n\tdw\t", 0, ""},
    };
    for (const auto& c : cases) {
        for (int trace = 0; trace <= 1; ++trace) {
            TRACE = trace;
            // A start other than 0 tells a relative change from an assignment: gsub must end at
            // -2, not at 1.
            stkp = -3;
            // The flags are only ever added to by the operations, so a leftover S from gsub would
            // make gmult show "MS".
            M_lib = S_lib = G_lib = 0;
            c.run();
            EXPECT_EQ(take(), trace ? c.traced : c.plain) << c.name << " trace " << trace;
            EXPECT_EQ(stkp, -3 + c.stkdelta) << c.name;
            EXPECT_EQ(flags(), c.flags) << c.name;
        }
    }
}

// Both the kind and the type count: a char variable or char array goes without the warning, while
// a char pointer gets it because the pointer itself is what is loaded.
TEST_F(Codegen, DirectLoadsAndStoresWarnForAllButCharVariables) {
    const struct {
        int ident, type;
        bool warn;
    } cases[] = {{id_variable, type_char, false},
                 {id_array, type_char, false},
                 {id_variable, type_int, true},
                 {id_pointer, type_char, true},
                 {id_pointer, type_int, true}};
    for (const auto& c : cases) {
        const Symbol s = sym("v", c.ident, c.type);
        const std::string w = c.warn ? ptrwarn : "";
        getmem(&s);
        putmem(&s);
        EXPECT_EQ(take(), w + "\tmov _primary, v_\n" + w + "\tmov v_\t, _primary\n")
            << c.ident << "/" << c.type;
    }
    // Trace shows the bare name, while the operand carries the trailing underscore.
    TRACE = 1;
    const Symbol c = sym("c", id_variable, type_char);
    getmem(&c);
    putmem(&c);
    EXPECT_EQ(take(), ";getmem(c)\n\tmov _primary, c_\n;putmem(c)\n\tmov c_\t, _primary\n");
}

// An automatic local is addressed relative to the run-time stack pointer by its offset less stkp:
// -2 - (-3) = 1, hence #1 plus _stackptr. A static local has a fixed address, its label, and does
// not depend on stkp.
TEST_F(Codegen, GetlocAddressesStackAndStaticLocals) {
    const Symbol autov = sym("a", id_variable, type_char, stor_auto, -2);
    const Symbol stat = sym("s", id_variable, type_char, stor_local_static, 4);
    const Symbol wide = sym("w", id_variable, type_char, stor_local_static, 40000);
    stkp = -3;
    getloc(&autov);
    getloc(&stat);
    getloc(&wide);
    EXPECT_EQ(take(), "\tmov _primary, #1\n\tadd _primary, _stackptr\n\tmov _primary, #_4_\n"
                      "\tmov _primary, #_40000_\n");
    TRACE = 1;
    getloc(&autov);
    EXPECT_EQ(take(), ";getloc(a)\n;immed()\n\tmov _primary, #1\n\tadd _primary, _stackptr\n");
    EXPECT_EQ(stkp, -3);
}

// The adjustment is the target less stkp: from -3 to 0 adds 3, from 0 to -2 subtracts 2, and no
// difference writes nothing. modstk returns the target but does not store it, so a caller that
// wants stkp moved must assign the result.
TEST_F(Codegen, ModstkWritesTheDifferenceAndLeavesStkp) {
    const struct {
        int16_t from;
        int to;
        const char* text;
    } cases[] = {{-3, -3, ""},
                 {-3, 0, "\tadd _stackptr, #3\n"},
                 {0, -2, "\tsub _stackptr, #2\n"},
                 {5, 5, ""}};
    for (const auto& c : cases) {
        stkp = c.from;
        EXPECT_EQ(modstk(c.to), c.to);
        EXPECT_EQ(take(), c.text) << c.from << "->" << c.to;
        EXPECT_EQ(stkp, c.from);
    }
    TRACE = 1;
    stkp = -3;
    // Even a zero difference passes through galign, so its trace line appears without an
    // instruction. stkp is still -3 afterwards, which makes the next difference 3.
    modstk(-3);
    modstk(0);
    EXPECT_EQ(take(), ";modstk(-3)\n;galign(0)\n;modstk(0)\n;galign(3)\n\tadd _stackptr, #3\n");
}

// Scaling is a swap, gaslint and a swap back, applied when the left side has no symbol and the
// right is an int pointer. gaslint writes nothing without trace, so only the two swaps show in the
// plain text.
TEST_F(Codegen, GaddTracesSymbolNumbersAndScalesNumberPlusIntPointer) {
    const std::string add = "\tadd _primary, _secondary\n";
    const std::string swaps = call("_swap") + call("_swap");
    LValue num{nullptr, 0, 0};
    LValue intptr{&symtab[5], 0, type_int};
    LValue charptr{&symtab[0], 0, type_char};

    const struct {
        const LValue* l;
        const LValue* r;
        bool scaled;
    } cases[] = {{nullptr, nullptr, false}, {&num, &intptr, true},   {&num, &charptr, false},
                 {&intptr, &num, false},    {&intptr, &intptr, false}, {nullptr, &intptr, true}};
    for (const auto& c : cases) {
        gadd(c.l, c.r);
        EXPECT_EQ(take(), call("_pop") + (c.scaled ? swaps : "") + add);
    }

    // Absent record and record without a symbol give 0, otherwise index + 1.
    TRACE = 1;
    gadd(nullptr, nullptr);
    EXPECT_EQ(take(), ";gadd(0, 0)\n" + tpop + add);
    // The number has no symbol and prints 0; symtab[5] prints 6. Counting from 1 keeps symtab[0],
    // printed as 1 below, apart from an absent symbol.
    gadd(&num, &intptr);
    EXPECT_EQ(take(), ";gadd(0, 6)\n" + tpop + ";swap\n" + tcall("_swap") + ";gaslint()\n" +
                          ";swap\n" + tcall("_swap") + add);
    gadd(&charptr, &num);
    EXPECT_EQ(take(), ";gadd(1, 0)\n" + tpop + add);
    EXPECT_EQ(flags(), "");
}

TEST_F(Codegen, StepOfIntPointerMarksFailure) {
    // The single step, or for an int pointer the mark and two steps more.
    auto lines = [](const std::string& insn, bool intptr) {
        const std::string one = "\t" + insn + " _primary\n";
        // For a marked pointer that makes three steps in all, one before the mark and two after
        // it.
        return intptr ? one + fatal + one + one : one;
    };
    Symbol ip = sym("ip", id_pointer, type_int);
    Symbol cp = sym("cp", id_pointer, type_char);
    Symbol v = sym("v", id_variable, type_int);
    // The pointer variables themselves (by name, and a local through its
    // address), then subscripted elements, which name no entry and keep
    // the pointer's pointee type: only the int pointer is marked.
    const struct {
        LValue lv;
        bool marked;
    } cases[] = {
        {{&ip, 0, type_int}, true},   {{&ip, type_int, type_int}, true},
        {{&cp, 0, type_char}, false}, {{&v, 0, 0}, false},
        {{nullptr, type_int, type_int}, false}, {{nullptr, type_char, type_char}, false},
        {{nullptr, type_int, 0}, false},
    };
    for (const auto& c : cases) {
        ginc(&c.lv);
        gdec(&c.lv);
        EXPECT_EQ(take(), lines("inc", c.marked) + lines("dec", c.marked))
            << (c.lv.sym ? c.lv.sym->name : "element") << " " << c.lv.indirect_type;
    }
    TRACE = 1;
    const LValue lv{&ip, 0, type_int};
    ginc(&lv);
    EXPECT_EQ(take(), ";ginc()\n" + lines("inc", true));
}

// A symbol with 0 in the second field is accessed by name. A nonzero second field goes through an
// address, and then its value decides the warning: 1 gives none, 2 does.
TEST_F(Codegen, RvalueAndStoreChooseByRecord) {
    Symbol g = sym("g", id_variable, type_char);
    LValue named{&g, 0, 0};
    LValue viaaddr{&g, 1, 0};
    LValue noname{nullptr, 2, 0};
    rvalue(&named);
    EXPECT_EQ(take(), "\tmov _primary, g_\n");
    rvalue(&viaaddr);
    EXPECT_EQ(take(), call("_indr"));
    rvalue(&noname);
    EXPECT_EQ(take(), ptrwarn + call("_indr"));

    stkp = -1;
    store(&named);
    EXPECT_EQ(take(), "\tmov g_\t, _primary\n");
    store(&viaaddr);
    EXPECT_EQ(take(), call("_pop") + call("_putstk"));
    store(&noname);
    EXPECT_EQ(take(), call("_pop") + ptrwarn + call("_putstk"));
    // The store by name pops nothing and the two through an address pop one each: -1 + 2 = 1.
    EXPECT_EQ(stkp, 1);
}

// The include order is fixed as mult/div, shift/sub, compare, whatever order the flags were set
// in, and the data segment header always follows.
TEST_F(Codegen, GdataIncludesLibrariesInOrderAndKeepsFlags) {
    const std::string dseg =
        "\t\n\n; **************data segment dseg*******************\n\t\n  org _DSEG\n\n";
    auto block = [](const char* need, const char* file) {
        return std::string("\n;*******need ") + need + " standard library********\n\t\n\tinclude '" + file +
               "'\n\n";
    };
    gdata();
    EXPECT_EQ(take(), dseg);

    S_lib = 1;
    gdata();
    EXPECT_EQ(take(), block("shift/sub", "slibpic.h") + dseg);

    // S_lib is still set from the step before because gdata does not clear the flags, so all three
    // blocks are expected here.
    G_lib = M_lib = 1;
    TRACE = 1;
    gdata();
    EXPECT_EQ(take(), ";gdata()\n" + block("mult/div", "mlibpic.h") + block("shift/sub", "slibpic.h") +
                          block("compare", "glibpic.h") + dseg);
    EXPECT_EQ(flags(), "MSG");
}

// galign hands back its argument unchanged, negative values included, and writes no instruction in
// either mode.
TEST_F(Codegen, SilentHooksTraceOnlyUnderTrace) {
    const Symbol s = sym("x", id_variable, type_int);
    ppubext(&s);
    fpubext(&s);
    EXPECT_EQ(galign(7), 7);
    gaslint();
    gasrint();
    EXPECT_EQ(take(), "");
    TRACE = 1;
    ppubext(&s);
    fpubext(&s);
    EXPECT_EQ(galign(-2), -2);
    EXPECT_EQ(take(), ";ppubext(x)\n;ppubext(x)\n;galign(-2)\n");
}

}  // namespace
