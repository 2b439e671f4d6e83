#include "guide/text_file.h"

#include "guide/cp932.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {

namespace {

TextFileStatus readBytes(const std::string& path, std::string& out) {
    out.clear();
    if (path.find('\0') != std::string::npos) return TextFileStatus::Missing;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return (errno == ENOENT || errno == ENOTDIR) ? TextFileStatus::Missing
                                                     : TextFileStatus::Unreadable;
    }
    struct stat st {};
    TextFileStatus status = TextFileStatus::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) status = TextFileStatus::Unreadable;
    if (status == TextFileStatus::Read && st.st_size > 0)
        out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (status == TextFileStatus::Read) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR) status = TextFileStatus::Unreadable;
            continue;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (status != TextFileStatus::Read) out.clear();
    return status;
}

} // namespace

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
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

TextFile readTextLines(const std::string& path) {
    TextFile file;
    std::string bytes;
    file.status = readBytes(path, bytes);
    if (file.status == TextFileStatus::Read) file.lines = splitTextLines(decodeCp932(bytes));
    return file;
}

bool isExistingFile(const std::string& path) {
    struct stat st {};
    return path.find('\0') == std::string::npos && ::stat(path.c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

std::string dataFolderPath(const std::string& programFolder, const std::string& name) {
    const bool needsSlash = !programFolder.empty() && programFolder.back() != '/';
    return programFolder + (needsSlash ? "/" : "") + name + "/";
}

} // namespace sertavo
