// The register hint window: tabs and pictures from the hint list, the built-in picture
// without one, tab selection by click, by register name and by index, the close box
// that only hides, and "Register Hint" on the tool bar.

#include "assets/hint_images.h"
#include "guide/hint_list.h"
#include "guide/ui/frm_hint.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/hint_pictures.h"
#include "guide/ui/hint_tabs.h"
#include "guide_ui_fixture.h"
#include "platform/ui/outside_picture.h"

#include <QBuffer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

using namespace sertavo;
using namespace sertavo::test;

namespace {

// Nine hints after a comment: picture k has its own colour and width; the seventh names
// a picture that is not there.
const std::string kHints = "; register hints\n"
                           "p1.bmp\tSCR (580H)\n"
                           "p2.bmp\t SSR \textra\n"
                           "p3.bmp\tHPR\n"
                           "p4.bmp\tINT0R\n"
                           "p5.bmp\tINT1R\n"
                           "p6.bmp\tC1CR\n"
                           "none.bmp\tコントロールワード\n"
                           "p8.bmp\tC2CR\n"
                           "p9.bmp\tBCR\n";

QRgb colourOf(int k) {
    return QColor::fromHsv(k * 36, 200, 220).rgb();
}

class HintProgram : public GuideProgram {
public:
    explicit HintProgram(bool withList = true, const std::string& openHint = "1")
        : GuideProgram(openingIni({}, {{"OPENWINDOW2", openHint}})) {
        if (!withList) return;
        writeText("HintData", "RegsterHint.TXT", kHints);
        for (int k = 1; k <= 9; ++k)
            if (k != 7)
                writePicture(QStringLiteral("p%1.bmp").arg(k), QSize(300 + k, 200), colourOf(k));
    }
    FrmHint* hint() { return app->windows().existingAs<FrmHint>(guide_windows::frmHint); }
    QMdiSubWindow* frame() {
        return qobject_cast<QMdiSubWindow*>(app->windows().frame(guide_windows::frmHint));
    }
    // The picture shown: its colour in the middle and its size.
    std::pair<QRgb, QSize> shown() {
        const QImage img = hint()->picHint()->pixmap().toImage();
        return {img.pixel(img.width() / 2, img.height() / 2), hint()->picHint()->size()};
    }
    void clickTab(int i) {
        HintTabs* tabs = hint()->tabHint();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    }
};

// Bytes this process has read from files so far.
qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    // The file tells no size: read to its end.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

QStringList captions(HintTabs* t) {
    QStringList c;
    for (int i = 0; i < t->count(); ++i)
        c << t->caption(i);
    return c;
}

} // namespace

class HintWindowTest : public QObject {
    Q_OBJECT
private slots:
    void tabsAndPicturesFromTheList();
    void withoutHintsTab0AndTheBuiltInPicture();
    void registerAndMemoryWindowsSelectTabs();
    void closeHidesAndRegisterHintShowsItAgain();
    void damagedPicturesAndNamesOutsideTheFolderNameTheFile();
    void thousandsOfMissingPicturesStayBounded();
    void eachFileDecodedOnceAndOnlyWithinTheBudget();
    void onePictureOnEveryLineIsSharedByEveryTab();
    void fileTooLargeByItsHeaderIsNotReadOn();
};

void HintWindowTest::tabsAndPicturesFromTheList() {
    HintProgram p;
    p.start();
    FrmHint* h = p.hint();
    QVERIFY(h);
    QCOMPARE(h->windowTitle(), QStringLiteral("Register Hint"));
    QCOMPARE(h->size(), QSize(428, 467));
    QVERIFY(p.frame()->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(p.frame()->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // Shown at start-up at its place in the client area.
    QVERIFY(p.frame()->isVisible());
    QCOMPARE(p.frame()->pos(), QPoint(840, 447));

    HintTabs* tabs = h->tabHint();
    QCOMPARE(captions(tabs), QStringList({"SCR (580H)", " SSR ", "HPR", "INT0R", "INT1R", "C1CR",
                                          "コントロールワード", "C2CR", "BCR"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(p.shown(), std::make_pair(colourOf(1), QSize(301, 200)));
    // Every caption in sight, the picture below them.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->rect().contains(tabs->tabRect(i)));
    QVERIFY(h->picHint()->y() >= tabs->captionsHeight());
    QCOMPARE(h->picHint()->y(), 61);

    p.clickTab(3);
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(p.shown(), std::make_pair(colourOf(4), QSize(304, 200)));
    QSignalSpy changes(tabs, &HintTabs::currentChanged);
    p.clickTab(3);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(p.shown().first, colourOf(4));

    // A picture that cannot be loaded keeps its tab and the pictures after it in place.
    p.clickTab(6);
    QCOMPARE(p.shown().second, kBuiltInHintSize);
    p.clickTab(7);
    QCOMPARE(p.shown().first, colourOf(8));
}

void HintWindowTest::withoutHintsTab0AndTheBuiltInPicture() {
    for (bool commentsOnly : {false, true}) {
        HintProgram p(false);
        if (commentsOnly) p.writeText("HintData", "RegsterHint.TXT", ";one\n;two\n");
        p.start();
        FrmHint* h = p.hint();
        QCOMPARE(captions(h->tabHint()), QStringList({"Tab 0"}));
        QVERIFY(h->ilsHint().empty());
        QCOMPARE(h->picHint()->size(), kBuiltInHintSize);
        QCOMPARE(h->picHint()->pixmap().toImage(),
                 builtInHintPicture(h->devicePixelRatioF()).toImage());
        p.clickTab(0);
        QCOMPARE(h->picHint()->size(), kBuiltInHintSize);
    }
}

void HintWindowTest::registerAndMemoryWindowsSelectTabs() {
    HintProgram p;
    p.start();
    QVERIFY(p.app->windows().existing(guide_windows::frmHint));
    // As the register and memory windows reach it.
    GuideServices& api = p.app->services().guide;
    HintTabs* tabs = p.hint()->tabHint();

    const std::pair<const char*, int> byName[] = {
        {"INT1R", 4}, // the first caption that contains it
        {"SSR", 1},   // in a caption with blanks around it
        {"C", 0},     // "SCR (580H)" comes first
        {"int0r", 8}, // case counts: no tab, nothing changes
        {"FOO", 8},
    };
    for (const auto& [name, expected] : byName) {
        tabs->setCurrentIndex(8);
        api.selectHintTab(name);
        QCOMPARE(tabs->currentIndex(), expected);
    }
    api.selectHintTabIndex(6);
    QCOMPARE(tabs->currentIndex(), 6);
    api.selectHintTabIndex(9); // no such tab
    QCOMPARE(tabs->currentIndex(), 6);
    QCOMPARE(p.shown().second, kBuiltInHintSize);

    // Hidden, the window ignores both.
    p.app->windows().hide(guide_windows::frmHint);
    api.selectHintTab("BCR");
    api.selectHintTabIndex(2);
    QCOMPARE(tabs->currentIndex(), 6);
}

void HintWindowTest::closeHidesAndRegisterHintShowsItAgain() {
    HintProgram p(true, "0");
    p.start();
    FrmHint* h = p.hint();
    QVERIFY(h);
    QVERIFY(!p.frame()->isVisible()); // made at start-up, not shown

    QTest::mouseClick(p.mainWindow()->lblRegisterHint(), Qt::LeftButton);
    QVERIFY(p.frame()->isVisible());
    p.clickTab(2);

    QVERIFY(!p.frame()->close());
    QVERIFY(!p.frame()->isVisible());
    QCOMPARE(p.hint(), h);

    QTest::mouseClick(p.mainWindow()->lblRegisterHint(), Qt::LeftButton);
    QVERIFY(p.frame()->isVisible());
    QCOMPARE(p.mainWindow()->mdiArea()->activeSubWindow(), p.frame());
    QCOMPARE(h->tabHint()->currentIndex(), 2);
    QCOMPARE(p.shown().first, colourOf(3));

    // A restart hides it and reads no list again.
    p.writeText("HintData", "RegsterHint.TXT", "p1.bmp\tonly one\n");
    restartSimulator(*p.app);
    QCOMPARE(p.hint(), h);
    QVERIFY(!p.frame()->isVisible());
    QCOMPARE(h->tabHint()->count(), 9);
}

void HintWindowTest::damagedPicturesAndNamesOutsideTheFolderNameTheFile() {
    HintProgram p(false);
    p.writeText("HintData", "RegsterHint.TXT",
                "cut.bmp\tSCR\n../outside.bmp\tSSR\nok.bmp\tHPR\nnone.bmp\tA\nnone.bmp\tB\n"
                "cut.png\tC\nhuge.png\tD\n");
    p.writePicture(QStringLiteral("ok.bmp"), QSize(200, 100), colourOf(2));
    // A picture cut short, and a sound one beside the folder.
    p.writePicture(QStringLiteral("cut.bmp"), QSize(300, 200), colourOf(1));
    QFile cut(p.folder() + QStringLiteral("/HintData/cut.bmp"));
    QVERIFY(cut.open(QIODevice::ReadOnly));
    const QByteArray whole = cut.readAll();
    cut.close();
    p.writeFile(QStringLiteral("HintData"), QStringLiteral("cut.bmp"),
                whole.left(whole.size() - 50));
    p.writeFile(QStringLiteral("."), QStringLiteral("outside.bmp"), whole);
    // Another format cut short, and one whose header promises more than any hint needs.
    QImage png(300, 200, QImage::Format_RGB32);
    png.fill(colourOf(3));
    QByteArray pngBytes;
    QBuffer pngBuffer(&pngBytes);
    QVERIFY(png.save(&pngBuffer, "PNG"));
    p.writeFile(QStringLiteral("HintData"), QStringLiteral("cut.png"),
                pngBytes.left(pngBytes.size() / 2));
    QImage huge(int(kMaxPicturePixels / 4096) + 1, 4096, QImage::Format_Mono);
    huge.fill(0);
    QVERIFY(huge.save(p.folder() + QStringLiteral("/HintData/huge.png"), "PNG"));
    p.start();
    FrmHint* h = p.hint();

    const auto saysUnreadable = [&](const QString& file) {
        return h->picHint()->pixmap().toImage() ==
               unreadablePicture(file, kBuiltInHintSize, h->devicePixelRatioF()).toImage();
    };
    QVERIFY(saysUnreadable(QStringLiteral("cut.bmp")));
    p.clickTab(1);
    QVERIFY(saysUnreadable(QStringLiteral("../outside.bmp")));
    p.clickTab(2);
    QCOMPARE(p.shown(), std::make_pair(colourOf(2), QSize(200, 100)));

    // Hints that name the same missing file share one page.
    p.clickTab(3);
    QVERIFY(saysUnreadable(QStringLiteral("none.bmp")));
    const qint64 page = h->picHint()->pixmap().cacheKey();
    p.clickTab(4);
    QCOMPARE(h->picHint()->pixmap().cacheKey(), page);

    p.clickTab(5);
    QVERIFY(saysUnreadable(QStringLiteral("cut.png")));
    p.clickTab(6);
    QVERIFY(saysUnreadable(QStringLiteral("huge.png")));
}

void HintWindowTest::thousandsOfMissingPicturesStayBounded() {
    HintProgram p(false);
    std::string list;
    for (int k = 0; k < 2000; ++k)
        list += "missing" + std::to_string(k) + ".bmp\tH" + std::to_string(k) + "\n";
    p.writeText("HintData", "RegsterHint.TXT", list);
    p.start();
    FrmHint* h = p.hint();
    QCOMPARE(h->tabHint()->count(), int(kMaxHints));
    QCOMPARE(h->ilsHint().size(), kMaxHints);
    // No hint holds a picture of its own; the page is drawn for the tab shown.
    for (const HintImage& image : h->ilsHint())
        QVERIFY(image.picture.isNull());
    QCOMPARE(p.shown().second, kBuiltInHintSize);
    h->selectHintTabIndex(999);
    QCOMPARE(h->tabHint()->currentIndex(), 999);
    QCOMPARE(p.shown().second, kBuiltInHintSize);
}

void HintWindowTest::eachFileDecodedOnceAndOnlyWithinTheBudget() {
    HintProgram p(false);
    // A budget of 100000 pixels: a.bmp (40000) fits, b.bmp, a PNG under a BMP's name,
    // says 90000 in its header when only 60000 are left, c.bmp (10000) still fits.
    p.writePicture(QStringLiteral("a.bmp"), QSize(200, 200), colourOf(1));
    QImage b(300, 300, QImage::Format_RGB32);
    b.fill(colourOf(2));
    QVERIFY(b.save(p.folder() + QStringLiteral("/HintData/b.bmp"), "PNG"));
    p.writePicture(QStringLiteral("c.bmp"), QSize(100, 100), colourOf(3));
    HintList list;
    list.hintDataPath = (p.folder() + QStringLiteral("/HintData/")).toStdString();
    for (const char* name : {"a.bmp", "a.bmp", "b.bmp", "a.bmp", "c.bmp", "b.bmp", "a.bmp"})
        list.hints.push_back({name, "tab"});

    QList<QSize> decoded;
    const std::vector<HintImage> images =
        readHintPictures(list, 100000, [&](const OutsidePictureFile& file, qint64 maxPixels) {
            QImage image = decodeOutsidePicture(file, maxPixels);
            decoded << image.size();
            return image;
        });

    QCOMPARE(decoded, QList<QSize>({QSize(200, 200), QSize(100, 100)}));
    QCOMPARE(images.size(), list.hints.size());
    const qint64 a = images[0].picture.cacheKey();
    for (size_t i : {1, 3, 6})
        QCOMPARE(images[i].picture.cacheKey(), a);
    QCOMPARE(images[0].picture.toImage().pixel(100, 100), colourOf(1));
    for (size_t i : {2, 5}) {
        QVERIFY(images[i].picture.isNull());
        QCOMPARE(images[i].unreadableFile, QStringLiteral("b.bmp"));
    }
    QCOMPARE(images[4].picture.size(), QSize(100, 100));
}

void HintWindowTest::onePictureOnEveryLineIsSharedByEveryTab() {
    HintProgram p(false);
    std::string list;
    for (size_t k = 0; k < kMaxHints; ++k)
        list += "p1.bmp\tH" + std::to_string(k) + "\n";
    p.writeText("HintData", "RegsterHint.TXT", list);
    p.writePicture(QStringLiteral("p1.bmp"), QSize(300, 200), colourOf(1));
    p.start();
    FrmHint* h = p.hint();
    QCOMPARE(h->ilsHint().size(), kMaxHints);
    const qint64 picture = h->ilsHint().front().picture.cacheKey();
    for (const HintImage& image : h->ilsHint())
        QCOMPARE(image.picture.cacheKey(), picture);
    h->selectHintTabIndex(999);
    QCOMPARE(p.shown(), std::make_pair(colourOf(1), QSize(300, 200)));
}

void HintWindowTest::fileTooLargeByItsHeaderIsNotReadOn() {
    HintProgram p(false);
    const QString folder = p.folder() + QStringLiteral("/HintData/");
    QVERIFY(QDir().mkpath(folder));
    // A picture one row beyond the budget, in a file as large as a picture within it may
    // be; a picture of four pixels in a file of 16 MiB. Each under ten names: only its
    // header is read under each, and it shows under none.
    const struct {
        const char* file;
        QSize picture;
        qint64 bytes;
    } cases[] = {{"BIG.BMP", QSize(4096, 4097), kMaxPicturePixels * 4},
                 {"PADDED.BMP", QSize(2, 2), 16 << 20}};
    for (const auto& c : cases) {
        const QString path = folder + QString::fromLatin1(c.file);
        QImage image(c.picture, QImage::Format_Mono);
        image.fill(0);
        QVERIFY(image.save(path, "PNG"));
        QFile file(path);
        if (!file.resize(c.bytes)) QSKIP("no sparse files here");
        HintList list;
        list.hintDataPath = folder.toStdString();
        for (int k = 0; k < 10; ++k) {
            const QString name = QStringLiteral("%1-%2.BMP").arg(QLatin1String(c.file)).arg(k);
            QVERIFY(QFile::link(path, folder + name));
            list.hints.push_back({name.toStdString(), "tab"});
        }
        const qint64 before = bytesRead();
        if (before < 0) QSKIP("no count of bytes read here");

        const std::vector<HintImage> images = readHintPictures(list);

        const qint64 read = bytesRead() - before;
        QVERIFY2(
            read < (1 << 20),
            qPrintable(QStringLiteral("%1: %2 bytes read").arg(QLatin1String(c.file)).arg(read)));
        QCOMPARE(images.size(), list.hints.size());
        for (const HintImage& image : images)
            QVERIFY(image.picture.isNull() && !image.unreadableFile.isEmpty());
    }
}

QTEST_MAIN(HintWindowTest)
#include "hint_window_test.moc"
