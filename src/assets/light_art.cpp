// LEDs, the interrupt lamp, the motor belt and lamp, and the direction strip.
#include "assets/art_canvas.h"
#include "assets/art_drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace sertavo::art {

namespace {

QColor mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp<qreal>(t, 0, 1);
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void drawArrowRight(QPainter& p, qreal x0, qreal x1, qreal y, const QColor& fill) {
    QPainterPath a;
    a.moveTo(x0, y - 1.5);
    a.lineTo(x1 - 5, y - 1.5);
    a.lineTo(x1 - 5, y - 4);
    a.lineTo(x1, y);
    a.lineTo(x1 - 5, y + 4);
    a.lineTo(x1 - 5, y + 1.5);
    a.lineTo(x0, y + 1.5);
    a.closeSubpath();
    p.setPen(QPen(fill.darker(220), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(a);
}

} // namespace

void drawLed(QPainter& p, int colour) {
    const QPointF c(7.5, 8);
    p.save();
    p.setPen(Qt::NoPen);
    QColor rim(58, 58, 54), core(130, 130, 120), edge(56, 56, 50);
    QColor glow;
    if (colour == 1) {
        rim = QColor(0, 96, 0);
        core = QColor(210, 255, 180);
        edge = QColor(0, 168, 24);
        glow = QColor(120, 255, 120);
    } else if (colour == 2) {
        rim = QColor(110, 0, 0);
        core = QColor(255, 214, 190);
        edge = QColor(226, 24, 16);
        glow = QColor(255, 90, 70);
    }
    if (glow.isValid()) {
        QRadialGradient halo(c, 7.5);
        halo.setColorAt(0.6, glow);
        glow.setAlpha(0);
        halo.setColorAt(1, glow);
        p.setBrush(halo);
        p.drawEllipse(c, 7.5, 7.5);
    }
    p.setBrush(rim);
    p.drawEllipse(c, 6.5, 6.5);
    QRadialGradient dome(c + QPointF(-1, -1), 6.5);
    dome.setColorAt(0, core);
    dome.setColorAt(colour == 0 ? 0.35 : 0.5, colour == 0 ? core.darker(130) : edge.lighter(130));
    dome.setColorAt(1, edge);
    p.setBrush(dome);
    p.drawEllipse(c, 5.2, 5.2);
    // The glint of the lens.
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawEllipse(QPointF(5.6, 5.9), 1.7, 1.2);
    p.restore();
}

void drawIntLamp(QPainter& p, QSizeF size, int image) {
    // The lamp lies across the gap between the TQ230 (its right edge shows at the left)
    // and the user CPU (its left edge at the right); the arrows run from one to the other.
    p.save();
    p.scale(size.width() / 36.0, size.height() / 45.0);
    p.save();
    p.translate(-37, 0);
    drawChip(p, QSizeF(45, 45), {});
    p.restore();
    p.save();
    p.translate(26, 0);
    drawChip(p, QSizeF(45, 45), {});
    p.restore();
    const QColor arrow(255, 60, 40);
    const QColor label(255, 240, 90);
    struct Line {
        int image;
        qreal y;
        const char* text;
    };
    for (const Line& l : {Line{3, 17.5, "INT1"}, Line{2, 33.5, "INT0"}}) {
        if (image != l.image && image != 4) continue;
        const QRectF box(4, l.y - 11.5, 28, 9);
        // A dark band behind the label keeps it readable over the chip edges.
        p.fillRect(box.adjusted(3, 1, -3, 0), QColor(0, 60, 0, 200));
        drawCentredText(p, box, QString::fromLatin1(l.text), label, 8);
        drawArrowRight(p, 3, 31, l.y, arrow);
    }
    p.restore();
}

void drawBelt(QPainter& p, int frame) {
    // A small drive pulley on the left, a large one on the right, and the belt round both.
    const QPointF c1(52, 50.5), c2(236, 50.5);
    const qreal r1 = 25, r2 = 44;
    const qreal d = c2.x() - c1.x();
    const qreal beltR1 = r1 + 2.5, beltR2 = r2 + 2.5;
    // Normal of the upper common tangent; the lower one is its mirror image.
    const qreal mx = -(beltR2 - beltR1) / d;
    const qreal my = -std::sqrt(1 - mx * mx);
    const qreal upperDeg = std::atan2(-my, mx) * 180 / M_PI; // Qt angles count upwards
    QPainterPath belt;
    belt.moveTo(c1 + QPointF(mx, my) * beltR1);
    belt.lineTo(c2 + QPointF(mx, my) * beltR2);
    belt.arcTo(QRectF(c2.x() - beltR2, c2.y() - beltR2, 2 * beltR2, 2 * beltR2), upperDeg,
               -2 * upperDeg);
    belt.lineTo(c1 + QPointF(mx, -my) * beltR1);
    belt.arcTo(QRectF(c1.x() - beltR1, c1.y() - beltR1, 2 * beltR1, 2 * beltR1), -upperDeg,
               -(360 - 2 * upperDeg));
    belt.closeSubpath();

    auto pulley = [&](QPointF c, qreal r, int spokes, qreal turnDeg) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 64));
        p.drawEllipse(c, r, r);
        QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.4);
        g.setColorAt(0, QColor(236, 236, 240));
        g.setColorAt(1, QColor(120, 120, 128));
        p.setBrush(g);
        p.drawEllipse(c, r - 3, r - 3);
        p.setBrush(QColor(84, 84, 90));
        for (int i = 0; i < spokes; ++i) {
            p.save();
            p.translate(c);
            p.rotate(turnDeg + i * 360.0 / spokes);
            // Lightening holes between the spokes.
            p.drawEllipse(QPointF(0, -(r * 0.58)), r * 0.2, r * 0.2);
            p.restore();
        }
        p.setBrush(QColor(40, 40, 44));
        p.drawEllipse(c, r * 0.22, r * 0.22);
        p.setBrush(QColor(170, 170, 176));
        p.drawEllipse(c, r * 0.1, r * 0.1);
    };
    // Each frame turns the small pulley by a third of its hole spacing and the large one,
    // twice as big, by a third of its spacing too, so three frames make a seamless loop.
    const int step = ((frame - 1) % 3 + 3) % 3;
    pulley(c1, r1, 3, 40.0 * step);
    pulley(c2, r2, 6, 20.0 * step);

    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(28, 28, 30), 5));
    p.drawPath(belt);
    // Ribs on the belt move along with it; the belt's length is a whole number of rib
    // periods so that the pattern closes without a seam.
    const qreal length = belt.length();
    const qreal period = length / std::round(length / 12.0);
    QPen ribs(QColor(118, 118, 112), 2, Qt::CustomDashLine, Qt::FlatCap);
    ribs.setDashPattern({period / 2 / 2, period / 2 / 2}); // in units of the pen width
    ribs.setDashOffset((3 - step) * period / 3 / 2);
    p.setPen(ribs);
    p.drawPath(belt);
    p.restore();
}

void drawLamp(QPainter& p, int level) {
    p.fillRect(QRectF(0, 0, 300, 100), Qt::black);
    const qreal t = level / 7.0;
    const QPointF globe(178, 50);
    const qreal r = 33;
    p.save();
    if (level > 0) {
        QRadialGradient halo(globe, r + 12 + 8 * level);
        halo.setColorAt(0, QColor(255, 220, 120, int(60 + 170 * t)));
        halo.setColorAt(0.5, QColor(255, 170, 60, int(30 + 90 * t)));
        halo.setColorAt(1, QColor(255, 140, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(globe, r + 12 + 8 * level, r + 12 + 8 * level);
    }
    // Screw base on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(86, 42, 10, 16), 3, 3);
    QLinearGradient metal(0, 34, 0, 66);
    metal.setColorAt(0, QColor(200, 200, 204));
    metal.setColorAt(0.45, QColor(246, 246, 248));
    metal.setColorAt(1, QColor(110, 110, 116));
    p.setBrush(metal);
    p.drawRect(QRectF(94, 35, 38, 30));
    p.setPen(QPen(QColor(90, 90, 96), 1.5));
    for (qreal x = 98; x < 132; x += 6)
        p.drawLine(QPointF(x, 35), QPointF(x + 3, 65));
    // The glass: a neck widening into the globe.
    QPainterPath glass;
    glass.addEllipse(globe, r, r);
    QPainterPath neck;
    neck.moveTo(131, 37);
    neck.cubicTo(142, 37, 146, 26, 158, 24);
    neck.lineTo(158, 76);
    neck.cubicTo(146, 74, 142, 63, 131, 63);
    neck.closeSubpath();
    glass = glass.united(neck);
    QRadialGradient fill(globe + QPointF(2, 0), r + 8);
    fill.setColorAt(0, mix(QColor(64, 68, 78), QColor(255, 255, 236), t));
    fill.setColorAt(0.55, mix(QColor(44, 48, 58), QColor(255, 214, 110), t));
    fill.setColorAt(1, mix(QColor(28, 30, 38), QColor(244, 150, 40), t));
    p.setBrush(fill);
    p.setPen(QPen(mix(QColor(120, 130, 146), QColor(255, 236, 190), t), 1.5));
    p.drawPath(glass);
    // Lead-in wires and the coiled filament.
    const QColor wire = mix(QColor(110, 110, 110), QColor(255, 200, 140), t);
    p.setPen(QPen(wire, 1.2));
    p.drawLine(QPointF(132, 45), QPointF(166, 44));
    p.drawLine(QPointF(132, 55), QPointF(194, 56));
    p.drawLine(QPointF(194, 56), QPointF(194, 46));
    QPainterPath coil;
    coil.moveTo(166, 44);
    for (int i = 0; i < 7; ++i)
        coil.quadTo(QPointF(168 + 4 * i, i % 2 ? 49 : 39), QPointF(170 + 4 * i, 44));
    p.setPen(QPen(mix(QColor(96, 70, 60), QColor(255, 255, 220), t), 1.6 + 0.4 * t));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
    // Reflection on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 90 + int(60 * t)), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(globe.x() - r + 6, globe.y() - r + 6, 2 * r - 12, 2 * r - 12), 100 * 16,
              50 * 16);
    p.restore();
}

void drawTriangles(QPainter& p, int image) {
    // Four places of 24 pixels. Images 1-4 fill rising wedges from the right end,
    // images 5-8 falling wedges that empty from the right end, image 9 none.
    int first = 0, count = 0;
    bool rising = true;
    if (image >= 1 && image <= 4) {
        count = image;
        first = 4 - count;
    } else if (image >= 5 && image <= 8) {
        rising = false;
        count = 9 - image;
        first = 0;
    }
    p.save();
    p.setPen(QPen(QColor(120, 70, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int k = first; k < first + count; ++k) {
        const qreal height = rising ? 6 + 5 * k : 21 - 5 * k;
        const qreal x0 = 24 * k + 2.5, x1 = 24 * k + 21.5, base = 22.5;
        QLinearGradient g(0, base - height, 0, base);
        g.setColorAt(0, QColor(255, 236, 110));
        g.setColorAt(1, QColor(255, 170, 0));
        p.setBrush(g);
        const QPointF apex = rising ? QPointF(x1, base - height) : QPointF(x0, base - height);
        p.drawPolygon(QPolygonF{QPointF(x0, base), QPointF(x1, base), apex});
    }
    p.restore();
}

} // namespace sertavo::art
