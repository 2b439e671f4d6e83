/*
 * Checks the register window's text helpers and its change marks. byteToBin, byteToHex and
 * registerAddress are plain conversions. RegisterMarks compares simulated chip memory with a
 * shadow of the bytes last shown, and marks each changed byte red for four ticks.
 * showRegisterValues returns the marks it set and tick returns the marks that faded, both as bit
 * masks. The shadow belongs to the fixture and outlives a RegisterMarks, and editRegisterRefusal
 * decides per row and scan state whether the edit dialog may open.
 */
#include "memwin/register_view.h"
#include "memwin_fixture.h"

namespace sertavo::test {
namespace {

using Marks = RegisterMarks;

TEST(RegisterTexts, ByteToBin) {
    // Bits are grouped by nibble with an underscore, high nibble first, so 13H gives 0001 and then
    // 0011.
    EXPECT_EQ(byteToBin(0x13), "0001_0011");
    EXPECT_EQ(byteToBin(0xA5), "1010_0101");
    EXPECT_EQ(byteToBin(0x00), "0000_0000");
    EXPECT_EQ(byteToBin(0xFF), "1111_1111");
}

TEST(RegisterTexts, RegisterAddress) {
    // A name matches only exactly, in upper case and without spaces; any other name, the empty one
    // included, gives 0. The eight registers lie two bytes apart from 580H to 58EH, in the order
    // of rows 1 to 8.
    const std::pair<const char*, int> cases[] = {
        {"SCR", 0x580},   {"SSR", 0x582},  {"HPR", 0x584},  {"INT0R", 0x586},
        {"INT1R", 0x588}, {"C1CR", 0x58A}, {"C2CR", 0x58C}, {"BCR", 0x58E},
        {"scr", 0},       {"CC", 0},       {" SCR", 0},     {"", 0},
    };
    for (auto [name, address] : cases)
        EXPECT_EQ(registerAddress(name), address) << name;
}

class RegisterWindow : public MemwinTest {
protected:
    RegisterMarks marks;
    bool red(int row, int half) const { return marks.red(row, half); }
};

TEST_F(RegisterWindow, RowCaptions) {
    // A row shows its high byte, then its low byte, in hexadecimal and in bits.
    EXPECT_EQ(byteToHex(0xFF), "FF");
    EXPECT_EQ(byteToHex(0x0A), "0A");
    EXPECT_EQ(byteToBin(0xFF), "1111_1111");
    EXPECT_EQ(byteToBin(0x0A), "0000_1010");
    EXPECT_EQ(byteToBin(0x00), "0000_0000");
    EXPECT_EQ(registerRowTop(9), 2355);
    EXPECT_EQ(registerRow(4).nameLeft, 600);
}

TEST_F(RegisterWindow, AfterStartUpEveryNonzeroByteButBCRLowIsMarked) {
    mem(addr::kSCR) = 0x05; // start-up's last step
    mem(addr::kSSR) = 0x83;
    const uint32_t marked = marks.showRegisterValues(sim.st, registerShadow);
    // Only SCR's low byte is newly marked, because SSR's low byte is skipped and BCR's nonzero
    // start value already sits in its shadow.
    EXPECT_EQ(marked, Marks::bit(1, Marks::kLow));
    EXPECT_EQ(marks.countdown(1, Marks::kLow), 4);
    EXPECT_FALSE(red(8, Marks::kLow)); // BCR's start value is its shadow already
    EXPECT_FALSE(red(2, Marks::kLow)); // SSR's low byte is never marked
    EXPECT_EQ(registerShadow.low[1], 0x05);
    EXPECT_EQ(registerShadow.low[2], 0x00);

    // The countdown of 4 loses one per tick. The first three ticks leave the mark red and return
    // no bit; the fourth clears the mark and returns its bit.
    EXPECT_EQ(marks.tick(), 0u);
    EXPECT_EQ(marks.tick(), 0u);
    EXPECT_EQ(marks.tick(), 0u);
    EXPECT_TRUE(red(1, Marks::kLow));
    EXPECT_EQ(marks.tick(), Marks::bit(1, Marks::kLow));
    EXPECT_FALSE(red(1, Marks::kLow));
}

TEST_F(RegisterWindow, SSRHighIsMarkedLikeEveryOtherByte) {
    mem(addr::kSSR + 1) = 0x04;
    EXPECT_EQ(marks.showRegisterValues(sim.st, registerShadow), Marks::bit(2, Marks::kHigh));
}

TEST_F(RegisterWindow, ChangeWhileRedStartsTheCountdownAgain) {
    mem(addr::kC1CR) = 1;
    marks.showRegisterValues(sim.st, registerShadow);
    marks.tick();
    marks.tick();
    mem(addr::kC1CR) = 2;
    marks.showRegisterValues(sim.st, registerShadow);
    // A second change two ticks in resets the countdown to 4 rather than letting it finish from 2.
    EXPECT_EQ(marks.countdown(6, Marks::kLow), 4);
    for (int i = 0; i < 3; ++i)
        marks.tick();
    EXPECT_TRUE(red(6, Marks::kLow));
    EXPECT_EQ(marks.tick(), Marks::bit(6, Marks::kLow));
    EXPECT_EQ(marks.showRegisterValues(sim.st, registerShadow), 0u); // unchanged: no new mark
}

TEST_F(RegisterWindow, ReopenedWindowMarksOnlyWhatChangedMeanwhile) {
    mem(addr::kHPR) = 0x10;
    mem(addr::kINT1R + 1) = 0x08;
    marks.showRegisterValues(sim.st, registerShadow);
    // A new marks object keeps registerShadow, so HPR's 10H, already shown, is not marked again;
    // only INT1R's high byte, changed after the last show, is marked.
    marks = RegisterMarks{}; // closed and created again; the shadows outlive it
    mem(addr::kINT1R + 1) = 0x18;
    EXPECT_EQ(marks.showRegisterValues(sim.st, registerShadow), Marks::bit(5, Marks::kHigh));
}

TEST_F(RegisterWindow, DialogMarksAndUnmarksWithoutTouchingCountdowns) {
    EXPECT_TRUE(marks.setRed(3, Marks::kHigh, true));
    EXPECT_FALSE(marks.setRed(3, Marks::kHigh, true));
    // A mark set by hand has no countdown, so tick leaves it red and returns no bit.
    EXPECT_EQ(marks.tick(), 0u);
    EXPECT_TRUE(red(3, Marks::kHigh));
    mem(addr::kHPR + 1) = 0x10;
    marks.showRegisterValues(sim.st, registerShadow);
    EXPECT_TRUE(marks.setRed(3, Marks::kHigh, false));
    EXPECT_EQ(marks.countdown(3, Marks::kHigh), 4); // runs on without effect
}

TEST_F(RegisterWindow, EditRegisterRefusals) {
    struct Case {
        int row;
        bool continuous;
        bool once;
        std::string_view message;
    };
    // Row 2 (SSR) is refused in every scan state and row 8 (BCR) only while either scan runs;
    // other rows open the dialog, SCR even with both scans running.
    const Case cases[] = {
        {2, false, false, kMsgRegisterReadOnly},
        {2, true, false, kMsgRegisterReadOnly},
        {8, false, false, ""},
        {8, true, false, kMsgRegisterScanProtected},
        {8, false, true, kMsgRegisterScanProtected},
        {1, true, true, ""},
        {4, false, true, ""},
    };
    for (const auto& c : cases) {
        sim.st.scanContinuous = c.continuous;
        sim.st.scanOnce = c.once;
        EXPECT_EQ(editRegisterRefusal(sim.st, c.row), c.message) << "row " << c.row;
    }
    EXPECT_EQ(kMsgRegisterReadOnly, "このレジスタはリードオンリーです。");
    EXPECT_EQ(kMsgRegisterScanProtected, "スキャン中はライトプロテクト。");
}

} // namespace
} // namespace sertavo::test
