#pragma once
// The tour index: NaviData/NaviIndex.txt beside the program, read once at start-up.
//
// Each line that is not skipped is one tour, split at TABs into at most three fields:
// step-file name, title, and the note, which is the whole rest of the line after the
// second TAB, TABs included. Skipped are comments (';' as the very first character; a
// line that starts with a blank before its ';' is a tour) and lines of fewer than three
// fields holding nothing but blanks and TABs. Any other line with fewer fields is a
// tour with the missing fields empty.

#include "guide/text_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sertavo {

struct NaviEntry {
    std::string naviFile;    // step-file name, relative to the NaviData folder
    std::string naviTitle;   // shown in the tour list
    std::string naviNote;    // kept, never shown
    bool naviExists = false; // a file of that name was in the NaviData folder at start-up

    bool operator==(const NaviEntry&) const = default;
};

// The tour index as the program keeps it from start-up to its end.
struct NaviData {
    std::string naviDataPath;         // "<program folder>/NaviData/"
    std::vector<NaviEntry> naviIndex; // element 0 is left empty; tours are 1 to n in file order
    TextFileStatus status = TextFileStatus::Missing; // how NaviIndex.txt was read

    NaviData() : naviIndex(1) {}

    // The tour that "Navigation Start" takes for the list row selectedRow (from 0):
    // entry selectedRow + 1. With nothing selected (-1), or a row out of range, element
    // 0, which names no file.
    const NaviEntry& startEntry(int selectedRow) const;

    // Where the step file naviFile is: naviDataPath followed by the name; empty for a
    // name that is no plain file name, which names no file.
    std::string stepFilePath(const std::string& naviFile) const;
};

// Far more tours than a list window can offer; the index lines after them are ignored.
inline constexpr std::size_t kMaxTours = 1000;

// The tour a line of the index holds; nullopt for a line that is skipped.
std::optional<NaviEntry> naviEntryFromLine(std::string_view line);

// Reads <programFolder>/NaviData/NaviIndex.txt and notes for each tour whether its step
// file exists. A missing or unreadable index gives no tours. Nothing that goes wrong
// while reading escapes: it leaves the tours read before it.
NaviData loadNaviIndex(const std::string& programFolder);

} // namespace sertavo
