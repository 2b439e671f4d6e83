#pragma once
// The colour markers of a tour line: '#' turns the text after it blue, '\' red and
// '&' black again. Markers are never drawn and cannot be escaped; text before the
// first marker is black. A line becomes runs of text and colour that the tour window
// draws one after another on one row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sertavo {

struct NaviRgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const NaviRgb&) const = default;
};

inline constexpr NaviRgb kNaviBlack{0, 0, 0};
inline constexpr NaviRgb kNaviBlue{0, 0, 255};
inline constexpr NaviRgb kNaviRed{255, 0, 0};

struct NaviRun {
    std::string text; // never empty, never holds a marker
    NaviRgb colour;

    bool operator==(const NaviRun&) const = default;
};

// The runs of line in drawing order; neighbouring runs differ in colour.
std::vector<NaviRun> naviLineRuns(std::string_view line);

} // namespace sertavo
