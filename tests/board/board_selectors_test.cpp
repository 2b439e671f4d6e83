// The setting selectors and the station-address check.

#include "board/part_kinds.h"
#include "board_fixture.h"

namespace sertavo::test {
namespace {

TEST_F(BoardTest, ListOpensAtDoubleClickAndClosesUnappliedAtClick) {
    board->picIOS_DblClick();
    EXPECT_TRUE(parts.cmbIOS.visible);
    EXPECT_EQ(parts.picIOS.cursor, Cursor::Click);
    board->picIOS_Click();
    EXPECT_FALSE(parts.cmbIOS.visible);
    EXPECT_EQ(parts.picIOS.cursor, Cursor::DblClick);
    EXPECT_EQ(sim.st.board5IOS, 5);
    EXPECT_TRUE(host.calls.empty());

    // Either rotary picture opens its board's list and marks both pictures.
    board->picSA_DblClick(3);
    EXPECT_TRUE(parts.cmbSA[1].visible);
    EXPECT_EQ(parts.picSA[2].cursor, Cursor::Click);
    EXPECT_EQ(parts.picSA[3].cursor, Cursor::Click);
    board->picSA_Click(2);
    EXPECT_FALSE(parts.cmbSA[1].visible);
    EXPECT_EQ(parts.picSA[3].cursor, Cursor::DblClick);

    // The center's oscillator is disabled; the counter-mode switch keeps its cursor.
    board->picClock_DblClick(0);
    EXPECT_FALSE(parts.cmbClock[0].visible);
    board->picMode_DblClick();
    EXPECT_TRUE(parts.cmbMode.visible);
    EXPECT_EQ(parts.picMode.cursor, Cursor::DblClick);
}

TEST_F(BoardTest, ChoosingAnSAStoresItAndTurnsTheRotarySwitches) {
    board->picSA_DblClick(4);
    choose(parts.cmbSA[2], 62); // "0x3F"
    EXPECT_EQ(sim.settings.satSA[2], 63);
    EXPECT_EQ(parts.picSA[4].picture, (Picture{Ils::RSW, 4}));
    EXPECT_EQ(parts.picSA[5].picture, (Picture{Ils::RSW, 16}));
    EXPECT_FALSE(parts.cmbSA[2].visible);
    EXPECT_EQ(parts.picSA[4].cursor, Cursor::DblClick);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(BoardTest, SAItemTexts) {
    EXPECT_EQ(saItemText(0), "0x01");
    EXPECT_EQ(saItemText(62), "0x3F");
    EXPECT_EQ(listItemText(PartKind::cmbIOS, 6), "6 DI= 8bit DO= 4bit & PWM ");
    EXPECT_EQ(listItemText(PartKind::cmbCPUType, 3), " 8bit-Bus  Big  ");
    EXPECT_EQ(listItemCount(PartKind::cmbSA), 63);
}

// Duplicate station addresses among the boards that the cables reach.
struct DupCase {
    const char* name;
    std::array<int16_t, 3> saPos; // list positions of No1, No3, No5
    bool no2, no4;
    bool cable0;
    std::string warning; // empty: none
};

class DuplicateSA : public BoardTest, public ::testing::WithParamInterface<DupCase> {};

TEST_P(DuplicateSA, WarnsAboutTheFirstPair) {
    const DupCase& c = GetParam();
    load({{"SA-TQ210-1", std::to_string(c.saPos[0])},
          {"SA-TQ210-3", std::to_string(c.saPos[1])},
          {"SA-TQ220", std::to_string(c.saPos[2])},
          {"CASCADE-TQ210-12", c.no2 ? "1" : "0"},
          {"CASCADE-TQ210-34", c.no4 ? "1" : "0"}});
    if (!c.cable0) board->picBOARD2_RXD_DblClick(0);
    host.clear();
    board->chkSADup();
    if (c.warning.empty()) {
        EXPECT_TRUE(host.dialogs.empty());
    } else {
        ASSERT_EQ(host.dialogs.size(), 1u);
        EXPECT_EQ(host.dialogs[0], c.warning);
        EXPECT_EQ(host.calls[0], "dialog0"); // OK only
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateSA,
    ::testing::Values(DupCase{"none", {0, 2, 4}, true, true, true, ""},
                      DupCase{"no1_no3", {1, 1, 4}, false, false, true, dupWarning(1, 3)},
                      DupCase{"cascade_no2_no3", {1, 2, 6}, true, false, true, dupWarning(2, 3)},
                      DupCase{"all_one_sa", {3, 3, 3}, false, false, true, dupWarning(1, 3)},
                      DupCase{"no4_no5", {0, 2, 3}, false, true, true, dupWarning(4, 5)},
                      // cable 0 unplugged: No1 and No2 are not counted, No3 and No4 are
                      DupCase{"no1_off_line", {2, 2, 9}, true, false, false, ""},
                      DupCase{"no2_off_line", {0, 1, 9}, true, false, false, ""},
                      DupCase{"no4_counted", {0, 1, 2}, false, true, false, dupWarning(4, 5)},
                      // No2 of an SA 3FH board answers at 64, which no list offers
                      DupCase{"sa64", {62, 0, 2}, true, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, DuplicateIsSilentDuringStartUpAndWarnsAfterReplugging) {
    load({{"SA-TQ210-1", "1"}, {"SA-TQ210-3", "1"}, {"SA-TQ220", "4"}});
    EXPECT_TRUE(host.dialogs.empty());
    board->picBOARD2_RXD_DblClick(1); // unplug cable 1: No3 no longer counted
    EXPECT_TRUE(host.dialogs.empty());
    board->picBOARD2_RXD_DblClick(1);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0], dupWarning(1, 3));

    // During a restart the same holds.
    host.clear();
    sim.st.startupDone = false;
    board->picBOARD2_RXD_DblClick(1);
    board->picBOARD2_RXD_DblClick(1);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(BoardTest, ChoosingADuplicateSAWarnsButKeepsIt) {
    choose(parts.cmbSA[1], 0); // No3 to SA 1, No1's
    EXPECT_EQ(sim.settings.satSA[1], 1);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0], dupWarning(1, 3));
}

TEST_F(BoardTest, ClockChoiceAddsOneWhileBPSSIsHigh) {
    board->picBPSS_DblClick();
    choose(parts.cmbClock[3], 2); // 12MHz
    EXPECT_EQ(sim.settings.boardClock[3], 3);
    EXPECT_EQ(parts.lblClock[3].caption, "12MHz");
    choose(parts.cmbClock[1], 1);
    EXPECT_EQ(sim.settings.boardClock[1], 1);
    EXPECT_EQ(parts.lblClock[1].caption, "24MHz");
    EXPECT_EQ(parts.picClock[1].cursor, Cursor::DblClick);
}

TEST_F(BoardTest, BusTypeChoiceRelaysTheMemoryWindows) {
    using Calls = std::vector<std::string>;
    // The selection step looks at the bus still set, the apply step at the new one;
    // the Memory Read window works only on an 8-bit bus.
    choose(parts.cmbCPUType, 1); // from 16-bit: the selection step hides it
    EXPECT_EQ(sim.settings.cpuType, 1);
    EXPECT_EQ(host.calls, (Calls{"hideMemoryRead", "initDumpLayout -1", "changeKAIROZU 0"}));
    host.clear();
    choose(parts.cmbCPUType, 3); // 8-bit to 8-bit: stays
    EXPECT_EQ(host.calls, (Calls{"initDumpLayout -1", "changeKAIROZU 0"}));
    host.clear();
    choose(parts.cmbCPUType, 2); // to 16-bit big-endian: the apply step hides it
    EXPECT_EQ(sim.settings.cpuType, 2);
    EXPECT_EQ(host.calls, (Calls{"hideMemoryRead", "initDumpLayout -1", "changeKAIROZU 0"}));
}

TEST_F(BoardTest, CounterModeChoiceIsAlwaysTakenBack) {
    for (int pos : {0, 3}) {
        host.clear();
        board->picMode_DblClick();
        choose(parts.cmbMode, pos);
        EXPECT_EQ(parts.cmbMode.listIndex, 0);
        EXPECT_FALSE(parts.cmbMode.visible);
        ASSERT_EQ(host.dialogs.size(), 1u);
        EXPECT_EQ(host.dialogs[0], std::string(kWarningTitle) +
                                       "|ＴＱ２２０のカウンタモードの、０以外の動作はユーザーズマ"
                                       "ニュアルをご参照ください。");
    }
    EXPECT_EQ(sim.st.board5Mode, 0);
}

TEST_F(BoardTest, IOSChoiceAppliesTheModeAndRedrawsBoard5) {
    sim.st.board5DO = 0x8001;
    board->picIOS_DblClick();
    choose(parts.cmbIOS, 1);
    EXPECT_EQ(sim.st.board5IOS, 1);
    // Output pins 12..15 show the last word at once.
    EXPECT_EQ(parts.picPI[79].tag, "O1");
    EXPECT_EQ(parts.picPI[78].tag, "O0");
    EXPECT_EQ(parts.picPI[64].tag, "I0");
    EXPECT_EQ(parts.picIOS.picture, (Picture{Ils::DIP3, 2}));
    EXPECT_EQ(parts.picIOS.cursor, Cursor::DblClick);
    EXPECT_EQ(host.calls.back(), "changeKAIROZU 5");
}

} // namespace
} // namespace sertavo::test
