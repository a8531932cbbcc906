// Pins in the simulator: the drive parser, the gpsim command text, the
// log reader, the record, the VCD and SVG writers, and one run in gpsim.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "pins.h"

using namespace zarvo::tools::pins;

namespace {

constexpr int RA0 = 0, RA4 = 4, RB0 = 5, RB1 = 6, RB2 = 7, RB3 = 8, RB5 = 10, RB7 = 12;
const Level L = Level::low, H = Level::high, Z = Level::z;

std::string readall(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// ---- -i PIN=LEVEL@CYCLE ----

TEST(Drive, GoodDrives) {
    struct Case {
        const char* arg;
        Drive want;
    } cases[] = {
        {"RA0=1@2000", {RA0, H, 2000}},
        {"rb7=0@0", {RB7, L, 0}},
        {"Ra4=1@1", {RA4, H, 1}},
        {"RB0=0@007", {RB0, L, 7}},
        {"RB5=1@1000000000000", {RB5, H, 1000000000000L}},
    };
    for (const auto& c : cases) {
        Drive d;
        std::string err;
        EXPECT_TRUE(parsedrive(c.arg, d, err)) << c.arg << ": " << err;
        EXPECT_EQ(d, c.want) << c.arg;
    }
}

TEST(Drive, BadDrives) {
    struct Case {
        const char* arg;
        const char* error;
    } cases[] = {
        {"RA5=1@10", "bad pin 'RA5' in 'RA5=1@10' (use RA0-RA4 or RB0-RB7)"},
        {"RB8=0@1", "bad pin 'RB8'"},
        {"RC0=1@5", "bad pin 'RC0'"},
        {"RA=1@5", "bad pin 'RA'"},
        {"RA00=1@5", "bad pin 'RA00'"},
        {"=1@5", "bad pin ''"},
        {"RA0=2@5", "bad level '2' in 'RA0=2@5' (use 0 or 1)"},
        {"RA0=@5", "bad level ''"},
        {"RA0=high@5", "bad level 'high'"},
        {"RA0=01@5", "bad level '01'"},
        {"RA0=1@", "bad cycle '' in 'RA0=1@'"},
        {"RA0=1@-5", "bad cycle '-5'"},
        {"RA0=1@+5", "bad cycle '+5'"},
        {"RA0=1@1e3", "bad cycle '1e3'"},
        {"RA0=1@ 5", "bad cycle ' 5'"},
        {"RA0=1@5 ", "bad cycle '5 '"},
        {"RA0=1@1000000000001", "bad cycle '1000000000001'"},
        {"RA0=1@99999999999999999999", "bad cycle"},
        {"RA0 1@5", "bad pin drive 'RA0 1@5' (use PIN=LEVEL@CYCLE, e.g. RA0=1@2000)"},
        {"RA0=1", "bad pin drive"},
        {"RA0@5=1", "bad pin drive"},
        {"RA0=1@5@6", "bad pin drive"},
        {"RA0==1@5", "bad pin drive"},
        {"", "bad pin drive"},
    };
    for (const auto& c : cases) {
        Drive d{RB3, H, 99};
        std::string err;
        EXPECT_FALSE(parsedrive(c.arg, d, err)) << c.arg;
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.arg << " gave: " << err;
        EXPECT_EQ(d, (Drive{RB3, H, 99})) << c.arg << " changed the drive";
    }
}

TEST(Drive, SetOfDrives) {
    std::string err;
    EXPECT_TRUE(checkdrives({{RA0, H, 10}, {RA0, L, 20}, {RB0, H, 10}}, err)) << err;
    EXPECT_FALSE(checkdrives({{RA0, H, 20}, {RB0, H, 5}, {RA0, L, 20}}, err));
    EXPECT_EQ(err, "RA0 is driven twice at cycle 20");
}

TEST(Names, Pins) {
    EXPECT_EQ(pinname(RA0), "RA0");
    EXPECT_EQ(pinname(RA4), "RA4");
    EXPECT_EQ(pinname(RB0), "RB0");
    EXPECT_EQ(pinname(RB7), "RB7");
    EXPECT_EQ(pinbyname("rb3"), RB3);
    EXPECT_EQ(pinbyname("RB"), -1);
    EXPECT_EQ(pinbyname("RA9"), -1);
}

// ---- gpsim commands and its log ----

TEST(Gpsim, Registers) {
    PortRegs d = portregs({});
    EXPECT_EQ(d.porta, 0x05);
    EXPECT_EQ(d.trisb, 0x86);
    PortRegs r = portregs({{"PORTB", 0x16}, {"TRISA", 0x95}, {"__rt_halt", 3}});
    EXPECT_EQ(r.porta, 0x05);
    EXPECT_EQ(r.portb, 0x16);
    EXPECT_EQ(r.trisa, 0x95);
    EXPECT_EQ(r.trisb, 0x86);
}

// A drive at C is handed to gpsim at C-1 (seen from C); one at 0 is the
// initial state; before a pin's first drive it is held at the other level.
TEST(Gpsim, SetupCommands) {
    std::string want =
        "stimulus asynchronous_stimulus\n"
        "initial_state 0\n"
        "start_cycle 0\n"
        "{ 1999, 1, 2999, 0 }\n"
        "name zs_ra0\n"
        "end\n"
        "node zn_ra0\n"
        "attach zn_ra0 zs_ra0 porta0\n"
        "stimulus asynchronous_stimulus\n"
        "initial_state 0\n"
        "start_cycle 0\n"
        "{ 0, 0 }\n"
        "name zs_rb7\n"
        "end\n"
        "node zn_rb7\n"
        "attach zn_rb7 zs_rb7 portb7\n"
        "log on /tmp/x/pins.log\n"
        "log w 0x5\n"
        "log w 0x6\n"
        "log w 0x85\n"
        "log w 0x86\n";
    EXPECT_EQ(gpsimsetup({{RA0, L, 3000}, {RB7, L, 0}, {RA0, H, 2000}}, PortRegs{}, "/tmp/x/pins.log"),
              want);
    std::string low = gpsimsetup({{RB0, L, 50}}, PortRegs{}, "l");
    EXPECT_NE(low.find("initial_state 1\nstart_cycle 0\n{ 49, 0 }\n"), std::string::npos) << low;
    EXPECT_EQ(gpsimsetup({}, PortRegs{}, "l"), "log on l\nlog w 0x5\nlog w 0x6\nlog w 0x85\nlog w 0x86\n");
    EXPECT_EQ(gpsimfinish(), "log off\n");
}

// Captured from gpsim 0.31 (log w on the four registers): the cycle in
// each head is one before the instruction's own; writes of other
// registers and the closing entry without writes are passed over.
TEST(Gpsim, ReadsLog) {
    const char* log =
        "0x0000000000000000 p16f84 0x0001 0x0186 clrf\ttrisb\n"
        "6:   Wrote: 0x0000 to trisb(0x0086) was 0x00FF\n"
        "  Wrote: 0x003C to status(0x0003) was 0x0038\n"
        "0x0000000000000003 p16f84 0x0004 0x0086 movwf\tportb\n"
        "9:   Read: 0x0001 from W\n"
        "  Wrote: 0x0001 to portb(0x0006) was 0x0000\n"
        "  Read: 0x0000 from intcon(0x000B)\n"
        "  Wrote: 0x0002 to intcon(0x000B) was 0x0000\n"
        "0x000000000000000B p16c84 0x000C 0x0080 movwf\tindf\n"
        "17:   Read: 0x000C from W\n"
        "  Wrote: 0x0000 to indf(0x0000) was 0x0000\n"
        "  Wrote: 0x000C to portb(0x0006) was 0x0002\n"
        "0x00000000000F4240 p16f628a 0x0002 0x0085 movwf\ttrisa\n"
        "8:   Read: 0x001F from W\n"
        "  Wrote: 0x001F to trisa(0x0085) was 0x003F\n"
        "  Wrote: 0x0011 to porta(0x0005) was 0x0000\n"
        "0x0000000000000063 p16f84 0x0009 0x2809 goto\t0x0009\n"
        "14: ";
    std::vector<Write> want = {
        {1, 0x86, 0x00}, {4, 0x06, 0x01}, {12, 0x06, 0x0c}, {1000001, 0x85, 0x1f}, {1000001, 0x05, 0x11}};
    EXPECT_EQ(parselog(log, PortRegs{}), want);
    EXPECT_TRUE(parselog("", PortRegs{}).empty());
    // A write before any head has no cycle and is not taken.
    EXPECT_TRUE(parselog("  Wrote: 0x0001 to portb(0x0006) was 0x0000\n", PortRegs{}).empty());
}

// ---- the record ----

TEST(Record, OutputsFollowTheLatch) {
    // TRISB = 0xF0 at 2 makes RB0..RB3 outputs at latch 0; PORTB = 5 at 5.
    auto rec = record({{5, 0x06, 0x05}, {2, 0x86, 0xf0}}, {}, PortRegs{});
    std::vector<Change> want = {{2, RB0, L}, {2, RB1, L}, {2, RB2, L}, {2, RB3, L},
                                {5, RB0, H}, {5, RB2, H}};
    EXPECT_EQ(rec, want);
    // Back to input: undriven, the pin floats.
    auto back = record({{2, 0x86, 0xfe}, {9, 0x86, 0xff}}, {}, PortRegs{});
    EXPECT_EQ(back, (std::vector<Change>{{2, RB0, L}, {9, RB0, Z}}));
}

TEST(Record, DrivenInputs) {
    auto rec = record({}, {{RA0, H, 100}, {RA0, L, 300}, {RB7, H, 0}}, PortRegs{});
    std::vector<Change> want = {{0, RA0, L}, {0, RB7, H}, {100, RA0, H}, {300, RA0, L}};
    EXPECT_EQ(rec, want);
    // A drive to the level the pin already has is no change.
    EXPECT_EQ(record({}, {{RB1, L, 0}, {RB1, L, 40}}, PortRegs{}),
              (std::vector<Change>{{0, RB1, L}}));
}

TEST(Record, OutputBeatsDriveAndRA4IsOpenDrain) {
    // RB0 driven high from 0; made an output (latch 0) at 10, input at 20.
    auto rec = record({{10, 0x86, 0xfe}, {20, 0x86, 0xff}}, {{RB0, H, 0}}, PortRegs{});
    EXPECT_EQ(rec, (std::vector<Change>{{0, RB0, H}, {10, RB0, L}, {20, RB0, H}}));
    // RA4 output: latch 0 pulls low, latch 1 lets go (z, or the drive).
    auto ra4 = record({{3, 0x85, 0x0f}, {6, 0x05, 0x10}, {9, 0x05, 0x00}}, {}, PortRegs{});
    EXPECT_EQ(ra4, (std::vector<Change>{{3, RA4, L}, {6, RA4, Z}, {9, RA4, L}}));
    auto pulled = record({{3, 0x85, 0x0f}, {6, 0x05, 0x10}}, {{RA4, H, 0}}, PortRegs{});
    EXPECT_EQ(pulled, (std::vector<Change>{{0, RA4, H}, {3, RA4, L}, {6, RA4, H}}));
}

TEST(Record, WithinOneCycle) {
    // Up and down again in the same cycle is not a change; the final value counts.
    auto rec = record({{2, 0x86, 0x00}, {7, 0x06, 0x01}, {7, 0x06, 0x00}, {8, 0x06, 0x03}, {8, 0x06, 0x02}},
                      {}, PortRegs{});
    std::vector<Change> want;
    for (int p = RB0; p <= RB7; ++p) want.push_back({2, p, L});
    want.push_back({8, RB1, H});
    EXPECT_EQ(rec, want);
    EXPECT_EQ(listing({{2, RB0, L}, {12345, RA4, Z}}), "         2  RB0 0\n     12345  RA4 z\n");
}

// ---- VCD and SVG ----

// The known sequence of the golden files.
std::vector<Change> sequence() {
    return {{0, RA0, L},    {100, RB0, L}, {100, RB1, L}, {250, RB0, H},
            {500, RB0, L},  {600, RA0, H}, {750, RB1, Z}};
}

TEST(Vcd, KnownSequence) {
    EXPECT_EQ(vcd(sequence(), 1000, "p16f84"), readall(PINS_TESTDIR "/golden/sequence.vcd"));
}

TEST(Vcd, NoChangesAndEnd) {
    std::string head =
        "$comment pins of PORTA and PORTB; one time unit is one instruction cycle $end\n"
        "$timescale 1 us $end\n";
    EXPECT_EQ(vcd({}, 500, ""), head +
                                    "$scope module pins $end\n$upscope $end\n$enddefinitions $end\n"
                                    "#0\n$dumpvars\n$end\n#500\n");
    // The end is not repeated when the last change is at it.
    std::string one = vcd({{40, RB2, H}}, 40, "c");
    EXPECT_EQ(one.substr(head.size()),
              "$scope module c $end\n$var wire 1 ! RB2 $end\n$upscope $end\n$enddefinitions $end\n"
              "#0\n$dumpvars\nz!\n$end\n#40\n1!\n");
}

TEST(Svg, Lane) {
    // 100 columns over 1000 cycles: ten cycles a column.
    EXPECT_EQ(lane({}, RB0, 1000, 100), (std::vector<Stretch>{{0, 100, Z, false}}));
    EXPECT_EQ(lane({{0, RB0, H}, {995, RB0, L}}, RB0, 1000, 100),
              (std::vector<Stretch>{{0, 99, H, false}, {99, 100, L, false}}));
    // Three changes in column 5 and two in column 6 make one busy block;
    // other pins do not count.
    std::vector<Change> ch = {{50, RB0, H}, {51, RB1, H}, {52, RB0, L}, {59, RB0, H},
                              {60, RB0, L}, {65, RB0, H}, {300, RB0, L}};
    EXPECT_EQ(lane(ch, RB0, 1000, 100),
              (std::vector<Stretch>{{0, 5, Z, false}, {5, 7, H, true}, {7, 30, H, false},
                                    {30, 100, L, false}}));
    EXPECT_EQ(lane(ch, RB1, 1000, 100),
              (std::vector<Stretch>{{0, 5, Z, false}, {5, 100, H, false}}));
}

TEST(Svg, KnownSequence) {
    EXPECT_EQ(svg(sequence(), 1000, "seq & more"), readall(PINS_TESTDIR "/golden/sequence.svg"));
}

TEST(Svg, NoChangesOneChangeAndTicks) {
    std::string none = svg({}, 0, "t");
    EXPECT_NE(none.find(">no pin changed<"), std::string::npos);
    EXPECT_EQ(count(none, "<path"), 0u);
    std::string one = svg({{7, RB3, H}}, 20, "t");
    EXPECT_EQ(count(one, "text-anchor=\"end\">RB3<"), 1u);
    EXPECT_NE(one.find(">20<"), std::string::npos);   // ticks 0, 2, .. 20
    EXPECT_NE(one.find(">2<"), std::string::npos);
    std::string ten = svg({{7, RB3, H}}, 10000000, "t");
    EXPECT_NE(ten.find(">1M<"), std::string::npos);
    EXPECT_NE(ten.find(">10M<"), std::string::npos);
    std::string four = svg({{7, RB3, H}}, 4000000, "t");
    EXPECT_NE(four.find(">0.5M<"), std::string::npos);
    EXPECT_NE(four.find(">3.5M<"), std::string::npos);
    std::string mid = svg({{7, RB3, H}}, 30000, "t");
    EXPECT_NE(mid.find(">5k<"), std::string::npos);
    EXPECT_NE(mid.find(">30k<"), std::string::npos);
}

TEST(Svg, ManyChangesStaySmall) {
    // RB0 toggles every 4 cycles for 10 million cycles: 2.5 million changes.
    std::vector<Change> ch;
    for (long c = 0; c < 10000000; c += 4) ch.push_back({c, RB0, (c / 4) % 2 ? L : H});
    ch.push_back({5000000, RB7, H});
    std::string s = svg(ch, 10000000, "busy");
    EXPECT_LT(s.size(), 20000u);
    EXPECT_EQ(count(s, "text-anchor=\"end\">RB"), 2u);
    auto st = lane(ch, RB0, 10000000, 900);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(st[0], (Stretch{0, 900, L, true}));
}

// ---- in gpsim ----

// A program that copies RA0 to RB7, six cycles a round, with RA0 driven:
//   cycle 0,1  CMCON = 7 (digital PORTA on the 16F628A; two nops elsewhere)
//   cycle 4    TRISB = 0x70: RB0..RB3 and RB7 outputs at latch 0
//   cycle 7    PORTB = 0x0F
//   cycle 8+6k btfss PORTA,0; bcf PORTB,7 (t+1); btfsc PORTA,0 (t+2); bsf PORTB,7 (t+3)
// RA0=1@106 is first read by the btfsc at 106 (k = 16), so bsf at 107;
// RA0=0@200 is read by the btfss at 200 (k = 32), so bcf at 201.
const char* follow =
    "\tlist p=%s\n"
    "\tinclude \"p%s.inc\"\n"
    "\t__config _XT_OSC & _WDT_OFF & _PWRTE_ON\n"
    "\torg 0\n"
    "\tifdef CMCON\n"
    "\tmovlw 7\n"
    "\tmovwf CMCON\n"
    "\telse\n"
    "\tnop\n"
    "\tnop\n"
    "\tendif\n"
    "\tbsf STATUS, RP0\n"
    "\tmovlw 0x70\n"
    "\tmovwf TRISB\n"
    "\tbcf STATUS, RP0\n"
    "\tmovlw 0x0f\n"
    "\tmovwf PORTB\n"
    "loop\n"
    "\tbtfss PORTA, 0\n"
    "\tbcf PORTB, 7\n"
    "\tbtfsc PORTA, 0\n"
    "\tbsf PORTB, 7\n"
    "\tgoto loop\n"
    "\tend\n";

TEST(InGpsim, DrivenInputReachesAnOutput) {
    const char* skip = std::getenv("ZARVO_SKIP_RUN");
    if (skip && std::string(skip) == "1") GTEST_SKIP() << "ZARVO_SKIP_RUN=1";
    for (const char* target : {"16c84", "16f84", "16f628a"}) {
        char dir[] = "/tmp/pins-test.XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        std::string d = dir;
        char src[2048];
        std::snprintf(src, sizeof src, follow, target, target);
        std::ofstream(d + "/follow.asm") << src;
        ASSERT_EQ(std::system(("cd " + d + " && gpasm -q follow.asm >gpasm.out 2>&1").c_str()), 0)
            << target << ": gpasm failed: " << readall(d + "/gpasm.out");
        std::vector<Drive> drives;
        for (const char* arg : {"RA0=1@106", "RA0=0@200"}) {
            Drive dr;
            std::string err;
            ASSERT_TRUE(parsedrive(arg, dr, err)) << err;
            drives.push_back(dr);
        }
        PortRegs regs = portregs({});
        std::ofstream(d + "/run.stc") << gpsimsetup(drives, regs, d + "/pins.log")
                                      << "break c 300\nrun\n" << gpsimfinish() << "quit\n";
        ASSERT_EQ(std::system(("gpsim -i -S disable -s " + d + "/follow.cod -c " + d +
                               "/run.stc >" + d + "/gpsim.out 2>&1")
                                  .c_str()),
                  0)
            << target;
        auto rec = record(parselog(readall(d + "/pins.log"), regs), drives, regs);
        std::vector<Change> want = {{0, RA0, L},   {4, RB0, L},   {4, RB1, L},   {4, RB2, L},
                                    {4, RB3, L},   {4, RB7, L},   {7, RB0, H},   {7, RB1, H},
                                    {7, RB2, H},   {7, RB3, H},   {106, RA0, H}, {107, RB7, H},
                                    {200, RA0, L}, {201, RB7, L}};
        EXPECT_EQ(rec, want) << target << ":\n" << listing(rec);
        std::system(("rm -rf " + d).c_str());
    }
}

}  // namespace
