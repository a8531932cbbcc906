// Expression parser: constant readers, the literal pool, the pointer
// record rules, the address of an element, and the nesting guard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zarvo.h"

using namespace zarvo;

namespace {

// Drives the expression parser's routines directly on the program's global state. Each test puts
// text into the current line with setline, calls one routine, then checks its return value, the
// value it delivered, the unread text from here() and the error count. SetUp empties the literal
// pool, symbol tables and nesting state, so offsets and counts start from zero in each test. Tests
// with a table of cases reset errcnt or the guard fields themselves where a case depends on them,
// because the fixture runs once per test and not per case.
class Expr : public ::testing::Test {
protected:
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        output = std::tmpfile();
        input = std::tmpfile();
        iflevel = skiplevel = 0;
        litptr = 0;
        stkp = 0;
        nxtlab = 1;
        glbptr = 0;
        locptr = loc_start;
        nestdepth = 0;
        nestfull = 0;
        quote = {'"', 0};
        // Has to follow the opening of input, because setline closes the current input before it
        // makes a new one.
        setline("");
    }
    void TearDown() override {
        // Comes before fclose because outflush still writes to output.
        outflush();
        std::fclose(output);
        std::fclose(input);
        output = input = nullptr;
        nestdepth = 0;
        nestfull = 0;
    }
    // The current line, and what the following lines of the source hold.
    static void setline(const char* text, const char* rest = "") {
        // strncpy writes no terminator when text has linemax or more characters, so the end of
        // such a line rests on this fill.
        line.fill(0);
        std::strncpy(line.data(), text, linemax);
        lptr = 0;
        inputeof = 0;
        std::fclose(input);
        input = std::tmpfile();
        std::fputs(rest, input);
        std::rewind(input);
    }
    static std::string here() { return line.data() + lptr; }
    // Reads the file from its start at each call, so the result also holds what earlier cases of
    // the same test wrote.
    static std::string written() {
        outflush();
        std::fflush(output);
        std::rewind(output);
        std::string text;
        // An int is needed here: as a char, a 0xFF byte could not be told from EOF.
        for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        return text;
    }
};

// Values are kept in 16 signed bits: 65535 becomes -1 and 70000 becomes 70000 - 65536 = 4464.
// Signs may repeat with blanks between them, so "- -3" gives 3. On failure a sign already read
// stays consumed, which is why "+x" leaves "x".
TEST_F(Expr, NumberReadsSignsBasesAndWraps) {
    struct Case {
        const char* text;
        int ok;
        int value;
        const char* rest;
    } cases[] = {
        {"0x1F;", 1, 31, ";"},     {"0X1f;", 1, 31, ";"},   {"31;", 1, 31, ";"},
        {"017;", 1, 15, ";"},      {"09;", 1, 9, ";"},      {"0;", 1, 0, ";"},
        {"0xffff", 1, -1, ""},     {"65535", 1, -1, ""},    {"32768", 1, -32768, ""},
        {"70000", 1, 4464, ""},    {"-1:", 1, -1, ":"},     {"- -3", 1, 3, ""},
        {"+ 5", 1, 5, ""},         {"+x", 0, 0, "x"},       {"x1", 0, 0, "x1"},
    };
    for (const Case& c : cases) {
        setline(c.text);
        int16_t v = 0;
        EXPECT_EQ(number(&v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(here(), c.rest) << c.text;
    }
}

// Each further character shifts the earlier one up by 256 and 16 bits hold two, so 'abc' ends as
// 98 * 256 + 99. A constant without its closing quote ends with the line, and an unknown escape
// such as \q yields the character itself.
TEST_F(Expr, CharConstantsKeepTheLastTwoCharacters) {
    struct Case {
        const char* text;
        int value;
        const char* rest;
    } cases[] = {
        {"'a';", 97, ";"},          {"'ab';", 97 * 256 + 98, ";"}, {"'abc';", 98 * 256 + 99, ";"},
        {"'\\n';", 10, ";"},        {"'\\\\';", 92, ";"},          {"'\\'';", 39, ";"},
        {"'';", 0, ";"},            {"'\\0'", 0, ""},              {"'ab", 97 * 256 + 98, ""},
        {"'\\", 0, ""},             {"'\\q'", 'q', ""},
    };
    for (const Case& c : cases) {
        setline(c.text);
        // Starts from a value no case expects, so the cases that want 0 prove that pstr stored it.
        int16_t v = -99;
        EXPECT_EQ(pstr(&v), 1) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(here(), c.rest) << c.text;
    }
    setline("x");
    int16_t v = 0;
    EXPECT_EQ(pstr(&v), 0);
}

// qstr delivers the pool offset where the literal starts. The first takes 3 characters and a NUL
// (0 to 3), the second 4 and a NUL (4 to 8), the empty one only its NUL at 9, so the last starts
// at 10.
TEST_F(Expr, StringsFillThePoolWithTranslatedEscapes) {
    setline("\"a\\\"b\" \"x\\0y\\n\" \"\" \"open");
    int16_t v = 0;
    ASSERT_EQ(qstr(&v), 1);
    EXPECT_EQ(v, 0);
    ASSERT_EQ(qstr(&v), 1);
    EXPECT_EQ(v, 4);
    ASSERT_EQ(qstr(&v), 1);
    EXPECT_EQ(v, 9);
    ASSERT_EQ(qstr(&v), 1);   // ends with its line, terminator stored
    EXPECT_EQ(v, 10);
    const char want[] = "a\"b\0x\0y\n\0\0open";
    // sizeof counts the NUL the compiler adds, which stands for the terminator of the last
    // literal: 15 bytes in all.
    ASSERT_EQ(litptr, static_cast<int>(sizeof want));
    EXPECT_EQ(std::memcmp(litq.data(), want, sizeof want), 0);
    EXPECT_EQ(errcnt, 0);
}

// The pool holds 2000 bytes. From 1995, "abcd" and its NUL end exactly at 2000. From 1997 only two
// characters are stored and litptr stops at 1999. In the cut cases the source is still read past
// the closing quote, so parsing can go on behind the literal.
TEST_F(Expr, PoolEndNeverOverflows) {
    struct Case {
        int start;
        const char* text;
        int errors;
        int end;   // litptr afterwards
        const char* rest;
    } cases[] = {
        {1995, "\"abcd\";", 0, 2000, ";"},   // fits: terminator at the last byte
        {1997, "\"abcd\";", 1, 1999, ";"},   // cut, the rest skipped, no terminator
        {1999, "\"\";", 0, 2000, ";"},       // an empty literal still fits
        {2000, "\"\";", 1, 2000, ";"},       // no room even for the terminator
        {2000, "\"e\" x", 1, 2000, " x"},
    };
    for (const Case& c : cases) {
        setline(c.text);
        litq.fill('#');
        litptr = static_cast<int16_t>(c.start);
        errcnt = 0;
        int16_t v = 0;
        // The return value says that a literal was read, not that it fitted, so it is 1 even with
        // a full pool.
        EXPECT_EQ(qstr(&v), 1) << c.start << c.text;
        EXPECT_EQ(v, c.start);
        EXPECT_EQ(errcnt, c.errors) << c.start << c.text;
        EXPECT_EQ(litptr, c.end) << c.start << c.text;
        EXPECT_EQ(here(), c.rest) << c.start << c.text;
    }
}

// Scaling is asked for only when the left side points to int and the right side is no pointer.
// With two pointers the result is a plain number, so the pointee type drops to 0; with a pointer
// only on the right, the left side takes over that record.
TEST_F(Expr, DbltestAndResultRules) {
    struct Case {
        int left, right;    // pointee types
        int scale;          // dbltest
        int after;          // left pointee after result
        int copied;         // left took right's record
    } cases[] = {
        {type_int, 0, 1, type_int, 0},         {type_char, 0, 0, type_char, 0},
        {0, type_int, 0, type_int, 1},         {type_int, type_int, 0, 0, 0},
        {type_char, type_int, 0, 0, 0},        {0, 0, 0, 0, 0},
    };
    Symbol a{}, b{};
    for (const Case& c : cases) {
        LValue l{&a, 0, static_cast<int16_t>(c.left)};
        LValue r{&b, 1, static_cast<int16_t>(c.right)};
        EXPECT_EQ(dbltest(&l, &r), c.scale) << c.left << "," << c.right;
        // Runs after dbltest because it changes l, and dbltest has to see the original types.
        result(&l, &r);
        EXPECT_EQ(l.pointee_type, c.after) << c.left << "," << c.right;
        EXPECT_EQ(l.sym, c.copied ? &b : &a);
    }
    LValue r{nullptr, 0, 0};
    EXPECT_EQ(dbltest(nullptr, &r), 0);
}

TEST_F(Expr, AddressOfElementPointsToElementType) {
    addglb("ia", id_array, type_int, 4, stor_public);
    addglb("ca", id_array, type_char, 4, stor_public);
    addglb("cp", id_pointer, type_char, 1, stor_public);
    struct Case {
        const char* text;
        int pointee;
    } cases[] = {{"&ia[1];", type_int}, {"&ca[1];", type_char}, {"&cp[1];", type_char}};
    for (const Case& c : cases) {
        setline(c.text);
        LValue lv{};
        // A return of 0 goes with the element's type in pointee_type, whether the base is an array
        // or a pointer.
        EXPECT_EQ(heir1(&lv), 0) << c.text;
        EXPECT_EQ(lv.pointee_type, c.pointee) << c.text;
        EXPECT_EQ(here(), ";");
    }
    EXPECT_EQ(errcnt, 0);
}

// A refused nestin still counts as a level, so it needs its nestout like a granted one. The first
// overflow reports and skips, passing over balanced brackets but stopping in front of a closer
// that belongs to an outer level.
TEST_F(Expr, GuardCountsLevelsAndSkipsTheStatementOnce) {
    for (int k = 0; k < nestmax; ++k) ASSERT_EQ(nestin(), 1);
    setline("(1 + [2]) ) + 3; next");
    EXPECT_EQ(nestin(), 0);
    EXPECT_EQ(errcnt, 1);
    EXPECT_EQ(nestfull, 1);
    EXPECT_EQ(here(), ") + 3; next");   // unmatched closer left for the levels
    nestout();
    // A further overflow while unwinding is quiet; on a ";" it moves on.
    setline("; x");
    EXPECT_EQ(nestin(), 0);
    EXPECT_EQ(here(), " x");
    EXPECT_EQ(errcnt, 1);
    nestout();
    EXPECT_EQ(nestdepth, nestmax);
    nestout();
    EXPECT_EQ(nestin(), 1);   // within the limit again: normal parsing
    EXPECT_EQ(nestfull, 0);
    // Makes six more calls than there are levels, to show that the depth stops at 0.
    for (int k = 0; k <= nestmax + 5; ++k) nestout();
    EXPECT_EQ(nestdepth, 0);
}

TEST_F(Expr, GuardSkipKeepsBracketsAndLiteralsTogether) {
    struct Case {
        const char* text;
        const char* rest;
    } cases[] = {
        {"{ a; { b; } } } x", "} x"},
        {"f(\";)\", ')') ; y", "; y"},
        {"a[b(c)] ] z", "] z"},
        {"no end", ""},
    };
    for (const Case& c : cases) {
        nestdepth = nestmax;
        // With the flag still set, a case would count as a further overflow and step over its ";"
        // instead of stopping there.
        nestfull = 0;
        setline(c.text);
        EXPECT_EQ(nestin(), 0) << c.text;
        EXPECT_EQ(here(), c.rest) << c.text;
        nestout();
    }
}

// Three times the limit makes every text overflow. The levels already open must then take up the
// remaining closers, so that only the final ";" is left and the depth is back at 0.
TEST_F(Expr, DeepExpressionsUnwindWithOneReport) {
    addglb("y", id_variable, type_char, 1, stor_public);
    addglb("b", id_array, type_char, 4, stor_public);
    const std::string open(3 * nestmax, '(');
    const std::string close(3 * nestmax, ')');
    std::string neg;
    for (int k = 0; k < 3 * nestmax; ++k) neg += "- ";
    std::string subs;
    for (int k = 0; k < 3 * nestmax; ++k) subs += "b[";
    const std::string cases[] = {
        open + "y" + close + " + 1;",
        neg + "y;",
        subs + "0" + std::string(3 * nestmax, ']') + ";",
        "(y ? " + open + "y" + close + " : y);",
    };
    for (const std::string& text : cases) {
        // The text comes on the following lines, cut as source lines are.
        std::string src;
        // A cut after 100 characters cannot split a token, since every token in these texts is one
        // character long.
        for (size_t k = 0; k < text.size(); k += 100) src += text.substr(k, 100) + "\n";
        setline("", src.c_str());
        errcnt = 0;
        expression(1);
        EXPECT_EQ(errcnt, 1) << text.substr(0, 20);
        EXPECT_EQ(nestdepth, 0);
        EXPECT_EQ(here(), ";") << text.substr(0, 20);
        EXPECT_NE(written().find("nesting too deep"), std::string::npos);
    }
}

}  // namespace
