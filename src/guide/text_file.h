#pragma once
// The guidance files (tour index, tour steps, hint list) as lines of UTF-8 text.
//
// The files are CP932 (see cp932.h). A line ends at CR LF or at a lone CR; a lone LF
// ends no line and stays in the line's text, as Windows line input keeps it. The last
// line counts even without a line end; an empty file has no lines, and a file that
// ends in a line end has no empty line after it.

#include "platform/outside_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sertavo {

// Far above any guidance file (a tour is a few kilobytes); a larger file is unreadable.
inline constexpr std::size_t kMaxGuideTextBytes = 2u << 20;

// Read, Missing, or Unreadable: something of that name exists but is no regular file
// within the size limit, or reading it failed.
using TextFileStatus = FileReadStatus;

struct TextFile {
    TextFileStatus status = TextFileStatus::Missing;
    std::vector<std::string> lines; // empty unless status is Read
};

// Splits decoded text into lines by the rule above.
std::vector<std::string> splitTextLines(std::string_view text);

// Reads the CP932 file at path and splits it into UTF-8 lines. Never throws: a file
// that cannot be held in memory is unreadable.
TextFile readTextLines(const std::string& path) noexcept;

// Where the file called name, taken from a list, lies in folder (a dataFolderPath):
// empty when name is no plain file name (isPlainFileName), so that a list cannot
// reach outside its folder.
std::string fileInFolder(const std::string& folder, const std::string& name);

// The path of the data folder name inside the program folder, with a '/' at its end so
// that a file name can follow: "<programFolder>/NaviData/".
std::string dataFolderPath(const std::string& programFolder, const std::string& name);

} // namespace sertavo
