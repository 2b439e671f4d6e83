/*
 * Tests which circuit-diagram bitmap is chosen for each diagram number. kairozuFiles maps a number
 * and a KairozuInputs value (full/half bit, CPU type, the two cascade flags, IOS) to a main file
 * and an optional overlay. kairozuFileNames and kairozuPath give the complete set of names and
 * where each one lives. KairozuIndex records the diagram last shown and decides whether a change
 * needs a redraw. The last test drives board double-clicks through the BoardTest fixture and
 * checks that kairozuInputs(sim) follows them.
 */
#include "board/kairozu_choice.h"
#include "board_fixture.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

// Only 0x10 means Full; the half row with 0x01 shows that every other value counts as Half.
constexpr unsigned kFull = 0x10, kHalf = 0x00;

// One table row: a diagram number, the inputs, and the expected file names, with "" meaning no
// file.
struct Case {
    int n;
    KairozuInputs in;
    const char* main;
    const char* overlay;
};

// Diagram 0 takes 16BIT for even CPU types and 8BIT for odd ones. Diagrams 1 and 3 each check one
// cascade flag, and 2 and 4 always show NEST. Diagram 5 names its file by IOS and ignores the
// cascades. 6 and -1 give no files.
TEST(KairozuChoice, FileOfEveryBoardAndSetting) {
    // in: fullHalfBit, cpuType, cascade No2, cascade No4, IOS
    const Case cases[] = {
        {0, {kFull, 0, false, false, 0}, "TQ230_FULL_16BIT.BMP", ""},
        {0, {kFull, 1, false, false, 0}, "TQ230_FULL_8BIT.BMP", ""},
        {0, {kFull, 2, false, false, 0}, "TQ230_FULL_16BIT.BMP", ""},
        {0, {kFull, 3, false, false, 0}, "TQ230_FULL_8BIT.BMP", ""},
        {0, {kHalf, 2, false, false, 0}, "TQ230_HALF_16BIT.BMP", ""},
        {0, {kHalf, 1, false, false, 0}, "TQ230_HALF_8BIT.BMP", ""},
        // Half is anything but 10H.
        {0, {0x01, 0, false, false, 0}, "TQ230_HALF_16BIT.BMP", ""},
        {1, {kFull, 0, false, false, 0}, "TQ210_FULL.BMP", ""},
        {1, {kFull, 0, true, false, 0}, "TQ210_FULL_NEST.BMP", ""},
        {1, {kHalf, 0, true, false, 0}, "TQ210_FULL_NEST.BMP", "Tq210_add_half.bmp"},
        // Each master looks at its own cascade board only.
        {1, {kHalf, 0, false, true, 0}, "TQ210_FULL.BMP", "Tq210_add_half.bmp"},
        {3, {kFull, 0, true, false, 0}, "TQ210_FULL.BMP", ""},
        {3, {kHalf, 0, false, true, 0}, "TQ210_FULL_NEST.BMP", "Tq210_add_half.bmp"},
        {2, {kHalf, 0, true, true, 0}, "TQ210_NEST.BMP", ""},
        {4, {kFull, 3, true, true, 0}, "TQ210_NEST.BMP", ""},
        {5, {kFull, 0, false, false, 6}, "TQ220_IOS_6.BMP", ""},
        {5, {kHalf, 1, true, true, 0}, "TQ220_IOS_0.BMP", "Tq220_add_half.bmp"},
        {5, {kHalf, 0, false, false, 7}, "TQ220_IOS_7.BMP", "Tq220_add_half.bmp"},
        {6, {kFull, 0, false, false, 0}, "", ""},
        {-1, {kHalf, 0, false, false, 0}, "", ""},
    };
    for (const Case& c : cases) {
        // The trace leaves out the cascade flags and IOS, so rows that differ only in those print
        // the same label.
        SCOPED_TRACE("diagram " + std::to_string(c.n) + " bit " + std::to_string(c.in.fullHalfBit) +
                     " cpu " + std::to_string(c.in.cpuType));
        EXPECT_EQ(kairozuFiles(c.n, c.in), (KairozuFiles{c.main, c.overlay}));
    }
}

TEST(KairozuChoice, EveryNameTheTableCanGive) {
    std::vector<std::string> expected = {
        "TQ230_FULL_16BIT.BMP", "TQ230_FULL_8BIT.BMP", "TQ230_HALF_16BIT.BMP",
        "TQ230_HALF_8BIT.BMP",  "TQ210_FULL.BMP",      "TQ210_FULL_NEST.BMP",
        "TQ210_NEST.BMP",       "Tq210_add_half.bmp",  "Tq220_add_half.bmp"};
    for (int ios = 0; ios < 8; ++ios)
        expected.push_back("TQ220_IOS_" + std::to_string(ios) + ".BMP");
    // Both lists are sorted, so only the set matters: 9 fixed names plus 8 IOS names make 17, and
    // a duplicate would break the equality.
    std::vector<std::string> names = kairozuFileNames();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(kairozuPath("/opt/sertavo", "TQ210_NEST.BMP"), "/opt/sertavo/Kairozu/TQ210_NEST.BMP");
    // A trailing slash on the base folder is not doubled.
    EXPECT_EQ(kairozuPath("/opt/sertavo/", "x.bmp"), "/opt/sertavo/Kairozu/x.bmp");
}

TEST(KairozuChoice, RedrawOnlyTheDiagramShown) {
    KairozuIndex k;
    EXPECT_EQ(k.kairozuIndex, 0);
    // Hidden: nothing, even for the number last shown.
    EXPECT_FALSE(k.needsRedraw(0, false));
    EXPECT_TRUE(k.needsRedraw(0, true));

    // show returns what kairozuFiles would give: diagram 1 with No2 attached at Half gets
    // FULL_NEST plus the half overlay. It also makes 1 the current index.
    EXPECT_EQ(k.show(1, {kHalf, 0, true, false, 5}).overlay, "Tq210_add_half.bmp");
    EXPECT_EQ(k.kairozuIndex, 1);
    EXPECT_TRUE(k.needsRedraw(1, true));
    EXPECT_FALSE(k.needsRedraw(5, true)); // an IOS change while No1 is shown
    EXPECT_FALSE(k.needsRedraw(1, false));

    // A number that names no diagram leaves the one shown alone.
    EXPECT_EQ(k.show(9, {}), KairozuFiles{});
    EXPECT_EQ(k.kairozuIndex, 1);
}

using KairozuOnTheBoard = test::BoardTest;

TEST_F(KairozuOnTheBoard, DiagramFollowsTheJumpersAndCascades) {
    // The fixture starts at Full with cascade No2 attached, which is why diagram 1 gives
    // FULL_NEST. Setting CPU type 1 makes diagram 0 the 8-bit one.
    sim.settings.cpuType = 1;
    EXPECT_EQ(kairozuFiles(0, kairozuInputs(sim)).main, "TQ230_FULL_8BIT.BMP");
    EXPECT_EQ(kairozuFiles(1, kairozuInputs(sim)).main, "TQ210_FULL_NEST.BMP");

    // The jumper double-click switches to Half and asks the host to redraw diagram 0.
    board->picJumper_DblClick(0);
    EXPECT_TRUE(host.called("changeKAIROZU 0"));
    EXPECT_EQ(kairozuFiles(0, kairozuInputs(sim)).main, "TQ230_HALF_8BIT.BMP");
    EXPECT_EQ(kairozuFiles(1, kairozuInputs(sim)),
              (KairozuFiles{"TQ210_FULL_NEST.BMP", "Tq210_add_half.bmp"}));

    board->picBridge_DblClick(0); // detach No2
    EXPECT_EQ(kairozuFiles(1, kairozuInputs(sim)).main, "TQ210_FULL.BMP");
    // Diagram 5 reads IOS 5 from the fixture and adds the half overlay, whatever the cascade
    // state.
    EXPECT_EQ(kairozuFiles(5, kairozuInputs(sim)),
              (KairozuFiles{"TQ220_IOS_5.BMP", "Tq220_add_half.bmp"}));
}

} // namespace
} // namespace sertavo
