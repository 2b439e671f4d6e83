#include "assets/mouse_cursors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <iterator>

namespace sertavo {

namespace {

constexpr int kCursorSize = 32;

// The familiar arrow pointer, pixel by pixel for a device pixel ratio of 1:
// 'B' black edge, 'W' white body.
constexpr const char* kArrowRows[] = {
    "B",           "BB",           "BWB",         "BWWB",        "BWWWB",
    "BWWWWB",      "BWWWWWB",      "BWWWWWWB",    "BWWWWWWWB",   "BWWWWWWWWB",
    "BWWWWWWWWWB", "BWWWWWWBBBBB", "BWWWBWWB",    "BWWB BWWB",   "BWB  BWWB",
    "BB    BWWB",  "B     BWWB",   "       BWWB", "       BWWB", "        BB",
};

void drawArrowPixels(QPainter& p) {
    for (int y = 0; y < int(std::size(kArrowRows)); ++y)
        for (int x = 0; kArrowRows[y][x] != '\0'; ++x) {
            const char c = kArrowRows[y][x];
            if (c == 'B') p.fillRect(x, y, 1, 1, Qt::black);
            if (c == 'W') p.fillRect(x, y, 1, 1, Qt::white);
        }
}

// The same arrow as a path through the centres of its edge pixels, for finer screens.
void drawArrowPath(QPainter& p) {
    QPainterPath path;
    path.moveTo(0.5, 0.5);
    for (const QPointF& pt : {QPointF(0.5, 16.5), QPointF(4.5, 12.5), QPointF(7.5, 18.5),
                              QPointF(8.5, 19.5), QPointF(9.5, 19.5), QPointF(10.5, 18.5),
                              QPointF(7.5, 12.5), QPointF(7.5, 11.5), QPointF(11.5, 11.5)})
        path.lineTo(pt);
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// An exclamation mark with its left edge at x: a bar and a dot, black with a white rim so
// that it reads on dark and light backgrounds alike.
void drawExclamation(QPainter& p, int x) {
    const QRect bar(x, 1, 3, 10);
    const QRect dot(x, 13, 3, 3);
    for (const QRect& r : {bar, dot})
        p.fillRect(r.adjusted(-1, -1, 1, 1), Qt::white);
    for (const QRect& r : {bar, dot})
        p.fillRect(r, Qt::black);
}

} // namespace

QPixmap mouseCursorPixmap(int image, qreal devicePixelRatio) {
    if (image != 1 && image != 2) return {};
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int side = qRound(kCursorSize * dpr);
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        // Square pixels look right on a cursor at 1x; smoothing only pays off when
        // there are device pixels between the logical ones.
        if (dpr > 1.0)
            drawArrowPath(p);
        else
            drawArrowPixels(p);
        drawExclamation(p, 15);
        if (image == 2) drawExclamation(p, 21);
    }
    return QPixmap::fromImage(img);
}

namespace {

qreal highestDevicePixelRatio() {
    qreal dpr = 1.0;
    for (const QScreen* s : QGuiApplication::screens())
        dpr = qMax(dpr, s->devicePixelRatio());
    return dpr;
}

} // namespace

QCursor clickCursor() {
    return QCursor(mouseCursorPixmap(1, highestDevicePixelRatio()), 0, 0);
}

QCursor dblClickCursor() {
    return QCursor(mouseCursorPixmap(2, highestDevicePixelRatio()), 0, 0);
}

} // namespace sertavo
