// Loop stack, case table and switch table writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zarvo.h"

using namespace zarvo;

namespace {

class StmtLoopStack : public ::testing::Test {
protected:
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        output = tmpfile();
        ASSERT_NE(output, nullptr);
        wsptr = 0;
        swstp = 0;
        nxtlab = 10;
        stkp = 0;
    }
    void TearDown() override {
        outflush();
        fclose(output);
        output = nullptr;
        wsptr = 0;
        swstp = 0;
    }
    std::string out() {
        outflush();
        fflush(output);
        rewind(output);
        std::string s;
        for (int c = fgetc(output); c != EOF; c = fgetc(output)) s += static_cast<char>(c);
        return s;
    }
    static WsEntry entry(int kind, int exit_lab) {
        WsEntry e{};
        e.kind = static_cast<int16_t>(kind);
        e.exit_lab = exit_lab;
        return e;
    }
    static bool reports(const std::string& text, const char* msg) {
        return text.find(std::string("******  ") + msg + "  ******") != std::string::npos;
    }
};

TEST_F(StmtLoopStack, FourteenEntriesThenRefused) {
    for (int i = 0; i < wsmax; ++i) {
        WsEntry e = entry(ws_while, i);
        addwhile(&e);
    }
    EXPECT_EQ(wsptr, 14);
    EXPECT_EQ(errcnt, 0);
    WsEntry extra = entry(ws_for, 99);
    addwhile(&extra);
    EXPECT_EQ(wsptr, 14);
    EXPECT_EQ(errcnt, 1);
    EXPECT_TRUE(reports(out(), "too many active whiles"));
    ASSERT_NE(readwhile(), nullptr);
    EXPECT_EQ(readwhile()->exit_lab, 13);
}

TEST_F(StmtLoopStack, LookupsByKind) {
    struct Case {
        std::vector<int> kinds;  // bottom first
        int loop_exit;           // exit_lab findwhile gives, -1 for none
        int switch_exit;         // exit_lab readswitch gives, -1 for none
        const char* msg;         // report expected, or nullptr
    };
    const Case cases[] = {
        {{ws_while, ws_switch}, 0, 1, nullptr},
        {{ws_switch, ws_for}, 1, -1, nullptr},  // a loop on top hides the switch
        {{ws_do, ws_switch, ws_switch}, 0, 2, nullptr},
        {{ws_switch}, -1, 0, "no active do/for/while"},
        {{}, -1, -1, "no active do/for/while/switch"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            WsEntry e = entry(c.kinds[i], static_cast<int>(i));
            addwhile(&e);
        }
        WsEntry* sw = readswitch();
        WsEntry* lp = findwhile();
        EXPECT_EQ(lp ? lp->exit_lab : -1, c.loop_exit);
        EXPECT_EQ(sw ? sw->exit_lab : -1, c.switch_exit);
        std::string text = out();
        if (c.msg != nullptr) EXPECT_TRUE(reports(text, c.msg)) << c.msg;
        else EXPECT_EQ(errcnt, 0);
    }
}

TEST_F(StmtLoopStack, DelwhileOnEmptyStackOnlyReports) {
    WsEntry e = entry(ws_do, 3);
    addwhile(&e);
    delwhile();
    EXPECT_EQ(wsptr, 0);
    EXPECT_EQ(errcnt, 0);
    delwhile();
    EXPECT_EQ(wsptr, 0);
    EXPECT_EQ(errcnt, 1);
}

TEST_F(StmtLoopStack, CaseTableHoldsHundred) {
    for (int i = 0; i < swstsz; ++i) addcase(i - 50);
    EXPECT_EQ(swstp, 100);
    EXPECT_EQ(swstcase[0], -50);
    EXPECT_EQ(swstlab[0], 10);
    EXPECT_EQ(swstlab[99], 109);
    std::string before = out();
    EXPECT_EQ(before.substr(0, 10), "_10_\n_11_\n");
    addcase(7);
    EXPECT_EQ(swstp, 100);
    EXPECT_EQ(nxtlab, 110);  // no label taken for the refused case
    std::string after = out();
    EXPECT_TRUE(reports(after, "too many case labels"));
    EXPECT_EQ(after.find("_110_"), std::string::npos);
}

// The table enters at the switch's own level and moves to the level of the
// case labels; without a default it moves back before leaving.
TEST_F(StmtLoopStack, SwitchTableLevels) {
    struct Case {
        int16_t case_stkp;
        int16_t level_set;
        int default_lab;  // equal to exit (7) when there is no default
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 7, "_5_\n\tcje _primary,#1, _20_\n\tcje _primary,#-2, _21_\n\tjmp _7_\n"},
        {-3, 1, 7,
         "_5_\n\tsub _stackptr, #2\n\tcje _primary,#1, _20_\n\tcje _primary,#-2, _21_\n"
         "\tadd _stackptr, #2\n\tjmp _7_\n"},
        {-3, 1, 22, "_5_\n\tsub _stackptr, #2\n\tcje _primary,#1, _20_\n\tcje _primary,#-2, _21_\n\tjmp _22_\n"},
        {-1, 1, 7, "_5_\n\tcje _primary,#1, _20_\n\tcje _primary,#-2, _21_\n\tjmp _7_\n"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        swstcase[0] = 9;  // an outer switch's case: not listed
        swstlab[0] = 19;
        swstcase[1] = 1;
        swstlab[1] = 20;
        swstcase[2] = -2;
        swstlab[2] = 21;
        swstp = 3;
        WsEntry e = entry(ws_switch, 7);
        e.saved_stkp = -1;
        e.test_lab = 1;
        e.body_lab = 5;
        e.incr_lab = c.default_lab;
        e.case_stkp = c.case_stkp;
        e.case_level_set = c.level_set;
        stkp = -4;  // whatever the body left; the table does not use it
        dumpsw(&e);
        EXPECT_EQ(out(), c.text);
        EXPECT_EQ(stkp, -4);
    }
}

}  // namespace
