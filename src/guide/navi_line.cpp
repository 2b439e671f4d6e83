/*
 * Splits a tour line into coloured runs: it finds the next marker, emits the text before it in the
 * current colour, then switches colour at the marker.
 */
#include "guide/navi_line.h"

namespace sertavo {

namespace {

NaviRgb markerColour(char marker) {
    switch (marker) {
    case '#':
        return kNaviBlue;
    case '\\':
        return kNaviRed;
    default:
        return kNaviBlack;
    }
}

} // namespace

std::vector<NaviRun> naviLineRuns(std::string_view line) {
    std::vector<NaviRun> runs;
    NaviRgb colour = kNaviBlack;
    while (!line.empty()) {
        // The markers are ASCII and UTF-8 never hides ASCII inside another character.
        const std::size_t marker = line.find_first_of("&#\\");
        const std::string_view piece = line.substr(0, marker);
        if (!piece.empty()) {
            // Merging keeps neighbouring runs apart in colour: "ab#&cd" yields one black run
            // "abcd", because the blue stretch is empty.
            if (!runs.empty() && runs.back().colour == colour)
                runs.back().text += piece;
            else
                runs.push_back({std::string(piece), colour});
        }
        if (marker == std::string_view::npos) break;
        colour = markerColour(line[marker]);
        line.remove_prefix(marker + 1);
    }
    return runs;
}

} // namespace sertavo
