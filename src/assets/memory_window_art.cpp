/*
 * Draws the memory windows' region pictures and the two Byte/Word layout button pictures with the
 * art canvas helpers. regionPicture paints anew on each call; layoutButtonPicture hands its
 * drawing to the shared cache under a key for byte or word.
 */
#include "assets/memory_window_art.h"

#include "assets/art_canvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace sertavo {

namespace {

const QColor kInk{0, 0, 0};
const QColor kDigits{0, 0, 128};

QFont regionFont(int px) {
    QFont f;
    f.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

} // namespace

QPixmap regionPicture(const QString& name, QSize size, const QColor& background,
                      qreal devicePixelRatio) {
    return art::paintPicture(size, devicePixelRatio, [&](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), size), background);
        // The name runs along the picture's length: the longest one ("コントロール")
        // sets the size that fits, shorter ones keep it.
        int px = 12;
        // Starting at 12 px, the size drops one pixel at a time until the name fits the height
        // less 6 (97 px for a 103-high picture), stopping at 6 px even if it still overflows.
        QFont f = regionFont(px);
        while (px > 6 && QFontMetricsF(f).horizontalAdvance(name) > size.height() - 6)
            f = regionFont(--px);
        p.save();
        p.translate(0, size.height());
        p.rotate(-90);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, size.height(), size.width()), Qt::AlignCenter, name);
        p.restore();
    });
}

QPixmap layoutButtonPicture(int i, qreal devicePixelRatio) {
    // Other numbers return a null pixmap before the cache is touched.
    if (i != 0 && i != 1) return {};
    const bool word = i == 1;
    return art::cachedPicture(
        word ? QStringLiteral("cmbBit/word") : QStringLiteral("cmbBit/byte"),
        kLayoutButtonPictureSize, devicePixelRatio, [word](QPainter& p) {
            // The digits in a memory cell, one byte or one word wide, above the name.
            const QRectF cell = word ? QRectF(0.5, 1.5, 25, 12) : QRectF(6.5, 1.5, 13, 12);
            // The half-pixel offsets of the cell keep its 1-px outline on whole pixels; the
            // 13-wide byte cell starts at 6.5 to sit centred in the 26-px button.
            p.setPen(QPen(kDigits, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            QFont digits(QStringLiteral("DejaVu Sans Mono"));
            digits.setStyleHint(QFont::Monospace);
            digits.setPixelSize(10);
            digits.setBold(true);
            p.setFont(digits);
            p.drawText(cell, Qt::AlignCenter, word ? QStringLiteral("0000") : QStringLiteral("00"));
            art::drawCentredText(p, QRectF(0, 14, 26, 13),
                                 word ? QStringLiteral("Word") : QStringLiteral("Byte"), kInk, 10);
        });
}

} // namespace sertavo
