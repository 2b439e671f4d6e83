#pragma once
// The register hints: HintData/RegsterHint.TXT beside the program (spelt so) and the
// pictures it names, read once when the hint window is made.
//
// Each line that is not skipped is one hint, split at TABs: the picture file's name in
// the HintData folder, then the caption of its tab; further fields are ignored. Hint k
// (from 0) becomes tab k and picture k + 1. Skipped are comments (';' as the very first
// character) and lines without a TAB holding nothing but blanks. Any other line with
// fewer fields is a hint with the missing fields empty, so every later hint keeps its
// position.

#include "guide/text_file.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sertavo {

struct HintEntry {
    std::string pictureFile; // name in the HintData folder; may be empty
    std::string caption;

    bool operator==(const HintEntry&) const = default;
};

struct HintList {
    std::string hintDataPath;                        // "<program folder>/HintData/"
    std::vector<HintEntry> hints;                    // in tab order
    TextFileStatus status = TextFileStatus::Missing; // how RegsterHint.TXT was read

    // Where the picture of hint is; empty when the hint names none, or a name that is
    // no plain file name.
    std::string picturePath(const HintEntry& hint) const;
};

// Far more hints than the window's tabs can show; the list lines after them are ignored.
inline constexpr std::size_t kMaxHints = 1000;

// The hint a line of the list holds; nullopt for a line that is skipped.
std::optional<HintEntry> hintEntryFromLine(std::string_view line);

// The tab the register window selects for a register name: the first whose caption,
// without its leading and trailing blanks, contains regName (exact and case-sensitive);
// -1 for none.
int hintTabNaming(std::span<const std::string> captions, std::string_view regName);

// Reads <programFolder>/HintData/RegsterHint.TXT. Never throws: a missing or
// unreadable list gives no hints, and whatever goes wrong while reading leaves the
// hints read before it.
HintList loadHintList(const std::string& programFolder) noexcept;

} // namespace sertavo
