// Line rewriting, conditional compilation, include names and #asm blocks,
// read from a source held in a temporary file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "zarvo.h"

using namespace zarvo;

namespace {

class PpLine : public ::testing::Test {
protected:
    void SetUp() override {
        input = input2 = output = nullptr;
        reset();
    }
    void TearDown() override {
        closeall();
        ctext = 0;
    }
    static void closeall() {
        if (input) std::fclose(input);
        while (input2) {
            std::fclose(input2);
            input2 = inclsp > 0 ? inclstk[--inclsp] : nullptr;
        }
        if (output) {
            outflush();
            std::fclose(output);
        }
        input = input2 = output = nullptr;
    }
    // A fresh state for the next case of a table.
    static void reset() {
        closeall();
        resetrun();
        iflevel = skiplevel = 0;
        output = std::tmpfile();
        kill();
    }
    void source(const std::string& text) {
        input = std::tmpfile();
        std::fputs(text.c_str(), input);
        std::rewind(input);
    }
    // The lines the parser would see, up to the end of input.
    static std::vector<std::string> lines() {
        std::vector<std::string> got;
        for (int guard = 0; guard < 100; ++guard) {
            preprocess();
            if (line[0]) got.emplace_back(line.data());
            if (inputeof) break;
        }
        return got;
    }
    // Everything written to the output file so far.
    static std::string written() {
        outflush();
        std::fflush(output);
        std::rewind(output);
        std::string text;
        for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        std::fseek(output, 0, SEEK_END);
        return text;
    }
    // The messages reported so far, in order, joined by "|".
    static std::string messages() {
        std::string text = written(), got;
        const std::string open = "******  ", close = "  ******";
        for (auto p = text.find(open); p != std::string::npos; p = text.find(open, p)) {
            auto q = text.find(close, p + open.size());
            if (!got.empty()) got += "|";
            got += text.substr(p + open.size(), q - p - open.size());
            p = q + close.size();
        }
        return got;
    }
};

struct RewriteCase {
    const char* macros;  // definitions, one "name\tvalue" per line
    const char* text;
    std::vector<std::string> expect;
    const char* messages;
};

TEST_F(PpLine, RewritesLines) {
    const RewriteCase cases[] = {
        {"", "a/*x*/b\n", {"ab"}, ""},
        {"", "c = a/*p;\nq */+1;\n", {"c = a+1;"}, ""},
        {"", "int x; /* starts here\n\n ends */ int y;\n", {"int x;  int y;"}, ""},
        {"", "  x\t\t=  1 ;  \n", {" x = 1 ; "}, ""},
        {"", "abcdefghijkl = 123456789;\n", {"abcdefgh = 12345678;"}, ""},
        {"", "s = \"a  /*b*/ X\"; c = '\\'';\n", {"s = \"a  /*b*/ X\"; c = '\\'';"}, ""},
        {"", "s = \"ab\n", {"s = \"ab\""}, "missing quote"},
        {"", "c = 'a\\\n", {"c = 'a\\'"}, "missing apostrophe"},
        {"", "#define  X  /* kept */\n  # x  y\n", {"#define  X  /* kept */", " # x y"}, ""},
        {"A\tB\nB\t5", "x = A;\n", {"x = 5;"}, ""},
        {"N\t10 /* count */", "x = N;\n", {"x = 10 ;"}, ""},
        {"E\t", "a E b\n", {"a b"}, ""},
        {"X\tabc", "s = \"X\" + 'X' + Xy;\n", {"s = \"X\" + 'X' + Xy;"}, ""},
        {"longname\t1", "longnameXY\n", {"1"}, ""},
        // Names that share a macro's first characters or length, not both.
        {"ab\t1\nabcd\t2\nq\t3", "ab abc abcd abce q qq a\n", {"1 abc 2 abce 3 qq a"}, ""},
        {"", "x = 1; /* open to the end\nstill open\n", {"x = 1; "}, ""},
    };
    for (const auto& c : cases) {
        reset();
        std::string defs = c.macros;
        for (size_t p = 0; p < defs.size();) {
            auto q = defs.find('\n', p);
            if (q == std::string::npos) q = defs.size();
            defmac(defs.substr(p, q - p).c_str());
            p = q + 1;
        }
        source(c.text);
        EXPECT_EQ(lines(), c.expect) << c.text;
        EXPECT_EQ(messages(), c.messages) << c.text;
    }
}

// A macro defined between two lines replaces its name from the next line on.
TEST_F(PpLine, MacroDefinedBetweenLines) {
    source("ab cd\nab cd\nab cd\n");
    preprocess();
    EXPECT_STREQ(line.data(), "ab cd");
    defmac("cd\t4");
    preprocess();
    EXPECT_STREQ(line.data(), "ab 4");
    defmac("ab\t5");
    preprocess();
    EXPECT_STREQ(line.data(), "5 4");
}

TEST_F(PpLine, LongRewrittenLines) {
    struct Case {
        const char* defs;
        std::string text;
        size_t length;
        const char* messages;
    };
    std::string pluses(70, '+');
    std::string x147 = "x";  // no run longer than a name
    for (int k = 0; k < 73; ++k) x147 += "+x";
    const Case cases[] = {
        {"", x147, 147, ""},
        {"", x147 + "+", 148, "line too long"},
        {"", x147 + "++", 149, "line too long"},
        {"", "  " + x147, 148, "line too long"},  // the blanks become one
        {"W", "W W", 141, ""},
        // Every pass after a replacement sees the cut line again.
        {"W", "W W W", 149, "line too long|line too long"},
    };
    for (const auto& c : cases) {
        reset();
        if (*c.defs) defmac(("W\t" + pluses).c_str());
        source(c.text + "\n");
        auto got = lines();
        ASSERT_EQ(got.size(), 1u) << c.text;
        EXPECT_EQ(got[0].size(), c.length) << c.text;
        EXPECT_EQ(messages(), c.messages) << c.text;
    }
}

// Self-expanding macros stop after the bound of passes with one report, and
// the line goes on as it stands.
TEST_F(PpLine, SelfExpandingMacroIsBounded) {
    std::string grown = "A";
    for (int k = 0; k < maxpasses; ++k) grown += "+1";
    struct Case {
        std::vector<const char*> defs;
        const char* text;
        std::string expect;
    };
    const Case cases[] = {
        {{"A\tA"}, "x = A;\ny;\n", "x = A;"},
        {{"A\tB", "B\tA"}, "x = A;\ny;\n", "x = A;"},
        {{"A\tA+1"}, "A;\ny;\n", grown + ";"},
    };
    for (const auto& c : cases) {
        reset();
        for (const char* d : c.defs) defmac(d);
        source(c.text);
        EXPECT_EQ(lines(), (std::vector<std::string>{c.expect, "y;"})) << c.defs[0];
        EXPECT_EQ(messages(), "macro expansion too deep") << c.defs[0];
    }
}

TEST_F(PpLine, CommentSwitchesTheListing) {
    source("a/*$C*/;\nb;\n/*$-C $X*/c;\nd;\n");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a;", "b;", "c;", "d;"}));
    EXPECT_EQ(written(), ";b;\n;/*$-C $X*/c;\n");
    EXPECT_EQ(ctext, 0);
}

struct CondCase {
    const char* defs;  // a name defined before the source, or ""
    const char* text;
    std::vector<std::string> expect;
    const char* messages;
};

TEST_F(PpLine, ConditionalBlocks) {
    const CondCase cases[] = {
        {"", "#ifdef A\nno;\n#endif\nyes;\n", {"yes;"}, ""},
        {"A", "#ifdef A\nyes;\n#endif\n", {"yes;"}, ""},
        {"A", "#ifndef A\nno;\n#else\nyes;\n#endif\n", {"yes;"}, ""},
        {"", " #ifndef A\nyes;\n  #else\nno;\n#endif junk\nafter;\n", {"yes;", "after;"}, ""},
        // The inner #else lies in a switched-off region and changes nothing.
        {"X",
         "#ifndef X\na;\n#ifdef Y\nb;\n#else\nc;\n#endif\nd;\n#else\ne;\n#endif\nf;\n",
         {"e;", "f;"},
         ""},
        {"Y", "#ifdef Y\n#ifdef Z\nno;\n#else\nyes;\n#endif\nyes2;\n#endif\n", {"yes;", "yes2;"}, ""},
        {"", "#else\n#endif\nx;\n", {"x;"}, "no matching #if...|no matching #if..."},
        // A name longer than 8 characters is looked up on its first 8.
        {"longname", "#ifdef longnameXYZ\nyes;\n#endif\n", {"yes;"}, ""},
        // Blank lines inside and outside blocks are passed on or over.
        {"", "#ifdef A\n   \nno;\n#endif\n  \t\nx;\n", {" ", "x;"}, ""},
        // With no name on its line, #ifdef takes it from the next line.
        {"", "#ifndef\nB more;\nyes;\n#endif\n", {"yes;"}, ""},
    };
    for (const auto& c : cases) {
        reset();
        if (*c.defs) defmac((std::string(c.defs) + "\t1").c_str());
        source(c.text);
        EXPECT_EQ(lines(), c.expect) << c.text;
        EXPECT_EQ(messages(), c.messages) << c.text;
    }
}

struct IncludeCase {
    std::string rest;  // the #include line after the directive word
    bool opens;
    const char* messages;
};

TEST_F(PpLine, IncludeNames) {
    char dir[] = "/tmp/ppincXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string longname = std::string(dir) + "/" + std::string(60, 'n') + ".h";
    std::FILE* f = std::fopen(longname.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("x;\n", f);
    std::fclose(f);
    const std::string tooLong = std::string(140, 'q');
    const IncludeCase cases[] = {
        {" \"" + longname + "\"", true, ""},
        {" \"" + longname + "\" ", false, "incorrect delimiter|Could not open include file"},
        {" <" + longname + "\"", false, "incorrect delimiter|Could not open include file"},
        {" \"", false, "incorrect delimiter|Could not open include file"},
        {" <", false, "incorrect delimiter|Could not open include file"},
        {" \"\"", false, "Could not open include file"},
        {" <>", false, "Could not open include file"},
        {" <" + longname + ">", false, "Could not open include file"},
        {" " + longname, false, "Could not open include file"},
        {" \"" + tooLong + "\"", false, "Could not open include file"},
        {" <" + tooLong + ">", false, "Could not open include file"},
    };
    for (const auto& c : cases) {
        reset();
        line.fill(0);
        std::strncpy(line.data(), c.rest.c_str(), linemax);
        lptr = 0;
        doinclude();
        EXPECT_EQ(inclsp, c.opens ? 1 : 0) << c.rest;
        EXPECT_EQ(input2 != nullptr, c.opens) << c.rest;
        EXPECT_EQ(messages(), c.messages) << c.rest;
        EXPECT_EQ(line[0], 0);
    }
    std::remove(longname.c_str());
    rmdir(dir);
}

TEST_F(PpLine, FourthNestedIncludeIsRefused) {
    char dir[] = "/tmp/ppincXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string name = std::string(dir) + "/a.h";
    std::FILE* f = std::fopen(name.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("x;\n", f);
    std::fclose(f);
    const std::string rest = "\"" + name + "\"";
    for (int k = 0; k < 4; ++k) {
        line.fill(0);
        std::strncpy(line.data(), rest.c_str(), linemax);
        lptr = 0;
        doinclude();
    }
    EXPECT_EQ(inclsp, maxincl);
    EXPECT_EQ(inclstk[0], nullptr);
    EXPECT_EQ(messages(), "too many nested includes");
    std::remove(name.c_str());
    rmdir(dir);
}

TEST_F(PpLine, AsmBlockIsCopiedRaw) {
    struct Case {
        const char* text;
        const char* out;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"\tmov\tw, #1 ; /* raw */\n\n  x  \n#endasm tail\nint a;\n", "\tmov\tw, #1 ; /* raw */\n  x  \n", {"int a;"}},
        {"a\n   \n  #endasmxyz\nb;\n", "a\n", {"b;"}},
        // A blank line makes the test for #endasm fetch the next line through
        // the directive reader, which acts on conditional blocks.
        {"a\n  \n#ifdef NOPE\nskipped\n#endif\nb\n#endasm\n", "a\nb\n", {}},
        {"a\n", "a\n", {}},
    };
    for (const auto& c : cases) {
        reset();
        ctext = 1;  // lines of the block are not listed
        source(c.text);
        doasm();
        EXPECT_EQ(written(), c.out) << c.text;
        EXPECT_EQ(cmode, 1);
        ctext = 0;
        if (!inputeof) {
            EXPECT_EQ(lines(), c.after) << c.text;
        }
    }
}

}  // namespace
