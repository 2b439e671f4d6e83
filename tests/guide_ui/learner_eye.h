#pragma once
// What a learner sees of the program on their screen: whether a spot of a window lies on
// the screen, inside what its window shows (the main window's area scrolled where it is),
// and under no other window.
//
// The tours are checked on the smallest screen learners use, 1366x768, and on a large one
// (the tour tests' screen configurations, tests/guide_ui/screens). The test's window
// system draws no frames; the learner's window manager (openbox on the Debian desktop)
// does. The maximised main window has a title bar of 19 pixels above its tool bar: the
// test's screen starts that far below the learner's, so that the maximised main
// window's contents lie where they lie for the learner. Every other window gets a frame of
// kFrame around its contents, placed at the window's outer corner as the program asks; the
// two tour windows and the serial data generator set their outer size themselves, so their
// frame is the size the test's screen gives them.
//
// Which window lies in front: windows kept on top of all others (the tour window), then
// the windows the main window owns and the modal ones, then the main window with its child
// windows in their own order; among windows of one kind, the one shown or activated last.

#include "core/ui/frm_mdi.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace sertavo::test {

class LearnerEye : public QObject {
public:
    static constexpr QMargins kFrame{1, 20, 1, 1};

    LearnerEye() { qApp->installEventFilter(this); }
    ~LearnerEye() override { qApp->removeEventFilter(this); }

    void watch(FrmMDI* main) { main_ = main; }

    // Why the learner does not see point `at` of w; empty when they see it.
    QString hidden(QWidget* w, QPoint at) const {
        if (!w->isVisible()) return QStringLiteral("not shown");
        QWidget* top = w->window();
        const QPoint g = w->mapToGlobal(at);
        // Clipped by what holds it: a scrolled area, a window's edge.
        for (QWidget* a = w; a != top; a = a->parentWidget())
            if (!a->rect().contains(a->mapFromGlobal(g)))
                return QStringLiteral("outside %1").arg(name(a));
        if (!top->rect().contains(top->mapFromGlobal(g)))
            return QStringLiteral("outside %1").arg(name(top));
        const QPoint onScreen = g + contentOffset(top);
        if (!screen().contains(onScreen)) return QStringLiteral("off the screen");
        if (top == main_) {
            if (QWidget* f = childWindowOver(w, g)) return QStringLiteral("under %1").arg(name(f));
        }
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != top && isWindowOnScreen(other) && inFront(other, top) &&
                frame(other).contains(onScreen))
                return QStringLiteral("under %1").arg(name(other));
        return {};
    }
    // The same for a rectangle: its middle, and points a fifth of the way in from its
    // edges, so that a spot half covered counts as hidden.
    QString hidden(QWidget* w, const QRect& r) const {
        QList<QPoint> points{r.center()};
        if (r.width() >= 10 && r.height() >= 10)
            for (double fx : {0.2, 0.5, 0.8})
                for (double fy : {0.2, 0.5, 0.8})
                    points << QPoint(r.left() + int(fx * r.width()),
                                     r.top() + int(fy * r.height()));
        for (QPoint p : points)
            if (QString why = hidden(w, p); !why.isEmpty()) return why;
        return {};
    }

    // The learner's whole screen: the test's, and the main window's title bar above it.
    QRect screen() const {
        return QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().bottomRight());
    }

    // The learner's frame of a window on their screen.
    QRect frame(QWidget* top) const {
        if (top == main_ && top->isMaximized()) return screen();
        if (setsOuterSize(top)) return top->frameGeometry();
        return QRect(top->frameGeometry().topLeft(), top->size().grownBy(kFrame));
    }

private:
    QPointer<FrmMDI> main_;
    QHash<const QObject*, quint64> lastRaised_;
    quint64 raises_ = 0;

    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) &&
            o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            lastRaised_[o] = ++raises_;
        return false;
    }

    static QString name(const QWidget* w) {
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            area && area->viewport() == w)
            return QStringLiteral("what %1 shows of its area (scrolled away)").arg(name(area));
        QString id = w->window() == w ? w->windowTitle() : QString();
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->widget())
            id = sub->widget()->windowTitle();
        if (id.isEmpty()) id = w->objectName();
        return QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(w->metaObject()->className()), id);
    }
    static bool setsOuterSize(const QWidget* top) {
        const QString cls = QString::fromLatin1(top->metaObject()->className());
        return cls == QLatin1String("sertavo::FrmNavigation") ||
               cls == QLatin1String("sertavo::FrmEditSerial");
    }
    static bool isWindowOnScreen(const QWidget* w) {
        const Qt::WindowType type = w->windowType();
        return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
    }
    // Where the learner's window manager puts a window's contents against the test's.
    QPoint contentOffset(const QWidget* top) const {
        if (top == main_ && top->isMaximized()) return {};
        return {kFrame.left(), kFrame.top()};
    }
    static int kind(const QWidget* w) {
        if (w->windowFlags() & Qt::WindowStaysOnTopHint) return 2;
        if (w->parentWidget() || w->isModal()) return 1;
        return 0;
    }
    bool inFront(const QWidget* a, const QWidget* b) const {
        if (kind(a) != kind(b)) return kind(a) > kind(b);
        return lastRaised_.value(a) > lastRaised_.value(b);
    }

    // The child window of the main window that lies over global point g of w, in front of
    // w's own: memory windows kept on top lie above the client area, whose windows follow
    // in their stacking order.
    QWidget* childWindowOver(QWidget* w, QPoint g) const {
        for (QWidget* f : childWindowsFrontFirst()) {
            if (f == w || f->isAncestorOf(w)) return nullptr;
            const QWidget* holder = f->parentWidget();
            const QRect shown =
                QRect(f->mapToGlobal(QPoint(0, 0)), f->size())
                    .intersected(QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size()));
            if (shown.contains(g)) return f;
        }
        return nullptr;
    }

public:
    // The child windows shown in the main window, front first.
    QList<QWidget*> childWindowsFrontFirst() const {
        QList<QWidget*> frames;
        if (!main_) return frames;
        const QObjectList& above = main_->children();
        for (auto it = above.crbegin(); it != above.crend(); ++it)
            if (auto* f = qobject_cast<QMdiSubWindow*>(*it); f && f->isVisible()) frames << f;
        const QList<QMdiSubWindow*> stack =
            main_->mdiArea()->subWindowList(QMdiArea::StackingOrder); // back to front
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            if ((*it)->isVisible()) frames << *it;
        return frames;
    }
};

} // namespace sertavo::test
