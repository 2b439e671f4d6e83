// The settings file the build places beside the program: the maker's recommendation in
// the form the default-settings window saves, and never over anything already there.

#include "board/default_settings.h"
#include "core/settings.h"
#include "core/sim_state.h"
#include "platform/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace sertavo {
namespace {

using test::TempFolder;

int runTool(const std::string& iniPath) {
    const std::string command = std::string("'") + SERTAVO_DEFAULT_INI_TOOL + "' '" + iniPath + "'";
    return std::system(command.c_str());
}

TEST(DefaultIniTool, PlacesTheRecommendedSettingsAsTheSettingsWindowSavesThem) {
    TempFolder folder;
    const std::string ini = folder.file("SERTAVO.INI");
    ASSERT_EQ(runTool(ini), 0);

    Settings read;
    SimState readState;
    readSettings(folder.path().string(), read, readState);
    Settings recommended;
    SimState recommendedState;
    setRecommendedSettings(recommended, recommendedState);
    recommended.iniPath = read.iniPath;
    EXPECT_EQ(read, recommended);
    EXPECT_EQ(readState.board5IOS, recommendedState.board5IOS);
    EXPECT_EQ(loadDefaultIni(ini), setMakerDefault());

    // Byte for byte what "設定をファイルに保存" writes from the recommended controls.
    const std::string saved = folder.file("saved.ini");
    ASSERT_TRUE(saveDefaultIni(saved, setMakerDefault()));
    const std::string placed = TempFolder::read(ini);
    EXPECT_EQ(placed, TempFolder::read(saved));
    EXPECT_EQ(placed.rfind("[INIT]\r\nCABLECONNECTION=1\r\n", 0), 0u);
}

TEST(DefaultIniTool, NeverTouchesWhatAlreadyStandsThere) {
    TempFolder folder;
    const std::string ini = folder.file("SERTAVO.INI");
    const std::string learners = "[INIT]\r\nCPUTYPE=3\r\n";
    TempFolder::write(ini, learners);
    EXPECT_EQ(runTool(ini), 0);
    EXPECT_EQ(TempFolder::read(ini), learners);

    // A link, even a dangling one, is the learner's choice too.
    const std::string link = folder.file("LINKED.INI");
    std::filesystem::create_symlink(folder.file("elsewhere.ini"), link);
    EXPECT_EQ(runTool(link), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(folder.file("elsewhere.ini")));
}

} // namespace
} // namespace sertavo
