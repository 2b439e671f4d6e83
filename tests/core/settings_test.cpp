/*
 * These tests cover how simulator settings are read from and written to SERTAVO.INI in a temporary
 * folder. Reading takes the [INIT] section's keys into Settings and two SimState fields, and the
 * expectations show each value parsed as a number and rounded half to even. A value outside its
 * key's range takes that key's recommended value, and a missing file or section leaves every field
 * zero. Each test gets a fresh fixture, and zeros() is the result expected when nothing in the
 * file counts.
 */
#include "../platform/temp_folder.h"
#include "core/settings.h"
#include "core/sim_state.h"
#include "core/simulator.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"
#include "support/settings_text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {
namespace {

// Where each key lands, spelled out independently of the implementation.
int16_t& variable(const std::string& key, Settings& s, SimState& st) {
    if (key == "CABLECONNECTION") return s.cableConnection;
    if (key == "MEMORYCLEAR") return s.memoryClear;
    if (key == "CPUTYPE") return s.cpuType;
    if (key == "TRANSFER") return s.transferSetting[0];
    if (key == "SA-TQ210-1") return s.satSA[0];
    if (key == "SA-TQ210-3") return s.satSA[1];
    if (key == "SA-TQ220") return s.satSA[2];
    if (key == "CLOCK-TQ230") return s.boardClock[0];
    if (key == "CLOCK-TQ210-1") return s.boardClock[1];
    if (key == "CLOCK-TQ210-3") return s.boardClock[2];
    if (key == "CLOCK-TQ220") return s.boardClock[3];
    // Only cascadeSetting[1] and [2] have keys, and the board-5 fields below live in SimState,
    // which is why the tests compare those two separately from Settings.
    if (key == "CASCADE-TQ210-12") return s.cascadeSetting[1];
    if (key == "CASCADE-TQ210-34") return s.cascadeSetting[2];
    if (key == "IOS-TQ220") return st.board5IOS;
    if (key == "MODE-TQ220") return st.board5Mode;
    // OPENWINDOW1 to OPENWINDOW5 map to openWindow[1] to [5]; openWindow[0] has no key.
    for (int n = 1; n <= 5; ++n) {
        if (key == "OPENWINDOW" + std::to_string(n)) return s.openWindow[n];
    }
    // An unknown key throws, so a misspelt key in a test table fails the test instead of silently
    // checking nothing.
    throw std::invalid_argument(key);
}

class SettingsFile : public ::testing::Test {
protected:
    test::TempFolder tmp;
    // Members initialise in declaration order, so tmp must stay above ini, which asks it for the
    // file path.
    std::string ini = tmp.file("SERTAVO.INI");
    Settings settings;
    SimState state;

    void put(const std::string& bytes) { test::TempFolder::write(ini, bytes); }
    // readSettings takes the folder, not the file; the first test shows it records folder +
    // "/SERTAVO.INI" as iniPath.
    void read() { readSettings(tmp.path().string(), settings, state); }
    // Settings read from a file holding nothing that counts.
    Settings zeros() const {
        Settings z;
        // iniPath is set because readSettings records it even when the file is absent, so
        // whole-struct comparisons would otherwise fail.
        z.iniPath = ini;
        return z;
    }
};

TEST_F(SettingsFile, MissingFileOrSectionGivesZeroEverywhere) {
    // Nonzero values are planted first so the test proves reading clears them rather than leaving
    // them in place.
    settings.cpuType = 3;
    settings.openWindow[2] = 1;
    state.board5IOS = 5;
    state.board5Mode = 2;
    read();
    EXPECT_EQ(settings, zeros());
    EXPECT_EQ(settings.iniPath, tmp.path().string() + "/SERTAVO.INI");
    EXPECT_EQ(state.board5IOS, 0);
    EXPECT_EQ(state.board5Mode, 0);

    // Known keys under a section other than INIT are ignored, and a trailing slash on the folder
    // gives the same result.
    put("[OTHER]\r\nCPUTYPE=1\r\nIOS-TQ220=6\r\n");
    readSettings(tmp.path().string() + "/", settings, state);
    EXPECT_EQ(settings, zeros());
    EXPECT_EQ(state.board5IOS, 0);
}

TEST_F(SettingsFile, FileThatCannotBeReadGivesZeroAsAMissingOne) {
    const auto readsAsMissing = [&](const char* what) {
        settings.cpuType = 3;
        state.board5IOS = 5;
        read();
        EXPECT_EQ(settings, zeros()) << what;
        EXPECT_EQ(state.board5IOS, 0) << what;
    };
    std::filesystem::create_directory(ini);
    readsAsMissing("a folder");
    std::filesystem::remove(ini);
    // The read must return at once, treating the pipe as missing, instead of blocking until
    // something opens it for writing.
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    readsAsMissing("a named pipe"); // without waiting for a writer
    std::filesystem::remove(ini);
    put(test::iniWith({{"CPUTYPE", "3"}}));
    // Extending the file to 2^40 bytes leaves CPUTYPE=3 at its start, yet it must still read as
    // zero, so size alone makes the file count as missing.
    if (::truncate(ini.c_str(), off_t{1} << 40) != 0) GTEST_SKIP() << "no sparse files here";
    readsAsMissing("a terabyte");
}

// These cases show leading spaces skipped, text after ';' dropped, inner spaces removed ("1 2"
// gives "12"), &H read as hex, non-numbers giving "0", and exponents printed in %g style.
TEST_F(SettingsFile, GetIniValueGivesTheNumberAsDecimalText) {
    const struct {
        std::string value, expected;
    } cases[] = {
        {" 12", "12"},         {"3 ;x", "3"},        {"1.5", "1.5"},     {"-0.4", "-0.4"},
        {"&H3", "3"},          {"1 2", "12"},        {"abc", "0"},       {"-0", "0"},
        {"&HFFFF", "65535"},   {"100000", "100000"}, {"0.001", "0.001"}, {"1e20", "1e+20"},
        {"2.5e-7", "2.5e-07"},
    };
    for (const auto& c : cases) {
        put("[INIT]\r\nKEY=" + c.value + "\r\n");
        EXPECT_EQ(getIniValue(ini, "INIT", "KEY", ""), c.expected) << "value \"" << c.value << '"';
    }
    put("[INIT]\r\nHUGE=1e999\r\nEMPTY=  \r\n");
    // An overflowing exponent saturates at the largest double rather than becoming infinity.
    EXPECT_EQ(readNumber(getIniValue(ini, "INIT", "HUGE", "")), std::numeric_limits<double>::max());
    // A key that is present but blank gives "" and ignores the default; only a missing key falls
    // back to the default, which is itself parsed (" 7x" gives "7").
    EXPECT_EQ(getIniValue(ini, "INIT", "EMPTY", "5"), "");
    EXPECT_EQ(getIniValue(ini, "INIT", "MISSING", ""), "");
    EXPECT_EQ(getIniValue(ini, "INIT", "MISSING", " 7x"), "7");
    EXPECT_EQ(getIniValue(tmp.file("NONE.INI"), "INIT", "KEY", ""), "");
}

TEST_F(SettingsFile, EachValueIsRoundedAndKeptInItsRange) {
    const struct {
        std::string line;
        std::string key;
        int16_t expected;
    } cases[] = {
        {"CPUTYPE=1.5", "CPUTYPE", 2},
        {"CPUTYPE=2.5", "CPUTYPE", 2},
        {"CPUTYPE=-0.4", "CPUTYPE", 0},
        {"CPUTYPE=&H3", "CPUTYPE", 3},
        {"CPUTYPE=4", "CPUTYPE", 0},
        {"cputype = 3 ; bus", "CPUTYPE", 3},
        {"SA-TQ220=1 2", "SA-TQ220", 12},
        {"SA-TQ220=62", "SA-TQ220", 62},
        {"SA-TQ220=63", "SA-TQ220", 4},
        {"SA-TQ210-3=-1", "SA-TQ210-3", 2},
        {"SA-TQ210-1=abc", "SA-TQ210-1", 0},
        {"SA-TQ210-1=" + std::string(300, '0') + "3", "SA-TQ210-1", 0}, // cut at 255
        {"CLOCK-TQ230=2", "CLOCK-TQ230", 2},
        {"CLOCK-TQ210-1=3", "CLOCK-TQ210-1", 0},
        {"CLOCK-TQ220=-0.6", "CLOCK-TQ220", 0},
        {"IOS-TQ220=7", "IOS-TQ220", 7},
        {"IOS-TQ220=8", "IOS-TQ220", 5},
        {"IOS-TQ220=", "IOS-TQ220", 0}, // empty reads as 0, not as recommended
        {"MODE-TQ220=3", "MODE-TQ220", 3},
        {"MODE-TQ220=4", "MODE-TQ220", 0},
        {"CABLECONNECTION=2", "CABLECONNECTION", 2},
        {"CABLECONNECTION=40000", "CABLECONNECTION", 1},
        {"CABLECONNECTION=32767.5", "CABLECONNECTION", 1},
        {"CABLECONNECTION=-32768.5", "CABLECONNECTION", -32768},
        {"MEMORYCLEAR=1e999", "MEMORYCLEAR", 1},
        {"CASCADE-TQ210-12=&HFFFF", "CASCADE-TQ210-12", 1},
        {"CASCADE-TQ210-34=-1", "CASCADE-TQ210-34", -1},
        {"OPENWINDOW1=32767", "OPENWINDOW1", 32767},
        {"OPENWINDOW3=x", "OPENWINDOW3", 0},
        {"OPENWINDOW4=-40000", "OPENWINDOW4", 0},
        {"OPENWINDOW5=-3", "OPENWINDOW5", -3},
    };
    // Each case rewrites the file with that single line, so every other field must come back zero.
    for (const auto& c : cases) {
        put("[INIT]\r\n" + c.line + "\r\n");
        read();
        Settings expected = zeros();
        SimState expectedState;
        // Writing the one expected value into a copy of zeros() means the comparison also checks
        // that no other field was touched.
        variable(c.key, expected, expectedState) = c.expected;
        EXPECT_EQ(settings, expected) << c.line.substr(0, 40);
        EXPECT_EQ(state.board5IOS, expectedState.board5IOS) << c.line.substr(0, 40);
        EXPECT_EQ(state.board5Mode, expectedState.board5Mode) << c.line.substr(0, 40);
    }
}

TEST_F(SettingsFile, TransferFillsAllFiveCopies) {
    // One TRANSFER key fills all five transferSetting copies; TRANSFER=2 is out of range, and its
    // recommended 0 fills them instead.
    put("[INIT]\r\nTRANSFER=1\r\n");
    read();
    Settings expected = zeros();
    expected.transferSetting = {1, 1, 1, 1, 1};
    EXPECT_EQ(settings, expected);

    put("[INIT]\r\nTRANSFER=2\r\n");
    read();
    EXPECT_EQ(settings, zeros());
}

TEST_F(SettingsFile, RecommendedValues) {
    const std::pair<std::string, int16_t> cases[] = {
        {"CABLECONNECTION", 1},  {"MEMORYCLEAR", 1},   {"CPUTYPE", 0},     {"TRANSFER", 0},
        {"SA-TQ210-1", 0},       {"SA-TQ210-3", 2},    {"SA-TQ220", 4},    {"CLOCK-TQ230", 0},
        {"CLOCK-TQ210-1", 0},    {"CLOCK-TQ210-3", 0}, {"CLOCK-TQ220", 0}, {"CASCADE-TQ210-12", 1},
        {"CASCADE-TQ210-34", 1}, {"IOS-TQ220", 5},     {"MODE-TQ220", 0},  {"OPENWINDOW1", 1},
        {"OPENWINDOW2", 1},      {"OPENWINDOW3", 1},   {"OPENWINDOW4", 0}, {"OPENWINDOW5", 0},
        {"ios-tq220", 5},        {"Sa-Tq220", 4},      {"NOSUCHKEY", 0},   {"", 0},
    };
    // Key lookup ignores case, and an unknown or empty key yields 0.
    for (const auto& [key, value] : cases)
        EXPECT_EQ(recommendedValue(key), value) << key;
}

TEST_F(SettingsFile, StoringAValueTextIsReadingItFromTheFile) {
    // The tests' settings helpers build the file and the memory from one table; what
    // they store must be what reading the file gives.
    const test::SettingValues overrides = {{"CPUTYPE", "3"},     {"sa-tq220", "7.5"},
                                           {"IOS-TQ220", "9"},   {"TRANSFER", "1"},
                                           {"OPENWINDOW4", "1"}, {"MODE-TQ220", "2"}};
    put(test::iniWith(overrides));
    read();
    EXPECT_EQ(settings.cpuType, 3);
    // 7.5 is halfway, and rounding to even gives 8.
    EXPECT_EQ(settings.satSA[2], 8); // half to even
    EXPECT_EQ(settings.satSA[1], 2); // recommended
    EXPECT_EQ(settings.transferSetting[4], 1);
    EXPECT_EQ(state.board5IOS, 5); // out of range: recommended
    EXPECT_EQ(state.board5Mode, 2);

    Simulator sim;
    test::settingsWith(sim, overrides);
    // iniPath is copied so the comparison covers only the values that came from the shared table.
    sim.settings.iniPath = ini;
    EXPECT_EQ(sim.settings, settings);
    EXPECT_EQ(sim.st.board5IOS, state.board5IOS);
    EXPECT_EQ(sim.st.board5Mode, state.board5Mode);
    // storeSettingText reports an unknown key by returning false.
    EXPECT_FALSE(storeSettingText("NOSUCHKEY", "1", settings, state));
}

TEST_F(SettingsFile, BinaryJunkAndHugeLinesStillGiveUsableSettings) {
    // A fixed seed makes the 64 KiB of random bytes the same on every run.
    std::mt19937 gen(2024);
    std::string junk(1 << 16, '\0');
    for (char& c : junk)
        c = static_cast<char>(gen());
    // The million ones are cut to 255 digits, which is far out of range and gives SA-TQ220's
    // recommended 4. A megabyte of leading spaces before 7 still reads 7, unlike the 300 leading
    // zeros in the earlier table.
    put(junk + "\r\n[INIT]\r\nCPUTYPE=3\r\nSA-TQ220=" + std::string(1 << 20, '1') +
        "\r\nSA-TQ210-3=" + std::string(1 << 20, ' ') + "7\r\nIOS-TQ220=" + junk.substr(0, 4000) +
        "\r\n");
    read();
    EXPECT_EQ(settings.cpuType, 3);
    EXPECT_EQ(settings.satSA[2], 4); // 255 ones: far beyond 16 bits
    EXPECT_EQ(settings.satSA[1], 7);
    // IOS-TQ220 takes random bytes, so only its 0 to 7 range can be checked.
    EXPECT_GE(state.board5IOS, 0);
    EXPECT_LE(state.board5IOS, 7);

    // With a file of nothing but junk, whatever is parsed must still land inside each key's range.
    put(junk);
    read();
    EXPECT_GE(settings.cpuType, 0);
    EXPECT_LE(settings.cpuType, 3);
    for (int16_t sa : settings.satSA) {
        EXPECT_GE(sa, 0);
        EXPECT_LE(sa, 62);
    }
}

TEST_F(SettingsFile, WriteAllThenReadBackGivesTheSameSettings) {
    Settings written = zeros();
    written.cableConnection = 1;
    written.memoryClear = 0;
    written.cpuType = 3;
    written.transferSetting = {1, 1, 1, 1, 1};
    written.satSA = {62, 9, 0};
    written.boardClock = {2, 1, 0, 2};
    written.cascadeSetting = {0, 0, 1, 0};
    written.openWindow = {0, 1, 0, 1, 0, 1};
    SimState writtenState;
    writtenState.board5IOS = 6;
    writtenState.board5Mode = 3;

    // The existing comment line and the lowercase [init] header are kept; CPUTYPE is updated where
    // it stands and the other keys are appended in write order.
    put("; kept\r\n[init]\r\nCPUTYPE=0\r\n");
    ASSERT_TRUE(writeAllSettings(ini, written, writtenState));
    EXPECT_EQ(test::TempFolder::read(ini), "; kept\r\n[init]\r\nCPUTYPE=3\r\n"
                                           "CABLECONNECTION=1\r\nMEMORYCLEAR=0\r\nTRANSFER=1\r\n"
                                           "SA-TQ210-1=62\r\nSA-TQ210-3=9\r\nSA-TQ220=0\r\n"
                                           "CLOCK-TQ230=2\r\nCLOCK-TQ210-1=1\r\n"
                                           "CLOCK-TQ210-3=0\r\nCLOCK-TQ220=2\r\n"
                                           "CASCADE-TQ210-12=0\r\nCASCADE-TQ210-34=1\r\n"
                                           "IOS-TQ220=6\r\nMODE-TQ220=3\r\nOPENWINDOW1=1\r\n"
                                           "OPENWINDOW2=0\r\nOPENWINDOW3=1\r\nOPENWINDOW4=0\r\n"
                                           "OPENWINDOW5=1\r\n");
    read();
    // Reading back what was written gives identical Settings and state.
    EXPECT_EQ(settings, written);
    EXPECT_EQ(state.board5IOS, 6);
    EXPECT_EQ(state.board5Mode, 3);
}

TEST_F(SettingsFile, WriteAllPutsTheKeysInOrderAndOnOffValuesAsTheirConsumersReadThem) {
    Settings s;
    s.cableConnection = 2;     // only 1 plugs the cables
    s.memoryClear = 5;         // any nonzero clears
    s.transferSetting[0] = -1; // nonzero is Half
    s.cascadeSetting = {0, -1, 1, 0};
    s.openWindow = {0, -1, 0, 0, 0, 7};
    s.satSA = {3, 2, 1};
    ASSERT_TRUE(writeAllSettings(ini, s, state));
    std::string expected = "[INIT]\r\n";
    const std::string values[] = {"0", "1", "1", "0", "3", "2", "1", "0", "0", "0",
                                  "0", "0", "1", "0", "0", "1", "0", "0", "0", "1"};
    // values[i] pairs with kSettingsWriteOrder[i], so the table must hold twenty entries in that
    // order.
    for (std::size_t i = 0; i < kSettingsWriteOrder.size(); ++i)
        expected += std::string(kSettingsWriteOrder[i]) + "=" + values[i] + "\r\n";
    EXPECT_EQ(test::TempFolder::read(ini), expected);

    // Writing into a folder that does not exist makes writeAllSettings return false.
    EXPECT_FALSE(writeAllSettings(tmp.file("missing/SERTAVO.INI"), s, state));
}

TEST_F(SettingsFile, PutIniValueWritesWhatGetIniValueReads) {
    putIniValue(ini, "INIT", "CPUTYPE", "2");
    // A key differing only in case replaces the first entry rather than adding a second line, as
    // the file contents confirm.
    putIniValue(ini, "INIT", "cputype", "1");
    EXPECT_EQ(getIniValue(ini, "INIT", "CPUTYPE", ""), "1");
    EXPECT_EQ(test::TempFolder::read(ini), "[INIT]\r\nCPUTYPE=1\r\n");
    putIniValue(tmp.file("missing/SERTAVO.INI"), "INIT", "CPUTYPE", "2"); // unnoticed
}

TEST(RecommendedSettings, GoStraightIntoMemory) {
    // A Simulator given no overrides supplies the recommended Settings to compare against.
    Simulator want;
    test::settingsWith(want);

    Settings s;
    SimState st;
    s.cableConnection = 0;
    s.cpuType = 3;
    s.transferSetting.fill(1);
    s.satSA = {7, 8, 9};
    s.boardClock = {2, 2, 2, 2};
    s.openWindow = {0, 0, 0, 0, 1, 1};
    st.board5IOS = 7;
    st.board5Mode = 2;
    // Every field planted above is overwritten, including the two board-5 values in SimState.
    setRecommendedSettings(s, st);
    EXPECT_EQ(s, want.settings);
    EXPECT_EQ(st.board5IOS, 5);
    EXPECT_EQ(st.board5Mode, 0);
}

} // namespace
} // namespace sertavo
