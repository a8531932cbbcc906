// Scanning primitives: matching rules, character classes, the statement
// checks and the error-recovery skip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zarvo.h"

using namespace zarvo;

namespace {

// Checks the scanning routines that the parser builds on, from plain text comparison up to error
// recovery. The comparison and character class tests need no fixture, as they work on their
// arguments alone. The others read the global line at lptr, and may fetch further lines from input
// when the current one runs out, so setline supplies both. Results are judged by the unread text,
// the end-of-input flag, the error count and the report text in output.
class Lex : public ::testing::Test {
protected:
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        output = std::tmpfile();
        // Needed before setline, which closes the open input and replaces it.
        input = std::tmpfile();
        iflevel = skiplevel = 0;
        setline("");
    }
    void TearDown() override {
        outflush();
        std::fclose(output);
        std::fclose(input);
        output = input = nullptr;
    }
    // The current line, and what the following lines of the source hold.
    static void setline(const char* text, const char* rest = "") {
        line.fill(0);
        std::strncpy(line.data(), text, linemax);
        lptr = 0;
        inputeof = 0;
        std::fclose(input);
        input = std::tmpfile();
        std::fputs(rest, input);
        std::rewind(input);
    }
    static std::string written() {
        outflush();
        std::fflush(output);
        std::rewind(output);
        std::string text;
        for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    static std::string here() { return line.data() + lptr; }
};

// Returns the length when the names agree on it and both end there, else 0. "integer" against
// "int" agrees on 3 characters, but the "e" that follows continues the name, so the answer is 0.
TEST(LexCompare, Astreq) {
    struct Case {
        const char* text;
        const char* name;
        int len;
        int want;
    } cases[] = {
        {"int*p", "int", 3, 3},
        {"int;", "int", 3, 3},
        {"int", "int", 3, 3},
        {"integer", "int", 3, 0},
        {"char_x", "char", 4, 0},
        {"chars", "char", 4, 0},
        {"abcdefgh", "abcdefgh", 8, 8},
        {"abcdefghi", "abcdefgh", 8, 0},
        {"abcdefghi", "abcdefghj", 8, 0},  // agree on 8, both go on
        {"x1(", "x1", 2, 2},
        {"+", "+", 1, 0},                   // only names match
        {";", "(", 1, 0},
        {"", "int", 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(astreq(c.text, c.name, c.len), c.want) << c.text << " / " << c.name;
}

// A prefix test that returns the length of the second string. An empty second string therefore
// gives 0, the same answer as a mismatch.
TEST(LexCompare, Streq) {
    EXPECT_EQ(streq("abc", "ab"), 2);
    EXPECT_EQ(streq("==x", "=="), 2);
    EXPECT_EQ(streq("abc", ""), 0);
    EXPECT_EQ(streq("ab", "abc"), 0);
    EXPECT_EQ(streq("Abc", "abc"), 0);
    // 0xE1 with its top bit removed is 0x61, the letter "a", so a masked comparison would match
    // here.
    const char high[] = {static_cast<char>(0xE1), 0};
    EXPECT_EQ(streq(high, "a"), 0);  // bytes compared unmasked
}

// Only the low seven bits count: 223 and -33 both become 95, the underscore, 193 becomes 65, "A",
// and 181 becomes 53, the digit 5. 128 becomes 0 and is no letter.
TEST(LexCompare, CharacterClassesUseSevenBits) {
    for (int c : std::initializer_list<int>{'a', 'z', 'A', 'Z', '_', 223, 193, -33}) EXPECT_TRUE(alpha(c)) << c;
    for (int c : std::initializer_list<int>{'0', '9', '$', ' ', 0, 128, '@', '[', '`', '{'}) EXPECT_FALSE(alpha(c)) << c;
    for (int c : std::initializer_list<int>{'0', '9', 181}) EXPECT_TRUE(numeric(c)) << c;
    for (int c : {'/', ':', 'a'}) EXPECT_FALSE(numeric(c)) << c;
    EXPECT_TRUE(an('_'));
    EXPECT_TRUE(an('7'));
    EXPECT_FALSE(an('$'));
}

// The position moves past blanks even when the match fails, so a caller can try the next candidate
// from there. Three blanks and the bracket bring lptr to 4.
TEST_F(Lex, MatchSkipsBlanksAndIsAPrefixTest) {
    setline("   (a)");
    EXPECT_EQ(match("("), 1);
    EXPECT_EQ(lptr, 4);
    setline(" \t=x");
    EXPECT_EQ(match("=="), 0);
    EXPECT_EQ(here(), "=x");  // blanks consumed, the text left
    setline("#asmx");
    EXPECT_EQ(match("#asm"), 1);
    EXPECT_EQ(here(), "x");
}

// Two blank lines are passed here, the current one and the first of the input, before the
// directive is found. The end flag stays 0 because text turned up first.
TEST_F(Lex, MatchFetchesTheNextLineWhenThisOneIsBlank) {
    setline("   ", "\n#endasm\n");
    EXPECT_EQ(match("#endasm"), 1);
    EXPECT_EQ(inputeof, 0);
}

TEST_F(Lex, AmatchTakesWholeWordsOnly) {
    struct Case {
        const char* text;
        int want;
        const char* after;
    } cases[] = {
        {"char*p", 1, "*p"},
        {"  char", 1, ""},
        {"chars", 0, "chars"},
        {"char_x", 0, "char_x"},
    };
    for (const auto& c : cases) {
        setline(c.text);
        EXPECT_EQ(amatch("char", 4), c.want) << c.text;
        EXPECT_EQ(here(), c.after) << c.text;
    }
}

// Reading goes on over blank lines until the input ends. Callers then see a 0 character together
// with inputeof set, not an endless wait for text.
TEST_F(Lex, BlanksStopsAtEndOfInputWithZero) {
    setline("", "\n\n \t\n");
    blanks();
    EXPECT_EQ(ch(), 0);
    EXPECT_EQ(inputeof, 1);
}

// Only looks at the semicolon and leaves it for the caller, though blanks before it are consumed.
// The end of the input counts as the end of a statement too.
TEST_F(Lex, Endst) {
    setline(" ;x");
    EXPECT_NE(endst(), 0);
    EXPECT_EQ(here(), ";x");
    setline("x");
    EXPECT_EQ(endst(), 0);
    setline("");
    EXPECT_NE(endst(), 0);  // end of input
    EXPECT_EQ(inputeof, 1);
}

// A piece is either a run of name characters or a run of other characters, so "+-*" goes in one
// call and "abc" stays. When the piece ends the line, skipping the blanks after it brings in the
// next line.
TEST_F(Lex, JunkSkipsOnePieceThenBlanks) {
    setline("abc def");
    junk();
    EXPECT_EQ(here(), "def");
    setline("+-*abc");
    junk();
    EXPECT_EQ(here(), "abc");
    setline(")", "next\n");
    junk();
    EXPECT_EQ(here(), "next");
}

TEST_F(Lex, NsAndNeedbrackReport) {
    setline("; x");
    ns();
    EXPECT_EQ(errcnt, 0);
    EXPECT_EQ(here(), " x");
    // No semicolon is left now, so this call reports one missing; it consumes the blank but keeps
    // the "x" for the parser.
    ns();
    EXPECT_EQ(errcnt, 1);
    EXPECT_EQ(here(), "x");  // nothing skipped

    setline("x");
    needbrack(")");
    EXPECT_EQ(errcnt, 2);
    EXPECT_EQ(here(), "x");
    const std::string out = written();
    EXPECT_NE(out.find(";******  missing semicolon  ******\n"), std::string::npos);
    // The report shows the line, a caret under the position, the message, and then the bracket
    // that was expected.
    const std::string tail = ";x\n;^\n;******  missing bracket  ******\n;)\n";
    // Has to be an ASSERT: with a shorter output the unsigned subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

}  // namespace
