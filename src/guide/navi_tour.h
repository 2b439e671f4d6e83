#pragma once
// One tour: a step file of NaviData paged through by the tour window.
//
// Every line of the file counts, empty ones included. Lines come in groups of three,
// one group per page: page p (from 1) shows lines 3(p - 1) + 1 and 3(p - 1) + 2, and
// the third line of a group is never shown. The page count is the line count divided
// by 3, rounded down, so a last group without its third line is never reached by
// "Next" (7 lines: 2 pages; 2 lines: 0 pages, though page 1 still shows both lines).

#include "guide/text_file.h"

#include <string>
#include <vector>

namespace sertavo {

struct NaviButtons {
    bool back = false;
    bool next = false;

    bool operator==(const NaviButtons&) const = default;
};

// "Back" is enabled unless the page is 1, "Next" unless it is the last page. With no
// complete page (a count of 0) "Next" stays enabled; it then does nothing.
NaviButtons naviButtons(int naviPage, int naviPageCount);

struct NaviTour {
    TextFileStatus status = TextFileStatus::Missing; // how the step file was read
    std::vector<std::string> naviLines;              // element 0 empty; line k of the file at k
    int naviPage = 1;
    int naviPageCount = 0;

    NaviTour() : naviLines(1) {}

    // Reads the step file at path and shows page 1. A file that is missing or
    // unreadable gives a tour without lines (status tells which); a file of fewer than
    // two lines simply lacks them. Neither stops anything: missing lines show as empty.
    // An empty path names no file. Nothing that goes wrong while reading escapes.
    static NaviTour load(const std::string& path);

    // The lines the file had.
    int lineCount() const { return static_cast<int>(naviLines.size()) - 1; }

    // Line row (0 or 1) of the page shown; empty when the file has no such line.
    const std::string& pageLine(int row) const;

    // The page label: page and count as plain decimal numbers, "3/12".
    std::string pageLabel() const;

    // A tour that could not be read has no page to go to: neither button.
    NaviButtons buttons() const {
        if (status != TextFileStatus::Read) return {false, false};
        return naviButtons(naviPage, naviPageCount);
    }

    // "Back" and "Next": move one page when there is one; return whether the page changed.
    bool back();
    bool next();
};

} // namespace sertavo
