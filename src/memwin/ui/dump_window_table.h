#pragma once
// What differs between the three memory windows. One window class reads its row here;
// the cells, layouts and headers they share are in memwin/dump_layout.h. Positions and
// sizes in twips, on the window's client area unless said otherwise.

#include "core/ui/window_id.h"
#include "memwin/ui/memwin_windows.h"

#include <QRgb>
#include <array>
#include <span>
#include <string_view>

namespace sertavo {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct DumpWindowLook {
    WindowId id;
    int clientHeight;  // the client width follows the layout
    QRgb colour;       // the picture boxes' background
    int pictureTop;    // Picture1 and Picture2
    int pictureHeight; // Picture1 and Picture2
    int picture2Width;
    // The region pictures picInd, top to bottom as the regions lie (the region names are
    // in kDumpAreas): their Top and picture height in pixels, all 16 pixels wide.
    std::span<const int> regionTops;
    std::span<const int> regionHeights;
    QRgb regionBackground;
    TwipsRect lblPointAddress;
    TwipsRect lblPointSA;
    QRgb statusBackground;
    int startTop; // in the main window's client area
    int startLeft;
};

inline constexpr std::array<int, 3> kCDIORegionTops = {1110, 2715, 4275};
inline constexpr std::array<int, 3> kCDIORegionHeights = {103, 103, 104};
inline constexpr std::array<int, 7> kC17RegionTops = {1020, 2640, 4185, 5760, 7335, 8880, 10425};
inline constexpr std::array<int, 7> kC17RegionHeights = {104, 103, 103, 103, 103, 103, 103};
inline constexpr std::array<int, 1> kDRCRegionTops = {1140};
inline constexpr std::array<int, 1> kDRCRegionHeights = {103};

// By area (0 control+DI+DO, 1 C1～C7, 2 DRC).
inline constexpr std::array<DumpWindowLook, 3> kDumpWindowLooks = {{
    {memwin_windows::frmDumpCDIO,
     6225,
     qRgb(255, 255, 240),
     540,
     5355,
     2085,
     kCDIORegionTops,
     kCDIORegionHeights,
     qRgb(255, 255, 240),
     {300, 5910, 3525, 285},
     {3810, 5910, 3195, 285},
     qRgb(255, 255, 240),
     0,
     12000},
    {memwin_windows::frmDumpC17,
     12375,
     qRgb(233, 255, 246),
     510,
     11535,
     2115,
     kC17RegionTops,
     kC17RegionHeights,
     qRgb(255, 242, 255),
     {300, 12060, 3675, 285},
     {3990, 12060, 2985, 285},
     qRgb(255, 255, 255),
     1300,
     10500},
    {memwin_windows::frmDumpDRC,
     3045,
     qRgb(255, 242, 255),
     540,
     2175,
     2085,
     kDRCRegionTops,
     kDRCRegionHeights,
     qRgb(255, 242, 255),
     {300, 2730, 3555, 285},
     {3870, 2730, 3075, 285},
     qRgb(255, 255, 255),
     10000,
     7600},
}};

// Controls every memory window has at the same place.
inline constexpr std::array<TwipsRect, 2> kCmbBit = {{{570, 30, 705, 495}, {1320, 30, 795, 495}}};
inline constexpr TwipsRect kChkTopMost{5190, 135, 1785, 255};
inline constexpr std::string_view kChkTopMostCaption = "常に手前に表示";
// The fixed single border takes this much of the outer width.
inline constexpr int kDumpBorderTwips = 120;

constexpr WindowId dumpWindowId(int area) {
    return kDumpWindowLooks[area].id;
}

} // namespace sertavo
