/*
 * Reads the hint list into captions and picture names. loadHintList builds the HintData path,
 * reads the file through readTextLines, turns each line into a HintEntry with hintEntryFromLine
 * and stops at kMaxHints. hintTabNaming then searches the captions by register name, and
 * picturePath resolves a picture inside the same folder.
 */
#include "guide/hint_list.h"

#include "guide/list_line.h"
#include "platform/ascii_text.h"

namespace sertavo {

namespace {

constexpr const char* kListFile = "RegsterHint.TXT";

} // namespace

std::optional<HintEntry> hintEntryFromLine(std::string_view line) {
    if (isSkippedListLine(line, 2)) return std::nullopt;
    // Three fields make the caption end at the second TAB: "a.bmp\tSSR\tx" gives picture "a.bmp"
    // and caption "SSR".
    const auto [picture, caption, ignored] = tabFields<3>(line);
    return HintEntry{std::string(picture), std::string(caption)};
}

int hintTabNaming(std::span<const std::string> captions, std::string_view regName) {
    // An empty regName is found in every caption, so it picks tab 0 when there is one.
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (trimBlanks(captions[i]).find(regName) != std::string_view::npos)
            return static_cast<int>(i);
    return -1;
}

std::string HintList::picturePath(const HintEntry& hint) const {
    return fileInFolder(hintDataPath, hint.pictureFile);
}

HintList loadHintList(const std::string& programFolder) noexcept {
    HintList list;
    // The hint window must come up whatever the list holds, so any failure (memory
    // included) ends the reading with the hints read so far.
    try {
        list.hintDataPath = dataFolderPath(programFolder, "HintData");
        const TextFile file = readTextLines(list.hintDataPath + kListFile);
        list.status = file.status;
        for (const std::string& line : file.lines) {
            if (list.hints.size() == kMaxHints) break;
            if (std::optional<HintEntry> hint = hintEntryFromLine(line))
                list.hints.push_back(std::move(*hint));
        }
    } catch (...) {
    }
    return list;
}

} // namespace sertavo
