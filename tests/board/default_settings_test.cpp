/*
 * Tests how the default-settings INI is loaded, saved and applied. loadDefaultIni turns the [INIT]
 * keys into a DefaultControls value, saveDefaultIni writes one back, and applyDefaultSet copies it
 * into Settings and SimState. Each test works on SERTAVO.INI inside the fixture's temporary
 * folder. controlsWith builds expected values by key name. The checks cover rounding and clamping
 * of odd values, round trips through save and load, the layout of a saved file, failed saves, and
 * which loaded values the apply step sets to zero.
 */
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
    // ini is built from tmp, so tmp must stay declared above it, because members are initialised
    // in declaration order.
    std::string ini = tmp.file("SERTAVO.INI");
    // Overwrites the INI with exactly these bytes, so a test controls the CRLF endings, comments
    // and unknown keys itself.
    void put(const std::string& bytes) { test::TempFolder::write(ini, bytes); }
};

// The controls of base but for the keys given: 1 or 0 for a box (or "半2重"), else a
// position.
DefaultControls controlsWith(const std::vector<std::pair<std::string, int16_t>>& values,
                             DefaultControls c = {}) {
    // Each name is found by a linear scan of kSettingKeys, and its index there is the slot it
    // fills in c.values.
    for (const auto& [name, value] : values) {
        std::size_t i = 0;
        while (i < kSettingKeys.size() && kSettingKeys[i].name != name)
            ++i;
        // An unknown name fails the test and prints the name, but the loop goes on. The guard on
        // the next line leaves c unchanged for that key.
        EXPECT_LT(i, kSettingKeys.size()) << name;
        if (i < kSettingKeys.size()) c.values[i] = value;
    }
    return c;
}

TEST_F(DefaultSettings, NoFileClearsEveryBoxAndPicksEveryFirstItem) {
    // A path that no step has written and a path under a folder that does not exist both load as
    // the default-constructed controls.
    EXPECT_EQ(loadDefaultIni(ini), DefaultControls{});
    EXPECT_EQ(loadDefaultIni(tmp.file("missing/SERTAVO.INI")), DefaultControls{});
}

TEST_F(DefaultSettings, LoadShowsWhatStartUpRunsWith) {
    put("[INIT]\r\n"
        "CABLECONNECTION=0.6\r\n" // rounds to 1, which plugs the cables
        "MEMORYCLEAR=-1\r\n"      // any nonzero clears
        "TRANSFER=2\r\n"          // beyond Half: the recommended Full
        "CPUTYPE=3\r\n"
        "SA-TQ210-1=2.5\r\n" // half to even
        "SA-TQ210-3=70\r\n"  // beyond the list: the recommended item
        "SA-TQ220=62\r\n"
        "CLOCK-TQ230=2\r\n"
        "CLOCK-TQ210-1=3\r\n"
        "CLOCK-TQ210-3=&H1\r\n"
        "CLOCK-TQ220=-1\r\n"
        "CASCADE-TQ210-12=2\r\n" // only 1 attaches
        "CASCADE-TQ210-34=abc\r\n"
        "IOS-TQ220=8\r\n"
        "MODE-TQ220=3\r\n"
        "OPENWINDOW1=0.4\r\n" // rounds to 0
        "OPENWINDOW3= 1 ; comment\r\n"
        "OPENWINDOW4=1e400\r\n" // beyond 16 bits: the recommended closed
        "OPENWINDOW5=-5\r\n");
    // Keys left out of this list expect the DefaultControls{} value. So TRANSFER=2,
    // CLOCK-TQ210-1=3, CLOCK-TQ220=-1, CASCADE-TQ210-12=2, CASCADE-TQ210-34=abc, OPENWINDOW1=0.4
    // and OPENWINDOW4=1e400 all load as that default. IOS-TQ220=8 falls outside its list and loads
    // as 5, the value setMakerDefault saves. "&H1" is read as hexadecimal 1, and the text after
    // ";" on OPENWINDOW3 is ignored.
    EXPECT_EQ(loadDefaultIni(ini), controlsWith({{"CABLECONNECTION", 1},
                                                 {"MEMORYCLEAR", 1},
                                                 {"CPUTYPE", 3},
                                                 {"SA-TQ210-1", 2},
                                                 {"SA-TQ210-3", 2},
                                                 {"SA-TQ220", 62},
                                                 {"CLOCK-TQ230", 2},
                                                 {"CLOCK-TQ210-3", 1},
                                                 {"IOS-TQ220", 5},
                                                 {"MODE-TQ220", 3},
                                                 {"OPENWINDOW3", 1},
                                                 {"OPENWINDOW5", 1}}));
}

TEST_F(DefaultSettings, SavedValuesStartUpAsTheLoadedOnes) {
    // Whatever the file held, what the window saves starts the program as the file did.
    const std::vector<std::pair<std::string, std::string>> odd = {
        {"CABLECONNECTION", "2"}, {"MEMORYCLEAR", "-3"},    {"TRANSFER", "1e400"},
        {"CPUTYPE", "-1"},        {"SA-TQ220", "70"},       {"CASCADE-TQ210-12", "0.6"},
        {"IOS-TQ220", "x"},       {"OPENWINDOW2", "40000"}, {"OPENWINDOW4", "7"}};
    // iniWith builds a whole file, with these raw strings replacing the named keys.
    put(test::iniWith(odd));
    Settings before;
    SimState beforeState;
    readSettingsFile(ini, before, beforeState);
    // The check goes through readSettingsFile, the start-up reader, and not through
    // loadDefaultIni. Any value the control mapping changes therefore shows up here. ASSERT stops
    // the test, because the reads below mean nothing if the save failed.
    ASSERT_TRUE(saveDefaultIni(ini, loadDefaultIni(ini)));
    Settings after;
    SimState afterState;
    readSettingsFile(ini, after, afterState);

    // The two boxes are checked against fixed results and not against before: "2" ends as 0 and
    // "-3" as 1.
    EXPECT_EQ(after.cableConnection, 0);
    EXPECT_EQ(after.memoryClear, 1);
    EXPECT_EQ(after.transferSetting, before.transferSetting);
    EXPECT_EQ(after.cpuType, before.cpuType);
    EXPECT_EQ(after.satSA, before.satSA);
    EXPECT_EQ(after.cascadeSetting, before.cascadeSetting);
    EXPECT_EQ(afterState.board5IOS, beforeState.board5IOS);
    // openWindow is indexed by the number in the key name, so slot 0 stays 0. OPENWINDOW2=40000
    // and OPENWINDOW4=7 both come back as 1 here.
    EXPECT_EQ(after.openWindow, (std::array<int16_t, 6>{0, 1, 1, 1, 1, 0}));
}

TEST_F(DefaultSettings, MakerDefaultSavesTheTwentyRecommendedValues) {
    // The file holds a comment line, a key that will be changed and a key the program does not
    // know.
    put("; mine\r\n[INIT]\r\nCPUTYPE=3\r\nOTHER=x\r\n");
    ASSERT_TRUE(saveDefaultIni(ini, setMakerDefault()));
    // Lines already in the file keep their place: CPUTYPE is rewritten in place, and the comment
    // and OTHER survive. The other 19 keys are appended after them in a fixed order, which makes
    // 20 values in all.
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
    // In-range values survive a save and a load unchanged, including list positions such as 62 and
    // 17 that lie far from the first item.
    const DefaultControls c = controlsWith({{"MEMORYCLEAR", 1},
                                            {"TRANSFER", 1},
                                            {"CPUTYPE", 1},
                                            {"SA-TQ210-1", 62},
                                            {"SA-TQ220", 17},
                                            {"CLOCK-TQ230", 1},
                                            {"CLOCK-TQ210-1", 2},
                                            {"CLOCK-TQ220", 1},
                                            {"CASCADE-TQ210-34", 1},
                                            {"IOS-TQ220", 7},
                                            {"MODE-TQ220", 2},
                                            {"OPENWINDOW2", 1},
                                            {"OPENWINDOW4", 1}});
    ASSERT_TRUE(saveDefaultIni(ini, c));
    EXPECT_EQ(loadDefaultIni(ini), c);
}

TEST_F(DefaultSettings, FailedSaveKeepsTheFileAndSaysSo) {
    // test::iniWith() with no overrides writes a file that loads as setMakerDefault(), as the last
    // check below relies on.
    put(test::iniWith());
    const std::string before = test::TempFolder::read(ini);
    const DefaultControls c = controlsWith({{"IOS-TQ220", 2}}, setMakerDefault());

    // An injected writer that reports every write as failed; saveDefaultIni must pass that failure
    // back as false.
    const WriteBytes fullDisk = [](int, std::string_view) { return false; };
    EXPECT_FALSE(saveDefaultIni(ini, c, fullDisk));
    // The second failure comes from the real writer, by making the file read-only.
    ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
    EXPECT_FALSE(saveDefaultIni(ini, c));
    // After both failures the bytes on disk are exactly the earlier ones, with nothing partly
    // written.
    EXPECT_EQ(test::TempFolder::read(ini), before);
    EXPECT_EQ(loadDefaultIni(ini), setMakerDefault());

    // The message is a fixed text, then CRLF, then the path exactly as it was passed in.
    EXPECT_EQ(saveFailedMessage("/home/a/SERTAVO.INI"),
              "設定をファイルに保存できませんでした。\r\n/home/a/SERTAVO.INI");
}

TEST_F(DefaultSettings, HiddenListsAreSavedAsLoadedButAppliedAsZero) {
    // CLOCK-TQ230 and MODE-TQ220 are saved as loaded, but the apply step must not use them.
    put("[INIT]\r\nCLOCK-TQ230=2\r\nMODE-TQ220=3\r\nSA-TQ220=9\r\nTRANSFER=1\r\n"
        "IOS-TQ220=6\r\nOPENWINDOW2=1\r\nCASCADE-TQ210-34=1\r\n");
    const DefaultControls c = loadDefaultIni(ini);
    ASSERT_TRUE(saveDefaultIni(ini, c));
    const std::string file = test::TempFolder::read(ini);
    EXPECT_NE(file.find("CLOCK-TQ230=2\r\n"), std::string::npos);
    EXPECT_NE(file.find("MODE-TQ220=3\r\n"), std::string::npos);

    Settings s;
    SimState st;
    // These two start nonzero, so the checks below show that applyDefaultSet resets them to 0
    // rather than leaving them alone.
    s.boardClock[0] = 2;
    st.board5Mode = 3;
    s.iniPath = ini;
    applyDefaultSet(c, s, st);
    Settings want;
    want.iniPath = ini;
    // TRANSFER=1 fills every transferSetting slot. SA-TQ220 goes to satSA[2], CASCADE-TQ210-34 to
    // cascadeSetting[2], and OPENWINDOW2 to openWindow[2].
    want.transferSetting.fill(1);
    want.satSA = {0, 0, 9};
    want.cascadeSetting[2] = 1;
    want.openWindow[2] = 1;
    // Comparing the whole Settings means any other field that applyDefaultSet touched would fail
    // here. iniPath is kept.
    EXPECT_EQ(s, want);
    EXPECT_EQ(st.board5IOS, 6);
    EXPECT_EQ(st.board5Mode, 0);
}

} // namespace
} // namespace sertavo
