/*
 * Computes the fixed geometry and texts of the memory windows. The byte and word column positions
 * are built at compile time. The file also gives the row labels, the ASCII header labels and the
 * column header, whose arrow lines depend on the bus type. getPointAddress works back from a row
 * caption and a cell index to a bus address.
 */
#include "memwin/dump_layout.h"

#include "platform/number_text.h"

#include <cstdio>

namespace sertavo {

namespace {

// Byte layout: column c starts at 510 + 255c, plus 60 from column 8 on (c = 8 gives 2610). Word
// layout: even columns start at 510 + 240c (+60 from 8), and each odd column abuts at the previous
// one + 210 (c = 1 gives 720).
constexpr DumpLayout makeLayout(bool word) {
    DumpLayout l{};
    for (int c = 0; c < 16; ++c) {
        if (word && c % 2 == 1)
            // The two bytes of a word touch.
            l.columnLeft[c] = l.columnLeft[c - 1] + kDumpHexCellWidth;
        else
            l.columnLeft[c] = 510 + (word ? 240 : 255) * c + (c >= 8 ? 60 : 0);
    }
    l.picture1Width = word ? 4545 : 4785;
    l.picture2Left = word ? 4890 : 5160;
    l.outerWidth = word ? 7110 : 7350;
    return l;
}

constexpr DumpLayout kByteLayout = makeLayout(false);
constexpr DumpLayout kWordLayout = makeLayout(true);

constexpr ArrowLine kLowShaft{540, 2340};
constexpr ArrowLine kHighShaft{2520, 4320};

} // namespace

int getPointAddress(std::string_view rowText, int cell, int cpuType) {
    const auto base16 = static_cast<int>(readHex(rowText) & 0xFFFF);
    int c = cell % 16;
    // A little-endian row shows its bytes mirrored, so cell 0 stands for column 15.
    if (isLittleEndianBus(cpuType)) c = 15 - c;
    // Row label "18x", cell 17, big-endian bus: 0x18 * 16 + 16 + 1 = 0x191.
    return base16 * 16 + 16 * (cell / 16) + c;
}

std::string dumpRowLabel(int area, int row) {
    char text[8];
    // Area 1, row 2: 0x180 / 16 + 2 = 0x1A, giving "1Ax"; the mask keeps two digits.
    std::snprintf(text, sizeof text, "%02Xx", (kDumpAreas[area].firstAddress / 16 + row) & 0xFF);
    return text;
}

DumpHeaderLabel dumpAsciiHeaderLabel(int j) {
    // Label 16 is "-0" at left 60 with a hex cell's width; labels 17..31 sit over ASCII columns
    // 1..15, with "8" at 24, "F" at 31 and "." elsewhere.
    if (j == 16) return {60, kDumpHexCellWidth, "-0"};
    const std::string_view caption = j == 24 ? "8" : j == 31 ? "F" : ".";
    return {dumpAsciiLeft(j - 16), kDumpAsciiCellWidth, caption};
}

const DumpLayout& dumpLayout(int piMode) {
    // Any nonzero piMode selects the word layout.
    return piMode == 0 ? kByteLayout : kWordLayout;
}

DumpHeader dumpHeader(int cpuType, int piMode) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const bool little = isLittleEndianBus(cpuType);
    DumpHeader h;
    for (int c = 0; c < 16; ++c) {
        // In the word layout "-" opens each word at its high byte and "," joins its bytes.
        const char separator = piMode != 0 && c % 2 == 1 ? ',' : '-';
        // On a little-endian bus the digits run F down to 0, matching the mirrored cells.
        h.columnCaptions[c] = {separator, kDigits[little ? 15 - c : c]};
    }
    h.linLow[0] = kLowShaft;
    h.linHigh[0] = kHighShaft;
    // The six head lines step 60 twips inwards from the shaft's left end on a little-endian bus
    // and from its right end on a big-endian bus.
    for (int i = 1; i <= 6; ++i) {
        if (little) {
            h.linLow[i] = {540 + 60 * i, 960};
            h.linHigh[i] = {2520 + 60 * i, 2940};
        } else {
            h.linLow[i] = {1980, 2340 - 60 * i};
            h.linHigh[i] = {3960, 4320 - 60 * i};
        }
    }
    return h;
}

} // namespace sertavo
