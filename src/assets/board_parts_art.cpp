// Design pictures of the fixed parts on the boards: chips, connectors, passives and
// the small terminals.
#include "assets/art_canvas.h"
#include "assets/art_drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace sertavo::art {

namespace {

// A row of `count` leads of width w centred along [from, to] at pitch `pitch`.
template <class F> void leadRow(qreal from, qreal to, qreal pitch, F&& place) {
    const int count = int((to - from) / pitch);
    const qreal start = std::round(from + ((to - from) - (count - 1) * pitch) / 2 - 0.5);
    for (int i = 0; i < count; ++i)
        place(start + i * pitch);
}

// A small outline package: a body across the middle and leads above and below.
void drawSmallOutline(QPainter& p, QSizeF size, int leadsPerSide, qreal leadLength) {
    const qreal w = size.width(), h = size.height();
    const qreal pitch = std::floor((w - 4) / leadsPerSide);
    leadRow(2, w - 2, pitch, [&](qreal x) {
        p.fillRect(QRectF(x, 0, 2, leadLength + 1), kLead);
        p.fillRect(QRectF(x, h - leadLength - 1, 2, leadLength + 1), kLead);
    });
    drawBevelBox(p, QRectF(1, leadLength, w - 2, h - 2 * leadLength), kChipBody, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 86));
    p.drawEllipse(QPointF(4, h - leadLength - 3), 1.3, 1.3);
}

} // namespace

void drawChip(QPainter& p, QSizeF size, const QStringList& lines) {
    // A quad flat package: leads on all four sides, the marking in the middle.
    const qreal w = size.width(), h = size.height();
    const qreal lead = std::max<qreal>(3, std::round(std::min(w, h) * 0.09));
    const QRectF body(lead, lead, w - 2 * lead, h - 2 * lead);
    p.save();
    leadRow(body.left() + 2, body.right() - 2, 3, [&](qreal x) {
        p.fillRect(QRectF(x, 0, 1, lead + 1), kLead);
        p.fillRect(QRectF(x, h - lead - 1, 1, lead + 1), kLead);
    });
    leadRow(body.top() + 2, body.bottom() - 2, 3, [&](qreal y) {
        p.fillRect(QRectF(0, y, lead + 1, 1), kLead);
        p.fillRect(QRectF(w - lead - 1, y, lead + 1, 1), kLead);
    });
    drawBevelBox(p, body, kChipBody, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(74, 74, 80));
    const qreal dot = std::max<qreal>(1.5, body.width() / 16);
    p.drawEllipse(body.topLeft() + QPointF(dot * 2, dot * 2), dot, dot);
    if (!lines.isEmpty()) {
        const int px = std::max(6, int(std::round(body.width() / (lines.size() > 1 ? 4.6 : 4.4))));
        const qreal lineHeight = px + 1;
        const qreal top = body.center().y() - lineHeight * lines.size() / 2;
        for (int i = 0; i < lines.size(); ++i)
            drawCentredText(p, QRectF(body.left(), top + i * lineHeight, body.width(), lineHeight),
                            lines[i], QColor(236, 236, 236), px);
    }
    p.restore();
}

void drawLineConnector(QPainter& p, QSizeF size) {
    // A modular jack seen from above, its mouth facing the cable on the left. The board
    // window prints the jack's name in white on it, so the housing stays dark.
    p.save();
    p.scale(size.width() / 44.0, size.height() / 33.0);
    for (qreal y : {1.0, 28.0})
        p.fillRect(QRectF(36, y, 6, 4), kLead.darker(110));
    drawBevelBox(p, QRectF(2, 2, 40, 29), QColor(40, 40, 44), 1.5);
    p.fillRect(QRectF(0, 6, 3, 21), QColor(150, 150, 156));
    p.fillRect(QRectF(0, 8, 7, 17), QColor(14, 14, 16));
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(4, 10 + 4 * i, 3, 1), kGold);
    p.restore();
}

void drawTerminator(QPainter& p, QSizeF size) {
    // A resistor standing on the board: leads, a beige body and its colour bands.
    p.save();
    p.scale(size.width() / 9.0, size.height() / 20.0);
    p.fillRect(QRectF(4, 0, 1, 20), kLead);
    p.setPen(QPen(QColor(150, 120, 80), 1));
    p.setBrush(QColor(226, 198, 146));
    p.drawRoundedRect(QRectF(1.5, 3.5, 6, 13), 2.5, 2.5);
    const QColor bands[] = {QColor(120, 70, 30), QColor(220, 30, 30), QColor(120, 70, 30), kGold};
    const int ys[] = {5, 7, 9, 13};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(2, ys[i], 5, 1), bands[i]);
    p.restore();
}

void drawPulseTransformer(QPainter& p, QSizeF size) {
    // A small transformer: a ferrite core round a copper-coloured winding, pins above and
    // below.
    p.save();
    p.scale(size.width() / 25.0, size.height() / 17.0);
    for (qreal x : {3.0, 11.0, 19.0}) {
        p.fillRect(QRectF(x, 0, 3, 3), kLead);
        p.fillRect(QRectF(x, 14, 3, 3), kLead);
    }
    drawBevelBox(p, QRectF(0, 2, 25, 13), QColor(70, 70, 76), 1);
    p.fillRect(QRectF(6, 4, 13, 9), QColor(200, 120, 40));
    for (qreal x = 7; x < 19; x += 2)
        p.fillRect(QRectF(x, 4, 1, 9), QColor(236, 168, 72));
    p.restore();
}

void drawTransceiver(QPainter& p, QSizeF size) {
    drawSmallOutline(p, size, 4, 4);
}

void drawOscillator(QPainter& p, QSizeF size) {
    // A crystal oscillator in a metal can, pin 1 at the square corner.
    const qreal w = size.width(), h = size.height();
    p.save();
    QPainterPath can;
    can.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    can.addRect(QRectF(0.5, h - 5, 5, 4.5));
    can.setFillRule(Qt::WindingFill);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(244, 244, 246));
    g.setColorAt(0.6, QColor(190, 190, 196));
    g.setColorAt(1, QColor(132, 132, 140));
    p.setPen(QPen(QColor(96, 96, 104), 1));
    p.setBrush(g);
    p.drawPath(can.simplified());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 158), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, w - 7, h - 7), 2, 2);
    p.restore();
}

void drawCascadeConnector(QPainter& p, QSizeF size) {
    // A shrouded two-row pin header along the board's edge.
    const qreal w = size.width(), h = size.height();
    p.save();
    drawBevelBox(p, QRectF(0, 0, w, h), QColor(44, 44, 48), 1.5);
    p.fillRect(QRectF(4, 3, w - 8, h - 6), QColor(16, 16, 18));
    p.fillRect(QRectF(0, h / 2 - 6, 3, 12), QColor(16, 16, 18)); // polarising notch
    const qreal pitch = 5;
    leadRow(5, h - 5, pitch, [&](qreal y) {
        for (qreal x : {std::round(w / 2 - 5), std::round(w / 2 + 2)}) {
            p.fillRect(QRectF(x, y, 3, 3), kGold.darker(130));
            p.fillRect(QRectF(x, y, 2, 2), kGold);
        }
    });
    p.restore();
}

void drawSerialInput(QPainter& p, QSizeF size) {
    // A 9-pin D-sub socket, the classic serial port, with its two screw posts.
    p.save();
    p.scale(size.width() / 32.0, size.height() / 24.0);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(236, 236, 240));
    g.setColorAt(1, QColor(140, 140, 148));
    p.setPen(QPen(QColor(90, 90, 98), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 3.5, 31, 17), 2, 2);
    p.setBrush(QColor(70, 70, 76));
    for (qreal x : {3.5, 28.5})
        p.drawEllipse(QPointF(x, 12), 1.8, 1.8);
    QPainterPath shell;
    shell.moveTo(7, 6);
    shell.lineTo(25, 6);
    shell.lineTo(23, 18);
    shell.lineTo(9, 18);
    shell.closeSubpath();
    p.setBrush(QColor(30, 30, 34));
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(10 + 3 * i, 9.5), 1, 1);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(11.5 + 3 * i, 14.5), 1, 1);
    p.restore();
}

void drawSerialArrow(QPainter& p, QSizeF size) {
    // The data goes from the serial input on the right into the chip on the left.
    const qreal w = size.width(), h = size.height();
    const qreal head = std::round(h * 0.6);
    QPainterPath a;
    a.moveTo(0.5, h / 2);
    a.lineTo(head, 0.5);
    a.lineTo(head, h * 0.2);
    a.lineTo(w - 0.5, h * 0.2);
    a.lineTo(w - 0.5, h * 0.8);
    a.lineTo(head, h * 0.8);
    a.lineTo(head, h - 0.5);
    a.closeSubpath();
    p.save();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 244, 150));
    g.setColorAt(1, QColor(255, 196, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 90, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(a);
    drawCentredText(p, QRectF(head - 4, h * 0.2, w - head + 3, h * 0.6),
                    QStringLiteral("SERIAL DATA"), QColor(40, 24, 0),
                    std::max(6, int(std::round(h * 0.42))));
    p.restore();
}

void drawStrobeTerminal(QPainter& p, QSizeF size) {
    // A test pin: a square pad with a red post to clip a probe on.
    p.save();
    p.scale(size.width() / 11.0, size.height() / 10.0);
    p.fillRect(QRectF(1, 0, 9, 10), kGold.darker(115));
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(4.5, 4), 5);
    g.setColorAt(0, QColor(255, 150, 140));
    g.setColorAt(1, QColor(180, 20, 20));
    p.setBrush(g);
    p.drawEllipse(QPointF(5.5, 5), 3.4, 3.4);
    p.restore();
}

void drawPwmTerminal(QPainter& p, QSizeF size) {
    // A round solder pad with its hole, where a PWM wire is fixed.
    p.save();
    p.scale(size.width() / 11.0, size.height() / 10.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold.darker(120));
    p.drawEllipse(QPointF(5.5, 5), 4.6, 4.6);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(5.2, 4.7), 3.9, 3.9);
    p.setBrush(QColor(20, 40, 20));
    p.drawEllipse(QPointF(5.5, 5), 1.6, 1.6);
    p.restore();
}

void drawPwmDriver(QPainter& p, QSizeF size) {
    // A power driver in a TO-220 package: metal tab with its hole, body, three legs.
    p.save();
    p.scale(size.width() / 24.0, size.height() / 32.0);
    for (qreal x : {5.0, 11.0, 17.0})
        p.fillRect(QRectF(x, 22, 2, 10), kLead);
    QLinearGradient tab(0, 0, 24, 0);
    tab.setColorAt(0, QColor(150, 150, 158));
    tab.setColorAt(0.4, QColor(236, 236, 240));
    tab.setColorAt(1, QColor(140, 140, 148));
    p.setPen(QPen(QColor(90, 90, 98), 1));
    p.setBrush(tab);
    p.drawRect(QRectF(3.5, 0.5, 17, 11));
    p.setBrush(QColor(0, 100, 0));
    p.drawEllipse(QPointF(12, 5.5), 2.2, 2.2);
    drawBevelBox(p, QRectF(2, 9, 20, 14), kChipBody, 1);
    drawCentredText(p, QRectF(2, 10, 20, 12), QStringLiteral("PWM"), QColor(236, 236, 236), 6);
    p.restore();
}

} // namespace sertavo::art
