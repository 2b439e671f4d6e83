/*
 * Tests the geometry of the dump windows. It checks how a cell, the bus address it stands for and
 * the chip index of the byte it shows map onto one another on the four buses. It also covers the
 * row labels, the header captions and arrows, the column positions of the byte, word and ASCII
 * parts, and the status-line texts for a pointed cell. Most expectations are fixed positions, so a
 * layout change shows up as a list of differing numbers.
 */
#include "memwin/dump_layout.h"
#include "memwin/dump_pointing.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

// cpuType codes: the 16-bit and 8-bit little-endian buses first, then the big-endian ones.
constexpr int kLittle16 = 0;
constexpr int kLittle8 = 1;
constexpr int kBig16 = 2;
constexpr int kBig8 = 3;

TEST(DumpCellMap, CellsAndAddressesOfTheCorners) {
    struct Case {
        std::string_view rowText;
        int cell;
        int cpuType;
        int address; // the bus address the cell stands for
        int shows;   // the chip image index of the byte it shows
    };
    // The row text is the window's first row label, and cell numbers count on from its top-left
    // cell. "50x" with cell 127 is the rightmost cell of row 7, which on a little-endian bus is
    // that row's lowest address, 570H. On a big-endian bus a cell shows the other byte of its
    // word, so address 180H shows index 181H.
    const Case cases[] = {
        {"00x", 0, kLittle16, 0x00F, 0x00F},   {"00x", 1, kLittle16, 0x00E, 0x00E},
        {"00x", 0, kBig16, 0x000, 0x001},      {"00x", 1, kBig16, 0x001, 0x000},
        {"18x", 0, kLittle8, 0x18F, 0x18F},    {"18x", 0, kBig8, 0x180, 0x181},
        {"50x", 127, kLittle16, 0x570, 0x570}, {"50x", 127, kBig8, 0x57F, 0x57E},
        {"50x", 16, kLittle8, 0x51F, 0x51F},   {"50x", 16, kBig16, 0x510, 0x511},
        {"", 5, kBig8, 0x005, 0x004},          {"x", 5, kLittle16, 0x00A, 0x00A},
    };
    for (const auto& c : cases) {
        // base is the row's first chip index, so "50x" gives 500H. The empty label and the bare
        // "x" label are expected to act as row 0.
        const int base = static_cast<int>(readHex(c.rowText)) * 16;
        EXPECT_EQ(getPointAddress(c.rowText, c.cell, c.cpuType), c.address)
            << c.rowText << " " << c.cell << " bus " << c.cpuType;
        // Maps the shown byte's offset back to a cell, which must be the case's own cell.
        EXPECT_EQ(base + getDumpLabelIndex(c.shows - base, c.cpuType), base + c.cell)
            << c.rowText << " " << c.cell << " bus " << c.cpuType;
    }
}

// Over every cell of every window on every bus: a cell stands for the address whose byte
// it shows, and each word reads high byte first from left to right.
TEST(DumpCellMap, EveryCellShowsTheByteOfItsAddress) {
    for (int bus = 0; bus < 4; ++bus)
        for (int area = 0; area < kDumpAreaCount; ++area) {
            const auto& info = kDumpAreas[area];
            const std::string row0 = dumpRowLabel(area, 0);
            for (int k = 0; k < info.bytes; ++k) {
                const int offset = getDumpLabelIndex(k, bus);
                // getDumpLabelIndex is its own inverse, so the same call maps cells to offsets and
                // offsets to cells.
                ASSERT_EQ(getDumpLabelIndex(offset, bus), k);
                const int address = getPointAddress(row0, k, bus);
                ASSERT_EQ(chipIndexOf(address, bus), info.firstAddress + offset)
                    << "bus " << bus << " area " << area << " cell " << k;
                // Even cells show odd offsets, the high byte of each word; cell 0 on a
                // little-endian bus shows offset 0FH.
                ASSERT_EQ(offset % 2, k % 2 == 0 ? 1 : 0);
            }
        }
}

TEST(DumpCellMap, RowLabels) {
    // A label is the row's first address divided by 16. Area 1 starts at 18x, so its row 55 is 18H
    // + 37H = 4Fx.
    EXPECT_EQ(dumpRowLabel(0, 0), "00x");
    EXPECT_EQ(dumpRowLabel(0, 23), "17x");
    EXPECT_EQ(dumpRowLabel(1, 0), "18x");
    EXPECT_EQ(dumpRowLabel(1, 55), "4Fx");
    EXPECT_EQ(dumpRowLabel(2, 7), "57x");
}

TEST(DumpHeaderTest, ColumnCaptionsPerBusAndLayout) {
    struct Case {
        int cpuType;
        int piMode;
        std::array<const char*, 16> captions;
    };
    // The word layout (piMode 1) marks a word's high column with "-" and its low column with ",";
    // the byte layout uses "-" throughout. Little-endian buses count the columns down from F, and
    // big-endian buses count up from 0.
    const Case cases[] = {
        {kLittle16,
         1,
         {"-F", ",E", "-D", ",C", "-B", ",A", "-9", ",8", "-7", ",6", "-5", ",4", "-3", ",2", "-1",
          ",0"}},
        {kLittle8,
         0,
         {"-F", "-E", "-D", "-C", "-B", "-A", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1",
          "-0"}},
        {kBig16,
         1,
         {"-0", ",1", "-2", ",3", "-4", ",5", "-6", ",7", "-8", ",9", "-A", ",B", "-C", ",D", "-E",
          ",F"}},
        {kBig8,
         0,
         {"-0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-A", "-B", "-C", "-D", "-E",
          "-F"}},
    };
    for (const auto& c : cases) {
        const DumpHeader h = dumpHeader(c.cpuType, c.piMode);
        for (int col = 0; col < 16; ++col)
            EXPECT_EQ(h.columnCaptions[col], c.captions[col]) << "bus " << c.cpuType;
    }
}

TEST(DumpHeaderTest, ArrowHeadsPointTowardsRisingAddresses) {
    // On little-endian buses addresses fall from left to right, so the heads sit at the left ends
    // of the two lines, between 600 and 960 and between 2580 and 2940. On big-endian buses they
    // sit at the right ends, near 1980 to 2280 and 3960.
    for (int bus : {kLittle16, kLittle8}) {
        const DumpHeader h = dumpHeader(bus, 0);
        EXPECT_EQ(h.linLow[0].x1, 540);
        EXPECT_EQ(h.linLow[0].x2, 2340);
        EXPECT_EQ(h.linHigh[0].x1, 2520);
        EXPECT_EQ(h.linHigh[0].x2, 4320);
        EXPECT_EQ(h.linLow[1].x1, 600);
        EXPECT_EQ(h.linLow[6].x1, 900);
        EXPECT_EQ(h.linLow[6].x2, 960);
        EXPECT_EQ(h.linHigh[1].x1, 2580);
        EXPECT_EQ(h.linHigh[6].x2, 2940);
    }
    for (int bus : {kBig16, kBig8}) {
        const DumpHeader h = dumpHeader(bus, 1);
        EXPECT_EQ(h.linLow[1].x1, 1980);
        EXPECT_EQ(h.linLow[1].x2, 2280);
        EXPECT_EQ(h.linLow[6].x2, 1980);
        EXPECT_EQ(h.linHigh[1].x1, 3960);
        EXPECT_EQ(h.linHigh[6].x2, 3960);
    }
    EXPECT_EQ(dumpArrowY(0), 300);
    EXPECT_EQ(dumpArrowY(6), 210);
}

TEST(DumpLayoutTest, ByteAndWordLayouts) {
    const DumpLayout& byte = dumpLayout(0);
    // Byte columns are 255 apart, and columns 7 and 8 are 315 apart.
    EXPECT_EQ(byte.columnLeft[0], 510);
    EXPECT_EQ(byte.columnLeft[1], 765);
    EXPECT_EQ(byte.columnLeft[7], 2295);
    EXPECT_EQ(byte.columnLeft[8], 2610); // the wider gap in the middle
    EXPECT_EQ(byte.columnLeft[15], 4395);
    EXPECT_EQ(byte.picture1Width, 4785);
    EXPECT_EQ(byte.picture2Left, 5160);
    EXPECT_EQ(byte.outerWidth, 7350);

    const DumpLayout& word = dumpLayout(1);
    // Word columns come in pairs 210 apart, with 270 between words and 330 between the two halves
    // of the row.
    const std::array<int, 16> lefts = {510,  720,  990,  1200, 1470, 1680, 1950, 2160,
                                       2490, 2700, 2970, 3180, 3450, 3660, 3930, 4140};
    EXPECT_EQ(word.columnLeft, lefts);
    EXPECT_EQ(word.picture1Width, 4545);
    EXPECT_EQ(word.picture2Left, 4890);
    EXPECT_EQ(word.outerWidth, 7110);
}

TEST(DumpLayoutTest, InitDumpLayoutPlanPerBus) {
    // piMode follows the bus width and the header direction follows the byte order.
    EXPECT_EQ(dumpLayoutPlan(kLittle16).piMode, 1);
    EXPECT_FALSE(dumpLayoutPlan(kLittle16).bigEndianHeader);
    EXPECT_EQ(dumpLayoutPlan(kLittle8).piMode, 0);
    EXPECT_FALSE(dumpLayoutPlan(kLittle8).bigEndianHeader);
    EXPECT_EQ(dumpLayoutPlan(kBig16).piMode, 1);
    EXPECT_TRUE(dumpLayoutPlan(kBig16).bigEndianHeader);
    EXPECT_EQ(dumpLayoutPlan(kBig8).piMode, 0);
    EXPECT_TRUE(dumpLayoutPlan(kBig8).bigEndianHeader);
}

TEST(DumpLayoutTest, AsciiPartIsFixed) {
    // The ASCII part does not depend on the bus. Column 1 sits 120 right of column 0 and each
    // later column 105 further, so column 15 is at 285 + 14 × 105 = 1755. Rows are 195 apart.
    EXPECT_EQ(dumpAsciiLeft(0), 165);
    EXPECT_EQ(dumpAsciiLeft(1), 285);
    EXPECT_EQ(dumpAsciiLeft(15), 1755);
    EXPECT_EQ(dumpAsciiTop(0, 0), 555);
    EXPECT_EQ(dumpAsciiTop(2, 0), 525);
    EXPECT_EQ(dumpAsciiTop(2, 7), 525 + 7 * 195);
    // Labels 16 to 31 head the ASCII part; from 17 on, label 16 + c sits at dumpAsciiLeft(c).
    EXPECT_EQ(dumpAsciiHeaderLabel(16).caption, "-0");
    EXPECT_EQ(dumpAsciiHeaderLabel(16).left, 60);
    EXPECT_EQ(dumpAsciiHeaderLabel(16).width, 210);
    EXPECT_EQ(dumpAsciiHeaderLabel(17).caption, ".");
    EXPECT_EQ(dumpAsciiHeaderLabel(17).left, 285);
    EXPECT_EQ(dumpAsciiHeaderLabel(24).caption, "8");
    EXPECT_EQ(dumpAsciiHeaderLabel(31).caption, "F");
    EXPECT_EQ(dumpAsciiHeaderLabel(31).left, 1755);
    EXPECT_EQ(dumpAsciiHeaderLabel(31).width, 105);
}

TEST(DumpPointing, StatusLineTexts) {
    // The top-left cell of frmDumpCDIO on a 16-bit little-endian and big-endian bus.
    EXPECT_EQ(pointingAddressText(getPointAddress("00x", 0, kLittle16), "A5"),
              " Pointing Address = 00FH (  15) : A5");
    // The expected SA values agree with (address & 7FH) >> 1; for example, 1A3H gives 23H and then
    // 11H, which is 17.
    EXPECT_EQ(pointingSAText(0x00F), " Pointing SA = 07H  ( 7)");
    EXPECT_EQ(pointingAddressText(getPointAddress("00x", 0, kBig16), "00"),
              " Pointing Address = 000H (   0) : 00");
    EXPECT_EQ(pointingSAText(0x000), " Pointing SA = 00H  ( 0)");
    // The decimal part is right-aligned in four places.
    EXPECT_EQ(pointingAddressText(0x57F, "FF"), " Pointing Address = 57FH (1407) : FF");
    EXPECT_EQ(pointingSAText(0x57F), " Pointing SA = 3FH  (63)");
    EXPECT_EQ(pointingSAText(0x1A3), " Pointing SA = 11H  (17)");
}

} // namespace
} // namespace sertavo
