#pragma once
// A dense row of parts on the screen (the pins of a board: input switches and output
// LEDs; the PWM board's duty LEDs) drawn by one widget. A widget per LED costs Qt's
// bookkeeping of one more widget on every redraw; here a changed part repaints only its
// own rectangle of one widget. Each part keeps what it had as a widget of its own: its
// picture, whether it is shown, its place and size, its cursor, its tooltip, and the
// mouse events that reach it.

#include "assets/board_images.h"
#include "board/board_parts.h"
#include "board/ui/part_widget.h"

#include <QCursor>
#include <QRect>
#include <QWidget>
#include <vector>

namespace sertavo {

class PartRow final : public QWidget {
public:
    // A row lying in `holder`; between its parts it shows `background`.
    PartRow(QWidget* holder, BoardImageSet& images, const PartCursors& cursors, QColor background);

    void setMouseSink(PartMouseSink* sink) { sink_ = sink; }

    // Adds a part at `place` (in the holder's coordinates); its state is taken from the
    // model at once.
    void addPart(const Part* part, const QRect& place);
    bool holds(PartId id) const { return slotOf(id) >= 0; }

    // The model changed this part: `place` is where it now lies in the holder.
    void partChanged(PartId id, const QRect& place);

    // In the holder's coordinates; an empty rectangle for a part the row does not hold.
    QRect placeOf(PartId id) const;
    // In the row's own coordinates.
    QRect rectOf(PartId id) const;
    bool isShown(PartId id) const;
    Cursor cursorOf(PartId id) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct Slot {
        const Part* part;
        QRect place; // in the holder
        bool shown;
        Cursor cursor;
    };
    int slotOf(PartId id) const;
    int slotAt(QPoint pos) const;
    QRect rectOf(const Slot& s) const { return s.place.translated(-pos()); }
    void fitToParts();
    void showCursorOf(int slot);
    void send(int slot, MouseAct act);

    BoardImageSet& images_;
    const PartCursors& cursors_;
    QColor background_;
    std::vector<Slot> slots_;
    PartMouseSink* sink_ = nullptr;
    int pressed_ = -1;
    bool afterDblClick_ = false;
    Cursor shownCursor_ = Cursor::Arrow;
    // Where the pointer was last seen over the row, in the holder (asking the window
    // system would cost a round trip on every change).
    QPoint pointer_;
};

} // namespace sertavo
