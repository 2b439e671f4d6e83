/*
 * Tests the register hint list in three steps. First, how one line of RegsterHint.TXT becomes an
 * optional HintEntry of picture file and caption. Second, how a register name picks a tab caption.
 * Third, how loadHintList reads the list from a program folder that GuideFolder fills with CP932
 * text. Loaded hints keep file order, and picturePath joins the hint's file to the HintData
 * folder.
 */
#include "guide/hint_list.h"
#include "guide_files.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

// Only a ';' as the very first byte makes a comment, so " ;ssr.bmp" is a picture name. Fields
// after the second are dropped, and a line without a TAB has an empty caption. Blanks alone give
// no entry, but "\t " gives two blank fields.
TEST(HintListLine, CommentsFieldsAndShortLines) {
    struct Case {
        std::string line;
        std::optional<HintEntry> hint;
    };
    const Case cases[] = {
        {";ssr.bmp\tSSR", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"\t ", HintEntry{"", " "}}, // both fields, blank
        {" ;ssr.bmp\tSSR", HintEntry{" ;ssr.bmp", "SSR"}},
        {"ssr.bmp\tSSR (582H)\tfurther\tfields", HintEntry{"ssr.bmp", "SSR (582H)"}},
        {"ssr.bmp\t制御ワード", HintEntry{"ssr.bmp", "制御ワード"}},
        {"ssr.bmp", HintEntry{"ssr.bmp", ""}},
        {"\tSSR", HintEntry{"", "SSR"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hintEntryFromLine(c.line), c.hint) << c.line;
}

// The name is found anywhere inside a caption ("C2CR" in "C1CR / C2CR"), case counting, and the
// first match wins. Trailing blanks in the name find nothing, even against the caption "BCR ".
TEST(HintTab, FirstCaptionThatNamesTheRegister) {
    const std::vector<std::string> captions = {" SCR (580H) ", "SSR",   "C1CR / C2CR",
                                               "INT0R",        "INT1R", "BCR "};
    EXPECT_EQ(hintTabNaming(captions, "SCR"), 0);
    EXPECT_EQ(hintTabNaming(captions, "C2CR"), 2);
    EXPECT_EQ(hintTabNaming(captions, "INT1R"), 4);
    EXPECT_EQ(hintTabNaming(captions, "SCR (580H)"), 0); // blanks inside count
    EXPECT_EQ(hintTabNaming(captions, "BCR "), -1);      // trailing blanks do not
    EXPECT_EQ(hintTabNaming(captions, "scr"), -1);       // case counts
    EXPECT_EQ(hintTabNaming(captions, "HPR"), -1);
    EXPECT_EQ(hintTabNaming({}, "SCR"), -1);
}

// Nine hints sit between comment lines and a closing empty line; exactly nine entries must come
// back, in order.
TEST(HintListFile, HintsBecomeTabsInFileOrder) {
    test::GuideFolder dir;
    std::string text = "; register hints\r\n";
    for (int k = 1; k <= 9; ++k)
        text += "hint" + std::to_string(k) + ".bmp\tタブ" + std::to_string(k) + "\r\n";
    text += "; end\r\n\r\n";
    dir.write("HintData", "RegsterHint.TXT", text);

    const HintList list = loadHintList(dir.programFolder());
    EXPECT_EQ(list.status, TextFileStatus::Read);
    ASSERT_EQ(list.hints.size(), 9u);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(list.hints[k - 1],
                  (HintEntry{"hint" + std::to_string(k) + ".bmp", "タブ" + std::to_string(k)}));
    // An entry with an empty file name has no picture path at all.
    EXPECT_EQ(list.picturePath(list.hints[3]), dir.programFolder() + "/HintData/hint4.bmp");
    EXPECT_EQ(list.picturePath(HintEntry{"", "SSR"}), "");
}

// A missing list reads as Missing, but a list of comments only reads as Read. Its last line needs
// no CR LF, and both cases give no hints.
TEST(HintListFile, MissingOrCommentOnlyListGivesNoHints) {
    test::GuideFolder dir;
    const HintList none = loadHintList(dir.programFolder());
    EXPECT_EQ(none.status, TextFileStatus::Missing);
    EXPECT_TRUE(none.hints.empty());

    dir.write("HintData", "RegsterHint.TXT", ";a.bmp\tA\r\n;b.bmp\tB");
    const HintList comments = loadHintList(dir.programFolder());
    EXPECT_EQ(comments.status, TextFileStatus::Read);
    EXPECT_TRUE(comments.hints.empty());
}

} // namespace
} // namespace sertavo
