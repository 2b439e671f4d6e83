// Loading the board window from the settings; its width.

#include "board_fixture.h"

namespace sertavo::test {
namespace {

// Only openWindow is called, so start-up is still not done while every part the load set up is
// checked.
TEST_F(BoardTest, LoadWithRecommendedSettings) {
    openWindow();

    // Wiring: all three cables plugged, cable 0 at RXD1; the line ends at No5.
    EXPECT_EQ(parts.picBOARD1_RXD[0].tag, "1");
    EXPECT_EQ(parts.picBOARD1_RXD[1].tag, "0");
    for (int c = 0; c < kCableCount; ++c)
        EXPECT_TRUE(sim.wiring.cablePlugged(c)) << c;
    // A plugged cable's upper picture sits at top 24 with picture 2. With every setting zero the
    // cable is unplugged, and the picture is 1 at top 26.
    EXPECT_EQ(parts.picCableUp[0].top, 24);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(parts.picCableUp[c].picture, (Picture{Ils::Cable, 2}));
        EXPECT_EQ(parts.picCableDn[c].picture, (Picture{Ils::Cable, 4}));
    }
    // Terminators show only at 0 and 4 here; with every cable unplugged all five show.
    EXPECT_EQ(shownTerminators(), (std::vector<int>{0, 4}));
    EXPECT_FALSE(parts.lblRt[1].visible);
    EXPECT_TRUE(parts.lblRt[4].visible);

    // Both cascades attached, window wide, shadows following the boards.
    for (int b : {2, 4}) {
        // b / 2 - 1 maps board No2 to cascade 0 and board No4 to cascade 1.
        EXPECT_TRUE(sim.wiring.cascadeAttached(b / 2 - 1));
        EXPECT_TRUE(parts.picBoard[b].visible);
        EXPECT_TRUE(parts.picShadow[b].visible);
    }
    EXPECT_TRUE(parts.picBridge[0].visible && parts.picBridge[1].visible);
    EXPECT_FALSE(parts.picBoard[6].visible);
    EXPECT_FALSE(parts.picShadow[6].visible);
    EXPECT_EQ(board->formWidth(), kFormWideTwips);
    // The load ends by reshowing the form at the width it worked out, here 13330 twips for the
    // wide window.
    EXPECT_EQ(host.calls.back(), "reshow 13330");

    // Jumpers on Full.
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parts.picJumper[i].picture, (Picture{Ils::Jumper, 1}));
        EXPECT_EQ(parts.lblHF[i].caption, "JMP-F");
    }
    // All ten picPTR parts show in Full, and only the even ones in Half.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(parts.picPTR[i].visible) << i;

    // Selectors: SAs stored as addresses, rotary switches, clocks, bus and IOS lists.
    EXPECT_EQ(sim.settings.satSA, (std::array<int16_t, 3>{1, 3, 5}));
    // Each SA turns two rotary pictures, high hex digit first, each showing its digit plus one: SA
    // 1 gives 1 and 2, and SA 5's low digit gives 6.
    EXPECT_EQ(parts.picSA[0].picture, (Picture{Ils::RSW, 1}));
    EXPECT_EQ(parts.picSA[1].picture, (Picture{Ils::RSW, 2}));
    EXPECT_EQ(parts.picSA[5].picture, (Picture{Ils::RSW, 6}));
    // Board No3's list stands at position 2, for SA 3.
    EXPECT_EQ(parts.cmbSA[1].listIndex, 2);
    EXPECT_EQ(parts.lblClock[0].caption, "48MHz");
    EXPECT_EQ(parts.lblClock[3].caption, "48MHz");
    EXPECT_EQ(parts.cmbCPUType.listIndex, 0);
    // IOS 5 is list position 5 and DIP3 picture 6.
    EXPECT_EQ(parts.cmbIOS.listIndex, 5);
    EXPECT_EQ(parts.picIOS.picture, (Picture{Ils::DIP3, 6}));
    // After the load every selector list is closed.
    for (auto* l : {&parts.cmbCPUType, &parts.cmbIOS, &parts.cmbMode, &parts.cmbSA[0]})
        EXPECT_FALSE(l->visible);

    // Pins: boards No1..No4 switches off, board No5 all output LEDs in IOS 5.
    for (int k = 0; k < 64; ++k)
        ASSERT_EQ(parts.picPI[k].tag, "I0") << k;
    for (int k = 64; k < 80; ++k) {
        EXPECT_EQ(parts.picPI[k].tag, "O0") << k;
        EXPECT_EQ(parts.picPI[k].top, 352);
        EXPECT_EQ(parts.picPI[k].picture, kLedDark);
    }
    EXPECT_EQ(parts.picInt.picture, (Picture{Ils::Int, 1}));
    EXPECT_FALSE(parts.picInt.visible);

    // Cursors.
    EXPECT_EQ(parts.picCPU.cursor, Cursor::DblClick);
    // The center's clock keeps the arrow cursor, since its oscillator cannot be chosen.
    EXPECT_EQ(parts.picClock[0].cursor, Cursor::Arrow);
    EXPECT_EQ(parts.picClock[1].cursor, Cursor::DblClick);
    EXPECT_EQ(parts.picBOARD2_RXD[5].cursor, Cursor::DblClick);
    EXPECT_EQ(parts.picFConn[3].cursor, Cursor::DblClick);
    EXPECT_EQ(parts.picPI[0].cursor, Cursor::Click);
    EXPECT_EQ(parts.picCounter[25].cursor, Cursor::Click);
    EXPECT_EQ(parts.picNoise.cursor, Cursor::Click);
    EXPECT_EQ(parts.picCableUp[0].cursor, Cursor::Arrow);

    // The load shows no warning: start-up is not done yet.
    EXPECT_TRUE(host.dialogs.empty());
}

// With every setting zero: no cable is plugged, no cascade is attached, the window is narrow, all
// SAs are position 0 (address 1), and the IOS is 0.
TEST_F(BoardTest, LoadWithEverySettingZero) {
    openWindow(everySetting("0"));

    for (int c = 0; c < kCableCount; ++c)
        EXPECT_FALSE(sim.wiring.cablePlugged(c));
    for (auto& c : parts.picBOARD1_RXD)
        EXPECT_TRUE(c.tag.empty());
    EXPECT_EQ(parts.picCableUp[0].top, 26);
    EXPECT_EQ(parts.picCableUp[0].picture, (Picture{Ils::Cable, 1}));
    EXPECT_EQ(shownTerminators(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int b : {2, 4, 6}) {
        EXPECT_FALSE(parts.picBoard[b].visible);
        EXPECT_FALSE(parts.picShadow[b].visible);
    }
    EXPECT_EQ(board->formWidth(), kFormNarrowTwips);
    // TRANSFER 0 still means Full.
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
    EXPECT_EQ(sim.settings.satSA, (std::array<int16_t, 3>{1, 1, 1}));
    // In IOS 0 all sixteen of board No5's pins are visible switches that are off, at top 240.
    for (int k = 64; k < 80; ++k) {
        EXPECT_EQ(parts.picPI[k].tag, "I0");
        EXPECT_EQ(parts.picPI[k].top, 240);
        EXPECT_TRUE(parts.picPI[k].visible);
    }
    EXPECT_TRUE(parts.picSSA[4].visible);
    EXPECT_FALSE(parts.timMotorEnabled);
    EXPECT_TRUE(host.dialogs.empty()); // three boards at SA 1, but start-up is not done
}

// load also finishes start-up, unlike openWindow.
TEST_F(BoardTest, LoadWithHalfTransferSetsJumpersToHalf) {
    load({{"TRANSFER", "1"}});
    EXPECT_EQ(sim.st.fullHalfBit, 0x00);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parts.picJumper[i].picture, (Picture{Ils::Jumper, 2}));
        EXPECT_EQ(parts.lblHF[i].caption, "JMP-H");
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(parts.picPTR[i].visible, i % 2 == 0) << i;
}

// The window's own state is changed here: a switch is turned on, bridge 0 is double-clicked and
// BPSS is raised. A reload rebuilds from the settings in memory, so all three are lost.
TEST_F(BoardTest, RestartRebuildsFromDesignState) {
    board->picPI_Click(3);
    board->picBridge_DblClick(0);
    board->picBPSS_DblClick();
    // The window is destroyed and built again from the settings in memory (the SAs
    // as list positions again).
    sim.settings.satSA = {0, 2, 4};
    reload();
    EXPECT_EQ(parts.picPI[3].tag, "I0");
    EXPECT_EQ(parts.picPI[3].picture, (Picture{Ils::DIP1, 1}));
    EXPECT_TRUE(parts.picBridge[0].visible);
    EXPECT_TRUE(parts.picBPSS.tag.empty());
    EXPECT_EQ(parts.lblPBPSS.caption, "BPSS-L");
}

// The name becomes the test's parameter name through the lambda in INSTANTIATE_TEST_SUITE_P.
struct WidthCase {
    const char* name;
    bool cascade2, cascade4;
    int ios;
    int width;
};

class FormWidth : public BoardTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(FormWidth, FollowsCascadesAndPwmBoard) {
    const WidthCase& c = GetParam();
    // Starting from every setting zero, the cases differ only in IOS and the two cascades.
    SettingValues settings = everySetting("0");
    settings.insert(settings.end(), {{"IOS-TQ220", std::to_string(c.ios)},
                                     {"CASCADE-TQ210-12", c.cascade2 ? "1" : "0"},
                                     {"CASCADE-TQ210-34", c.cascade4 ? "1" : "0"}});
    load(settings);
    EXPECT_EQ(board->formWidth(), c.width);
    // The PWM board's shadow shows only in IOS 6 and 7.
    EXPECT_EQ(parts.picShadow[6].visible, c.ios > 5);
}

// The window is wide when either cascade is attached or the IOS is above 5; it is narrow only with
// neither cascade and IOS 5.
INSTANTIATE_TEST_SUITE_P(Cases, FormWidth,
                         ::testing::Values(WidthCase{"none_ios5", false, false, 5,
                                                     kFormNarrowTwips},
                                           WidthCase{"no2", true, false, 0, kFormWideTwips},
                                           WidthCase{"no4", false, true, 3, kFormWideTwips},
                                           WidthCase{"ios6", false, false, 6, kFormWideTwips},
                                           WidthCase{"ios7", false, false, 7, kFormWideTwips}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sertavo::test
