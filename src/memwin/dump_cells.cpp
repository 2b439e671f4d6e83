/*
 * Keeps the drawn state of each cell of one memory window and reports which cells need repainting.
 * refreshDump compares the area's slice of the chip image with the shared shadow, copies each
 * changed byte into its cell, turns it red with a countdown and updates the shadow. fade counts
 * those cells down on each tick and turns them black at zero. counting_ lets fade return at once
 * when nothing counts. Both calls return a span over changed_, which the next call of either
 * overwrites.
 */
#include "memwin/dump_cells.h"

#include "memwin/dump_layout.h"

#include <cstring>

namespace sertavo {

namespace {
// A change seen at one refresh turns black on the fifth fade call after it.
constexpr uint8_t kChangeCount = 5;
}

// Area 0 gets 384 cells; a call pushes at most size() indices, so this reservation is never
// outgrown.
DumpCells::DumpCells(int area) : area_(area), cells_(kDumpAreas[area].bytes) {
    changed_.reserve(cells_.size());
}

std::string DumpCells::caption(int k) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const uint8_t b = cells_[k].value;
    // For example 0xA5 gives 'A' then '5'.
    return {kDigits[b >> 4], kDigits[b & 0x0F]};
}

std::span<const uint16_t> DumpCells::refreshDump(const SimState& st, DumpShadow& chipMemPrev,
                                                 int cpuType, DumpRedraw redraw) {
    changed_.clear();
    const bool everything = redraw == DumpRedraw::Everything;
    const int base = kDumpAreas[area_].firstAddress;
    const int n = size();
    const uint8_t* mem = st.chipMem.data() + base;
    uint8_t* prev = chipMemPrev.data() + base;
    // The path of almost every tick: nothing changed.
    if (!everything && std::memcmp(mem, prev, n) == 0) return {};

    for (int i = 0; i < n; ++i) {
        const uint8_t b = mem[i];
        const bool differs = b != prev[i];
        if (!differs && !everything) continue;
        // The offset is mapped to the cell that shows it: on a little-endian bus offset 0 lands in
        // cell 15, on a big-endian bus in cell 1.
        const int k = getDumpLabelIndex(i, cpuType);
        Cell& cell = cells_[k];
        cell.value = b;
        if (differs) {
            cell.hexRed = cell.asciiRed = true;
            // Only a cell that was not already counting adds to counting_, so a byte that changes
            // again while red restarts its count without being counted twice.
            if (cell.count == 0) ++counting_;
            cell.count = kChangeCount;
            prev[i] = b;
        }
        changed_.push_back(static_cast<uint16_t>(k));
    }
    return changed_;
}

std::span<const uint16_t> DumpCells::fade() {
    changed_.clear();
    // counting_ at 0 means no cell is red from a change, so no cell is scanned.
    if (counting_ == 0) return {};
    for (int k = 0; k < size(); ++k) {
        Cell& cell = cells_[k];
        if (cell.count == 0) continue;
        if (--cell.count == 0) {
            --counting_;
            cell.hexRed = cell.asciiRed = false;
            changed_.push_back(static_cast<uint16_t>(k));
        }
    }
    return changed_;
}

bool DumpCells::setHexRed(int k, bool red) {
    if (cells_[k].hexRed == red) return false;
    cells_[k].hexRed = red;
    return true;
}

} // namespace sertavo
