// The tour list and the tour window driven with the mouse: the index read at start-up,
// starting a tour, the missing-file box, paging, the colour runs, the way back to the
// list, ending a tour, and the window's place at the screen's bottom-right corner.

#include "core/twips.h"
#include "core/ui/frm_version.h"
#include "guide/ui/frm_navi_list.h"
#include "guide/ui/frm_navigation.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/navi_row.h"
#include "guide_ui_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using namespace sertavo;
using namespace sertavo::test;

namespace {

// Tours 1 and 2 exist, tour 3 names a file that is not there.
const std::string kIndex = "; the tours\n"
                           "seven.txt\tはじめてのスキャン\tnote\twith\ttabs\n"
                           " ;two.txt\tセミコロンの前に空白\n"
                           "gone.txt\tない手順\n";

// Seven lines: two pages, line 3, 6 and 7 never shown.
const std::string kSeven = "page 1 #blue\\red&black\nline 2\nline 3\n"
                           "line 4\nline 5\nline 6\nline 7\n";

class TourProgram : public GuideProgram {
public:
    explicit TourProgram(const std::string& ini = openingIni()) : GuideProgram(ini) {
        writeText("NaviData", "NaviIndex.txt", kIndex);
        writeText("NaviData", "seven.txt", kSeven);
        writeText("NaviData", " ;two.txt", "only\nhere\n");
    }

    FrmNaviList* list() {
        return app->windows().existingAs<FrmNaviList>(guide_windows::frmNaviList);
    }
    FrmNavigation* tour() {
        return app->windows().existingAs<FrmNavigation>(guide_windows::frmNavigation);
    }

    // A double-click on "Navigator"; f runs on the list once it is up, modal. A list
    // that f leaves open (a failed check) is hidden, so that the test goes on.
    template <class F> void openList(F f) {
        FrmNaviList* list = nullptr;
        onNextModal([&](QWidget* m) {
            list = qobject_cast<FrmNaviList*>(m);
            if (list) f(list);
            if (QWidget* still = QApplication::activeModalWidget()) still->hide();
        });
        dblClick(mainWindow()->lblNagigator());
        QVERIFY(list);
    }
    // Opens the list and starts the tour of row.
    void startTour(int row) {
        openList([&](FrmNaviList* l) {
            l->lstTitle()->setCurrentRow(row);
            click(l->cmdStart());
        });
    }
};

QStringList titles(QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QStringList rows(FrmNavigation* t) {
    return {t->picNav(0)->text(), t->picNav(1)->text()};
}

} // namespace

class TourWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void indexReadAtStartUp();
    void listOpensModalWithTheTitles();
    void startForcesRecommendedSettingsAndShowsTheTour();
    void missingFileGivesTheBoxAndKeepsTheList();
    void pagesAndButtons_data();
    void pagesAndButtons();
    void colourRunsArePainted();
    void backToTheListAndEnd();
    void placedAtTheBottomRightOnTop();
    void tourSurvivesRestart();
    void fileGoneSinceStartUp();
};

void TourWindowsTest::indexReadAtStartUp() {
    TourProgram p;
    // The splash shows the index's own progress text while it is read.
    GuideServices& guide = p.app->services().guide;
    const Hook<void()> read = guide.loadNaviIndex;
    QString progress;
    guide.loadNaviIndex = [&] {
        read();
        progress = p.app->versionWindow()->lblProcess(0)->text().trimmed();
    };
    p.start();
    QCOMPARE(progress, QStringLiteral("ナビゲーションウィンドウ設定中です。"));
    QVERIFY(!p.app->windows().existing(guide_windows::frmNaviList));
}

void TourWindowsTest::listOpensModalWithTheTitles() {
    TourProgram p;
    p.start();
    p.openList([&](FrmNaviList* l) {
        QCOMPARE(l->windowTitle(), QStringLiteral("Navigator List"));
        QVERIFY(l->isModal());
        QVERIFY(!l->parentWidget());
        QCOMPARE(l->size(), QSize(599, 196));
        QCOMPARE(l->palette().color(QPalette::Window), QColor(255, 255, 192));
        QVERIFY(!(l->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(titles(l->lstTitle()),
                 QStringList({"はじめてのスキャン", "セミコロンの前に空白", "ない手順"}));
        QCOMPARE(l->lstTitle()->currentRow(), 0);
        QCOMPARE(l->nextInFocusChain(), l->cmdStart());
        const auto label = [l](const char* name) {
            const QLabel* found = l->findChild<QLabel*>(QString::fromLatin1(name));
            return found && found->isVisible() ? found->text() : QString();
        };
        QCOMPARE(
            label("Label2"),
            QStringLiteral("リストの項目を選択し、\"Navigation Start\"ボタンを押してください。"));
        QCOMPARE(
            label("Label1"),
            QStringLiteral("（※　ナビゲーションのスタート時に、メーカー推奨設定に強制されます）"));
        // A double-click on a title does nothing; Cancel hides the list.
        l->lstTitle()->setCurrentRow(2);
        dblClick(l->lstTitle()->viewport());
        QVERIFY(l->isVisible());
        click(l->cmdCancel());
    });
    QVERIFY(!p.list()->isVisible());

    // Hidden, it keeps the selection; the close box destroys it and the next list
    // starts again at the first title.
    p.openList([](FrmNaviList* l) {
        QCOMPARE(l->lstTitle()->currentRow(), 2);
        l->close();
    });
    QTRY_VERIFY(!p.list());
    p.openList([](FrmNaviList* l) {
        QCOMPARE(l->lstTitle()->currentRow(), 0);
        click(l->cmdCancel());
    });
}

void TourWindowsTest::startForcesRecommendedSettingsAndShowsTheTour() {
    const std::string ini =
        openingIni({}, {{"CPUTYPE", "3"}, {"IOS-TQ220", "7"}, {"SA-TQ220", "9"}});
    TourProgram p(ini);
    // The board's Mdef_Set, which this program has not registered.
    p.app->services().board.Mdef_Set = [&p] {
        setRecommendedSettings(p.app->sim.settings, p.app->sim.st);
    };
    p.start();
    QFile file(p.folder() + "/SERTAVO.INI");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    p.app->sim.st.chipMem[0x123] = 0xAA;

    p.startTour(0);

    QVERIFY(!p.list()->isVisible());
    // Every setting in memory is the recommended one; the file is untouched.
    Simulator recommended;
    settingsWith(recommended);
    QCOMPARE(p.app->sim.settings.cpuType, recommended.settings.cpuType);
    QCOMPARE(p.app->sim.settings.satSA, recommended.settings.satSA);
    QCOMPARE(p.app->sim.st.board5IOS, recommended.st.board5IOS);
    QCOMPARE(p.app->sim.settings.openWindow, recommended.settings.openWindow);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // Restarted, in RUN.
    QCOMPARE(p.app->sim.st.chipMem[0x123], uint8_t{0});
    QCOMPARE(p.app->sim.st.runMode, int16_t{kRun});
    QVERIFY(p.app->sim.st.startupDone);

    FrmNavigation* t = p.tour();
    QVERIFY(t && t->isVisible());
    QCOMPARE(t->windowTitle(), QStringLiteral("Navigation"));
    QCOMPARE(t->lblIndex()->text(), QStringLiteral("1/2"));
    QCOMPARE(rows(t), QStringList({"page 1 blueredblack", "line 2"}));
    QVERIFY(!t->cmdAction(0)->isEnabled());
    QVERIFY(t->cmdAction(1)->isEnabled());

    // While the tour is shown, "Navigator" opens nothing.
    const QPointer<QWidget> list = p.list();
    dblClick(p.mainWindow()->lblNagigator());
    QVERIFY(!list->isVisible());
}

void TourWindowsTest::missingFileGivesTheBoxAndKeepsTheList() {
    // The entry whose file is missing, and a list with nothing to select.
    for (const char* index : {"gone", "comments only", "no index"}) {
        TourProgram p(openingIni({}, {{"CPUTYPE", "1"}}));
        if (QByteArray(index) == "comments only")
            p.writeText("NaviData", "NaviIndex.txt", ";one\n;two\n");
        if (QByteArray(index) == "no index") QVERIFY(p.removeFile("NaviData/NaviIndex.txt"));
        p.start();
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool listStillShown = false;
        p.openList([&](FrmNaviList* l) {
            if (QByteArray(index) == "gone")
                l->lstTitle()->setCurrentRow(2);
            else
                QVERIFY(l->lstTitle()->selectedItems().isEmpty());
            onNextModal([&](QWidget* m) {
                if (auto* box = qobject_cast<QMessageBox*>(m)) {
                    text = box->text();
                    title = box->windowTitle();
                    icon = box->icon();
                }
                m->hide();
            });
            click(l->cmdStart());
            listStillShown = l->isVisible();
            click(l->cmdCancel());
        });
        QCOMPARE(text, QStringLiteral("ファイルが見つかりません。"));
        QCOMPARE(title, QStringLiteral("確認"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(listStillShown);
        QCOMPARE(p.app->sim.settings.cpuType, int16_t{1}); // nothing else happened
        QVERIFY(!p.tour());
    }
}

void TourWindowsTest::pagesAndButtons_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QStringList>("afterNext");
    QTest::newRow("seven lines, two pages")
        << 7 << "1/2" << QStringList{"1", "2"} << false << true << QStringList{"4", "5"};
    QTest::newRow("one page") << 3 << "1/1" << QStringList{"1", "2"} << false << false
                              << QStringList{"1", "2"};
    QTest::newRow("two lines, no complete page")
        << 2 << "1/0" << QStringList{"1", "2"} << false << true << QStringList{"1", "2"};
    QTest::newRow("one line") << 1 << "1/0" << QStringList{"1", ""} << false << true
                              << QStringList{"1", ""};
}

void TourWindowsTest::pagesAndButtons() {
    QFETCH(int, lines);
    QFETCH(QString, label);
    QFETCH(QStringList, shown);
    QFETCH(bool, back);
    QFETCH(bool, next);
    QFETCH(QStringList, afterNext);
    TourProgram p;
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text += std::to_string(i) + "\n";
    p.writeText("NaviData", "seven.txt", text);
    p.start();
    p.startTour(0);
    FrmNavigation* t = p.tour();
    QCOMPARE(t->lblIndex()->text(), label);
    QCOMPARE(rows(t), shown);
    QCOMPARE(t->cmdAction(0)->isEnabled(), back);
    QCOMPARE(t->cmdAction(1)->isEnabled(), next);

    click(t->cmdAction(1));
    QCOMPARE(rows(t), afterNext);
    if (afterNext != shown) {
        // On the last page: "Next" disabled, "Back" enabled and leading back.
        QCOMPARE(t->lblIndex()->text(), QStringLiteral("2/2"));
        QVERIFY(!t->cmdAction(1)->isEnabled());
        QVERIFY(t->cmdAction(0)->isEnabled());
        click(t->cmdAction(0));
        QCOMPARE(rows(t), shown);
        QCOMPARE(t->lblIndex()->text(), label);
    }
}

void TourWindowsTest::colourRunsArePainted() {
    TourProgram p;
    p.writeText("NaviData", "seven.txt", "黒い#青い\\赤い&黒\n#\\赤だけ&\n\n");
    p.start();
    p.startTour(0);
    FrmNavigation* t = p.tour();
    const QColor black(Qt::black), blue(0, 0, 255), red(255, 0, 0);
    using Piece = NaviRow::Piece;
    QCOMPARE(t->picNav(0)->pieces(),
             QList<Piece>({{"黒い", black}, {"青い", blue}, {"赤い", red}, {"黒", black}}));
    // Two markers in a row: the rest is red; a marker at the end draws nothing more.
    QCOMPARE(t->picNav(1)->pieces(), QList<Piece>({{"赤だけ", red}}));

    // What the row shows: blue and red ink, left to right, and nothing wraps.
    const QImage img = t->picNav(0)->grab().toImage();
    int firstBlue = -1, firstRed = -1, lastBlack = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 90 && c.green() < 90 && firstBlue < 0) firstBlue = x;
            if (c.red() > 180 && c.blue() < 90 && c.green() < 90 && firstRed < 0) firstRed = x;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) lastBlack = x;
        }
    QVERIFY(firstBlue > 0);
    QVERIFY(firstRed > firstBlue);
    QVERIFY(lastBlack > firstRed);
}

void TourWindowsTest::backToTheListAndEnd() {
    TourProgram p;
    p.start();
    p.startTour(0);
    FrmNavigation* t = p.tour();
    click(t->cmdAction(1));

    // "to Menu List": the tour hides, the list comes back where it was with the tour
    // chosen last; after Cancel the tour stays hidden.
    const QPoint listPlace = p.list()->pos();
    bool tourHidden = false;
    QPoint place;
    int row = -1;
    onNextModal([&](QWidget* m) {
        tourHidden = !t->isVisible();
        place = m->pos();
        row = p.list()->lstTitle()->currentRow();
        click(p.list()->cmdCancel());
    });
    click(t->cmdAction(2));
    QVERIFY(tourHidden);
    QCOMPARE(place, listPlace);
    QCOMPARE(row, 0);
    QVERIFY(!t->isVisible());
    QCOMPARE(p.tour(), t);

    // Starting another tour there loads it into the same window and shows it.
    onNextModal([&](QWidget*) {
        p.list()->lstTitle()->setCurrentRow(1);
        click(p.list()->cmdStart());
    });
    click(t->cmdAction(2));
    QCOMPARE(p.tour(), t);
    QVERIFY(t->isVisible());
    QCOMPARE(rows(t), QStringList({"only", "here"}));

    // "Navi 終了" ends the tour; so does the close box.
    QPointer<FrmNavigation> ended = t;
    click(t->cmdAction(3));
    QVERIFY(!p.tour());
    QTRY_VERIFY(ended.isNull());
    p.startTour(0);
    ended = p.tour();
    QVERIFY(ended->close());
    QTRY_VERIFY(ended.isNull());
    QVERIFY(!p.tour());
}

void TourWindowsTest::placedAtTheBottomRightOnTop() {
    TourProgram p;
    p.start();
    p.startTour(0);
    FrmNavigation* t = p.tour();
    QVERIFY(!t->parentWidget());
    QVERIFY(t->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(t->windowFlags() & Qt::WindowMinMaxButtonsHint));

    const QRect outer = t->frameGeometry();
    const QRect screen = t->screen()->geometry();
    const int W = pxToTwips(outer.width());
    QVERIFY(W >= 11205);
    QCOMPARE(outer.height(), twipsToPx(1785));
    QCOMPARE(outer.left(), twipsToPx(pxToTwips(screen.width()) - W - 50));
    QCOMPARE(outer.top(), twipsToPx(pxToTwips(screen.height()) - 1785 - 500));

    // Rows and buttons follow the width.
    auto leftOf = [](QWidget* w) { return pxToTwips(w->x()); };
    QCOMPARE(t->picNav(0)->width(), twipsToPx(W - 210));
    QCOMPARE(leftOf(t->cmdAction(3)), pxToTwips(twipsToPx(W - 1095 - 210)));
    QCOMPARE(t->cmdAction(2)->x(), twipsToPx(W - 1095 - 210 - 1335 - 100));
    QCOMPARE(t->lblIndex()->x(), twipsToPx(W - 1095 - 210 - 1335 - 100 - 1215 - 100));
    QCOMPARE(t->cmdAction(1)->x(), twipsToPx(1905));
    QCOMPARE(t->cmdAction(1)->width(),
             twipsToPx(W - 1095 - 210 - 1335 - 100 - 1215 - 100 - 200 - 1905));
    QCOMPARE(t->cmdAction(0)->geometry(), QRect(7, 58, 105, 25));
}

void TourWindowsTest::tourSurvivesRestart() {
    TourProgram p;
    p.start();
    p.startTour(0);
    FrmNavigation* t = p.tour();
    click(t->cmdAction(1));
    restartSimulator(*p.app);
    QCOMPARE(p.tour(), t);
    QVERIFY(t->isVisible());
    QCOMPARE(t->lblIndex()->text(), QStringLiteral("2/2"));
    QCOMPARE(rows(t), QStringList({"line 4", "line 5"}));
}

void TourWindowsTest::fileGoneSinceStartUp() {
    // Removed, or replaced by something that is no text file, after the index was read.
    for (bool folder : {false, true}) {
        TourProgram p;
        p.start();
        QVERIFY(p.removeFile("NaviData/seven.txt"));
        if (folder) QVERIFY(QDir(p.folder()).mkpath(QStringLiteral("NaviData/seven.txt")));
        p.startTour(0);
        FrmNavigation* t = p.tour();
        QVERIFY(t && t->isVisible());
        QCOMPARE(t->picNav(0)->pieces(),
                 QList<NaviRow::Piece>({{"ファイルが見つかりません。", QColor(255, 0, 0)}}));
        QCOMPARE(t->picNav(1)->text(), QStringLiteral("seven.txt"));
        QCOMPARE(t->lblIndex()->text(), QString());
        QVERIFY(!t->cmdAction(0)->isEnabled());
        QVERIFY(!t->cmdAction(1)->isEnabled());
        // Another tour started from "to Menu List" pages as ever.
        onNextModal([&](QWidget*) {
            p.list()->lstTitle()->setCurrentRow(1);
            click(p.list()->cmdStart());
        });
        click(t->cmdAction(2));
        QCOMPARE(p.tour(), t);
        QCOMPARE(t->lblIndex()->text(), QStringLiteral("1/0"));
        QCOMPARE(rows(t), QStringList({"only", "here"}));
        QVERIFY(t->cmdAction(1)->isEnabled());
    }
}

QTEST_MAIN(TourWindowsTest)
#include "tour_windows_test.moc"
