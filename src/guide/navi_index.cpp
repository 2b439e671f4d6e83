/*
 * Turns NaviIndex.txt into the tour table. loadNaviIndex reads the lines, and naviEntryFromLine
 * splits each one into file, title and note. Each tour is checked against the NaviData folder
 * through stepFilePath before it is appended after the empty element 0. startEntry maps a list row
 * back onto that table.
 */
#include "guide/navi_index.h"

#include "guide/list_line.h"

namespace sertavo {

namespace {

constexpr const char* kIndexFile = "NaviIndex.txt";

} // namespace

std::optional<NaviEntry> naviEntryFromLine(std::string_view line) {
    if (isSkippedListLine(line, 3)) return std::nullopt;
    const auto [file, title, note] = tabFields<3>(line);
    return NaviEntry{std::string(file), std::string(title), std::string(note), false};
}

const NaviEntry& NaviData::startEntry(int selectedRow) const {
    const std::size_t number = static_cast<std::size_t>(selectedRow) + 1;
    // Row 0 is element 1. A row of -1, or row 0 with no tours (size 1), falls back to element 0,
    // whose naviExists is false.
    return selectedRow >= 0 && number < naviIndex.size() ? naviIndex[number] : naviIndex[0];
}

std::string NaviData::stepFilePath(const std::string& naviFile) const {
    return fileInFolder(naviDataPath, naviFile);
}

NaviData loadNaviIndex(const std::string& programFolder) {
    NaviData data;
    try {
        data.naviDataPath = dataFolderPath(programFolder, "NaviData");
        TextFile file = readTextLines(data.naviDataPath + kIndexFile);
        data.status = file.status;
        for (const std::string& line : file.lines) {
            // Element 0 counts in size, so reading stops once kMaxTours tours are held.
            if (data.naviIndex.size() > kMaxTours) break;
            std::optional<NaviEntry> entry = naviEntryFromLine(line);
            if (!entry) continue;
            // An empty or refused name names no file.
            entry->naviExists = isRegularFile(data.stepFilePath(entry->naviFile));
            data.naviIndex.push_back(std::move(*entry));
        }
    } catch (...) {
    }
    return data;
}

} // namespace sertavo
