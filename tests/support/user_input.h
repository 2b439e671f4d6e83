#pragma once
// The mouse as a learner uses it, and answers to modal windows, for window tests.

#include "core/ui/frm_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace sertavo::test {

// A click: press and release, at `p` in the widget.
inline void click(QWidget* w, QPoint p) {
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}
inline void click(QWidget* w) {
    click(w, w->rect().center());
}

// A real double-click: press, release, double-click, release.
inline void dblClick(QWidget* w, QPoint p) {
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}
inline void dblClick(QWidget* w) {
    dblClick(w, w->rect().center());
}

// Runs f on the modal window that opens next, once it is up. Polls without blocking,
// since the code that opens it may let pending events run first.
template <class F> void onNextModal(F f) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            f(m);
        }
    });
    t->start();
}

// Presses button `index` (0 OK, 1 ｷｬﾝｾﾙ) of the next message dialog once it is up, and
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

// Lets the event loop run while a timer of `intervalMs` fires n times: time in which any
// timer of that interval would have fired as often, however busy the machine. For
// checking that something does not happen.
inline void letTimersRun(int intervalMs, int n) {
    QTimer witness;
    int fired = 0;
    QObject::connect(&witness, &QTimer::timeout, [&fired] { ++fired; });
    witness.start(intervalMs);
    QTRY_VERIFY_WITH_TIMEOUT(fired >= n, intervalMs * n + 10000);
}

// Chooses item `index` in an open drop-down list with the mouse.
inline void chooseItem(QComboBox* combo, int index) {
    combo->window()->activateWindow();
    QTest::mousePress(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    QTest::mouseRelease(combo, Qt::LeftButton);
    QTRY_VERIFY(view->isVisible());
    // The drop-down ignores a release that comes within a double-click's time of the
    // opening click; the learner's click on the item comes later. Clicked until the
    // list takes it, however slowly the machine lets that time run out.
    auto clickItem = [view, index] {
        const QModelIndex item = view->model()->index(index, 0);
        view->scrollTo(item);
        const QRect r = view->visualRect(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(view->viewport()->width() / 2, r.center().y()));
        return !view->isVisible();
    };
    QTRY_VERIFY_WITH_TIMEOUT(clickItem(), QApplication::doubleClickInterval() + 10000);
    // The choice is applied once the list has lost the focus.
    QCoreApplication::processEvents();
}

} // namespace sertavo::test
