/*
 * Turns the label's mouse events into its signals, with LeftClick deciding which left release
 * counts as a click.
 */
#include "core/ui/click_label.h"

#include <QMouseEvent>
#include <QPointer>

namespace sertavo {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = click_.release(e, rect());
    e->accept();
    // A slot on mouseReleased may destroy the label, so clicked is emitted only while the guard
    // still points to it.
    QPointer<ClickLabel> self = this;
    emit mouseReleased(e->button());
    if (click && self) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        click_.cancel();
        emit doubleClicked();
    }
    e->accept();
}

} // namespace sertavo
