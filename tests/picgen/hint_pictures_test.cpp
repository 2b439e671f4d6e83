// The register hints as the build leaves them beside the program: the hint list, read
// with the hint window's own reader, gives the tabs that the register and memory windows
// look for, and every picture it names loads at the size of the window's picture box.
// Their texts break lines only between words and spell every term one way.

#include "guide/hint_list.h"
#include "hint_page.h"
#include "hint_wrap.h"
#include "memwin/register_bits.h"
#include "memwin/register_view.h"
#include "support/one_word.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <string_view>

using namespace sertavo;
using sertavo::test::neverFormsIn;
namespace wrap = sertavo::picgen::wrap;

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

std::vector<std::string> captionsOf(const HintList& list) {
    std::vector<std::string> captions;
    for (const HintEntry& hint : list.hints)
        captions.push_back(hint.caption);
    return captions;
}

std::u32string u32(const char* utf8) {
    return QString::fromUtf8(utf8).toStdU32String();
}

QString fromU32(std::u32string_view s) {
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

QString sourceFile(const QString& relative) {
    return QStringLiteral(SERTAVO_DATA_DIR "/../") + relative;
}

// The string literals of a C++ source, as the program gets them: literals that follow
// each other with only blanks or comments between are one text, and the line-break
// marks of the hint pages are taken out. Comments are code's own words, not texts.
QStringList literalTexts(const QString& source) {
    QStringList texts;
    QString text;
    bool joining = false; // nothing but blanks and comments since the last literal
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            while (i < source.size() && source[i] != u'\n')
                ++i;
        } else if (c == u'/' && next == u'*') {
            i = source.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0) break;
            ++i;
        } else if (c == u'\'') {
            // A character literal, '"' among them.
            for (++i; i < source.size() && source[i] != u'\''; ++i)
                if (source[i] == u'\\') ++i;
            joining = false;
        } else if (c == u'"') {
            if (!joining && !text.isEmpty()) texts << text;
            if (!joining) text.clear();
            for (++i; i < source.size() && source[i] != u'"'; ++i) {
                if (source[i] == u'\\') ++i;
                if (source[i] != QChar(wrap::kBreakMark)) text += source[i];
            }
            joining = true;
        } else if (!c.isSpace()) {
            joining = false;
        }
    }
    if (!text.isEmpty()) texts << text;
    return texts;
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
            QCOMPARE(hintTabNaming(captionsOf(list), name), want);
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

    // A break mark may stand only between words; the five are marks that tore words on
    // earlier pages.
    void breakMarksMayNotSplitAWord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("splitsAWord");
        QTest::newRow("終|わり") << QStringLiteral("処理が終|わり") << true;
        QTest::newRow("書き込|まれません") << QStringLiteral("書き込|まれません") << true;
        QTest::newRow("コ|マンド") << QStringLiteral("コ|マンド 0") << true;
        QTest::newRow("センタボー|ド") << QStringLiteral("センタボー|ドの") << true;
        QTest::newRow("へ|の") << QStringLiteral("センタボードへ|の") << true;
        QTest::newRow("closing mark") << QStringLiteral("戻ります|。") << true;
        QTest::newRow("opening bracket") << QStringLiteral("値（|C1）") << true;
        QTest::newRow("a number and its unit") << QStringLiteral("16|ビット") << true;
        QTest::newRow("a word and its number") << QStringLiteral("コマンド|0") << true;
        QTest::newRow("a name and its number") << QStringLiteral("SA|1") << true;
        QTest::newRow("User|CPU") << QStringLiteral("（User|CPU への /INT0）") << true;
        QTest::newRow("after a particle") << QStringLiteral("サイクルの|終わりに") << false;
        QTest::newRow("before a bracket") << QStringLiteral("要求5|（C1）") << false;
        QTest::newRow("after a comma") << QStringLiteral("止まり、|応答で") << false;
        QTest::newRow("hiragana after a comma") << QStringLiteral("止まり、|そのまま") << false;
    }
    void breakMarksMayNotSplitAWord() {
        QFETCH(QString, text);
        QFETCH(bool, splitsAWord);
        const wrap::Pieces pieces = wrap::cutIntoPieces(text.toStdU32String());
        QCOMPARE(pieces.why != nullptr, splitsAWord);
        if (!splitsAWord) QCOMPARE(pieces.pieces.size(), std::size_t(2));
    }

    // Spaces and commas break lines only where the words either side allow, and lines
    // take whole pieces: a narrow column leaves every word whole.
    void linesBreakOnlyBetweenWords() {
        const std::u32string text = u32(
            "処理が終わり、値は書き込まれません。コマンド 0 を SA 1～5 の "
            "センタボードへの 16 ビット書き込みで|戻す（C1）と割り込みランプに INT0 が出ます（User "
            "CPU への /INT0）。");
        const wrap::Pieces pieces = wrap::cutIntoPieces(text);
        QVERIFY(!pieces.why);
        auto count = [](std::u32string_view s) { return double(s.size()); };
        const wrap::Lines lines = wrap::fillLines(pieces.pieces, 4, count);
        QVERIFY(!lines.fits); // most pieces are wider than four characters
        QStringList shown;
        for (const std::u32string& line : lines.lines)
            shown << fromU32(line);
        for (const char* whole : {"終わり", "書き込まれません", "コマンド 0", "センタボードへの",
                                  "SA 1～5", "16 ビット", "（C1）", "（User CPU"}) {
            const QString word = QString::fromUtf8(whole);
            QVERIFY2(std::any_of(shown.begin(), shown.end(),
                                 [&](const QString& line) { return line.contains(word); }),
                     qPrintable(word + QStringLiteral(" torn: ") + shown.join(u'/')));
        }

        // Wide enough, a line takes pieces until the next would not fit, without the
        // spaces at its ends.
        const wrap::Lines wide = wrap::fillLines({u32("ab "), u32("cd "), u32("ef")}, 5, count);
        QVERIFY(wide.fits);
        QCOMPARE(wide.lines, (std::vector<std::u32string>{u32("ab cd"), u32("ef")}));
    }

    // One term, one spelling: in every text of the hint pages and the circuit diagrams
    // (all of them literals of the picture generator's files), of the built-in hint
    // picture and the strobe commentary pictures, of the hint list and of the bit table.
    void textsUseTheOneSpellingOfEachTerm() {
        QStringList files =
            QDir(sourceFile(QStringLiteral("tools/picgen")))
                .entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("hint_register_pages.cpp")));
        QVERIFY(files.contains(QStringLiteral("tq210_diagrams.cpp")));
        for (QString& f : files)
            f.prepend(QStringLiteral("tools/picgen/"));
        files << QStringLiteral("src/memwin/register_bits.cpp")
              << QStringLiteral("src/assets/register_hint_art.cpp")
              << QStringLiteral("src/assets/strobe_timing_art.cpp")
              << QStringLiteral("data/HintData/RegsterHint.TXT");
        // A text split over two literals is read whole; comments are left out.
        QCOMPARE(literalTexts(QStringLiteral("f('\"', \"（User \" // No1 \"x\"\n"
                                             "  \"|CPU\\\"\", \"b\"); /* \"c\" */")),
                 (QStringList{QStringLiteral("（User CPU\""), QStringLiteral("b")}));
        for (const QString& f : files) {
            QFile file(sourceFile(f));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(f));
            const QString content = QString::fromUtf8(file.readAll());
            const QStringList texts =
                f.endsWith(QLatin1String(".TXT")) ? QStringList{content} : literalTexts(content);
            for (const QString& text : texts) {
                const QStringList found = neverFormsIn(text);
                QVERIFY2(found.isEmpty(), qPrintable(f + QStringLiteral(": ") + text +
                                                     QStringLiteral(": ") + found.join(u' ')));
            }
        }

        auto check = [](std::string_view text) {
            const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
            const QStringList found = neverFormsIn(t);
            QVERIFY2(found.isEmpty(), qPrintable(t + QStringLiteral(": ") + found.join(u' ')));
        };
        std::vector<const WordBits*> words{&controlWordBits()};
        for (int row = 1; row <= kRegisterBCRRow; ++row)
            words.push_back(&registerBits(row).bits);
        for (const WordBits* w : words) {
            check(w->title);
            for (const BitField& f : w->fields) {
                check(f.name);
                check(f.meaning);
            }
        }
        for (const BitWrite w : {BitWrite::Stored, BitWrite::ClearedByOne, BitWrite::Kept,
                                 BitWrite::KeptWhileScanning})
            check(writeKey(w));
    }
};

QTEST_GUILESS_MAIN(HintPicturesTest)
#include "hint_pictures_test.moc"
