/*
 * Tests the serial waveform drawing and the SerialGenerator window. drawSerialWave reads the entry
 * as a 16-bit hexadecimal word and returns, for each line (SDI, SCK, SLD), its level edges, its
 * stroke segments, its start dot, plus the bit labels. SerialGenerator moves from Entering to Set,
 * then Scrolling, then Hidden through button clicks and timer ticks, and both cancel and unload
 * stop it. The last test checks the board side: the arrow, the stored bytes and the refusal while
 * a word is pending.
 */
#include "board/serial_generator.h"
#include "board_fixture.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

TEST(SerialWave, DataEdgesOfAWord) {
    struct Case {
        const char* entry;
        std::vector<WaveEdge> sdi;
    };
    // Each edge is {x, level before, level after}. Bit n's cell starts at 18 + 25 * (15 - n), so
    // D15 is at 18 and D0 at 393. A 1 pulls SDI from 45 up to 20. Adjacent ones merge, which is
    // why FFFF has a single rise and fall.
    const Case cases[] = {
        {"0000", {}},
        {"", {}},
        {"8001", {{18, 45, 20}, {43, 20, 45}, {393, 45, 20}, {418, 20, 45}}},
        {"FFFF", {{18, 45, 20}, {418, 20, 45}}},
        {"0002", {{368, 45, 20}, {393, 20, 45}}},
        // The entry is read as hexadecimal; 16 bits count.
        {"1", {{393, 45, 20}, {418, 20, 45}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Empty and all-zero entries draw no SDI edges.
        EXPECT_EQ(drawSerialWave(c.entry).edges(kSDI), c.sdi);
    }
}

TEST(SerialWave, ClockAndLoadDoNotDependOnTheWord) {
    const SerialWave w = drawSerialWave("0000");
    // Sixteen clock pulses, each rising in the middle of its bit cell.
    const std::vector<WaveEdge> sck = w.edges(kSCK);
    // 16 pulses with two edges each, listed left to right. That is why k counts up as n counts
    // down from D15.
    ASSERT_EQ(sck.size(), 32u);
    for (int n = 15; n >= 0; --n) {
        const int k = 2 * (15 - n);
        EXPECT_EQ(sck[k], (WaveEdge{bitX(n) + 12.5f, 75, 50}));
        EXPECT_EQ(sck[k + 1], (WaveEdge{bitX(n) + 25, 50, 75}));
    }
    // One load pulse after D0.
    EXPECT_EQ(w.edges(kSLD), (std::vector<WaveEdge>{{430.5f, 105, 80}, {455.5f, 80, 105}}));
    // A different word gives the same clock edges.
    EXPECT_EQ(drawSerialWave("A5C3").edges(kSCK), sck);

    // Labels sit at each cell's left x with y 2, ordered from D15 to D0.
    EXPECT_EQ(w.labels.front(), (WaveLabel{{18, 2}, "D15"}));
    EXPECT_EQ(w.labels.back(), (WaveLabel{{393, 2}, "D0"}));
}

TEST(SerialWave, EachLineIsOneStrokeFromItsDotToTheRightEdge) {
    for (const char* entry : {"0000", "8001", "FFFF", "5AA5"}) {
        const SerialWave w = drawSerialWave(entry);
        for (SerialLine line : {kSDI, kSCK, kSLD}) {
            SCOPED_TRACE(std::string(entry) + " line " + std::to_string(line));
            const auto& segs = w.lines[line];
            ASSERT_FALSE(segs.empty());
            // Each line is one chain of segments: it starts at its dot, each segment begins where
            // the last one ended, and it ends at x 461 on the dot's level.
            EXPECT_EQ(segs.front().from, w.dots[line]);
            for (std::size_t i = 1; i < segs.size(); ++i)
                EXPECT_EQ(segs[i].from, segs[i - 1].to);
            EXPECT_EQ(segs.back().to, (WavePoint{461, w.dots[line].y}));
        }
    }
}

TEST(SerialGenerator, SetStartAndScrollOut) {
    SerialGenerator g;
    // Activation starts Entering, with Start disabled and Set as the default button.
    g.Form_Activate();
    EXPECT_EQ(g.stage(), SerialStage::Entering);
    EXPECT_FALSE(g.enabled(SerialGenerator::kStart));
    EXPECT_EQ(g.defaultButton(), SerialGenerator::kSet);
    g.cmdAction_Click(SerialGenerator::kStart); // disabled: nothing
    EXPECT_EQ(g.stage(), SerialStage::Entering);

    g.txtWriteData = "8001";
    // Set draws the wave from the current entry and enables Start.
    g.cmdAction_Click(SerialGenerator::kSet);
    EXPECT_EQ(g.stage(), SerialStage::Set);
    EXPECT_EQ(g.defaultButton(), SerialGenerator::kStart);
    EXPECT_TRUE(g.enabled(SerialGenerator::kStart));

    // Editing after "Set" changes what is sent, not the diagram.
    g.txtWriteData = "12AB";
    // Start sends the text as it is now (12AB), while the diagram keeps the word from Set (8001).
    // The timer runs at 100 ms and all three buttons are disabled.
    g.cmdAction_Click(SerialGenerator::kStart);
    EXPECT_EQ(g.psSerialData, "12AB");
    EXPECT_EQ(g.wave().word, 0x8001);
    EXPECT_EQ(g.stage(), SerialStage::Scrolling);
    EXPECT_EQ(g.timEnterInterval(), 100);
    EXPECT_EQ(g.defaultButton(), SerialGenerator::kSet);
    for (int b = 0; b < 3; ++b)
        EXPECT_FALSE(g.enabled(b));

    // At 15 twips per pixel the 32nd tick of 100 ms hides the window: 3.2 s.
    for (int tick = 1; tick <= 31; ++tick)
        ASSERT_FALSE(g.timEnter_Timer()) << tick;
    // Data starts at 120 twips and moves 225 twips per tick, which is 15 pixels at 15 twips each:
    // 120 - 31 * 225 = -6855.
    EXPECT_EQ(g.dataLeftTwips(), 120 - 31 * 225);
    // The tick that hides the window returns true. It stops the timer and leaves pbCancel false,
    // which marks a finished run. Any tick after that returns false.
    EXPECT_TRUE(g.timEnter_Timer());
    EXPECT_EQ(g.stage(), SerialStage::Hidden);
    EXPECT_EQ(g.timEnterInterval(), 0);
    EXPECT_FALSE(g.pbCancel);
    EXPECT_FALSE(g.timEnter_Timer());
}

TEST(SerialGenerator, CancelCloseAndReopen) {
    SerialGenerator g;
    g.Form_Activate();
    g.txtWriteData = "00FF";
    g.cmdAction_Click(SerialGenerator::kSet);
    // Cancel sets pbCancel and hides the window, and Set becomes the default again.
    g.cmdAction_Click(SerialGenerator::kCancel);
    EXPECT_TRUE(g.pbCancel);
    EXPECT_EQ(g.stage(), SerialStage::Hidden);
    EXPECT_EQ(g.defaultButton(), SerialGenerator::kSet);

    // A hidden window keeps its entry and its diagram.
    g.Form_Activate();
    EXPECT_FALSE(g.pbCancel);
    EXPECT_EQ(g.txtWriteData, "00FF");
    EXPECT_TRUE(g.hasWave());
    EXPECT_FALSE(g.enabled(SerialGenerator::kStart));
    EXPECT_EQ(g.dataLeftTwips(), 120);

    // The close box during the scroll cancels and stops the timer.
    g.cmdAction_Click(SerialGenerator::kSet);
    g.cmdAction_Click(SerialGenerator::kStart);
    g.timEnter_Timer();
    // Unloading mid-scroll counts as a cancel and stops the timer, so a late tick does nothing.
    g.Form_Unload();
    EXPECT_TRUE(g.pbCancel);
    EXPECT_EQ(g.timEnterInterval(), 0);
    EXPECT_FALSE(g.timEnter_Timer());
}

TEST(SerialGenerator, ScreenScale) {
    // The arguments are twips per pixel on x and y, and the window adds a 900-twip frame in width
    // and 1800 in height.
    SerialGenerator g(12, 12);
    EXPECT_EQ(g.dataWidthTwips(), 461 * 12);
    EXPECT_EQ(g.outerWidthTwips(), 461 * 12 + 900);
    EXPECT_EQ(g.outerHeightTwips(), 115 * 12 + 1800);
    // Label2 centred on each low level: cover top 1380 + y * 12 - 285 / 2.
    EXPECT_EQ(g.rowTitleTop(kSCK, 285), 1380 + 75 * 12 - 142);
}

using SerialOnTheBoard = test::BoardTest;

TEST_F(SerialOnTheBoard, SentWordWaitsForTheCenter) {
    showSerialArrow(sim, 2, true);
    EXPECT_TRUE(parts.picSerialInt[2].visible);
    showSerialArrow(sim, 2, false);
    // Accepting a word hides the arrow, marks the board ready and lights its LED. The high byte
    // goes to serialData[2 * board + 1] and the low byte to serialData[2 * board].
    acceptSerialWord(sim, 2, "12AB");
    EXPECT_FALSE(parts.picSerialInt[2].visible);
    EXPECT_TRUE(sim.st.serialReady[2]);
    EXPECT_EQ(parts.picSE[2].picture, kLedGreen);
    EXPECT_EQ(sim.st.serialData[5], 0x12);
    EXPECT_EQ(sim.st.serialData[4], 0xAB);

    acceptSerialWord(sim, 0, "7");
    // "7" is read as 0x0007, so its high byte is 0.
    EXPECT_EQ(sim.st.serialData[1], 0x07);
    EXPECT_EQ(sim.st.serialData[0], 0x00);

    // While pending the input refuses; another board's input still opens.
    board->picSDI_DblClick(2);
    board->picSDI_DblClick(1);
    EXPECT_EQ(host.messages, std::vector<std::string>{kSerialPendingMessage});
    EXPECT_EQ(host.calls, (std::vector<std::string>{"message", "sdi 1"}));
}

} // namespace
} // namespace sertavo
