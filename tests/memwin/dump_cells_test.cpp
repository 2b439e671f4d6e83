/*
 * Tests DumpCells, the cell model of one dump window. refreshDump compares the window's area of
 * chip memory with a shadow, rewrites the captions and ASCII characters of bytes that differ,
 * marks them red with a count of 5 and copies the new bytes into the shadow. Each fade tick counts
 * the red cells down until they turn black. The fixture keeps one SimState and one shadow across
 * calls, so each test reads as memory writes followed by refresh and fade calls.
 */
#include "memwin/dump_cells.h"
#include "memwin/dump_layout.h"

#include <gtest/gtest.h>
#include <vector>

namespace sertavo {
namespace {

// These are the cpuType codes of the 16-bit little-endian and big-endian buses.
constexpr int kLittle16 = 0;
constexpr int kBig16 = 2;

// frmDumpCDIO on a 16-bit little-endian bus unless a test says otherwise.
class DumpCellsTest : public ::testing::Test {
protected:
    SimState st;
    // Starts all zero, so memory and shadow agree until a test writes memory.
    DumpShadow chipMemPrev{};
    DumpCells cells{0};
    int bus = kLittle16;

    std::vector<int> refresh() {
        auto changed = cells.refreshDump(st, chipMemPrev, bus);
        return {changed.begin(), changed.end()};
    }
    std::vector<int> refreshAll() {
        auto changed = cells.refreshDump(st, chipMemPrev, bus, DumpRedraw::Everything);
        return {changed.begin(), changed.end()};
    }
    // Returns only the last tick's list of cells that turned black; the lists from earlier ticks
    // are dropped.
    std::vector<int> fade(int ticks = 1) {
        std::vector<int> black;
        for (int i = 0; i < ticks; ++i) {
            auto faded = cells.fade();
            black.assign(faded.begin(), faded.end());
        }
        return black;
    }
    // The cell that shows chip address a on this bus.
    int cellOf(int a) const {
        // For example, on a little-endian bus address 00FH is offset 0FH of area 0, which lands in
        // cell 0, the leftmost cell of its row.
        return getDumpLabelIndex(a - kDumpAreas[cells.area()].firstAddress, bus);
    }
};

TEST_F(DumpCellsTest, NewWindowShowsZerosInBlack) {
    EXPECT_EQ(cells.size(), 384);
    EXPECT_EQ(cells.caption(0), "00");
    EXPECT_EQ(cells.asciiChar(0), '.');
    EXPECT_FALSE(cells.hexRed(0));
    EXPECT_TRUE(refresh().empty()); // memory and shadow both 00H
}

TEST_F(DumpCellsTest, ChangedByteTurnsRedAndUnchangedWriteDoesNot) {
    st.chipMem[0x00F] = 0x41;
    EXPECT_EQ(refresh(), std::vector<int>{0}); // top-left cell on a little-endian bus
    EXPECT_EQ(cells.caption(0), "41");
    EXPECT_EQ(cells.asciiChar(0), 'A');
    EXPECT_TRUE(cells.hexRed(0));
    EXPECT_TRUE(cells.asciiRed(0));
    EXPECT_EQ(cells.count(0), 5);
    EXPECT_EQ(chipMemPrev[0x00F], 0x41);

    st.chipMem[0x00F] = 0x41; // the same value again
    // The shadow already holds 41H, so the byte is not listed and its count is left alone.
    EXPECT_TRUE(refresh().empty());
    EXPECT_EQ(cells.count(0), 5);
}

TEST_F(DumpCellsTest, FadesToBlackOnTheFifthTick) {
    st.chipMem[0x100] = 0x12;
    refresh();
    const int k = cellOf(0x100);
    // Four ticks take the count from 5 down to 1 with no cell turning black. The fifth tick
    // reaches zero, clears both marks and keeps the caption.
    EXPECT_TRUE(fade(4).empty());
    EXPECT_TRUE(cells.hexRed(k));
    EXPECT_EQ(cells.count(k), 1);
    EXPECT_EQ(fade(), std::vector<int>{k});
    EXPECT_FALSE(cells.hexRed(k));
    EXPECT_FALSE(cells.asciiRed(k));
    EXPECT_EQ(cells.caption(k), "12");
    EXPECT_TRUE(fade().empty());
}

TEST_F(DumpCellsTest, ChangeWhileRedRestartsTheCount) {
    st.chipMem[0x080] = 1;
    refresh();
    fade(3);
    // After three ticks the count is 2; the new value restarts it at 5, so five more ticks are
    // needed.
    st.chipMem[0x080] = 2;
    refresh();
    const int k = cellOf(0x080);
    EXPECT_EQ(cells.count(k), 5);
    EXPECT_TRUE(fade(4).empty());
    EXPECT_EQ(fade(), std::vector<int>{k});
}

TEST_F(DumpCellsTest, ForcedRedrawRewritesEveryCellButKeepsColours) {
    st.chipMem[0x000] = 0x11; // red, counting 3
    refresh();
    fade(2);
    st.chipMem[0x001] = 0x22; // red, counting 5 after the redraw
    const auto changed = refreshAll();
    // A forced redraw lists every cell, but it marks only the bytes that differ from the shadow
    // and leaves the other counts as they were.
    EXPECT_EQ(changed.size(), 384u);
    EXPECT_EQ(cells.count(cellOf(0x000)), 3);
    EXPECT_TRUE(cells.hexRed(cellOf(0x000)));
    EXPECT_EQ(cells.count(cellOf(0x001)), 5);
    EXPECT_FALSE(cells.hexRed(cellOf(0x002)));
    EXPECT_EQ(cells.count(cellOf(0x002)), 0);
}

TEST_F(DumpCellsTest, BusChangeRedrawMovesBytesWithoutNewMarks) {
    for (int a = 0; a < 16; ++a)
        st.chipMem[a] = static_cast<uint8_t>(0xA0 + a);
    refresh();
    // The shadow already matches memory after these ticks, so the redraw after the bus change only
    // reorders captions.
    fade(5);
    bus = kBig16;
    refreshAll();
    // A big-endian row reads 01 00 03 02 ... from the left.
    EXPECT_EQ(cells.caption(0), "A1");
    EXPECT_EQ(cells.caption(1), "A0");
    EXPECT_EQ(cells.caption(15), "AE");
    for (int k = 0; k < 16; ++k)
        EXPECT_FALSE(cells.hexRed(k));
}

TEST_F(DumpCellsTest, HiddenWindowCatchesUpWhenShown) {
    // While hidden the window is not refreshed: the shadow keeps the last drawn values.
    st.chipMem[0x0F0] = 8;
    st.chipMem[0x17F] = 9;
    EXPECT_EQ(chipMemPrev[0x0F0], 0);
    const auto changed = refresh();
    // Both bytes differ from the stale shadow, so one refresh lists and marks both.
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_TRUE(cells.hexRed(cellOf(0x0F0)));
    EXPECT_TRUE(cells.hexRed(cellOf(0x17F)));
    EXPECT_EQ(cells.caption(cellOf(0x0F0)), "08");
}

TEST_F(DumpCellsTest, OnlyItsOwnAreaIsCompared) {
    DumpCells drc{2};
    st.chipMem[0x4FF] = 1; // C7, another window's byte
    st.chipMem[0x580] = 5; // SCR, no window's byte
    EXPECT_TRUE(drc.refreshDump(st, chipMemPrev, bus).empty());
    st.chipMem[0x57F] = 0x20;
    auto changed = drc.refreshDump(st, chipMemPrev, bus);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], 127 - 15); // the last row's leftmost cell on a little-endian bus
    EXPECT_EQ(drc.asciiChar(changed[0]), ' ');
    // Bytes outside the area are not copied into the shadow either.
    EXPECT_EQ(chipMemPrev[0x4FF], 0);
}

TEST(DumpCellsAscii, AsciiColumn) {
    // Only 20H through 7EH show as themselves; control codes, 7FH and bytes from 80H show a dot.
    const std::pair<uint8_t, char> cases[] = {{0x00, '.'}, {0x1F, '.'}, {0x20, ' '}, {0x41, 'A'},
                                              {0x7E, '~'}, {0x7F, '.'}, {0x80, '.'}, {0xFF, '.'}};
    for (auto [b, c] : cases)
        EXPECT_EQ(DumpCells::asciiOf(b), c) << int(b);
}

TEST_F(DumpCellsTest, DialogMarkIsApartFromTheCount) {
    // setHexRed reports whether the mark changed, so a second identical call returns false.
    EXPECT_TRUE(cells.setHexRed(4, true));
    EXPECT_FALSE(cells.setHexRed(4, true));
    EXPECT_FALSE(cells.asciiRed(4));
    fade(6);
    EXPECT_TRUE(cells.hexRed(4)); // not counting: the fade leaves the mark alone
    EXPECT_TRUE(cells.setHexRed(4, false));
}

TEST_F(DumpCellsTest, MemoryClearShowsZerosWithoutNewMarks) {
    for (int a = 0; a < 0x180; ++a)
        st.chipMem[a] = static_cast<uint8_t>(a | 1);
    refresh();
    fade(5);
    // Memory and shadow are cleared together, which leaves nothing that differs; the forced redraw
    // writes 00 everywhere with no new mark.
    st.chipMem.fill(0);
    chipMemPrev.fill(0);
    refreshAll();
    for (int k = 0; k < cells.size(); ++k) {
        ASSERT_EQ(cells.caption(k), "00");
        ASSERT_FALSE(cells.hexRed(k));
    }
}

} // namespace
} // namespace sertavo
