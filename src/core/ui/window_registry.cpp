#include "core/ui/window_registry.h"

#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/outer_place.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace sertavo {

namespace {

// Ends a local event loop when the watched window is hidden.
class HideWatcher final : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop& loop) : loop_(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

WindowRegistry::WindowRegistry(App& app) : app_(app) {}

WindowRegistry::~WindowRegistry() {
    destroyAll();
}

WindowRegistry::Slot* WindowRegistry::find(WindowId id) const {
    for (const auto& s : slots_)
        if (s->id == id) return s.get();
    return nullptr;
}

void WindowRegistry::add(WindowId id, WindowPlace place, Factory factory) {
    Slot* s = find(id);
    if (!s) s = slots_.emplace_back(std::make_unique<Slot>(id)).get();
    s->place = place;
    s->factory = std::move(factory);
}

bool WindowRegistry::isRegistered(WindowId id) const {
    const Slot* s = find(id);
    return s && s->factory;
}

std::vector<WindowId> WindowRegistry::registered() const {
    std::vector<WindowId> ids;
    for (const auto& s : slots_)
        if (s->factory) ids.push_back(s->id);
    return ids;
}

QWidget* WindowRegistry::existing(WindowId id) const {
    const Slot* s = find(id);
    return s ? s->widget.data() : nullptr;
}

QWidget* WindowRegistry::frame(WindowId id) const {
    const Slot* s = find(id);
    if (!s || !s->widget) return nullptr;
    return s->frame ? s->frame.data() : s->widget.data();
}

QWidget* WindowRegistry::window(WindowId id) {
    Slot* found = find(id);
    if (!found) return nullptr;
    Slot& s = *found;
    if (s.widget) return s.widget;
    if (!s.factory || s.creating) return nullptr;

    // A child window needs its frame first; the main window's tick starts with it.
    FrmMDI* mdi = s.place == WindowPlace::Unowned ? nullptr : app_.mainWindow();

    s.creating = true;
    QWidget* w = s.factory(app_);
    s.creating = false;
    if (!w) return nullptr;
    w->setObjectName(QString::fromLatin1(windowName(id)));
    QWidget* frame = w;
    switch (s.place) {
    case WindowPlace::MdiChild: {
        const Qt::WindowFlags flags =
            qobject_cast<QMdiSubWindow*>(w) || (w->windowFlags() & Qt::CustomizeWindowHint)
                ? w->windowFlags()
                : Qt::WindowFlags{};
        QMdiSubWindow* sub = mdi->mdiArea()->addSubWindow(w, flags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->hide();
        frame = sub;
        if (sub != w) {
            // The frame goes with the window, whoever deletes the window.
            QObject::connect(w, &QObject::destroyed, sub, &QObject::deleteLater);
        }
        break;
    }
    case WindowPlace::Owned: {
        // A window system keeps a window above its owner only when told that it is
        // owned (X11: a transient window), which Qt does for dialog-type windows.
        Qt::WindowFlags flags = w->windowFlags();
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Widget || type == Qt::Window)
            flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
        if (!w->parentWidget())
            w->setParent(mdi, flags);
        else if (flags != w->windowFlags())
            w->setWindowFlags(flags);
        w->setAttribute(Qt::WA_DeleteOnClose);
        break;
    }
    case WindowPlace::Unowned:
        w->setAttribute(Qt::WA_DeleteOnClose);
        break;
    }
    s.widget = w;
    s.frame = frame != w ? frame : nullptr;
    return w;
}

bool WindowRegistry::isShown(WindowId id) const {
    QWidget* f = frame(id);
    return f && !f->isHidden();
}

void WindowRegistry::show(WindowId id) {
    if (!window(id)) return;
    frame(id)->show();
}

void WindowRegistry::hide(WindowId id) {
    if (!window(id)) return;
    frame(id)->hide();
}

void WindowRegistry::bringToFront(WindowId id) {
    if (!window(id)) return;
    QWidget* f = frame(id);
    f->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    // A window manager may give a window a minimise button that its design has not; the
    // program's own way back to the window restores it.
    if (f->isMinimized()) f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
    f->raise();
    f->activateWindow();
}

void WindowRegistry::move(WindowId id, int topTwips, int leftTwips) {
    if (!window(id)) return;
    QWidget* f = frame(id);
    const QPoint topLeft(twipsToPx(leftTwips), twipsToPx(topTwips));
    if (f->isWindow())
        placeOuter(f, topLeft);
    else
        f->move(topLeft);
}

void WindowRegistry::repaintNow(WindowId id) {
    if (QWidget* f = frame(id)) f->repaint();
}

int WindowRegistry::showModal(WindowId id) {
    QWidget* w = window(id);
    if (!w) return 0;
    // A modal window blocks the whole program, so it must not come up under the windows
    // kept on top of all others (the default settings, the tour).
    if (!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        w->setWindowFlag(Qt::WindowStaysOnTopHint);
    if (auto* dlg = qobject_cast<QDialog*>(w)) return dlg->exec();
    QPointer<QWidget> guard = w;
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    HideWatcher watcher(w, loop);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!w->isHidden()) loop.exec(QEventLoop::DialogExec);
    if (guard) guard->removeEventFilter(&watcher);
    return 0;
}

void WindowRegistry::destroy(WindowId id) {
    Slot* found = find(id);
    if (!found) return;
    Slot& s = *found;
    QPointer<QWidget> f = frame(id);
    QPointer<QWidget> w = s.widget;
    s.widget = nullptr;
    s.frame = nullptr;
    if (f) f->hide();
    delete f.data();
    delete w.data(); // when the frame did not own it
}

void WindowRegistry::release(WindowId id) {
    Slot* found = find(id);
    if (!found) return;
    Slot& s = *found;
    QPointer<QWidget> f = frame(id);
    s.widget = nullptr;
    s.frame = nullptr;
    if (f) {
        f->hide();
        f->deleteLater();
    }
}

void WindowRegistry::destroyAll() {
    for (const auto& s : slots_)
        destroy(s->id);
}

} // namespace sertavo
