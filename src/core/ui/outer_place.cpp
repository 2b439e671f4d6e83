#include "core/ui/outer_place.h"

#include <QEvent>
#include <QWidget>

namespace sertavo {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

// Qt keeps a window's frame once the window system has told it, also while the
// window is hidden; a frameless window has none to wait for.
bool frameKnown(const QWidget* w) {
    return (w->windowFlags() & Qt::FramelessWindowHint) || w->frameGeometry().size() != w->size();
}

// Places its window once more when the window system first tells the frame.
class FramePlacer final : public QObject {
public:
    FramePlacer(QWidget* w, OuterPlace place) : QObject(w), w_(w), place_(std::move(place)) {
        setObjectName(kPlacerName);
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != w_) return false;
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (frameKnown(w_)) {
                // Gone before it moves the window: the move sends events of its own.
                QWidget* w = w_;
                const OuterPlace place = std::move(place_);
                w->removeEventFilter(this);
                setObjectName(QString());
                deleteLater();
                w->move(place(outerSize(w)));
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* w_;
    OuterPlace place_;
};

} // namespace

QSize outerSize(const QWidget* w) {
    return w->frameGeometry().size();
}

void placeOuter(QWidget* w, OuterPlace place) {
    for (QObject* waiting : w->findChildren<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly)) {
        w->removeEventFilter(waiting);
        delete waiting;
    }
    w->move(place(outerSize(w)));
    if (!frameKnown(w)) new FramePlacer(w, std::move(place));
}

void placeOuter(QWidget* w, QPoint topLeft) {
    placeOuter(w, [topLeft](QSize) { return topLeft; });
}

} // namespace sertavo
