#pragma once
// The board window inside a started program of its own: a program folder with a
// settings file, the App, start-up, and real mouse sequences on the parts.

#include "board/ui/frm_hard.h"
#include "board/ui/register_board_windows.h"
#include "core/ui/app.h"
#include "core/ui/frm_dialog.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/startup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace sertavo::test {

// The recommended settings, with the windows of other subsystems left closed.
inline QByteArray iniText(int ios = 5, int cascade = 1) {
    return QStringLiteral("[INIT]\r\nCABLECONNECTION=1\r\nMEMORYCLEAR=1\r\nTRANSFER=0\r\n"
                          "CPUTYPE=0\r\nSA-TQ210-1=0\r\nSA-TQ210-3=2\r\nSA-TQ220=4\r\n"
                          "CLOCK-TQ230=0\r\nCLOCK-TQ210-1=0\r\nCLOCK-TQ210-3=0\r\n"
                          "CLOCK-TQ220=0\r\nCASCADE-TQ210-12=%2\r\nCASCADE-TQ210-34=%2\r\n"
                          "IOS-TQ220=%1\r\nMODE-TQ220=0\r\nOPENWINDOW1=0\r\nOPENWINDOW2=0\r\n"
                          "OPENWINDOW3=0\r\nOPENWINDOW4=0\r\nOPENWINDOW5=0\r\n")
        .arg(ios)
        .arg(cascade)
        .toLatin1();
}

class BoardProgram {
public:
    explicit BoardProgram(const QByteArray& ini = iniText()) {
        QFile f(dir_.filePath(QStringLiteral("SERTAVO.INI")));
        if (f.open(QIODevice::WriteOnly)) f.write(ini);
        f.close();
        app = std::make_unique<App>(dir_.path(), std::make_unique<DefaultRandom>());
        app->sim.clockSeed = [] { return uint64_t{20260102030405}; };
        app->quit = [] {};
        registerCoreWindows(*app);
        registerBoardWindows(*app);
        runMain(*app);
        // The tests step the simulation themselves.
        app->mainWindow()->lblRunMode_Click(1);
    }
    ~BoardProgram() { app->windows().destroyAll(); }

    FrmHard* board() { return app->windows().existingAs<FrmHard>(WindowId::frmHard); }
    BoardParts& parts() { return app->sim.parts; }
    QWidget* part(PartKind k, int i = 0) { return board()->partWidget({k, uint8_t(i)}); }
    QComboBox* list(PartKind k, int i = 0) { return board()->list({k, uint8_t(i)}); }

    std::unique_ptr<App> app;

private:
    QTemporaryDir dir_;
};

// A click as a user makes it: press and release.
inline void click(QWidget* w) {
    const QPoint p = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// A real double-click: press, release, double-click, release.
inline void dblClick(QWidget* w) {
    const QPoint p = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// Presses button `index` (0 OK, 1 Cancel) of the next modal dialog once it is up, and
// records its message.
inline void answerNextDialog(int index, QString* message = nullptr) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, index, message] {
        auto* d = qobject_cast<FrmDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        t->stop();
        t->deleteLater();
        if (message) *message = d->lblMessage()->text();
        QTest::mouseClick(d->cmdAction(index), Qt::LeftButton);
    });
    t->start();
}

// Chooses item `index` in an open drop-down list with the mouse.
inline void chooseItem(QComboBox* combo, int index) {
    combo->window()->activateWindow();
    QTest::mousePress(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    QTest::mouseRelease(combo, Qt::LeftButton);
    QTRY_VERIFY(view->isVisible());
    // The drop-down ignores a release that comes as soon as the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QRect r = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(view->viewport()->width() / 2, r.center().y()));
    QTRY_VERIFY(!view->isVisible());
    // The choice is applied once the list has lost the focus.
    QCoreApplication::processEvents();
}

} // namespace sertavo::test
