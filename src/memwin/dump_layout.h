#pragma once
// The memory windows without the windows: the three areas, which byte of the chip image
// each cell shows and which bus address it stands for, where the cells stand in the byte
// and word layouts, and the column header of each bus type. Positions are in twips,
// relative to the picture box that holds the part.

#include "core/settings.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sertavo {

// --- bus types (Settings::cpuType: 0 16-bit little, 1 8-bit little, 2 16-bit big,
// 3 8-bit big)
constexpr bool isLittleEndianBus(int cpuType) {
    return cpuType == 0 || cpuType == 1;
}
// The chip image keeps every word low byte first; a big-endian bus sees the two bytes
// of a word swapped.
constexpr int chipIndexOf(int busAddress, int cpuType) {
    return isLittleEndianBus(cpuType) ? busAddress : busAddress ^ 1;
}

// --- the areas
struct DumpAreaInfo {
    std::string_view caption; // the window's title
    int firstAddress;
    int bytes;
    int rows;
    std::span<const std::string_view> regions; // the 128-byte regions, top to bottom
    std::span<const int> separatorY;           // Line1 at each boundary between two regions
    int asciiFirstTop;                         // Top of the first row of ASCII cells
    int asciiHeaderTop;                        // Top of the fixed ASCII header lblOff(16..31)
};

inline constexpr std::array<std::string_view, 3> kCDIORegions = {"コントロール", "DO", "DI"};
inline constexpr std::array<std::string_view, 7> kC17Regions = {"C1", "C2", "C3", "C4",
                                                                "C5", "C6", "C7"};
inline constexpr std::array<std::string_view, 1> kDRCRegions = {"DRC"};
inline constexpr std::array<int, 2> kCDIOSeparators = {2115, 3675};
inline constexpr std::array<int, 6> kC17Separators = {2100, 3660, 5220, 6780, 8340, 9900};

// The memory windows by the area of the chip image they show, in kDumpAreas' order.
enum DumpArea : int {
    kDumpControlDIDO = 0,
    kDumpC17 = 1,
    kDumpDRC = 2,
};
inline constexpr int kDumpAreaCount = 3;
inline constexpr int kDumpMaxBytes = 896;
inline constexpr std::array<DumpAreaInfo, kDumpAreaCount> kDumpAreas = {{
    {"Memory dump - Control + DI + DO", 0x000, 384, 24, kCDIORegions, kCDIOSeparators, 555, 330},
    {"Memory dump - C1～C7", 0x180, 896, 56, kC17Regions, kC17Separators, 555, 360},
    {"Memory dump - DRC", 0x500, 128, 8, kDRCRegions, {}, 525, 330},
}};

// The cell that shows the byte at offset i of an area; the same function gives, for a
// cell, the offset of the byte it shows. Each word reads high byte first, left to right:
// a little-endian row runs from offset FH down to 0H, a big-endian row from 0H up.
constexpr int getDumpLabelIndex(int i, int cpuType) {
    const int c = i % 16;
    return 16 * (i / 16) + (isLittleEndianBus(cpuType) ? 15 - c : c ^ 1);
}

// The bus address of a cell from the caption of the window's first row label ("18x"),
// read as its leading hexadecimal digits.
int getPointAddress(std::string_view rowText, int cell, int cpuType);

// Row label r of an area: the row's first address / 16 as two hexadecimal digits and "x".
std::string dumpRowLabel(int area, int row);

// --- geometry shared by the three windows
inline constexpr int kDumpRowPitch = 195;
inline constexpr int kDumpFirstRowTop = 555;
inline constexpr int kDumpLabelHeight = 195;
inline constexpr int kDumpHexCellWidth = 210;
inline constexpr int kDumpAsciiCellWidth = 105;
inline constexpr int kDumpRowLabelLeft = 90;
inline constexpr int kDumpRowLabelWidth = 315;
inline constexpr int kDumpHeaderTop = 360;
inline constexpr int kDumpPicture1Left = 300;
inline constexpr int kDumpSeparatorEndX1 = 5000;              // Line1 in Picture1 runs from X 0
inline constexpr int kDumpSeparatorEndX2 = 2085;              // Line1 in Picture2 runs from X 0
inline constexpr std::string_view kDumpTitleCaption = "adr."; // lblTitle(0)
inline constexpr int kDumpTitleLeft = 90;
inline constexpr std::string_view kDumpAsciiTitle = "Ascii Dump"; // Label1, centered
inline constexpr int kDumpAsciiTitleTop = 120;
inline constexpr int kDumpAsciiTitleWidth = 1545;
// lblCPUType, on the window above Picture1.
inline constexpr int kDumpCPUTypeLeft = 2250;
inline constexpr int kDumpCPUTypeTop = 180;
inline constexpr int kDumpCPUTypeWidth = 2835;
inline constexpr int kDumpCPUTypeHeight = 165;

constexpr int dumpRowTop(int row) {
    return kDumpFirstRowTop + kDumpRowPitch * row;
}
constexpr int dumpAsciiTop(int area, int row) {
    return kDumpAreas[area].asciiFirstTop + kDumpRowPitch * row;
}
constexpr int dumpAsciiLeft(int column) {
    return column == 0 ? 165 : 180 + kDumpAsciiCellWidth * column;
}

// The fixed header of the ASCII part, lblOff(16..31); nothing changes it.
struct DumpHeaderLabel {
    int left;
    int width;
    std::string_view caption;
};
DumpHeaderLabel dumpAsciiHeaderLabel(int j);

// --- byte layout (piMode 0) and word layout (piMode 1)
struct DumpLayout {
    std::array<int, 16> columnLeft; // hexadecimal cells and lblOff(0..15) of each column
    int picture1Width;
    int picture2Left;
    int outerWidth; // of the window
};
const DumpLayout& dumpLayout(int piMode);

// --- the column header of a bus type and layout
struct ArrowLine {
    int x1;
    int x2;
    bool operator==(const ArrowLine&) const = default;
};
// linLow(i) and linHigh(i) lie at Y = 300 - 15 i; element 0 is the shaft, 1..6 draw
// the head, which points towards rising addresses.
constexpr int dumpArrowY(int i) {
    return 300 - 15 * i;
}
struct DumpHeader {
    std::array<std::string, 16> columnCaptions; // lblOff(0..15): separator and digit
    std::array<ArrowLine, 7> linLow;
    std::array<ArrowLine, 7> linHigh;
    bool operator==(const DumpHeader&) const = default;
};
DumpHeader dumpHeader(int cpuType, int piMode);

// What initDumpLayout gives a window on a bus: its piMode (word layout on a 16-bit bus)
// and which header routine, the big-endian one or the little-endian one, lays it out.
struct DumpLayoutPlan {
    int16_t piMode;
    bool bigEndianHeader;
};
constexpr DumpLayoutPlan dumpLayoutPlan(int cpuType) {
    return {static_cast<int16_t>(isSixteenBitBus(cpuType) ? 1 : 0), !isLittleEndianBus(cpuType)};
}

} // namespace sertavo
