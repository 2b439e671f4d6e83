#pragma once
// The guidance files (tour index, tour steps, hint list) as lines of UTF-8 text.
//
// The files are CP932 (see cp932.h). A line ends at CR LF or at a lone CR; a lone LF
// ends no line and stays in the line's text, as Windows line input keeps it. The last
// line counts even without a line end; an empty file has no lines, and a file that
// ends in a line end has no empty line after it.

#include <string>
#include <string_view>
#include <vector>

namespace sertavo {

enum class TextFileStatus {
    Read,       // the file was read to its end
    Missing,    // nothing of that name exists
    Unreadable, // something of that name exists but could not be read as a file
};

struct TextFile {
    TextFileStatus status = TextFileStatus::Missing;
    std::vector<std::string> lines; // empty unless status is Read
};

// Splits decoded text into lines by the rule above.
std::vector<std::string> splitTextLines(std::string_view text);

// Reads the CP932 file at path and splits it into UTF-8 lines.
TextFile readTextLines(const std::string& path);

// Whether a regular file (not a folder) exists at path.
bool isExistingFile(const std::string& path);

// The path of the data folder name inside the program folder, with a '/' at its end so
// that a file name can follow: "<programFolder>/NaviData/".
std::string dataFolderPath(const std::string& programFolder, const std::string& name);

} // namespace sertavo
