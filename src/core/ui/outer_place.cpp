#include "core/ui/outer_place.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace sertavo {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

// Qt keeps a window's frame once the window system has told it, also while the
// window is hidden; a frameless window has none to wait for.
bool frameKnown(const QWidget* w) {
    return (w->windowFlags() & Qt::FramelessWindowHint) || w->frameGeometry().size() != w->size();
}

// Places its window once more when the window system first tells the frame. That may
// come with no event of the widget at all (the window framed where it was asked to be,
// so nothing moved): the first exposure of its native window is watched as well.
class FramePlacer final : public QObject {
public:
    FramePlacer(QWidget* w, OuterPlace place) : QObject(w), w_(w), place_(std::move(place)) {
        setObjectName(kPlacerName);
        w->installEventFilter(this);
        watchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == w_) {
            switch (e->type()) {
            case QEvent::Show:
                watchHandle();
                placeIfFramed();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                placeIfFramed();
                break;
            default:
                break;
            }
        } else if (watched == handle_ && e->type() == QEvent::Expose) {
            placeIfFramed();
        }
        return false;
    }

private:
    void watchHandle() {
        QWindow* h = w_->windowHandle();
        if (!h || h == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = h;
        h->installEventFilter(this);
    }

    void placeIfFramed() {
        if (!frameKnown(w_)) return;
        // Gone before it moves the window: the move sends events of its own.
        QWidget* w = w_;
        const OuterPlace place = std::move(place_);
        w->removeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
        w->move(place(w->frameGeometry().size()));
    }

    QWidget* w_;
    QPointer<QWindow> handle_;
    OuterPlace place_;
};

} // namespace

void placeOuter(QWidget* w, OuterPlace place) {
    // A deleted event filter leaves the widget and its native window by itself.
    for (QObject* waiting : w->findChildren<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly))
        delete waiting;
    // The frame's size, or the client size while the frame is unknown.
    w->move(place(w->frameGeometry().size()));
    if (!frameKnown(w)) new FramePlacer(w, std::move(place));
}

void placeOuter(QWidget* w, QPoint topLeft) {
    placeOuter(w, [topLeft](QSize) { return topLeft; });
}

} // namespace sertavo
