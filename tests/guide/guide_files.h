#pragma once
// A program folder for one test, with guidance files written in CP932 from UTF-8.

#include "../platform/temp_folder.h"
#include "guide/cp932.h"

#include <filesystem>
#include <string>

namespace sertavo::test {

class GuideFolder {
public:
    std::string programFolder() const { return tmp.path().string(); }

    // Writes text (UTF-8) as the CP932 file folder/name, making the folder.
    void write(const std::string& folder, const std::string& name, const std::string& text) {
        std::string bytes;
        ASSERT_TRUE(encodeCp932(text, bytes)) << text;
        std::filesystem::create_directories(tmp.path() / folder);
        TempFolder::write((tmp.path() / folder / name).string(), bytes);
    }

    TempFolder tmp;
};

} // namespace sertavo::test
