// Board No5's IOS modes: pins, DI bytes, PWM board, counter frame and motor timer.

#include "board_fixture.h"

namespace sertavo::test {
namespace {

// Loaded with the recommended settings: IOS 5, both cascades attached.
class IOSModes : public BoardTest {
protected:
    // The list position chosen is the IOS mode itself, which the tests below compare against
    // kIOSPinPatterns and the DIP3 picture index.
    void setIOS(int ios) { choose(parts.cmbIOS, ios); }
    // Spells board No5's pins from the highest, picPI[79], down to picPI[64]: each visible pin
    // gives the first letter of its tag, each hidden one '*'.
    std::string pinRoles() {
        std::string s;
        for (int k = 15; k >= 0; --k) {
            const Part& pin = parts.picPI[64 + k];
            s += pin.visible ? pin.tag[0] : '*';
        }
        return s;
    }
};

// The modes are applied one after another, each starting from the last. Every visible pin must
// come out as a switch that is off at top 240, or as a dark LED at top 352. The DIP3 picture is
// the mode plus one, so IOS 0 shows picture 1.
TEST_F(IOSModes, EveryModeLaysOutItsPinPattern) {
    for (int ios = 0; ios < 8; ++ios) {
        setIOS(ios);
        EXPECT_EQ(pinRoles(), kIOSPinPatterns[ios]) << ios;
        for (int k = 0; k < 16; ++k) {
            const Part& pin = parts.picPI[64 + k];
            if (!pin.visible) continue;
            const bool input = pin.tag[0] == 'I';
            EXPECT_EQ(pin.top, input ? 240 : 352);
            EXPECT_EQ(pin.picture, input ? (Picture{Ils::DIP1, 1}) : kLedDark);
            EXPECT_EQ(pin.tag, input ? "I0" : "O0");
        }
        EXPECT_EQ(parts.picIOS.picture, (Picture{Ils::DIP3, static_cast<int16_t>(ios + 1)}));
    }
}

TEST_F(IOSModes, ApplyingSwitchesEveryInputOffAndClearsDI) {
    setIOS(5);
    setIOS(1);
    for (int k : {0, 5, 11})
        board->picPI_Click(64 + k);
    // Unless the clicks reached DI byte 8, reapplying the same mode would prove nothing about
    // clearing it.
    ASSERT_NE(sim.st.boardDI[8], 0);
    setIOS(1); // the same mode again
    EXPECT_EQ(sim.st.boardDI[8], 0);
    EXPECT_EQ(sim.st.boardDI[9], 0);
    EXPECT_EQ(parts.picPI[64].tag, "I0");
    EXPECT_EQ(parts.picPI[64].picture, (Picture{Ils::DIP1, 1}));
}

// In IOS 0 the click turns pin 14's switch on. IOS 6 then only hides it, so its tag stays "I1".
TEST_F(IOSModes, HiddenPinKeepsItsTag) {
    setIOS(0);
    board->picPI_Click(64 + 14);
    setIOS(6); // pins 12..15 unused
    EXPECT_FALSE(parts.picPI[78].visible);
    EXPECT_EQ(parts.picPI[78].tag, "I1");
}

// IOS 6 shows the PWM board and belt picture 4 but starts no motor animation. Board No5's strobe
// switches and labels are hidden.
TEST_F(IOSModes, LampModeShowsThePwmBoardWithoutAnimation) {
    setIOS(6);
    EXPECT_TRUE(parts.picBoard[6].visible);
    EXPECT_TRUE(parts.picShadow[6].visible);
    EXPECT_TRUE(parts.picPWMBridge.visible);
    EXPECT_EQ(parts.imgBelt.picture, (Picture{Ils::Motor, 4}));
    EXPECT_FALSE(parts.picTriangle.visible);
    EXPECT_FALSE(parts.timMotorEnabled);
    EXPECT_FALSE(parts.fraCounter[4].visible);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(parts.lblPWMTitle[i].visible);
        EXPECT_TRUE(parts.picCW[i].visible);
    }
    for (Part* p : {&parts.picSSA[4], &parts.picSSB[4], &parts.lblPWMSSA[0], &parts.lblPWMSSA[1],
                    &parts.picSTB[9], &parts.lblSTB2})
        EXPECT_FALSE(p->visible);
}

// The counter bytes 48 and 49 hold 1ABCH.
TEST_F(IOSModes, MotorModeRunsTheTimerAndFeedsTheCounterIntoDI) {
    sim.st.boardC[48] = 0xBC;
    sim.st.boardC[49] = 0x1A;
    sim.st.board5DO = 0x007F; // forward, full duty
    sim.st.board5DOLow = 0x7F;
    setIOS(7);
    EXPECT_EQ(sim.st.boardDI[8], 0xBC);
    // Only the counter's low twelve bits reach DI: byte 8 gets BCH and byte 9 gets 0AH, so the 1
    // is dropped.
    EXPECT_EQ(sim.st.boardDI[9], 0x0A);
    EXPECT_TRUE(parts.fraCounter[4].visible);
    EXPECT_TRUE(parts.picTriangle.visible);
    EXPECT_TRUE(parts.timMotorEnabled);
    EXPECT_EQ(parts.timMotorInterval, 125); // showPWM replaced the 100 ms
    EXPECT_EQ(parts.imgBelt.picture, (Picture{Ils::Motor, 1}));
    EXPECT_EQ(parts.picTriangle.picture, (Picture{Ils::Triangle, 4 + 4}));

    // One tick of the motor timer moves the belt to position 3, and the belt picture follows that
    // value.
    sim.timMotor_Timer();
    EXPECT_EQ(sim.st.motorBelt, 3);
    EXPECT_EQ(parts.imgBelt.picture, (Picture{Ils::Motor, 3}));
}

// With board5DO at zero the timer stays enabled, but its interval is 0.
TEST_F(IOSModes, MotorModeWithoutDutyStandsTheTimer) {
    setIOS(7);
    EXPECT_TRUE(parts.timMotorEnabled);
    EXPECT_EQ(parts.timMotorInterval, 0);
}

// Both bridges are double-clicked first, so in IOS 7 the window is wide because of the PWM board
// alone, and IOS 3 must make it narrow again.
TEST_F(IOSModes, LeavingThePwmModesRestoresTheStrobeParts) {
    board->picBridge_DblClick(0);
    board->picBridge_DblClick(1);
    setIOS(7);
    EXPECT_EQ(board->formWidth(), kFormWideTwips);
    setIOS(3);
    EXPECT_FALSE(parts.picBoard[6].visible);
    EXPECT_FALSE(parts.picShadow[6].visible);
    EXPECT_FALSE(parts.picPWMBridge.visible);
    EXPECT_FALSE(parts.fraCounter[4].visible);
    EXPECT_FALSE(parts.timMotorEnabled);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(parts.lblPWMTitle[i].visible);
    for (Part* p : {&parts.picSSA[4], &parts.picSSB[4], &parts.lblPWMSSA[0], &parts.lblPWMSSA[1],
                    &parts.picSTB[9], &parts.lblSTB2})
        EXPECT_TRUE(p->visible);
    EXPECT_EQ(board->formWidth(), kFormNarrowTwips);
}

// The two bytes at kDO + 10 are SA 5's DO word. High byte 81H sets bits 8 and 15, which IOS 2
// shows on pins 8 and 15, while pin 9 stays off.
TEST_F(IOSModes, OutputPinsFollowTheEngine) {
    setIOS(2); // pins 8..15 outputs
    sim.st.chipMem[addr::kDO + 2 * 5] = 0x00;
    sim.st.chipMem[addr::kDO + 2 * 5 + 1] = 0x81;
    sim.st.chipMem[addr::kSCR] = 5;
    runCycles();
    EXPECT_EQ(parts.picPI[64 + 8].tag, "O1");
    EXPECT_EQ(parts.picPI[64 + 15].tag, "O1");
    EXPECT_EQ(parts.picPI[64 + 9].tag, "O0");
    EXPECT_EQ(parts.picPI[64 + 8].picture, kLedGreen);
}

} // namespace
} // namespace sertavo::test
