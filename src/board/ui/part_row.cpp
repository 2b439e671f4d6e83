#include "board/ui/part_row.h"

#include "board/part_kinds.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace sertavo {

PartRow::PartRow(QWidget* holder, BoardImageSet& images, const PartCursors& cursors,
                 QColor background)
    : QWidget(holder), images_(images), cursors_(cursors), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each part shows its own cursor: the row follows the pointer from part to part.
    setMouseTracking(true);
    // The focus comes with a press on a part, not with one between the parts.
    setFocusPolicy(Qt::NoFocus);
}

void PartRow::addPart(const Part* part, const QRect& place) {
    slots_.push_back({part, place, part->visible, part->cursor});
    fitToParts();
    update(place.translated(-pos()));
}

int PartRow::slotOf(PartId id) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].part->id == id) return static_cast<int>(i);
    return -1;
}

int PartRow::slotAt(QPoint p) const {
    // The last part added lies on top, as the last widget created would.
    for (int i = static_cast<int>(slots_.size()) - 1; i >= 0; --i)
        if (slots_[i].shown && rectOf(slots_[i]).contains(p)) return i;
    return -1;
}

void PartRow::fitToParts() {
    QRect box;
    for (const Slot& s : slots_)
        box |= s.place;
    if (box != geometry()) setGeometry(box);
}

void PartRow::partChanged(PartId id, const QRect& place) {
    const int i = slotOf(id);
    if (i < 0) return;
    Slot& s = slots_[i];
    update(rectOf(s));
    const bool pointerMayChange =
        s.shown != s.part->visible || s.cursor != s.part->cursor || s.place != place;
    s.shown = s.part->visible;
    s.cursor = s.part->cursor;
    if (place != s.place) {
        s.place = place;
        fitToParts();
    }
    update(rectOf(s));
    if (pointerMayChange && underMouse()) showCursorOf(slotAt(pointer_ - pos()));
}

QRect PartRow::placeOf(PartId id) const {
    const int i = slotOf(id);
    return i < 0 ? QRect() : slots_[i].place;
}

QRect PartRow::rectOf(PartId id) const {
    const int i = slotOf(id);
    return i < 0 ? QRect() : rectOf(slots_[i]);
}

bool PartRow::isShown(PartId id) const {
    const int i = slotOf(id);
    return i >= 0 && slots_[i].shown && isVisible();
}

Cursor PartRow::cursorOf(PartId id) const {
    const int i = slotOf(id);
    return i < 0 ? Cursor::Arrow : slots_[i].cursor;
}

void PartRow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect dirty = e->rect();
    p.fillRect(dirty, background_);
    const qreal dpr = devicePixelRatioF();
    for (const Slot& s : slots_) {
        const QRect r = rectOf(s);
        if (s.shown && r.intersects(dirty))
            p.drawPixmap(r.topLeft(), images_.image(s.part->picture, dpr));
    }
}

void PartRow::showCursorOf(int slot) {
    const Cursor c = slot < 0 ? Cursor::Arrow : slots_[slot].cursor;
    if (c == shownCursor_) return;
    shownCursor_ = c;
    cursors_.showOn(this, c);
}

void PartRow::send(int slot, MouseAct act) {
    if (sink_ && slot >= 0) sink_->partMouse(slots_[slot].part->id, act);
}

void PartRow::mouseMoveEvent(QMouseEvent* e) {
    // While a button is held the cursor stays that of the part pressed.
    pointer_ = e->position().toPoint() + pos();
    if (e->buttons() == Qt::NoButton) showCursorOf(slotAt(pointer_ - pos()));
}

void PartRow::mousePressEvent(QMouseEvent* e) {
    pressed_ = slotAt(e->position().toPoint());
    afterDblClick_ = false;
    if (pressed_ < 0) {
        // Between the parts: the press belongs to what lies beneath.
        e->ignore();
        return;
    }
    // A click on a part takes the focus, so that an open list loses it.
    setFocus(Qt::MouseFocusReason);
    send(pressed_, MouseAct::Down);
}

void PartRow::mouseReleaseEvent(QMouseEvent* e) {
    const int slot = pressed_;
    pressed_ = -1;
    if (slot < 0) {
        e->ignore();
        return;
    }
    // The release that ends a double-click is no click of its own.
    const bool click = !afterDblClick_ && rectOf(slots_[slot]).contains(e->position().toPoint());
    afterDblClick_ = false;
    const QPointer<PartRow> self = this;
    send(slot, MouseAct::Up);
    if (click && self) send(slot, MouseAct::Click);
}

void PartRow::mouseDoubleClickEvent(QMouseEvent* e) {
    pressed_ = slotAt(e->position().toPoint());
    if (pressed_ < 0) {
        e->ignore();
        return;
    }
    afterDblClick_ = true;
    send(pressed_, MouseAct::DblClick);
}

bool PartRow::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(e);
        const int slot = slotAt(help->pos());
        const QString tip = slot < 0 || !sink_ ? QString() : sink_->partToolTip(*slots_[slot].part);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, rectOf(slots_[slot]));
        return true;
    }
    case QEvent::Enter:
        pointer_ = static_cast<QEnterEvent*>(e)->position().toPoint() + pos();
        showCursorOf(slotAt(pointer_ - pos()));
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

} // namespace sertavo
