// Jumpers, push buttons, DIP switches, the rotary switch and the noise flash.
#include "assets/art_canvas.h"
#include "assets/art_drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace sertavo::art {

namespace {

const QColor kHeader{52, 52, 56};
const QColor kJumperCap{36, 64, 156};
const QColor kDipBody{34, 82, 190};
const QColor kDipSlot{18, 22, 48};
const QColor kDipLever{246, 246, 240};
const QColor kSwitchBody{64, 64, 70};

// Turns the upright drawing of size (w, h) a quarter clockwise, so that its top ends up
// on the right of an (h, w) canvas.
void turnToLying(QPainter& p, qreal uprightHeight) {
    p.translate(uprightHeight, 0);
    p.rotate(90);
}

} // namespace

void drawJumper(QPainter& p, int image) {
    // Three pins on 7-pixel centres; the cap covers two of them.
    drawBevelBox(p, QRectF(1, 0, 8, 22), kHeader);
    for (int y : {2, 9, 16}) {
        p.fillRect(QRectF(3, y, 4, 4), kGold.darker(130));
        p.fillRect(QRectF(3, y, 3, 3), kGold);
    }
    const QRectF cap = image == 1 ? QRectF(0, 0, 10, 14) : QRectF(0, 8, 10, 14);
    drawBevelBox(p, cap, kJumperCap, 1.5);
    p.fillRect(QRectF(cap.left() + 3, cap.top() + 5, 4, 4), kJumperCap.darker(170));
}

void drawResetButton(QPainter& p, bool pressed) {
    // A tact switch seen from above: a square body with four legs and a round cap.
    p.save();
    for (int y : {4, 17}) {
        p.fillRect(QRectF(0, y, 5, 3), kLead.darker(115));
        p.fillRect(QRectF(26, y, 5, 3), kLead.darker(115));
    }
    drawBevelBox(p, QRectF(4, 0, 23, 25), kSwitchBody, 1.5);
    const QPointF c(15.5, 12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 26));
    p.drawEllipse(c, 9.5, 9.5);
    if (!pressed) {
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(c + QPointF(1, 1.2), 8.3, 8.3);
        QRadialGradient g(c + QPointF(-3, -3), 11);
        g.setColorAt(0, QColor(255, 150, 140));
        g.setColorAt(0.45, QColor(226, 46, 38));
        g.setColorAt(1, QColor(150, 16, 14));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(-0.3, -0.3), 8.3, 8.3);
    } else {
        QRadialGradient g(c + QPointF(2, 2), 10);
        g.setColorAt(0, QColor(176, 30, 24));
        g.setColorAt(1, QColor(96, 8, 8));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(0.4, 0.4), 7.6, 7.6);
        // The rim of the hole the cap sank into, lit from the top left.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
        p.drawArc(QRectF(c.x() - 8, c.y() - 8, 16, 16), 45 * 16, 180 * 16);
    }
    p.restore();
}

void drawPushButton(QPainter& p, bool lying, bool pressed) {
    p.save();
    if (lying) turnToLying(p, 30);
    // Upright: 17 x 30, legs at both ends, a long key in the middle.
    p.fillRect(QRectF(5, 0, 2, 3), kLead.darker(115));
    p.fillRect(QRectF(10, 0, 2, 3), kLead.darker(115));
    p.fillRect(QRectF(5, 27, 2, 3), kLead.darker(115));
    p.fillRect(QRectF(10, 27, 2, 3), kLead.darker(115));
    drawBevelBox(p, QRectF(1, 2, 15, 26), kSwitchBody, 1.5);
    const QRectF well(3, 5, 11, 20);
    p.fillRect(well, QColor(22, 22, 24));
    p.setPen(Qt::NoPen);
    if (!pressed) {
        const QRectF key(4, 6, 9, 17);
        p.fillRect(key.translated(1, 1), QColor(0, 0, 0, 120));
        p.setBrush(QColor(120, 116, 100));
        p.drawRoundedRect(key, 1.5, 1.5);
        p.setBrush(QColor(252, 250, 236));
        p.drawRoundedRect(key.adjusted(0, 0, -1, -1), 1.5, 1.5);
        p.setBrush(QColor(226, 220, 196));
        p.drawRoundedRect(key.adjusted(1, 1, -1, -1), 1, 1);
    } else {
        const QRectF key(4.5, 7, 8.5, 16.5);
        p.setBrush(QColor(250, 246, 228));
        p.drawRoundedRect(key, 1.5, 1.5);
        p.setBrush(QColor(70, 68, 58));
        p.drawRoundedRect(key.adjusted(0, 0, -1, -1), 1.5, 1.5);
        p.setBrush(QColor(168, 162, 138));
        p.drawRoundedRect(key.adjusted(1, 1, -1, -1), 1, 1);
    }
    p.restore();
}

void drawNoiseFlash(QPainter& p, bool pressed) {
    QPainterPath bolt;
    bolt.moveTo(11.5, 0.5);
    bolt.lineTo(1.5, 17.5);
    bolt.lineTo(9, 17.5);
    bolt.lineTo(4.5, 30.5);
    bolt.lineTo(20.5, 11);
    bolt.lineTo(12.5, 11);
    bolt.lineTo(18, 0.5);
    bolt.closeSubpath();
    p.save();
    if (pressed) {
        QLinearGradient g(0, 0, 22, 31);
        g.setColorAt(0, QColor(255, 248, 150));
        g.setColorAt(0.5, QColor(255, 222, 0));
        g.setColorAt(1, QColor(250, 170, 0));
        p.setBrush(g);
        p.setPen(QPen(QColor(168, 88, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        QLinearGradient g(0, 0, 22, 31);
        g.setColorAt(0, QColor(160, 160, 166));
        g.setColorAt(1, QColor(100, 100, 106));
        p.setBrush(g);
        p.setPen(QPen(QColor(52, 52, 56), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.drawPath(bolt);
    p.restore();
}

void drawDipSwitch(QPainter& p, QSizeF upright, int levers, int value, bool lying) {
    p.save();
    if (lying) turnToLying(p, upright.height());
    const qreal w = upright.width();
    const qreal h = upright.height();
    drawBevelBox(p, QRectF(0, 0, w, h), kDipBody, 1);
    constexpr qreal slotWidth = 5;
    const qreal gap = (w - levers * slotWidth) / (levers + 1);
    for (int i = 0; i < levers; ++i) {
        const bool on = (value >> (levers - 1 - i)) & 1; // the left lever is the highest digit
        const qreal x = std::round(gap + i * (slotWidth + gap));
        const QRectF slot(x, 3, slotWidth, h - 6);
        p.fillRect(slot, kDipSlot);
        const qreal leverHeight = std::round((h - 6) * 0.42);
        const QRectF lever(x, on ? slot.top() : slot.bottom() - leverHeight, slotWidth,
                           leverHeight);
        p.fillRect(lever, kDipLever.darker(125));
        p.fillRect(lever.adjusted(0, 0, -1, -1), kDipLever);
        // Ridges on the lever, as on the real thing.
        for (qreal y = lever.top() + 2; y < lever.bottom() - 1; y += 2)
            p.fillRect(QRectF(x + 1, y, slotWidth - 2, 1), QColor(200, 200, 196));
    }
    p.restore();
}

void drawRotarySwitch(QPainter& p, int digit) {
    // The body, the rotor with its arrow, and the digit printed underneath.
    const QColor body(30, 48, 112);
    drawBevelBox(p, QRectF(0, 0, 26, 26), body, 2);
    const QPointF c(13, 13);
    p.save();
    p.setPen(Qt::NoPen);
    // Index mark for 0 at the bottom of the body.
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(QPolygonF{QPointF(11.5, 25), QPointF(14.5, 25), QPointF(13, 23)});
    p.setBrush(QColor(12, 20, 50));
    p.drawEllipse(c, 10, 10);
    QRadialGradient g(c + QPointF(-3, -3), 13);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(188, 188, 182));
    p.setBrush(g);
    p.drawEllipse(c, 9, 9);
    // 0 points down and the digits run clockwise, so digit d turns the arrow by d/16 of a
    // turn from straight down towards the left.
    const qreal a = digit * M_PI / 8;
    const QPointF dir(-std::sin(a), std::cos(a));
    const QPointF side(-dir.y(), dir.x());
    // A slot through the rotor with an arrowhead at the end that points.
    p.setPen(QPen(QColor(20, 20, 20), 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - dir * 6.5, c + dir * 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(QPolygonF{c + dir * 8.8, c + dir * 2.5 + side * 3.6, c + dir * 2.5 - side * 3.6});
    p.restore();
    drawCentredText(p, QRectF(0, 25.5, 26, 9), QString::number(digit, 16).toUpper(), Qt::white, 9);
}

} // namespace sertavo::art
