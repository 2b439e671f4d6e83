/*
 * Reads guidance files into lines. readTextLines loads the bytes within a size limit, decodes
 * CP932 only for a file that was read, and hands the text to splitTextLines. fileInFolder and
 * dataFolderPath build the paths the lists use.
 */
#include "guide/text_file.h"

#include "guide/cp932.h"

namespace sertavo {

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t cr = text.find('\r', pos);
        if (cr == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        lines.emplace_back(text.substr(pos, cr - pos));
        pos = cr + 1;
        // A CR followed by LF is one line end: "a\r\nb\rc" gives "a", "b", "c", and "a\r\n" gives
        // only "a", because the loop ends at the text's end.
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

TextFile readTextLines(const std::string& path) noexcept {
    TextFile file;
    try {
        const FileBytes bytes = readOutsideFile(path, kMaxGuideTextBytes);
        file.status = bytes.status;
        if (file.status == TextFileStatus::Read)
            file.lines = splitTextLines(decodeCp932(bytes.bytes));
    } catch (...) {
        file.status = TextFileStatus::Unreadable;
        file.lines.clear();
    }
    return file;
}

std::string fileInFolder(const std::string& folder, const std::string& name) {
    return isPlainFileName(name) ? folder + name : std::string();
}

std::string dataFolderPath(const std::string& programFolder, const std::string& name) {
    const bool needsSlash = !programFolder.empty() && programFolder.back() != '/';
    return programFolder + (needsSlash ? "/" : "") + name + "/";
}

} // namespace sertavo
