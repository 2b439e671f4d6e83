// The line cables (ends and coiled middle), the cascade cable and the PWM wires.
#include "assets/art_canvas.h"
#include "assets/art_drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace sertavo::art {

namespace {

const QColor kCableEdge{34, 96, 150};
const QColor kCable{124, 198, 244};
const QColor kCableShine{206, 238, 255};
const QColor kPlug{166, 168, 174};

// Where the cable runs down the picture; the coiled middle lines up with it.
constexpr qreal kCableX = 21;
constexpr qreal kBend = 10;

// The plug of a cable end, its boot starting at x and the plug centred on y.
void drawPlug(QPainter& p, qreal x, qreal y) {
    p.save();
    // Boot: a moulded sleeve tapering from the plug to the cable.
    QPainterPath boot;
    boot.moveTo(x, y - 4.5);
    boot.lineTo(x + 12, y - 7);
    boot.lineTo(x + 12, y + 7);
    boot.lineTo(x, y + 4.5);
    boot.closeSubpath();
    QLinearGradient bg(0, y - 7, 0, y + 7);
    bg.setColorAt(0, kCableShine);
    bg.setColorAt(0.35, kCable);
    bg.setColorAt(1, kCableEdge);
    p.setPen(QPen(kCableEdge.darker(130), 1));
    p.setBrush(bg);
    p.drawPath(boot);
    // Plug body, with its contacts at the front and the latch on top.
    const QRectF body(x + 12, y - 8, 18, 16);
    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, kPlug.lighter(125));
    g.setColorAt(0.5, kPlug);
    g.setColorAt(1, kPlug.darker(150));
    p.setBrush(g);
    p.setPen(QPen(QColor(84, 86, 92), 1));
    p.drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
    p.fillRect(QRectF(body.left() + 3, body.top() + 1, 8, 2), QColor(120, 122, 128));
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(body.right() - 5, body.top() + 4 + 2.5 * i, 4, 1), kGold);
    p.restore();
}

} // namespace

void strokeCable(QPainter& p, const QPainterPath& path, Qt::PenCapStyle cap) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCableEdge, 8, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCable, 6, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableShine, 2, Qt::SolidLine, cap, Qt::RoundJoin));
    p.translate(-1, -1);
    p.drawPath(path);
    p.restore();
}

void drawCableEnd(QPainter& p, int image) {
    // Images 1, 2 are the upper end (cable from below, plug near the top), 3, 4 the lower
    // end (cable from above, plug near the bottom); even images are plugged. A plugged
    // plug has gone into its jack beyond the right edge, so only its tail shows.
    const bool upper = image <= 2;
    const bool plugged = image % 2 == 0;
    const qreal y = upper ? 15 : 108;
    const qreal plugX = plugged ? 56 : 34;
    QPainterPath cable;
    if (upper) {
        cable.moveTo(kCableX, 120);
        cable.lineTo(kCableX, y + kBend);
        cable.quadTo(kCableX, y, kCableX + kBend, y);
    } else {
        cable.moveTo(kCableX, 0);
        cable.lineTo(kCableX, y - kBend);
        cable.quadTo(kCableX, y, kCableX + kBend, y);
    }
    cable.lineTo(plugX + 1, y);
    strokeCable(p, cable);
    drawPlug(p, plugX, y);
}

void drawCableCoil(QPainter& p, QSizeF size) {
    // The slack of the cable, coiled like a telephone cord; it enters at the top and
    // leaves at the bottom where the cable ends run.
    p.save();
    p.scale(size.width() / 112.0, size.height() / 88.0);
    const qreal cx = 56, top = 8, bottom = 80;
    const int turns = 4, steps = 48;
    const qreal a = 34, loop = 7;
    const qreal pitch = (bottom - top) / (2 * M_PI * turns);
    auto at = [&](qreal th) {
        return QPointF(cx + a * std::sin(th), top + pitch * th + loop * (1 - std::cos(th)));
    };
    // Each turn has a half in front and a half behind; the halves behind are drawn first.
    QPainterPath back, front;
    const qreal end = 2 * M_PI * turns;
    for (int half = 0; half <= 2 * turns; ++half) {
        const qreal lo = std::max<qreal>(0, M_PI * (half - 0.5));
        const qreal hi = std::min(end, M_PI * (half + 0.5));
        if (lo >= hi) continue;
        QPainterPath& part = half % 2 ? back : front;
        part.moveTo(at(lo));
        for (int i = 1; i <= steps / 2; ++i)
            part.lineTo(at(lo + (hi - lo) * i / (steps / 2)));
    }
    const QPointF prev = at(end);
    QPainterPath ends;
    ends.moveTo(cx, 0);
    ends.lineTo(cx, top + 0.5);
    ends.moveTo(prev);
    ends.lineTo(cx, 88);
    // Round ends let each half in front cover the joint with the halves behind it.
    strokeCable(p, back, Qt::RoundCap);
    strokeCable(p, ends);
    strokeCable(p, front, Qt::RoundCap);
    p.restore();
}

void drawCascadeCable(QPainter& p, QSizeF size) {
    // A flat ribbon between two plugs that sit on the cascade connectors of the two boards.
    p.save();
    p.scale(size.width() / 54.0, size.height() / 90.0);
    const QRectF ribbon(10, 6, 34, 78);
    p.fillRect(ribbon, QColor(214, 214, 206));
    for (qreal y = ribbon.top() + 2; y < ribbon.bottom(); y += 3)
        p.fillRect(QRectF(ribbon.left(), y, ribbon.width(), 1), QColor(160, 160, 152));
    p.fillRect(QRectF(ribbon.left(), ribbon.top(), ribbon.width(), 2), QColor(200, 40, 40));
    for (qreal x : {0.0, 38.0}) {
        drawBevelBox(p, QRectF(x, 0, 16, 90), QColor(46, 46, 50), 1.5);
        p.fillRect(QRectF(x + 4, 3, 8, 84), QColor(30, 30, 33));
        p.fillRect(QRectF(x + 6, 40, 4, 10), QColor(70, 70, 76));
    }
    p.restore();
}

void drawPwmBridge(QPainter& p, QSizeF size) {
    // Four wires from the terminals on board No5 (left) to the plug on the PWM board.
    p.save();
    p.scale(size.width() / 60.0, size.height() / 46.0);
    const QColor colours[] = {QColor(220, 40, 36), QColor(40, 40, 40), QColor(44, 88, 220),
                              QColor(240, 240, 232)};
    for (int k = 0; k < 4; ++k) {
        const qreal y = 5 + 12 * k;
        QPainterPath w;
        w.moveTo(5.5, y);
        w.cubicTo(22, y + 5, 34, y + 5, 50, y);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours[k].darker(200), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
        p.setPen(QPen(colours[k], 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
        // Solder joint on the terminal.
        p.setPen(QPen(QColor(120, 120, 126), 1));
        p.setBrush(QColor(214, 214, 220));
        p.drawEllipse(QPointF(5.5, y), 2.6, 2.6);
    }
    drawBevelBox(p, QRectF(48, 0, 12, 46), QColor(236, 228, 204), 1);
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRectF(49, 3 + 12 * k, 4, 4), QColor(60, 56, 48));
    p.restore();
}

} // namespace sertavo::art
