#pragma once
// The cells of one memory window as the window draws them: for each cell the byte it
// shows, its colours and its change count, and the refresh and fade that change them.
// The window owns one and repaints only the cells a call reports.

#include "core/sim_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sertavo {

// The value last drawn of each address of the chip image (chipMemPrev). The three memory
// windows share it and it outlives them: a window built anew marks only what changed
// since the last drawing, and the memory clear sets it to 0 with the memory.
using DumpShadow = std::array<uint8_t, addr::kChipSize>;

// What a refresh redraws: the cells whose byte changed, or every cell.
enum class DumpRedraw { Changed, Everything };

class DumpCells {
public:
    // A new window: every cell "00" and "." in black, not counting.
    explicit DumpCells(int area);

    int area() const { return area_; }
    int size() const { return static_cast<int>(cells_.size()); }

    // The byte cell k shows: its caption is the byte as two hexadecimal digits.
    uint8_t value(int k) const { return cells_[k].value; }
    std::string caption(int k) const;
    // The ASCII cell k: "." for a control code or a byte of 7FH and above.
    char asciiChar(int k) const { return asciiOf(cells_[k].value); }
    static char asciiOf(uint8_t b) { return b <= 0x1F || b >= 0x7F ? '.' : static_cast<char>(b); }

    bool hexRed(int k) const { return cells_[k].hexRed; }
    bool asciiRed(int k) const { return cells_[k].asciiRed; }
    // The change count kept in the hexadecimal cell's tag; 0 when not counting.
    int count(int k) const { return cells_[k].count; }

    // refreshDump for a shown window: redraws the cells whose byte differs from the
    // shadow, or every cell. A changed byte turns both its cells red with the count 5 and
    // becomes the shadow's value; a redraw of an unchanged byte keeps its colour and
    // count. Returns the cells redrawn, valid until the next call. A hidden window is
    // simply not refreshed: its shadow stays, so it catches up when it is shown.
    std::span<const uint16_t> refreshDump(const SimState& st, DumpShadow& chipMemPrev, int cpuType,
                                          DumpRedraw redraw = DumpRedraw::Changed);

    // A tick of timColor: every counting cell counts down; at 0 both its cells turn
    // black. Returns the cells that turned black, valid until the next call.
    std::span<const uint16_t> fade();

    // The Memory Write dialog marks the hexadecimal cells it edits; the count stays.
    // Returns whether the colour changed.
    bool setHexRed(int k, bool red);

private:
    struct Cell {
        uint8_t value = 0;
        uint8_t count = 0;
        bool hexRed = false;
        bool asciiRed = false;
    };

    int area_;
    std::vector<Cell> cells_;
    std::vector<uint16_t> changed_; // reserved once: a tick never allocates
    int counting_ = 0;              // cells with a count above 0
};

} // namespace sertavo
