// The register hints as the build leaves them beside the program: the hint list, read
// with the hint window's own reader, gives the tabs that the register and memory windows
// look for, and every picture it names loads at the size of the window's picture box.

#include "guide/hint_list.h"
#include "hint_page.h"
#include "memwin/register_view.h"

#include <QImage>
#include <QtTest>
#include <string_view>

using namespace sertavo;

namespace {

// What each tab must be found by, in the order the windows count them.
struct ExpectedTab {
    int tab;
    std::string_view found; // a text its trimmed caption contains
};
constexpr ExpectedTab kExpected[] = {
    {0, "SCR"},
    {1, "SSR"},
    {2, "HPR"},
    {3, "INT0R"},
    {4, "INT1R"},
    {5, "C1CR"},
    {5, "C2CR"},
    // The control+DI+DO memory window selects the seventh tab for a control word.
    {6, "コントロールワード"},
    {7, "BCR"},
    {8, "DO"},
    {8, "DI"},
    {9, "C1～C7"},
    {10, "DRC"},
};

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The tab the register window selects for a name: the first whose trimmed caption
// contains it, -1 for none.
int firstTabNaming(const HintList& list, std::string_view name) {
    for (std::size_t i = 0; i < list.hints.size(); ++i)
        if (trimmed(list.hints[i].caption).find(name) != std::string::npos) return int(i);
    return -1;
}

} // namespace

class HintPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void listGivesTheTabsTheWindowsLookFor() {
        const HintList list = loadHintList(SERTAVO_PROGRAM_FOLDER);
        QCOMPARE(list.status, TextFileStatus::Read);
        QVERIFY(list.hints.size() >= 11);
        for (const ExpectedTab& e : kExpected) {
            const std::string caption = list.hints[e.tab].caption;
            QVERIFY2(caption.find(e.found) != std::string::npos, caption.c_str());
        }
        // Every register the register window shows selects its own tab, never an earlier
        // one whose caption happens to hold its name.
        for (int row = 1; row <= kRegisterBCRRow; ++row) {
            const std::string_view name = registerRow(row).name;
            int want = -1;
            for (const ExpectedTab& e : kExpected)
                if (e.found == name) want = e.tab;
            QVERIFY2(want >= 0, name.data());
            QCOMPARE(firstTabNaming(list, name), want);
        }
    }

    void everyPictureLoadsAtThePageSize() {
        const HintList list = loadHintList(SERTAVO_PROGRAM_FOLDER);
        QVERIFY(!list.hints.empty());
        for (const HintEntry& hint : list.hints) {
            const QImage img(QString::fromStdString(list.picturePath(hint)));
            QVERIFY2(!img.isNull(), hint.pictureFile.c_str());
            QCOMPARE(img.size(), picgen::kHintPageSize);
        }
    }
};

QTEST_GUILESS_MAIN(HintPicturesTest)
#include "hint_pictures_test.moc"
