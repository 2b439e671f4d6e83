/*
 * Paints the board window's code-drawn pictures on transparent canvases and supplies the fonts and
 * recurring shapes they use. paintPicture runs a caller's drawing routine on an image sized in
 * device pixels and then clears every pixel of the mask colour. cachedPicture puts the
 * application's pixmap cache in front of paintPicture. The text and shape helpers save and restore
 * the painter, so the caller's pen, brush and font come back unchanged.
 */
#include "assets/art_canvas.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace sertavo::art {

QPixmap paintPicture(QSize size, qreal dpr, const std::function<void(QPainter&)>& draw) {
    if (size.isEmpty()) return {};
    // A zero, negative or NaN ratio falls back to 1.0; the negated test also catches NaN, which
    // fails every comparison.
    if (!(dpr > 0)) dpr = 1.0;
    // The image is sized in device pixels. A 15 x 16 picture at ratio 1.5 becomes 23 x 24 (qRound
    // of 22.5 and 24), while draw still works in 15 x 16 logical units.
    QImage img(qRound(size.width() * dpr), qRound(size.height() * dpr),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        // The painter must end before the pixel loop reads the image, hence the inner scope.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p);
    }
    // Premultiplied and straight values agree on opaque pixels, so the comparison is exact.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == kMaskColour) line[x] = 0;
    }
    return QPixmap::fromImage(img);
}

QPixmap cachedPicture(const QString& name, QSize size, qreal dpr,
                      const std::function<void(QPainter&)>& draw) {
    if (size.isEmpty()) return {};
    if (!(dpr > 0)) dpr = 1.0;
    // The ratio is part of the key but the size is not, so name alone must tell sizes apart.
    const QString key = QStringLiteral("sertavo/%1@%2").arg(name).arg(dpr);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = paintPicture(size, dpr, draw);
    QPixmapCache::insert(key, pm);
    return pm;
}

QFont printFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    // Qt rejects pixel sizes below 1.
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont japaneseFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void drawCentredText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
                     int pixelSize, bool bold) {
    p.save();
    p.setFont(printFont(pixelSize, bold));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void strokeInside(QPainter& p, const QRectF& r, const QColor& colour, qreal width) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The inset of half the pen width keeps the centred stroke inside r. A 2-wide pen on a 10 x 10
    // rect outlines 8 x 8, and its outer edge meets r.
    const qreal h = width / 2;
    p.drawRect(r.adjusted(h, h, -h, -h));
    p.restore();
}

void drawBevelBox(QPainter& p, const QRectF& r, const QColor& body, qreal radius) {
    p.save();
    p.setPen(Qt::NoPen);
    // The layers are the dark full body, the light one short of the bottom-right pixel, then the
    // body inset one pixel. This leaves a light top-left rim and a dark bottom-right rim.
    p.setBrush(body.darker(160));
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(body.lighter(150));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), radius, radius);
    p.setBrush(body);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), qMax<qreal>(0, radius - 1),
                      qMax<qreal>(0, radius - 1));
    p.restore();
}

} // namespace sertavo::art
