/*
 * Keeps the printed text as a list of coloured pieces and redraws them all on every paint, left to
 * right on the font's baseline.
 */
#include "guide/ui/navi_row.h"

#include <QPainter>

namespace sertavo {

NaviRow::NaviRow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void NaviRow::clear() {
    pieces_.clear();
    colour_ = Qt::black;
    update();
}

void NaviRow::print(const QString& text) {
    // Empty text adds no piece.
    if (text.isEmpty()) return;
    pieces_.append({text, colour_});
    update();
}

QString NaviRow::text() const {
    QString all;
    for (const Piece& p : pieces_)
        all += p.text;
    return all;
}

void NaviRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    int x = 0;
    for (const Piece& piece : pieces_) {
        // A piece that starts past the right edge is skipped; one that starts inside the row is
        // cut at the edge.
        if (x >= width()) break;
        p.setPen(piece.colour);
        p.drawText(x, fm.ascent(), piece.text);
        x += fm.horizontalAdvance(piece.text);
    }
}

} // namespace sertavo
