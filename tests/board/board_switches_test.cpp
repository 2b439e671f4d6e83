// Push buttons, DIP switches, BPSS, NOISE and the Full/Half jumpers, as the scan
// engine sees them.

#include "board_fixture.h"

namespace sertavo::test {
namespace {

constexpr int kDIWord1 = addr::kDI + 2 * 1; // board No1 at SA 1
constexpr int kDIWord5 = addr::kDI + 2 * 5; // board No5 at SA 5

TEST_F(BoardTest, DipSwitchReachesTheDIWordAndTheEngineAnswersIt) {
    board->picPI_Click(3);
    board->picPI_Click(12);
    EXPECT_EQ(parts.picPI[3].tag, "I1");
    EXPECT_EQ(parts.picPI[3].picture, (Picture{Ils::DIP1, 2}));
    EXPECT_EQ(sim.st.boardDI[0], 0x08);
    EXPECT_EQ(sim.st.boardDI[1], 0x10);
    sim.st.chipMem[addr::kSCR] = 5;
    runCycles();
    EXPECT_EQ(sim.st.word(kDIWord1), 0x1008);

    board->picPI_Click(3); // off again
    EXPECT_EQ(parts.picPI[3].tag, "I0");
    EXPECT_EQ(parts.picPI[3].picture, (Picture{Ils::DIP1, 1}));
    runCycles();
    EXPECT_EQ(sim.st.word(kDIWord1), 0x1000);
}

TEST_F(BoardTest, Board5PinsMapByIOSMode) {
    choose(parts.cmbIOS, 0);
    board->picPI_Click(64); // IOS 0: pin 0 is DI bit 0
    EXPECT_EQ(sim.st.boardDI[8], 0x01);
    choose(parts.cmbIOS, 7);
    board->picPI_Click(64); // IOS 7: pin 0 is DI bit 12
    EXPECT_EQ(sim.st.boardDI[9], 0x10);
    EXPECT_EQ(sim.st.boardDI[8], 0x00);
    sim.st.chipMem[addr::kSCR] = 5;
    runCycles();
    EXPECT_EQ(sim.st.word(kDIWord5), 0x1000);

    // A pin shown as an output LED ignores clicks, and so does a hidden one, which keeps
    // the state its switch had.
    choose(parts.cmbIOS, 5);
    board->picPI_Click(70);
    EXPECT_EQ(parts.picPI[70].tag, "O0");
    EXPECT_EQ(sim.st.boardDI[8], 0);
    choose(parts.cmbIOS, 0);
    board->picPI_Click(64 + 12);
    choose(parts.cmbIOS, 7);
    ASSERT_FALSE(parts.picPI[64 + 12].visible);
    EXPECT_EQ(parts.picPI[64 + 12].tag, "I1");
    board->picPI_Click(64 + 12);
    EXPECT_EQ(parts.picPI[64 + 12].tag, "I1");
    EXPECT_EQ(sim.st.boardDI[9], 0x00);
}

TEST_F(BoardTest, CenterResetStopsTheScan) {
    load({{"TRANSFER", "1"}}); // Half: BCR would start at 03H
    sim.st.chipMem[addr::kSCR] = 5;
    sim.st.chipMem[addr::kINT0R + 1] = 0xFF;
    runCycles(1);
    ASSERT_TRUE(sim.st.scanContinuous);
    ASSERT_TRUE(sim.wiring.scanLed());

    board->picReset_DblClick(0);
    EXPECT_EQ(parts.picReset[0].picture, (Picture{Ils::RESET, 2}));
    EXPECT_FALSE(sim.st.scanContinuous);
    EXPECT_FALSE(sim.st.scanOnce);
    EXPECT_EQ(sim.st.scanSA, 0);
    EXPECT_FALSE(sim.wiring.scanLed());
    EXPECT_EQ(parts.picScanLed.picture, kLedDark);
    EXPECT_EQ(sim.st.word(addr::kSCR), 0);
    EXPECT_EQ(sim.st.word(addr::kINT0R), 0);
    EXPECT_EQ(sim.st.chipMem[addr::kBCR], 0x13);
    board->picReset_MouseUp(0);
    EXPECT_EQ(parts.picReset[0].picture, (Picture{Ils::RESET, 1}));
    sim.doSimulation();
    EXPECT_FALSE(sim.st.scanContinuous);
}

TEST_F(BoardTest, HeldResetAndClearKeepTheBoardFromTakingFrames) {
    sim.st.chipMem[addr::kDO + 2 * 1] = 0x01;
    sim.st.chipMem[addr::kSCR] = 5;
    runCycles(1);
    ASSERT_EQ(sim.st.boardDO[1], 1);
    ASSERT_EQ(parts.picPO[0].tag, "O1");

    board->picReset_DblClick(1);
    EXPECT_TRUE(sim.st.boardReset[1]);
    EXPECT_EQ(sim.st.boardDO[1], 0);
    EXPECT_EQ(parts.picPO[0].tag, "O0");
    runCycles();
    EXPECT_EQ(sim.st.boardDO[1], 0); // held: receives nothing
    board->picReset_MouseUp(1);
    EXPECT_FALSE(sim.st.boardReset[1]);
    runCycles(1);
    EXPECT_EQ(sim.st.boardDO[1], 1);

    board->picCLR_DblClick(0);
    EXPECT_EQ(parts.picCLR[0].picture, (Picture{Ils::Count, 4}));
    EXPECT_TRUE(sim.st.clrHold[1]);
    EXPECT_EQ(parts.picPO[0].tag, "O0");
    runCycles();
    EXPECT_EQ(sim.st.boardDO[1], 0); // held: outputs stay 0
    board->picCLR_MouseUp(0);
    EXPECT_FALSE(sim.st.clrHold[1]);
    EXPECT_EQ(parts.picCLR[0].picture, (Picture{Ils::Count, 3}));
    runCycles(1);
    EXPECT_EQ(parts.picPO[0].tag, "O1");
}

TEST_F(BoardTest, ReleaseAfterTheFirstClickOfADoubleClickOnlyRedraws) {
    board->picReset_MouseUp(2);
    EXPECT_FALSE(sim.st.boardReset[2]);
    EXPECT_EQ(parts.picReset[2].picture, (Picture{Ils::RESET, 1}));
}

TEST_F(BoardTest, Board5ResetClearsCounterBitsButKeepsPins12To15) {
    choose(parts.cmbIOS, 7);
    board->picPI_Click(65); // DI bit 13
    for (int i = 0; i < 5; ++i) {
        board->picCounter_MouseDown(24);
        board->picCounter_MouseUp(24);
    }
    sim.st.board5DO = 0x00C5;
    sim.wiring.setMonLed(true);
    ASSERT_EQ(sim.st.boardDI[8], 5);

    board->picReset_DblClick(5);
    EXPECT_TRUE(sim.st.board5Reset);
    EXPECT_EQ(sim.st.board5DO, 0);
    EXPECT_EQ(sim.st.boardC[48], 0);
    EXPECT_EQ(sim.st.boardDI[8], 0);
    EXPECT_EQ(sim.st.boardDI[9], 0x20);
    EXPECT_EQ(parts.picPI[65].tag, "I1"); // the switch keeps its state
    EXPECT_EQ(parts.picB1_LED[5].picture, kLedRedDark);
    board->picReset_MouseUp(5);
    EXPECT_FALSE(sim.st.board5Reset);

    // The next click turns the switch off; its DI bit stays clear.
    board->picPI_Click(65);
    EXPECT_EQ(parts.picPI[65].tag, "I0");
    EXPECT_EQ(parts.picPI[65].picture, kPinOff);
    EXPECT_EQ(sim.st.boardDI[9], 0x00);
}

TEST_F(BoardTest, CounterCountsOnReleaseAndWrapsAt16Bits) {
    board->picCounter_MouseDown(0);
    EXPECT_EQ(parts.picCounter[0].picture, (Picture{Ils::Count, 2}));
    EXPECT_EQ(sim.st.boardC[0], 0); // counts on release
    board->picCounter_MouseUp(0);
    EXPECT_EQ(parts.picCounter[0].picture, (Picture{Ils::Count, 1}));
    EXPECT_EQ(sim.st.boardC[0], 1);
    for (int i = 1; i < 65536; ++i)
        board->picCounter_MouseUp(0);
    EXPECT_EQ(sim.st.boardC[0], 0);
    EXPECT_EQ(sim.st.boardC[1], 0);

    // Input k of board b counts counter 6(b-1)+k: input 2 of board No3 is counter 14.
    board->picCounter_MouseUp(14);
    EXPECT_EQ(sim.st.boardC[28], 1);
}

TEST_F(BoardTest, Board5CounterReachesDIWithTwelveBits) {
    choose(parts.cmbIOS, 7);
    board->picPI_Click(67); // DI bit 15
    sim.st.boardC[48] = 0xFF;
    sim.st.boardC[49] = 0x0F;
    board->picCounter_MouseUp(24);
    EXPECT_EQ(sim.st.boardC[48], 0x00);
    EXPECT_EQ(sim.st.boardC[49], 0x10); // the counter holds 1000H
    EXPECT_EQ(sim.st.boardDI[8], 0x00); // DI bits 0..11 show 000H
    EXPECT_EQ(sim.st.boardDI[9], 0x80); // bits 12..15 untouched

    board->picCounter_MouseUp(24);
    EXPECT_EQ(sim.st.boardDI[8], 0x01);
    // The clear input clears in counter mode 0 ...
    board->picCounter_MouseDown(25);
    EXPECT_EQ(sim.st.boardC[48], 0);
    EXPECT_EQ(sim.st.boardC[49], 0);
    EXPECT_EQ(sim.st.boardDI[8], 0);
    EXPECT_EQ(sim.st.boardDI[9], 0x80);
    board->picCounter_MouseUp(25); // ... and never counts
    EXPECT_EQ(sim.st.boardC[48], 0);

    // In any other counter mode it only moves.
    board->picCounter_MouseUp(24);
    sim.st.board5Mode = 2;
    board->picCounter_MouseDown(25);
    EXPECT_EQ(parts.picCounter[25].picture, (Picture{Ils::Count, 2}));
    EXPECT_EQ(sim.st.boardC[48], 1);
}

TEST_F(BoardTest, BPSSStepsBoard5sClock) {
    board->picBPSS_DblClick();
    EXPECT_EQ(parts.picBPSS.tag, "1");
    EXPECT_EQ(parts.picBPSS.picture, (Picture{Ils::DIP1, 4}));
    EXPECT_EQ(parts.lblPBPSS.caption, "BPSS-H");
    EXPECT_EQ(sim.settings.boardClock[3], 1);
    EXPECT_EQ(parts.lblClock[3].caption, "48MHz");
    board->picBPSS_DblClick();
    EXPECT_EQ(parts.picBPSS.tag, "0");
    EXPECT_EQ(parts.lblPBPSS.caption, "BPSS-L");
    EXPECT_EQ(sim.settings.boardClock[3], 0);

    // "12MHz" with BPSS high is code 3, which a center with BCR clock bits 00 matches.
    choose(parts.cmbClock[3], 2);
    board->picBPSS_DblClick();
    EXPECT_EQ(sim.settings.boardClock[3], 3);
    sim.st.chipMem[addr::kBCR] = 0x10;
    sim.st.chipMem[addr::kSCR] = 5;
    board->picPI_Click(64); // IOS 5: every pin is an output; nothing changes
    sim.st.chipMem[addr::kDO + 2 * 5] = 0x01;
    runCycles();
    EXPECT_EQ(sim.st.board5DO, 1);
}

TEST_F(BoardTest, NoiseHeldWhileTheButtonIsDown) {
    board->picNoise_MouseDown();
    EXPECT_TRUE(sim.st.noiseOn);
    EXPECT_EQ(sim.st.noiseQuiet, 500);
    EXPECT_EQ(parts.picNoise.picture, (Picture{Ils::NOISE, 2}));
    board->picNoise_MouseUp();
    EXPECT_FALSE(sim.st.noiseOn);
    EXPECT_EQ(parts.picNoise.picture, (Picture{Ils::NOISE, 1}));
}

TEST_F(BoardTest, StrobeSwitchesToggleAndExplainTheirBoard) {
    board->picSSB_DblClick(2);
    EXPECT_TRUE(sim.wiring.handshake(2));
    EXPECT_EQ(parts.picSSB[2].picture, (Picture{Ils::DIP1, 4}));
    board->picSSA_DblClick(2);
    board->picSSB_DblClick(2);
    EXPECT_FALSE(sim.wiring.handshake(2));
    board->picSTB_DblClick(9);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"explain 2 3", "explain 2 4", "explain 2 2",
                                                    "explain 4 1"}));
}

TEST_F(BoardTest, ChipPicturesOpenTheirDiagrams) {
    board->picTQ2_DblClick(3);
    board->picPWM_DblClick();
    board->picSDI_DblClick(1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"setKAIROZU 3", "setKAIROZU 5", "sdi 1"}));
}

// --- Full/Half jumpers

const std::string kConfirm =
    "切り替え確認|すべてのボードの通信方式を切り替えます。\r\nよろしいですか？";
const std::string kMismatch =
    std::string(kWarningTitle) + "|設定がＴＱ２３０のレジスタ設定と一致していません。";

TEST_F(BoardTest, JumpersRefusedDuringAScan) {
    sim.st.scanOnce = true;
    sim.st.chipMem[addr::kBCR] = 0x03; // a mismatch would warn, but nothing gets that far
    board->picJumper_DblClick(2);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"スキャン中の変更は禁止です。"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"message"}));
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
}

TEST_F(BoardTest, JumpersConfirmedSwitchAllBoardsAndWarnOnMismatch) {
    // Recommended settings: Full, BCR 13H.
    board->picJumper_DblClick(1);
    EXPECT_EQ(sim.st.fullHalfBit, 0x00);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parts.picJumper[i].picture, (Picture{Ils::Jumper, 2}));
        EXPECT_EQ(parts.lblHF[i].caption, "JMP-H");
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(parts.picPTR[i].visible, i % 2 == 0) << i;
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{kConfirm, kMismatch}));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"dialog1", "dialog0", "changeKAIROZU 0", "changeKAIROZU 1",
                                        "changeKAIROZU 2", "changeKAIROZU 3", "changeKAIROZU 4",
                                        "changeKAIROZU 5"}));
    EXPECT_EQ(sim.st.chipMem[addr::kBCR], 0x13); // the jumpers never write BCR

    // Back to Full: BCR agrees again, no warning.
    host.clear();
    board->picJumper_DblClick(0);
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{kConfirm}));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(parts.picPTR[i].visible);
}

TEST_F(BoardTest, CenterResetLeavesTheJumpersAsTheyAre) {
    // The recommended settings say Full.
    board->picJumper_DblClick(0);
    ASSERT_EQ(sim.st.fullHalfBit, 0x00);
    board->picReset_DblClick(0);
    board->picReset_MouseUp(0);
    EXPECT_EQ(sim.st.fullHalfBit, 0x00); // the jumpers still show Half
    EXPECT_EQ(parts.lblHF[0].caption, "JMP-H");
    EXPECT_EQ(sim.st.chipMem[addr::kBCR], 0x13);

    // So the next double-click on a jumper switches them back to Full, and the BCR
    // of the reset agrees.
    host.clear();
    board->picJumper_DblClick(0);
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
    EXPECT_EQ(parts.lblHF[0].caption, "JMP-F");
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{kConfirm}));
}

TEST_F(BoardTest, JumpersCancelledSwitchNothingButStillWarn) {
    host.answers = {2};
    board->picJumper_DblClick(3);
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
    EXPECT_EQ(parts.lblHF[3].caption, "JMP-F");
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{kConfirm})); // they agree

    host.clear();
    sim.st.chipMem[addr::kBCR] = 0x03;
    host.answers = {2};
    board->picJumper_DblClick(3);
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{kConfirm, kMismatch}));
    EXPECT_TRUE(host.called("changeKAIROZU 5"));
}

} // namespace
} // namespace sertavo::test
