// The signal generator's front panel: a grey instrument with a screen showing a clock
// and a data pulse train, two knobs, a key pad and an output socket.
#include "assets/art_canvas.h"
#include "assets/serial_generator_images.h"

#include <QPainter>
#include <QPainterPath>

namespace sertavo {

namespace {

const QColor kCase{178, 182, 188};
const QColor kPanel{206, 210, 214};
const QColor kScreen{18, 40, 28};
const QColor kTrace{90, 240, 120};
const QColor kDataTrace{250, 214, 80};
const QColor kInk{40, 40, 44};

void drawKnob(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(70, 70, 76));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(120, 120, 128));
    p.drawEllipse(c, r * 0.6, r * 0.6);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(c, c + QPointF(r * 0.45, -r * 0.45));
    p.restore();
}

// A square wave across `box`, high and low levels at its top and bottom, with the level
// of each half period taken from `bits`.
void drawTrain(QPainter& p, const QRectF& box, const QColor& c, const char* bits) {
    QPainterPath path;
    const int n = static_cast<int>(std::char_traits<char>::length(bits));
    const qreal step = box.width() / n;
    auto y = [&](char b) { return b == '1' ? box.top() : box.bottom(); };
    path.moveTo(box.left(), y(bits[0]));
    for (int i = 0; i < n; ++i) {
        const qreal x = box.left() + i * step;
        if (i > 0 && bits[i] != bits[i - 1]) path.lineTo(x, y(bits[i]));
        path.lineTo(x + step, y(bits[i]));
    }
    p.save();
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void drawPanel(QPainter& p) {
    const QRectF all(0, 0, kSignalGeneratorSize.width(), kSignalGeneratorSize.height());
    art::drawBevelBox(p, all.adjusted(0, 0, 0, -4), kCase, 3);
    // Feet.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(8, 60, 12, 4));
    p.drawRect(QRectF(82, 60, 12, 4));

    // Front panel.
    const QRectF panel(4, 4, 94, 52);
    p.setBrush(kPanel);
    p.drawRoundedRect(panel, 2, 2);
    art::strokeInside(p, panel, QColor(150, 154, 160));

    // Screen: the clock above the data.
    const QRectF screen(8, 8, 52, 30);
    p.setBrush(kScreen);
    p.drawRect(screen);
    p.setPen(QPen(QColor(40, 80, 56), 0.6));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(screen.left() + i * 13, screen.top()),
                   QPointF(screen.left() + i * 13, screen.bottom()));
    drawTrain(p, QRectF(11, 12, 46, 7), kTrace, "0101010101010");
    drawTrain(p, QRectF(11, 26, 46, 7), kDataTrace, "0011001111000");

    // Name plate under the screen.
    art::drawCentredText(p, QRectF(8, 40, 52, 12), QStringLiteral("SERIAL GEN"), kInk, 7);

    // Knobs and keys on the right.
    drawKnob(p, QPointF(72, 16), 7);
    drawKnob(p, QPointF(89, 16), 5);
    p.setPen(QPen(kInk, 0.8));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 0 && c == 2 ? QColor(220, 60, 50) : QColor(236, 236, 238));
            p.drawRoundedRect(QRectF(66 + c * 9, 28 + r * 8, 7, 6), 1, 1);
        }

    // Output socket with its cable leaving to the right.
    p.setBrush(QColor(190, 160, 60));
    p.drawEllipse(QPointF(88, 49), 4, 4);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(88, 49), 1.5, 1.5);
    art::drawCentredText(p, QRectF(62, 44, 20, 10), QStringLiteral("OUT"), kInk, 6);
}

} // namespace

QPixmap signalGeneratorImage(qreal devicePixelRatio) {
    return art::cachedPicture(QStringLiteral("signalGenerator"), kSignalGeneratorSize,
                              devicePixelRatio, drawPanel);
}

} // namespace sertavo
