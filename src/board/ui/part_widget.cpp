/*
 * Draws one board part as a Qt widget and passes its mouse and hover events on. The constructor
 * fixes the look and, for boards, shadows and frames, an opaque fill. paintEvent draws that fill
 * and then one of three things: a frame, nothing more, or the part's picture with optional printed
 * text. A picture comes from the shared image set by list and index, or from a design picture
 * cached for the current size and pixel ratio. Presses, releases, double-clicks and tooltip
 * requests go to the PartMouseSink under the part's id.
 */
#include "board/ui/part_widget.h"

#include "assets/board_images.h"
#include "board/part_kinds.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace sertavo {

PartWidget::PartWidget(QWidget* parent, const Part* part, Look look, BoardImageSet& images)
    : QWidget(parent), part_(part), look_(look), images_(images) {
    // A click on a part takes the focus, so that an open list loses it.
    setFocusPolicy(Qt::ClickFocus);
    // Frame gets a fill too; paintEvent relies on it when it blanks the frame line behind the
    // caption.
    if (look == Look::Board) setBackground(QColor(0, 128, 0));
    if (look == Look::Shadow) setBackground(Qt::black);
    if (look == Look::Frame) setBackground(QColor(0, 128, 0));
}

void PartWidget::setDesignArt(DesignArt art) {
    art_ = art;
    // Dropping the cached pixmap makes the next designPicture() call draw the new art.
    designPicture_ = QPixmap();
}

const QPixmap& PartWidget::designPicture() {
    const qreal dpr = devicePixelRatioF();
    // Redrawn when the cache is empty or when the pixel ratio or widget size no longer match; with
    // no art set, the empty pixmap is returned and paintEvent draws nothing.
    if (art_ && (designPicture_.isNull() || designPicture_.devicePixelRatio() != dpr ||
                 designPicture_.deviceIndependentSize().toSize() != size()))
        designPicture_ = designArt(*art_, size(), dpr);
    return designPicture_;
}

void PartWidget::setBackground(QColor c) {
    background_ = c;
    // Tells Qt the widget covers all of its pixels, so Qt skips erasing first; paintEvent fills
    // the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void PartWidget::setPrintedText(const QString& text) {
    // The same text causes no repaint.
    if (printed_ == text) return;
    printed_ = text;
    update();
}

void PartCursors::showOn(QWidget* w, Cursor c) const {
    switch (c) {
    case Cursor::Arrow:
        // Unsetting lets the widget show its parent's cursor.
        w->unsetCursor();
        break;
    case Cursor::Click:
        w->setCursor(click);
        break;
    case Cursor::DblClick:
        w->setCursor(dblClick);
        break;
    }
}

void PartWidget::applyCursor(Cursor c, const PartCursors& shapes) {
    // cursor_ starts as Arrow, so a first call with Arrow changes nothing.
    if (c == cursor_) return;
    cursor_ = c;
    shapes.showOn(this, c);
}

void PartWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_) p.fillRect(rect(), *background_);
    switch (look_) {
    case Look::Board:
    case Look::Shadow:
        return;
    case Look::Frame: {
        // An etched frame with its caption on the top edge.
        const QFontMetrics fm(font());
        // Half the font height puts the frame's top line through the middle of the caption.
        const int y = fm.height() / 2;
        p.setPen(QColor(0, 96, 0));
        p.drawRect(QRect(0, y, width() - 2, height() - y - 2));
        p.setPen(QColor(96, 192, 96));
        // The light rectangle, one pixel below and right of the dark one, gives the etched look.
        p.drawRect(QRect(1, y + 1, width() - 2, height() - y - 2));
        if (!caption_.isEmpty()) {
            const int w = fm.horizontalAdvance(caption_);
            // The background strip, one pixel wider on each side than the text, hides the frame
            // line behind the caption.
            p.fillRect(QRect(7, 0, w + 2, fm.height()), *background_);
            p.setPen(Qt::white);
            p.drawText(QRect(8, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignTop, caption_);
        }
        return;
    }
    case Look::Picture:
        break;
    }
    const qreal dpr = devicePixelRatioF();
    // A part whose picture names a list is drawn from the image set at the screen's ratio;
    // Ils::Design or no part at all uses the cached design picture.
    const QPixmap& pix = part_ && part_->picture.list != Ils::Design
                             ? images_.image(part_->picture, dpr)
                             : designPicture();
    if (!pix.isNull()) p.drawPixmap(0, 0, pix);
    if (!printed_.isEmpty()) {
        QFont f = font();
        f.setPointSizeF(9);
        p.setFont(f);
        p.setPen(Qt::white);
        // White 9-point text, inset 4 px from the left and 7 px from the top.
        p.drawText(QRect(4, 7, width() - 4, height() - 7), Qt::AlignLeft | Qt::AlignTop, printed_);
    }
}

void PartWidget::send(MouseAct act) {
    if (sink_ && part_) sink_->partMouse(part_->id, act);
}

void PartWidget::mousePressEvent(QMouseEvent*) {
    // A new press starts a new sequence, so any double-click flag left over is cleared.
    afterDblClick_ = false;
    send(MouseAct::Down);
}

void PartWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The release that ends a double-click is no click of its own.
    const bool click = !afterDblClick_ && rect().contains(e->position().toPoint());
    afterDblClick_ = false;
    send(MouseAct::Up);
    // Up is always sent before Click.
    if (click) send(MouseAct::Click);
}

void PartWidget::mouseDoubleClickEvent(QMouseEvent*) {
    afterDblClick_ = true;
    send(MouseAct::DblClick);
}

bool PartWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && part_) {
        const QString tip = sink_ ? sink_->partToolTip(*part_) : QString();
        auto* help = static_cast<QHelpEvent*>(e);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Returning true marks the tooltip as handled; an empty text hides any tooltip still up.
        return true;
    }
    return QWidget::event(e);
}

} // namespace sertavo
