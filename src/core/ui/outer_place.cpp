#include "core/ui/outer_place.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace sertavo {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");
const QString kSizerName = QStringLiteral("outerSizer");

// How often a placer asks again when the window system reports the frame elsewhere:
// reports older than the last request may come first, and each repeats the same place.
constexpr int kPlacerRequests = 4;

// The frame as the window system tells it now. An X11 window manager frames a window only
// once it is mapped and takes the frame away when it is hidden, so a hidden window has
// none; Qt's own copy of the frame lags behind both changes.
std::optional<QMargins> frameNow(const QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint) return QMargins();
    const QWindow* h = w->windowHandle();
    if (!h || !h->handle() || w->isHidden()) return std::nullopt;
    const QMargins m = h->frameMargins();
    if (m.isNull()) return std::nullopt;
    return m;
}

QSize outerSize(const QWidget* w, const std::optional<QMargins>& frame) {
    return frame ? w->size().grownBy(*frame) : w->size();
}

// Puts the frame's outer corner at topLeft. A framed window is moved by its client area.
// Any other is given the corner itself (X11: north-west gravity), so that the window
// manager puts the frame there whenever it frames the window, whatever it has done or
// reported meanwhile.
void moveFrame(QWidget* w, QPoint topLeft, const std::optional<QMargins>& frame) {
    if (frame) {
        w->setGeometry(QRect(topLeft + QPoint(frame->left(), frame->top()), w->size()));
        return;
    }
    QWindow* h = w->windowHandle();
    if (!h || !h->handle()) {
        // Not yet made: Qt takes the position as the frame's when it makes the window.
        w->move(topLeft);
        return;
    }
    // A hidden widget's size reaches its native window only when it is shown, and showing
    // it would then set the whole geometry anew, client area where the frame should be.
    if (w->isHidden()) h->resize(w->size());
    h->setFramePosition(topLeft);
    if (w->isHidden()) w->setGeometry(h->geometry());
}

// Watches a window for the moments the window system may have told its frame anew: when
// the window is shown or moved, on one more event of the widget that the watcher names,
// and when its native window is exposed. The last may come with no event of the widget at
// all (the window framed where it was asked to be, so nothing moved).
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* w, const QString& name, QEvent::Type alsoOn)
        : QObject(w), w_(w), alsoOn_(alsoOn) {
        setObjectName(name);
        w->installEventFilter(this);
        watchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == w_) {
            if (e->type() == QEvent::Show) watchHandle();
            if (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == alsoOn_)
                frameMayBeTold();
        } else if (watched == handle_ && e->type() == QEvent::Expose) {
            frameMayBeTold();
        }
        return false;
    }

protected:
    virtual void frameMayBeTold() = 0;

    void stopWatching() {
        w_->removeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
    }

    QWidget* const w_;

private:
    void watchHandle() {
        QWindow* h = w_->windowHandle();
        if (!h || h == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = h;
        h->installEventFilter(this);
    }

    QPointer<QWindow> handle_;
    const QEvent::Type alsoOn_;
};

// Sees the placing through: once the window system has framed the window, the frame is
// where place says for the window's real outer size, or it is asked there again.
class FramePlacer final : public FrameWatcher {
public:
    // A new client size is a new outer size, and so may be a new place.
    FramePlacer(QWidget* w, OuterPlace place)
        : FrameWatcher(w, kPlacerName, QEvent::Resize), place_(std::move(place)) {}

private:
    void frameMayBeTold() override {
        const std::optional<QMargins> frame = frameNow(w_);
        if (!frame) return;
        const QPoint target = place_(outerSize(w_, frame));
        // Where the window system last reported the client area, less the frame.
        const QPoint corner = w_->geometry().topLeft() - QPoint(frame->left(), frame->top());
        if (corner == target || requestsLeft_ == 0) {
            finish();
            return;
        }
        --requestsLeft_;
        moveFrame(w_, target, frame);
    }

    void finish() {
        stopWatching();
        setObjectName(QString());
        deleteLater();
    }

    OuterPlace place_;
    int requestsLeft_ = kPlacerRequests;
};

// Keeps a window's client area its outer size less the frame the window system tells.
class OuterSizer final : public FrameWatcher {
public:
    // The window system may tell the frame as late as when it activates the window.
    OuterSizer(QWidget* w, QSize outer)
        : FrameWatcher(w, kSizerName, QEvent::WindowActivate), outer_(outer) {
        fit();
    }

    void setOuter(QSize outer) {
        outer_ = outer;
        fit();
    }

private:
    void frameMayBeTold() override { fit(); }

    void fit() {
        // A hidden window has no frame to go by: it keeps the size it was last fitted to.
        if (const std::optional<QMargins> frame = frameNow(w_)) frame_ = *frame;
        const QSize client = outer_.shrunkBy(frame_);
        if (w_->minimumSize() != client || w_->maximumSize() != client) w_->setFixedSize(client);
    }

    QSize outer_;
    QMargins frame_;
};

} // namespace

void fitOuterSize(QWidget* w, QSize outer) {
    if (auto* sizer = w->findChild<OuterSizer*>(kSizerName, Qt::FindDirectChildrenOnly))
        sizer->setOuter(outer);
    else
        new OuterSizer(w, outer);
}

void placeOuter(QWidget* w, OuterPlace place) {
    // A deleted event filter leaves the widget and its native window by itself.
    for (QObject* waiting : w->findChildren<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly))
        delete waiting;
    const std::optional<QMargins> frame = frameNow(w);
    // The frame's size, or the client size while the frame is unknown.
    moveFrame(w, place(outerSize(w, frame)), frame);
    if (!frame) new FramePlacer(w, std::move(place));
}

void placeOuter(QWidget* w, QPoint topLeft) {
    placeOuter(w, [topLeft](QSize) { return topLeft; });
}

} // namespace sertavo
