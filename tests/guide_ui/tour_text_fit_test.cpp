// The tours as the build ships them: the index lists the ten tours in their order, each
// tour it lists is shipped and read, pages as its writer meant (groups of three lines,
// the third one empty, the last group complete), every coloured run opens on the line it
// colours, every shown line fits its row of the tour window at the window's narrowest,
// in the row's own font, and every term is spelt the one way the program's texts use.

#include "core/twips.h"
#include "core/ui/register_core_windows.h"
#include "guide/navi_index.h"
#include "guide/ui/frm_navigation.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/navi_row.h"
#include "guide/ui/register_guide_windows.h"
#include "support/one_word.h"
#include "support/shell.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

using namespace sertavo;
using namespace sertavo::test;

namespace {

// The rows' design width; the window is never narrower.
constexpr int kRowDesignWidthTwips = 10575;

class ShippedTours : public Shell {
public:
    ShippedTours() : Shell(iniWith(), {registerCoreWindows, registerGuideWindows}) {
        linkBuilt(QStringLiteral("NaviData"));
        boot();
    }
    NaviData index() const { return loadNaviIndex(folder().toStdString()); }
    FrmNavigation* tour() { return app->windows().as<FrmNavigation>(guide_windows::frmNavigation); }
};

// The row's font at the screen's 96 dots per inch, whatever the test's screen says.
QFont rowFont(const NaviRow* row) {
    QFont f = row->font();
    f.setPixelSize(qRound(f.pointSizeF() * 96.0 / 72.0));
    return f;
}

// A '&' that closes no colour: the run it ends was meant to be coloured but opens on
// an earlier line, and a line always starts in black.
int strayCloser(const std::string& line) {
    bool coloured = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' || line[i] == '\\') coloured = true;
        if (line[i] != '&') continue;
        if (!coloured) return int(i);
        coloured = false;
    }
    return -1;
}

} // namespace

class TourTextFitTest : public QObject {
    Q_OBJECT
private slots:
    void indexListsTheTenTours();
    void toursPageAndFit();
    void toursSpellEachTermOneWay();
};

void TourTextFitTest::indexListsTheTenTours() {
    ShippedTours p;
    const NaviData index = p.index();
    QCOMPARE(index.naviIndex.size(), size_t(11));
    for (int n = 1; n <= 10; ++n) {
        const NaviEntry& e = index.naviIndex[n];
        QCOMPARE(QString::fromStdString(e.naviFile),
                 QStringLiteral("NAVI%1.TXT").arg(n, 2, 10, QLatin1Char('0')));
        QVERIFY(!e.naviTitle.empty());
    }
}

void TourTextFitTest::toursPageAndFit() {
    ShippedTours p;
    FrmNavigation* tour = p.tour();
    p.app->windows().show(guide_windows::frmNavigation);
    const QFont font = rowFont(tour->picNav(0));
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    const QFontMetrics metrics(font);
    const int rowWidth = std::min(tour->picNav(0)->width(), twipsToPx(kRowDesignWidthTwips));

    const NaviData index = p.index();
    for (size_t n = 1; n < index.naviIndex.size(); ++n) {
        const NaviEntry& entry = index.naviIndex[n];
        const QString file = QString::fromStdString(entry.naviFile);
        QVERIFY2(entry.naviExists, qPrintable(file + ": listed but not shipped"));
        tour->setNavigation(file);
        const NaviTour& t = tour->tour();
        QVERIFY2(t.status == TextFileStatus::Read, qPrintable(file + ": not read"));
        QVERIFY2(t.lineCount() % 3 == 0, qPrintable(file + ": the last page lacks its third line"));
        QVERIFY2(t.naviPageCount >= 6 && t.naviPageCount <= 16,
                 qPrintable(file + QStringLiteral(": %1 pages").arg(t.naviPageCount)));
        for (int page = 1; page <= t.naviPageCount; ++page) {
            QCOMPARE(t.naviPage, page);
            const QString where = file + QStringLiteral(" page %1").arg(page);
            QVERIFY2(t.naviLines[3 * page].empty(),
                     qPrintable(where + ": its third line is not empty"));
            for (int r = 0; r < 2; ++r) {
                const std::string& line = t.naviLines[3 * (page - 1) + 1 + r];
                QVERIFY2(!line.empty(), qPrintable(where + ": an empty row"));
                QVERIFY2(strayCloser(line) < 0, qPrintable(where + ": '&' closes no colour in " +
                                                           QString::fromStdString(line)));
                int width = 0;
                for (const NaviRow::Piece& piece : tour->picNav(r)->pieces())
                    width += metrics.horizontalAdvance(piece.text);
                QVERIFY2(width <= rowWidth,
                         qPrintable(where +
                                    QStringLiteral(" row %1 is %2 px, the row %3 px: ")
                                        .arg(r + 1)
                                        .arg(width)
                                        .arg(rowWidth) +
                                    tour->picNav(r)->text()));
            }
            if (page < t.naviPageCount) QTest::mouseClick(tour->cmdAction(1), Qt::LeftButton);
        }
    }
}

void TourTextFitTest::toursSpellEachTermOneWay() {
    ShippedTours p;
    FrmNavigation* tour = p.tour();
    const NaviData index = p.index();
    for (size_t n = 1; n < index.naviIndex.size(); ++n) {
        const NaviEntry& entry = index.naviIndex[n];
        const QString file = QString::fromStdString(entry.naviFile);
        tour->setNavigation(file);
        QStringList texts{QString::fromStdString(entry.naviTitle)};
        for (const std::string& line : tour->tour().naviLines)
            texts << QString::fromStdString(line);
        for (const QString& text : texts) {
            const QStringList found = neverFormsIn(text);
            QVERIFY2(found.isEmpty(), qPrintable(file + QStringLiteral(": ") + found.join(u' ') +
                                                 QStringLiteral(" in ") + text));
        }
    }
}

QTEST_MAIN(TourTextFitTest)
#include "tour_text_fit_test.moc"
