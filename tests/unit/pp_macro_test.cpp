// Macro table: definitions, lookups, removals, the pool figure and a full
// table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zarvo.h"

using namespace zarvo;

namespace {

// A prefix and a number as one name; built without operator+ on a literal
// and a temporary, which GCC 12 wrongly warns about in Release builds.
std::string numbered(const char* prefix, int k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d", prefix, k);
    return buf;
}

class PpMacro : public ::testing::Test {
protected:
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        macq.fill(0);
        inputeof = 1;  // a name missing from a line must not fetch another
        output = std::tmpfile();
        kill();
    }
    void TearDown() override {
        outflush();
        std::fclose(output);
        output = nullptr;
        inputeof = 0;
    }
    // Runs a directive handler on the rest of a directive line.
    static void directive(void (*handler)(), const char* rest) {
        line.fill(0);
        std::strncpy(line.data(), rest, linemax);
        lptr = 0;
        handler();
    }
    static std::string value(const char* name) {
        int mp = findmac(name);
        return mp ? std::string(&macq[mp]) : "<none>";
    }
    // Number of reports of `msg` written to the output file.
    static int reports(const char* msg) {
        outflush();
        std::fflush(output);
        std::rewind(output);
        std::string text;
        for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        std::fseek(output, 0, SEEK_END);
        std::string mark = std::string("******  ") + msg + "  ******";
        int n = 0;
        for (auto p = text.find(mark); p != std::string::npos; p = text.find(mark, p + 1)) ++n;
        return n;
    }
    // Every entry is a name and a value, each ending in NUL, inside the
    // used part of the table.
    static bool wellformed() {
        int k = 0;
        while (k < macptr) {
            for (int part = 0; part < 2; ++part) {
                while (k < macptr && macq[k]) ++k;
                if (k >= macptr) return false;
                ++k;
            }
        }
        return k == macptr && macptr <= macmax;
    }
};

TEST_F(PpMacro, DefineRedefineRemoveAndPoolFigure) {
    defmac("end\tmemory");
    defmac("short\tint");
    EXPECT_EQ(macptr, 21);
    EXPECT_EQ(value("end"), "memory");

    directive(dodefine, " N  10 /* count */ ");
    EXPECT_EQ(value("N"), "10 /* count */ ");  // raw rest of the line
    EXPECT_EQ(macptr, 21 + 1 + 15 + 2);

    int before = macptr;
    directive(dodefine, " N 2");
    EXPECT_EQ(reports("Duplicate define"), 1);
    EXPECT_EQ(value("N"), "2");
    EXPECT_EQ(macptr, before + 4);  // the old value stays behind

    directive(dodefine, " E");
    EXPECT_EQ(value("E"), "");

    before = macptr;
    directive(doundef, " N trailing words");
    EXPECT_EQ(value("N"), "<none>");
    EXPECT_EQ(macptr, before);
    directive(doundef, " never");  // not defined: silent
    directive(dodefine, " N 3");  // no duplicate after the removal
    EXPECT_EQ(value("N"), "3");
    EXPECT_EQ(value("end"), "memory");
    EXPECT_EQ(reports("Duplicate define"), 1);
    EXPECT_EQ(errcnt, 1);
    EXPECT_TRUE(wellformed());
}

TEST_F(PpMacro, IllegalNamesStoreNothing) {
    for (const char* rest : {" 9X 1", "\t\t9X", " +"}) {
        directive(dodefine, rest);
        directive(doundef, rest);
    }
    EXPECT_EQ(macptr, 0);
    EXPECT_EQ(reports("illegal symbol name"), 6);
}

// Names longer than 8 characters on directive lines keep their first 8, as
// the same names do in rewritten lines.
TEST_F(PpMacro, LongDirectiveNamesAreCutToEight) {
    directive(dodefine, " abcdefghijkl 7");
    EXPECT_EQ(value("abcdefgh"), "7");
    EXPECT_EQ(macptr, 8 + 1 + 1 + 1);
    directive(dodefine, " abcdefghXY 8");
    EXPECT_EQ(reports("Duplicate define"), 1);
    EXPECT_EQ(value("abcdefgh"), "8");
    directive(doundef, " abcdefghZZZZZZZZZZZZ");
    EXPECT_EQ(value("abcdefgh"), "<none>");
}

TEST_F(PpMacro, RemovedNamesBecomePercentSigns) {
    defmac("ab\t1");
    defmac("cd\t2");
    delmac(findmac("cd"));
    EXPECT_EQ(std::string(&macq[0], macptr), std::string("ab\0001\0%%\0002\0", 10));
    delmac(findmac("ab"));
    EXPECT_EQ(macq[0], '%');
    EXPECT_EQ(findmac("ab"), 0);
}

// A definition that does not fit is dropped whole; one that fills the table
// exactly is kept; an old definition survives a redefinition that failed.
TEST_F(PpMacro, FullTableStaysWellFormed) {
    const std::string value40(40, 'v');
    int n = 0;
    while (reports("macro table full") == 0) {
        std::string text = numbered("m", n++);
        text += '\t';
        text += value40;
        defmac(text.c_str());
        ASSERT_LT(n, 100);
    }
    EXPECT_TRUE(wellformed());
    EXPECT_EQ(value(numbered("m", n - 1).c_str()), "<none>");
    EXPECT_EQ(value("m0"), value40);

    const std::string longer = " m0 " + std::string(60, 's');
    directive(dodefine, longer.c_str());
    int room = macmax - macptr;  // bytes that can still be taken
    ASSERT_GT(room, 4);
    EXPECT_EQ(value("m0"), value40);
    EXPECT_EQ(reports("Duplicate define"), 1);

    std::string exact = "z\t" + std::string(room - 3, 'x');
    defmac(exact.c_str());
    EXPECT_EQ(macptr, macmax);
    EXPECT_EQ(value("z"), std::string(room - 3, 'x'));
    EXPECT_EQ(reports("macro table full"), 3);

    defmac("y\t1");
    EXPECT_EQ(macptr, macmax);
    EXPECT_EQ(value("y"), "<none>");
    EXPECT_EQ(value("nothere"), "<none>");
    EXPECT_TRUE(wellformed());
}

}  // namespace
