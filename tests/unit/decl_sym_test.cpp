// Symbol table operations: lookup order, limits, value read-back, names.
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

class DeclSym : public ::testing::Test {
protected:
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        symtab.fill(Symbol{});
        glbptr = 0;
        locptr = loc_start;
        nxtlab = 0;
        output = std::tmpfile();
        setline("");
    }
    void TearDown() override {
        outflush();
        std::fclose(output);
        output = nullptr;
    }
    static void setline(const char* text) {
        line.fill(0);
        std::strncpy(line.data(), text, linemax);
        lptr = 0;
    }
    static std::string written() {
        outflush();
        std::fflush(output);
        std::rewind(output);
        std::string text;
        for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        return text;
    }
};

TEST_F(DeclSym, GlobalAreaKeepsFirstEntryAndFillsTo150) {
    Symbol* a = addglb("a", id_variable, type_int, 1, stor_public);
    ASSERT_NE(a, nullptr);
    // A second add of the same name changes nothing and reports nothing.
    EXPECT_EQ(addglb("a", id_array, type_char, 9, stor_static), a);
    EXPECT_EQ(a->ident, id_variable);
    EXPECT_EQ(a->type, type_int);
    EXPECT_EQ(glint(a), 1);
    EXPECT_EQ(glbptr, 1);
    EXPECT_EQ(errcnt, 0);

    for (int k = 1; k < numglbs; ++k) {
        std::string name = numbered("g", k);
        ASSERT_NE(addglb(name.c_str(), id_variable, type_int, 1, stor_public), nullptr) << k;
    }
    EXPECT_EQ(glbptr, glb_limit);
    EXPECT_EQ(addglb("extra", id_variable, type_int, 1, stor_public), nullptr);
    EXPECT_EQ(addglb("extra2", id_variable, type_int, 1, stor_public), nullptr);
    EXPECT_EQ(glbptr, glb_limit);
    EXPECT_EQ(errcnt, 2);
    EXPECT_NE(written().find("global symbol table overflow"), std::string::npos);
    // Existing names are still found when the area is full.
    EXPECT_EQ(addglb("g149", id_variable, type_int, 1, stor_public), &symtab[149]);
}

TEST_F(DeclSym, LocalAreaSearchesNewestFirstAndFillsTo48) {
    Symbol* first = addloc("x", id_variable, type_int, -1, stor_auto);
    addglb("x", id_variable, type_char, 1, stor_public);
    EXPECT_EQ(findloc("x"), first);
    EXPECT_EQ(findglb("x"), &symtab[0]);
    EXPECT_EQ(findloc("nope"), nullptr);

    for (int k = 1; k < loc_limit - loc_start; ++k) {
        std::string name = numbered("l", k);
        ASSERT_NE(addloc(name.c_str(), id_variable, type_int, -k, stor_auto), nullptr) << k;
    }
    EXPECT_EQ(locptr, loc_limit);
    EXPECT_EQ(addloc("late", id_variable, type_int, -50, stor_auto), nullptr);
    EXPECT_EQ(locptr, loc_limit);
    EXPECT_EQ(errcnt, 1);
    EXPECT_NE(written().find("local symbol table overflow"), std::string::npos);

    // An emptied area finds nothing; entries above the mark are ignored.
    locptr = loc_start;
    EXPECT_EQ(findloc("x"), nullptr);
}

TEST_F(DeclSym, ValuesReadBackSigned) {
    for (int v : {-1, -300, 0, 4, 32767, -32768}) {
        Symbol* s = addloc(numbered("v", v + 40000).c_str(), id_variable, type_int, v, stor_auto);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(glint(s), v);
    }
}

TEST_F(DeclSym, NamesCompareOnEightCharacters) {
    addglb("abcdefgh", id_variable, type_int, 1, stor_public);
    EXPECT_STREQ(symtab[0].name, "abcdefgh");
    EXPECT_NE(findglb("abcdefgh"), nullptr);
    EXPECT_EQ(findglb("abcdefg"), nullptr);
    // A longer name handed in is stored as its first eight characters.
    addglb("longername", id_variable, type_int, 1, stor_public);
    EXPECT_STREQ(symtab[1].name, "longerna");
}

TEST_F(DeclSym, LocalStaticWritesStorageAndKeepsLabel) {
    nxtlab = 3;
    Symbol* s = addloc("t", id_array, type_int, 4, stor_local_static);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(glint(s), 3);
    EXPECT_EQ(s->units, 4);
    EXPECT_EQ(s->storage, stor_local_static);
    EXPECT_NE(written().find("_3_\tds\t4\n"), std::string::npos);
}

TEST_F(DeclSym, LocalStaticNotWrittenWhenAreaFull) {
    for (int k = loc_start; k < loc_limit; ++k)
        addloc(numbered("l", k).c_str(), id_variable, type_int, -1, stor_auto);
    nxtlab = 3;
    EXPECT_EQ(addloc("t", id_array, type_int, 4, stor_local_static), nullptr);
    EXPECT_EQ(nxtlab, 3);
    EXPECT_EQ(written().find("ds"), std::string::npos);
}

struct NameCase {
    const char* text;
    int result;
    const char* name;  // what the buffer holds afterwards
    char next;         // the current character afterwards
};

TEST_F(DeclSym, SymnameReadsOneName) {
    const NameCase cases[] = {
        {"  x1_y;", 1, "x1_y", ';'},
        {"_a b", 1, "_a", ' '},
        {"1abc", 0, "old", '1'},
        {"  ;", 0, "old", ';'},
        // Long runs keep eight characters and are consumed whole.
        {"abcdefghijk+1", 1, "abcdefgh", '+'},
        {"a23456789012345678901234567890=", 1, "a2345678", '='},
    };
    for (const NameCase& c : cases) {
        setline(c.text);
        char buf[namesize] = "old";
        EXPECT_EQ(symname(buf), c.result) << c.text;
        EXPECT_STREQ(buf, c.name) << c.text;
        EXPECT_EQ(ch(), c.next) << c.text;
    }
}

TEST_F(DeclSym, MultidefWritesNameComment) {
    multidef("dup");
    EXPECT_EQ(errcnt, 1);
    std::string out = written();
    EXPECT_NE(out.find("already defined"), std::string::npos);
    EXPECT_NE(out.find("\n;dup\n"), std::string::npos);
}

}  // namespace

// Entries cut off by locptr and filled again with other names must neither
// be found nor hide the older entries still in use; every name is looked up
// after each refill, so a broken lookup chain for any bucket shows.
TEST_F(DeclSym, RefilledLocalEntriesKeepOlderOnesFound) {
    for (int k = 0; k < 20; ++k) addloc(numbered("o", k).c_str(), id_variable, type_int, 2 * k, stor_auto);
    const int mark = locptr;
    for (int round = 0; round < 3; ++round) {
        locptr = mark;
        for (int k = 0; k < 20; ++k)
            addloc(numbered(round % 2 ? "q" : "r", k + 7 * round).c_str(), id_variable, type_int, 0, stor_auto);
        for (int k = 0; k < 20; ++k) {
            const Symbol* s = findloc(numbered("o", k).c_str());
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s - symtab.data(), loc_start + k);
            const Symbol* n = findloc(numbered(round % 2 ? "q" : "r", k + 7 * round).c_str());
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n - symtab.data(), mark + k);
        }
        // The previous round's names are gone.
        if (round > 0) {
            EXPECT_EQ(findloc(numbered(round % 2 ? "r" : "q", 7 * (round - 1)).c_str()), nullptr);
        }
    }
    // A global with a duplicate stored name: the first entry wins.
    addglb("dupname1x", id_variable, type_int, 1, stor_public);
    addglb("dupname1y", id_variable, type_int, 2, stor_public);
    EXPECT_EQ(findglb("dupname1"), &symtab[0]);
}
