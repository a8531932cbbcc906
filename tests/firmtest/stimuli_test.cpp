// The bench's signals and pin readers on their own (tools/run/stimuli.h),
// the pin record across a reset and gpsim's log after a stop
// (tools/run/pins.h), and the SVG's window, lanes, bus and title. The
// expected edges are worked out by hand from each signal's definition.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "pins.h"
#include "stimuli.h"

using namespace zarvo::tools;
using pins::Change;
using pins::Drive;
using pins::Level;

namespace {

constexpr Level H = Level::high, L = Level::low, Z = Level::z;
constexpr int RA0 = 0, RB0 = 5, RB1 = 6;

// Drives as the changes a record would show for them.
std::vector<Change> aschanges(const std::vector<Drive>& d) {
    std::vector<Change> c;
    for (const auto& x : d) c.push_back({x.cycle, x.pin, x.level});
    std::stable_sort(c.begin(), c.end(), [](const Change& a, const Change& b) { return a.cycle < b.cycle; });
    return c;
}

}  // namespace

TEST(Times, ParsedAtAClock) {
    struct Case {
        const char* text;
        double hz;
        bool bare;
        long cycles;  // -1: refused
        const char* error;
    };
    const Case cases[] = {
        {"2ms", 4e6, false, 2000, ""},          {"2 ms", 4e6, false, 2000, ""},
        {"1.5 s", 4e6, false, 1500000, ""},     {"300 us", 4e6, false, 300, ""},
        {"300 µs", 4e6, false, 300, ""},        {"2000 cycles", 4e6, false, 2000, ""},
        {"1 ms", 20e6, false, 5000, ""},        {"1 ms", 32768, false, 8, ""},
        {"2000", 4e6, true, 2000, ""},          {"2000", 4e6, false, -1, "has no unit"},
        {"2.5 cycles", 4e6, false, -1, "whole number"},
        {"3 parsecs", 4e6, false, -1, "bad unit 'parsecs'"},
        {"ms", 4e6, false, -1, "bad time"},     {"1.2.3 ms", 4e6, false, -1, "bad time"},
    };
    for (const auto& c : cases) {
        long got = -1;
        std::string err;
        bool ok = stim::parsetime(c.text, c.hz, c.bare, got, err);
        EXPECT_EQ(ok, c.cycles >= 0) << c.text;
        if (ok) EXPECT_EQ(got, c.cycles) << c.text;
        else EXPECT_NE(err.find(c.error), std::string::npos) << c.text << ": " << err;
    }
    EXPECT_EQ(stim::timetext(346018, 4e6), "346.018 ms");
    EXPECT_EQ(stim::timetext(250, 4e6), "250 µs");
    EXPECT_EQ(stim::timetext(2500000, 4e6), "2.5 s");
    EXPECT_EQ(stim::timetext(5000, 20e6), "1 ms");
    EXPECT_EQ(stim::attext(2000, 4e6), "cycle 2000 (2 ms)");
    double hz;
    std::string err;
    EXPECT_TRUE(stim::parsefreq("32.768 kHz", hz, err));
    EXPECT_DOUBLE_EQ(hz, 32768);
    EXPECT_FALSE(stim::parsefreq("4 MHZ!", hz, err));
}

TEST(Signals, PressWithBounce) {
    // Pressed at 1000 for 5000, bounce 100: closing at 0, 20, 40, 70, 100
    // percent of it, opening the same way.
    std::vector<Drive> want = {{RA0, L, 0},    {RA0, H, 1000}, {RA0, L, 1020}, {RA0, H, 1040},
                               {RA0, L, 1070}, {RA0, H, 1100}, {RA0, L, 6000}, {RA0, H, 6020},
                               {RA0, L, 6040}, {RA0, H, 6070}, {RA0, L, 6100}};
    EXPECT_EQ(stim::press(RA0, L, 1000, 5000, 100), want);
    // Clean, and active low.
    EXPECT_EQ(stim::press(RA0, H, 10, 20, 0),
              (std::vector<Drive>{{RA0, H, 0}, {RA0, L, 10}, {RA0, H, 30}}));
}

TEST(Signals, SquareAndPulses) {
    EXPECT_EQ(stim::square(RB1, 1000, 500, 2000, 5000),
              (std::vector<Drive>{{RB1, L, 0}, {RB1, H, 2000}, {RB1, L, 2500}, {RB1, H, 3000},
                                  {RB1, L, 3500}, {RB1, H, 4000}, {RB1, L, 4500}}));
    // A period of 2.5 cycles keeps its average: rises at 0, 2.5, 5, 7.5 rounded.
    auto d = stim::square(RB1, 2.5, 1, 0, 10);
    std::vector<long> rises;
    for (const auto& x : d)
        if (x.level == H) rises.push_back(x.cycle);
    EXPECT_EQ(rises, (std::vector<long>{0, 3, 5, 8}));
    EXPECT_EQ(stim::pulses(RB0, L, 3, 10, 100, 50),
              (std::vector<Drive>{{RB0, L, 0}, {RB0, H, 50}, {RB0, L, 60}, {RB0, H, 150},
                                  {RB0, L, 160}, {RB0, H, 250}, {RB0, L, 260}}));
}

TEST(Signals, UartOutAndBackIn) {
    // 'H' = 0x48 at 100 cycles a bit from 1000: start 0, bits 0 0 0 1 0 0 1 0
    // (least first), stop 1.
    std::vector<Drive> want = {{RA0, H, 0},    {RA0, L, 1000}, {RA0, H, 1400}, {RA0, L, 1500},
                               {RA0, H, 1700}, {RA0, L, 1800}, {RA0, H, 1900}};
    EXPECT_EQ(stim::uartsend(RA0, "H", 100, 1000), want);
    // 9600 baud at 4 MHz: 104.17 cycles a bit, edges rounded, text intact.
    double bit = 4e6 / 4 / 9600;
    std::string text("HI\r\n\x00\xff", 6);
    auto ch = aschanges(stim::uartsend(RA0, text, bit, 500));
    stim::Received r = stim::uartreceive(ch, RA0, bit, 0, 1000000);
    EXPECT_EQ(r.bytes, text);
    EXPECT_EQ(r.framing, 0);
    ASSERT_EQ(r.starts.size(), text.size());
    EXPECT_EQ(r.starts[1], 500 + std::lround(10 * bit));
    // Read at half the rate: garbage with bad stop bits, said so.
    stim::Received wrong = stim::uartreceive(ch, RA0, bit * 2, 0, 1000000);
    EXPECT_NE(wrong.bytes, text);
    EXPECT_GT(wrong.framing, 0);
    // A window from the second byte's start bit reads from there on.
    EXPECT_EQ(stim::uartreceive(ch, RA0, bit, r.starts[1], 1000000).bytes, text.substr(1));
    EXPECT_EQ(stim::quoted(text), "\"HI\\r\\n\\x00\\xFF\"");
    std::string back, err;
    ASSERT_TRUE(stim::unquote("HI\\r\\n\\x00\\xFF", back, err));
    EXPECT_EQ(back, text);
    EXPECT_FALSE(stim::unquote("\\x4", back, err));
}

TEST(Readers, EdgesLevelsAndMerge) {
    // z to 0 is not an edge; 0 to 1 and 1 to 0 are; z in between is none.
    std::vector<Change> ch = {{0, RB0, Z}, {10, RB0, L}, {20, RB0, H}, {30, RB0, Z},
                              {40, RB0, H}, {50, RB0, L}, {60, RB1, H}};
    auto e = stim::edges(ch, RB0, 0, 100);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].cycle, 20);
    EXPECT_TRUE(e[0].rising);
    EXPECT_EQ(e[1].cycle, 50);
    EXPECT_FALSE(e[1].rising);
    EXPECT_EQ(stim::edges(ch, RB0, 21, 100).size(), 1u);
    EXPECT_EQ(stim::levelat(ch, RB0, 19), L);
    EXPECT_EQ(stim::levelat(ch, RB0, 20), H);
    EXPECT_EQ(stim::levelat(ch, RB1, 59), Z);
    // The later input wins at one cycle; repeats of a level go.
    EXPECT_EQ(stim::merge({{RA0, L, 0}, {RA0, H, 10}, {RA0, L, 10}, {RA0, L, 20}, {RB0, H, 5}}),
              (std::vector<Drive>{{RA0, L, 0}, {RB0, H, 5}}));
}

TEST(Record, ResetMakesEveryPinAnInput) {
    pins::PortRegs regs;
    // TRISB = 0 at 10 with PORTB = 1: RB0 high, RB1..7 low; reset at 100:
    // all float; TRISB = 0 again at 150: the latch kept its 1.
    std::vector<pins::Write> w = {{5, regs.portb, 1}, {10, regs.trisb, 0}, {150, regs.trisb, 0}};
    auto rec = pins::record(w, {}, regs, {100});
    std::vector<Change> rb0;
    for (const auto& c : rec)
        if (c.pin == RB0) rb0.push_back(c);
    EXPECT_EQ(rb0, (std::vector<Change>{{10, RB0, H}, {100, RB0, Z}, {150, RB0, H}}));
}

TEST(Gpsim, LogHeaderAfterAStop) {
    // After a stop gpsim writes a line number before the next header; the
    // write under it belongs to that header's cycle, not the one before.
    pins::PortRegs regs;
    std::string log =
        "0x0000000000009856 p16c84 0x0028 0x2825 goto\t0x0025\n"
        "41: 0x000000000000AFC7 p16c84 0x0028 0x0086 movwf\tportb\n"
        "  Wrote: 0x0001 to portb(0x0006) was 0x0000\n";
    auto w = pins::parselog(log, regs);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].cycle, 0xAFC7 + 1);
}

TEST(Svg, WindowLanesBusAndTitle) {
    std::vector<Change> ch;
    for (int k = 0; k < 10; ++k) ch.push_back({1000L * k, RB0 + (k % 2), k % 4 < 2 ? H : L});
    pins::SvgOptions o;
    o.lanes = {RB1, pins::bus_portb};
    std::string s = pins::svg(ch, 10000, "t", o);
    EXPECT_EQ(s.find(">RB0<"), std::string::npos);
    EXPECT_NE(s.find(">RB1<"), std::string::npos);
    EXPECT_NE(s.find(">PORTB<"), std::string::npos);
    // The bus shows its value in hex: RB0 and RB1 high after cycle 1000.
    EXPECT_NE(s.find(">03<"), std::string::npos);
    // A window: the axis from its start, in time at the clock.
    o.from = 2000;
    o.to = 6000;
    o.hz = 4e6;
    s = pins::svg(ch, 10000, "t", o);
    EXPECT_NE(s.find("time (2 ms to 6 ms at 4 MHz; cycles 2000 to 6000)"), std::string::npos) << s;
    EXPECT_NE(s.find(">2.5ms<"), std::string::npos);
    // A long title takes two lines, each within the picture.
    std::string title(60, 'a');
    title += " " + std::string(60, 'b');
    s = pins::svg(ch, 10000, title, {});
    std::regex line("<text x=\"8\" y=\"(\\d+)\" font-size=\"15\">([ab]+)</text>");
    auto n = std::distance(std::sregex_iterator(s.begin(), s.end(), line), std::sregex_iterator());
    EXPECT_EQ(n, 2);
    pins::SvgOptions bad;
    std::string err;
    EXPECT_FALSE(pins::parselanes("RB0,RB9", bad.lanes, err));
    EXPECT_NE(err.find("'RB9'"), std::string::npos);
    EXPECT_TRUE(pins::parselanes("rb0,PORTA", bad.lanes, err));
    EXPECT_EQ(bad.lanes, (std::vector<int>{RB0, pins::bus_porta}));
}
