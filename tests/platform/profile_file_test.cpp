/*
 * Checks reading and writing single keys of an INI file, and batches of keys, in a fresh folder
 * for each test, through the fixture's put, contents and get. The reading tests require that names
 * match without regard to case and with blanks trimmed, that the first occurrence wins, that any
 * line end is understood, that a byte order mark is skipped and that values are cut at 255
 * characters. The writing tests require that a write changes only the key's own line, or appends
 * inside its section, or adds the section at the end. New lines end in CR LF. A name or value that
 * would break the file is refused with the file untouched, and the permissions are kept with no
 * temporary file left behind.
 */
#include "platform/profile_file.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace sertavo {
namespace {

class ProfileFile : public ::testing::Test {
protected:
    // tmp is declared before ini, and members are set up in declaration order, so the folder
    // exists before its file name is taken.
    test::TempFolder tmp;
    std::string ini = tmp.file("TEST.INI");

    void put(const std::string& bytes) { test::TempFolder::write(ini, bytes); }
    std::string contents() const { return test::TempFolder::read(ini); }
    // The default text is one that no value in these files holds, so a default comes back
    // distinguishable from an empty value.
    std::string get(const std::string& section, const std::string& key,
                    const std::string& def = "<default>") const {
        return readProfileString(ini, section, key, def);
    }
};

// --- reading

TEST_F(ProfileFile, NamesMatchWithoutRegardToCaseAndValuesAreTrimmed) {
    put("[init]\r\ncpuType = 3 \r\n  Mixed Key\t=\t two words \t\r\n[Other]\r\nCPUTYPE=9\r\n");
    EXPECT_EQ(get("INIT", "CPUTYPE"), "3");
    EXPECT_EQ(get("Init", "mixed key"), "two words");
    EXPECT_EQ(get("OTHER", "cputype"), "9");
    // Blanks and tabs around the names the caller passes are trimmed as well.
    EXPECT_EQ(get(" INIT ", "\tCPUTYPE "), "3");
    // INI is a prefix of init, so a section only matches its whole name.
    EXPECT_EQ(get("INI", "CPUTYPE"), "<default>");
}

TEST_F(ProfileFile, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(get("INIT", "A"), "<default>");
    put("A=1\r\n[INIT]\r\n;B=2\r\nC\r\nD=\r\n[X]\r\nE=5\r\n");
    EXPECT_EQ(get("INIT", "A"), "<default>"); // before any section
    EXPECT_EQ(get("INIT", "B"), "<default>"); // commented out
    EXPECT_EQ(get("INIT", "C"), "<default>"); // no '='
    EXPECT_EQ(get("INIT", "E"), "<default>"); // in another section
    EXPECT_EQ(get("NONE", "D"), "<default>");
    EXPECT_EQ(get("INIT", "D"), ""); // present but empty: not the default
}

TEST_F(ProfileFile, ValueIsCutToTheBuffer) {
    const std::string longValue(300, 'x');
    put("[INIT]\r\nK=" + longValue + "\r\n");
    // With no size given the value is cut to 255 characters.
    EXPECT_EQ(get("INIT", "K"), std::string(255, 'x'));
    // The size counts a terminating byte, so a size of 10 keeps 9 characters and a size of 0 keeps
    // none.
    EXPECT_EQ(readProfileString(ini, "INIT", "K", "", 10), std::string(9, 'x'));
    EXPECT_EQ(readProfileString(ini, "INIT", "K", "", 0), "");
    // The default is cut in the same way as a value read from the file.
    EXPECT_EQ(readProfileString(ini, "INIT", "missing", longValue), std::string(255, 'x'));
}

TEST_F(ProfileFile, EveryLineEndIsUnderstood) {
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        // In each line-end style this covers an empty line and a last line without a line end.
        put("[A]" + eol + "K1=1" + eol + eol + "[INIT]" + eol + "K2=2" + eol + "K3=3");
        EXPECT_EQ(get("A", "K1"), "1") << "eol size " << eol.size();
        EXPECT_EQ(get("INIT", "K2"), "2") << "eol size " << eol.size();
        EXPECT_EQ(get("INIT", "K3"), "3") << "eol size " << eol.size();
        EXPECT_EQ(get("A", "K2"), "<default>") << "eol size " << eol.size();
    }
}

TEST_F(ProfileFile, ByteOrderMarkIsSkippedAndKept) {
    put("\xEF\xBB\xBF[INIT]\r\nK=1\r\n");
    EXPECT_EQ(get("INIT", "K"), "1");
    ASSERT_TRUE(writeProfileString(ini, "INIT", "L", "2"));
    // The byte order mark stays at the front, and the new key follows the last key with CR LF.
    EXPECT_EQ(contents(), "\xEF\xBB\xBF[INIT]\r\nK=1\r\nL=2\r\n");
}

TEST_F(ProfileFile, FirstOccurrenceWins) {
    put("[INIT]\r\nK=1\r\nk=2\r\n[init]\r\nK=3\r\nL=4\r\n");
    // A second spelling of the key, or a second [init] section, never overrides the first
    // occurrence.
    EXPECT_EQ(get("INIT", "K"), "1");
    // A key missing from the first section is still found in a later section of the same name.
    EXPECT_EQ(get("INIT", "L"), "4");
}

TEST_F(ProfileFile, FolderInPlaceOfFileGivesTheDefault) {
    std::filesystem::create_directory(ini);
    EXPECT_EQ(get("INIT", "K"), "<default>");
    EXPECT_FALSE(writeProfileString(ini, "INIT", "K", "1"));
}

// --- writing

TEST_F(ProfileFile, CreatesAMissingFile) {
    ASSERT_TRUE(writeProfileString(ini, "INIT", "KEY", "1"));
    EXPECT_EQ(contents(), "[INIT]\r\nKEY=1\r\n");
}

TEST_F(ProfileFile, ReplacesTheKeyWhereItStandsAndKeepsOtherLinesByteForByte) {
    put("; head\n[init]\rA = 1\nkey = old ; note\r\nB=2\n\n[X]\r\nKEY=x");
    ASSERT_TRUE(writeProfileString(ini, "INIT", "KEY", "new"));
    // Only the key's line is rewritten: the file's own key spelling is kept, the blanks and the ;
    // note are dropped, and its CR LF stays. The lone CR and LF line ends elsewhere and the KEY in
    // [X] are left unchanged.
    EXPECT_EQ(contents(), "; head\n[init]\rA = 1\nkey=new\r\nB=2\n\n[X]\r\nKEY=x");
}

TEST_F(ProfileFile, AppendsAMissingKeyAfterTheLastKeyOfItsSection) {
    put("[INIT]\r\nA=1\r\n; closing comment\r\n\r\n[OTHER]\r\nX=1\r\n");
    ASSERT_TRUE(writeProfileString(ini, "init", "B", "2"));
    // The new key goes right after the section's last key, before the comment and blank line that
    // close the section.
    EXPECT_EQ(contents(), "[INIT]\r\nA=1\r\nB=2\r\n; closing comment\r\n\r\n[OTHER]\r\nX=1\r\n");

    put("[OTHER]\r\nX=1\r\n[INIT]\r\n\r\n");
    ASSERT_TRUE(writeProfileString(ini, "INIT", "B", "2"));
    // In an empty section the new key goes straight after the header.
    EXPECT_EQ(contents(), "[OTHER]\r\nX=1\r\n[INIT]\r\nB=2\r\n\r\n");

    put("[INIT]\nA=1"); // last line without a line end
    ASSERT_TRUE(writeProfileString(ini, "INIT", "B", "2"));
    // A last line without a line end first gets CR LF, so the new key does not run onto it.
    EXPECT_EQ(contents(), "[INIT]\nA=1\r\nB=2\r\n");
}

TEST_F(ProfileFile, AddsAMissingSectionAtTheEnd) {
    put("[OTHER]\r\nX=1");
    ASSERT_TRUE(writeProfileString(ini, "INIT", "KEY", "1"));
    // A blank line separates the new section from the file's last line.
    EXPECT_EQ(contents(), "[OTHER]\r\nX=1\r\n\r\n[INIT]\r\nKEY=1\r\n");

    put("; only a comment\n\n");
    ASSERT_TRUE(writeProfileString(ini, "INIT", "KEY", "1"));
    // When the file already ends in an empty line, no further blank line is added.
    EXPECT_EQ(contents(), "; only a comment\n\n[INIT]\r\nKEY=1\r\n");
}

TEST_F(ProfileFile, BatchWriteEqualsSingleWrites) {
    const std::string start = "[INIT]\nB=old\n\n[X]\nY=1\n";
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"A", "1"}, {"B", "2"}, {"C", "3"}, {"a", "4"}};
    put(start);
    for (const auto& [k, v] : entries)
        ASSERT_TRUE(writeProfileString(ini, "INIT", k, v));
    const std::string oneByOne = contents();
    put(start);
    ASSERT_TRUE(writeProfileStrings(ini, "INIT", entries));
    EXPECT_EQ(contents(), oneByOne);
    // B is replaced where it stands, and A then C are appended after it. The later "a" matches A,
    // so the spelling A stays with the value 4.
    EXPECT_EQ(oneByOne, "[INIT]\nB=2\r\nA=4\r\nC=3\r\n\n[X]\nY=1\n");
}

TEST_F(ProfileFile, RoundTrip) {
    ASSERT_TRUE(writeProfileString(ini, "INIT", "A", " padded "));
    ASSERT_TRUE(writeProfileString(ini, "Second", "B", "2"));
    ASSERT_TRUE(writeProfileString(ini, "INIT", "C", ""));
    // Blanks around a written value are stored but trimmed when the value is read back.
    EXPECT_EQ(get("init", "a"), "padded");
    EXPECT_EQ(get("SECOND", "B"), "2");
    EXPECT_EQ(get("INIT", "C"), "");
    EXPECT_EQ(get("INIT", "B"), "<default>");
}

TEST_F(ProfileFile, RefusesNamesAndValuesThatWouldBreakTheFile) {
    put("[INIT]\r\nK=1\r\n");
    const std::string before = contents();
    // The bad values hold a line break or a NUL. The bad keys hold '=', are empty or blank, start
    // as a comment or a section header, or end in a line break. The bad sections are empty or hold
    // ']' or CR.
    const struct {
        std::string section, key, value;
    } bad[] = {
        {"INIT", "K", "1\r\nX=2"},
        {"INIT", "K", "1\n"},
        {"INIT", "K", std::string("1\0", 2)},
        {"INIT", "A=B", "1"},
        {"INIT", "", "1"},
        {"INIT", "  ", "1"},
        {"INIT", ";K", "1"},
        {"INIT", "[K]", "1"},
        {"INIT", "K\n", "1"},
        {"", "K", "1"},
        {"IN]IT", "K", "1"},
        {"INIT\r", "K", "1"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(writeProfileString(ini, b.section, b.key, b.value))
            << '[' << b.section << "] " << b.key << '=' << b.value;
    }
    // One bad entry refuses the whole batch, and the check below shows that even the valid K=2 is
    // not written.
    EXPECT_FALSE(writeProfileStrings(ini, "INIT", {{"K", "2"}, {"A=B", "1"}}));
    EXPECT_EQ(contents(), before);
}

TEST_F(ProfileFile, FailureIsReportedAndLeavesNoTemporaryFile) {
    // A file in a folder that does not exist cannot be created, and the write reports false.
    EXPECT_FALSE(writeProfileString(tmp.file("no/such/folder/TEST.INI"), "INIT", "K", "1"));

    ASSERT_TRUE(writeProfileString(ini, "INIT", "K", "1"));
    ASSERT_TRUE(writeProfileString(ini, "INIT", "K", "2"));
    int files = 0;
    // After two writes that succeeded only TEST.INI remains, so nothing the writes used along the
    // way is left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) {
        EXPECT_EQ(entry.path().filename(), "TEST.INI");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(ProfileFile, KeepsTheFilePermissions) {
    put("[INIT]\r\nK=1\r\n");
    // 0640 differs from the usual default mode, so keeping it cannot happen by chance.
    ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);
    ASSERT_TRUE(writeProfileString(ini, "INIT", "K", "2"));
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ProfileFile, SurvivesBinaryJunk) {
    // The fixed seed gives the same junk on every run, so any failure can be repeated.
    std::mt19937 gen(12345);
    std::string junk(1 << 16, '\0');
    for (char& c : junk)
        c = static_cast<char>(gen());
    put(junk);
    (void)get("INIT", "K"); // whatever it finds, it must not crash
    ASSERT_TRUE(writeProfileString(ini, "SERTAVO-TEST", "K", "42"));
    EXPECT_EQ(get("sertavo-test", "k"), "42");
    const std::string after = contents();
    ASSERT_GE(after.size(), junk.size());
    // The junk stays unchanged as the file's opening bytes, and the new section comes after it.
    EXPECT_EQ(after.compare(0, junk.size(), junk), 0); // the junk itself is kept
}

TEST_F(ProfileFile, HandlesAOneMegabyteLine) {
    const std::string big(1 << 20, 'x');
    // The second 1 MiB line holds no '=', so the search for K has to step over it as a line that
    // is not a key.
    const std::string start = "[INIT]\r\nBIG=" + big + "\r\n" + big + "\r\nK=5\r\n";
    put(start);
    EXPECT_EQ(get("INIT", "K"), "5");
    EXPECT_EQ(get("INIT", "BIG"), std::string(255, 'x'));
    ASSERT_TRUE(writeProfileString(ini, "INIT", "K", "6"));
    ASSERT_TRUE(writeProfileString(ini, "INIT", "NEW", "7"));
    EXPECT_EQ(contents(), "[INIT]\r\nBIG=" + big + "\r\n" + big + "\r\nK=6\r\nNEW=7\r\n");
}

} // namespace
} // namespace sertavo
