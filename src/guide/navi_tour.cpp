/*
 * Holds a step file's lines for paging. load fills naviLines after the empty element 0 and derives
 * the page count. pageLine picks the two shown lines of the current page, and back and next move
 * naviPage within 1 to naviPageCount.
 */
#include "guide/navi_tour.h"

namespace sertavo {

namespace {

const std::string kNoLine;

} // namespace

NaviButtons naviButtons(int naviPage, int naviPageCount) {
    return {naviPage != 1, naviPage != naviPageCount};
}

NaviTour NaviTour::load(const std::string& path) {
    NaviTour tour;
    try {
        TextFile file = readTextLines(path);
        tour.status = file.status;
        tour.naviLines.reserve(file.lines.size() + 1);
        for (std::string& line : file.lines)
            tour.naviLines.push_back(std::move(line));
    } catch (...) {
        // Out of memory for the lines: a tour that cannot be held is unreadable.
        tour.status = TextFileStatus::Unreadable;
        // Keeps element 0, so lineCount stays 0 and the page count below becomes 0.
        tour.naviLines.erase(tour.naviLines.begin() + 1, tour.naviLines.end());
    }
    tour.naviPageCount = tour.lineCount() / 3;
    return tour;
}

const std::string& NaviTour::pageLine(int row) const {
    const long long index = 3LL * (naviPage - 1) + 1 + row;
    if (row < 0 || row > 1 || index < 1 || index >= static_cast<long long>(naviLines.size()))
        return kNoLine;
    return naviLines[static_cast<std::size_t>(index)];
}

std::string NaviTour::pageLabel() const {
    return std::to_string(naviPage) + "/" + std::to_string(naviPageCount);
}

bool NaviTour::back() {
    if (naviPage <= 1) return false;
    --naviPage;
    return true;
}

bool NaviTour::next() {
    if (naviPage >= naviPageCount) return false;
    ++naviPage;
    return true;
}

} // namespace sertavo
