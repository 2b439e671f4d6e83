/*
 * A label that turns raw mouse events into signals: it reports every release and every double
 * click, and reports a left click only when the left press and release both happen inside it.
 */
#include "core/click_label.h"

#include <QMouseEvent>
#include <QPointer>

namespace sertavo {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool left = e->button() == Qt::LeftButton;
    // A click needs the left press recorded by mousePressEvent and the release inside the label's
    // rectangle, so dragging off before releasing cancels it.
    const bool click = left && pressed_ && rect().contains(e->position().toPoint());
    if (left) pressed_ = false;
    e->accept();
    // A slot connected to mouseReleased may delete this label; the QPointer then becomes null, so
    // clicked is not emitted on a destroyed object.
    QPointer<ClickLabel> self = this;
    emit mouseReleased(e->button());
    if (click && self) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Clearing the press here means the release that follows a double click does not also emit
        // clicked.
        pressed_ = false;
        emit doubleClicked();
    }
    e->accept();
}

} // namespace sertavo
