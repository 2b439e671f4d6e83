#include "../platform/temp_folder.h"
#include "board/default_settings.h"
#include "board_fixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sertavo {
namespace {

class DefaultSettings : public ::testing::Test {
protected:
    test::TempFolder tmp;
    std::string ini = tmp.file("SERTAVO.INI");
    void put(const std::string& bytes) { test::TempFolder::write(ini, bytes); }
};

TEST_F(DefaultSettings, NoFileClearsEveryBoxAndPicksEveryFirstItem) {
    EXPECT_EQ(loadDefaultIni(ini), DefaultControls{});
    EXPECT_EQ(loadDefaultIni(tmp.file("missing/SERTAVO.INI")), DefaultControls{});
}

TEST_F(DefaultSettings, LoadReadsEachKeyAsItsControlDoes) {
    put("[INIT]\r\n"
        "CABLECONNECTION=0.4\r\n" // above 0: ticked
        "MEMORYCLEAR=-1\r\n"
        "TRANSFER=2\r\n"
        "CPUTYPE=3\r\n"
        "SA-TQ210-1=2.5\r\n" // half to even
        "SA-TQ210-3=70\r\n"  // beyond the list: the recommended item
        "SA-TQ220=62\r\n"
        "CLOCK-TQ230=2\r\n"
        "CLOCK-TQ210-1=3\r\n"
        "CLOCK-TQ210-3=&H1\r\n"
        "CLOCK-TQ220=-1\r\n"
        "CASCADE-TQ210-12=1\r\n"
        "CASCADE-TQ210-34=abc\r\n"
        "IOS-TQ220=8\r\n"
        "MODE-TQ220=3\r\n"
        "OPENWINDOW1=1\r\n"
        "OPENWINDOW3= 1 ; comment\r\n"
        "OPENWINDOW5=5\r\n");
    DefaultControls want;
    want.chkDef = {true, false, true, false, true, false, true};
    want.optHalf = true;
    want.cmbCPUType = 3;
    want.cmbSA = {2, 2, 62};
    want.cmbClock = {2, 0, 1, 0};
    want.chkCascade = {true, false};
    want.cmbIOS = 5;
    want.cmbMode = 3;
    EXPECT_EQ(loadDefaultIni(ini), want);
}

TEST_F(DefaultSettings, MakerDefaultSavesTheTwentyRecommendedValues) {
    put("; mine\r\n[INIT]\r\nCPUTYPE=3\r\nOTHER=x\r\n");
    ASSERT_TRUE(saveDefaultIni(ini, setMakerDefault()));
    EXPECT_EQ(test::TempFolder::read(ini), "; mine\r\n[INIT]\r\n"
                                           "CPUTYPE=0\r\n"
                                           "OTHER=x\r\n"
                                           "CABLECONNECTION=1\r\n"
                                           "MEMORYCLEAR=1\r\n"
                                           "TRANSFER=0\r\n"
                                           "SA-TQ210-1=0\r\n"
                                           "SA-TQ210-3=2\r\n"
                                           "SA-TQ220=4\r\n"
                                           "CLOCK-TQ230=0\r\n"
                                           "CLOCK-TQ210-1=0\r\n"
                                           "CLOCK-TQ210-3=0\r\n"
                                           "CLOCK-TQ220=0\r\n"
                                           "CASCADE-TQ210-12=1\r\n"
                                           "CASCADE-TQ210-34=1\r\n"
                                           "IOS-TQ220=5\r\n"
                                           "MODE-TQ220=0\r\n"
                                           "OPENWINDOW1=1\r\n"
                                           "OPENWINDOW2=1\r\n"
                                           "OPENWINDOW3=1\r\n"
                                           "OPENWINDOW4=0\r\n"
                                           "OPENWINDOW5=0\r\n");
}

TEST_F(DefaultSettings, SavedControlsLoadBackUnchanged) {
    DefaultControls c;
    c.chkDef = {false, true, false, true, false, true, false};
    c.optHalf = true;
    c.cmbCPUType = 1;
    c.cmbSA = {62, 0, 17};
    c.cmbClock = {1, 2, 0, 1};
    c.chkCascade = {false, true};
    c.cmbIOS = 7;
    c.cmbMode = 2;
    ASSERT_TRUE(saveDefaultIni(ini, c));
    EXPECT_EQ(loadDefaultIni(ini), c);
}

TEST_F(DefaultSettings, FailedSaveKeepsTheFileAndSaysSo) {
    put(test::iniWith());
    const std::string before = test::TempFolder::read(ini);
    DefaultControls c = setMakerDefault();
    c.cmbIOS = 2;

    const WriteBytes fullDisk = [](int, std::string_view) { return false; };
    EXPECT_FALSE(saveDefaultIni(ini, c, fullDisk));
    ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
    EXPECT_FALSE(saveDefaultIni(ini, c));
    EXPECT_EQ(test::TempFolder::read(ini), before);
    EXPECT_EQ(loadDefaultIni(ini), setMakerDefault());

    EXPECT_EQ(saveFailedMessage("/home/a/SERTAVO.INI"),
              "設定をファイルに保存できませんでした。\r\n/home/a/SERTAVO.INI");
}

TEST_F(DefaultSettings, HiddenListsAreSavedAsLoadedButAppliedAsZero) {
    put("[INIT]\r\nCLOCK-TQ230=2\r\nMODE-TQ220=3\r\nSA-TQ220=9\r\nTRANSFER=1\r\n"
        "IOS-TQ220=6\r\nOPENWINDOW2=1\r\nCASCADE-TQ210-34=1\r\n");
    const DefaultControls c = loadDefaultIni(ini);
    ASSERT_TRUE(saveDefaultIni(ini, c));
    const std::string file = test::TempFolder::read(ini);
    EXPECT_NE(file.find("CLOCK-TQ230=2\r\n"), std::string::npos);
    EXPECT_NE(file.find("MODE-TQ220=3\r\n"), std::string::npos);

    Settings s;
    SimState st;
    s.boardClock[0] = 2;
    st.board5Mode = 3;
    s.iniPath = ini;
    applyDefaultSet(c, s, st);
    Settings want;
    want.iniPath = ini;
    want.transferSetting.fill(1);
    want.satSA = {0, 0, 9};
    want.cascadeSetting[2] = 1;
    want.openWindow[2] = 1;
    EXPECT_EQ(s, want);
    EXPECT_EQ(st.board5IOS, 6);
    EXPECT_EQ(st.board5Mode, 0);
}

} // namespace
} // namespace sertavo
