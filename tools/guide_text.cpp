// Converts one guidance text from the repository's UTF-8 with LF line ends into the
// Shift-JIS (CP932) file with CR LF line ends that the program reads.
//
//   guide_text <source> <target>
//
// The target's folder is made when missing. On any failure nothing is written, a
// message names the source line and column, and the exit status is 1.

#include "guide/guide_source_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool readFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes beside the target and renames, so an interrupted build leaves no half file
// that a later build would take as up to date.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: guide_text <source> <target>\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path target = argv[2];
    std::string text;
    if (!readFile(source, text)) {
        std::cerr << source.string() << ": cannot read\n";
        return 1;
    }
    std::string converted;
    sertavo::GuideSourceError error;
    if (!sertavo::convertGuideSource(text, converted, &error)) {
        std::cerr << source.string() << ":" << error.line << ":" << error.column << ": "
                  << error.message << "\n";
        return 1;
    }
    if (!writeFile(target, converted)) {
        std::cerr << target.string() << ": cannot write\n";
        return 1;
    }
    return 0;
}
