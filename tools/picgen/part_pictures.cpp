/*
 * Places board parts on a Sheet. Each function fixes a rectangle, either from topLeft and a fixed
 * size or as given by the caller. It hands the Sheet a name, that rectangle, the art's natural
 * size and a lambda that paints the art, then returns the rectangle so the caller can attach wires
 * and labels to it. The lambdas capture their inputs by value (colour, lying, on, digit, ios, r),
 * so they hold no reference to the caller's variables.
 */
#include "part_pictures.h"

#include "assets/art_drawings.h"

namespace sertavo::picgen {

QRectF placeLed(Sheet& s, QPointF topLeft, int colour) {
    const QRectF r(topLeft, QSizeF(15, 16));
    s.part(QStringLiteral("LED"), r, r.size(), [colour](QPainter& p) { art::drawLed(p, colour); });
    return r;
}

QRectF placeDip(Sheet& s, QPointF topLeft, bool lying, bool on, qreal scale) {
    // Only the placed rectangle is scaled. For lying with scale 2, r is 62×22 while the natural
    // size stays 31×11. The art itself is always called with the upright 11×31 size and told by
    // `lying` to turn.
    const QSizeF natural = lying ? QSizeF(31, 11) : QSizeF(11, 31);
    const QRectF r(topLeft, natural * scale);
    s.part(QStringLiteral("DIP switch"), r, natural, [lying, on](QPainter& p) {
        art::drawDipSwitch(p, QSizeF(11, 31), 1, on ? 1 : 0, lying);
    });
    return r;
}

QRectF placeRotary(Sheet& s, QPointF topLeft, int digit) {
    const QRectF r(topLeft, QSizeF(26, 34));
    // The digit appears in the part name as upper-case hex, so digit 10 gives "rotary switch A".
    s.part(QStringLiteral("rotary switch %1").arg(QString::number(digit, 16).toUpper()), r,
           r.size(), [digit](QPainter& p) { art::drawRotarySwitch(p, digit); });
    return r;
}

QRectF placeResetButton(Sheet& s, QPointF topLeft) {
    const QRectF r(topLeft, QSizeF(31, 25));
    s.part(QStringLiteral("reset button"), r, r.size(),
           [](QPainter& p) { art::drawResetButton(p, false); });
    return r;
}

QRectF placePushButton(Sheet& s, QPointF topLeft, bool lying, qreal scale) {
    // The same pattern as the DIP switch: a scaled rectangle, the unscaled natural size, and
    // `lying` passed through to the art.
    const QSizeF natural = lying ? QSizeF(30, 17) : QSizeF(17, 30);
    const QRectF r(topLeft, natural * scale);
    s.part(QStringLiteral("push button"), r, natural,
           [lying](QPainter& p) { art::drawPushButton(p, lying, false); });
    return r;
}

QRectF placeOscillator(Sheet& s, QPointF topLeft) {
    const QRectF r(topLeft, QSizeF(29, 23));
    s.part(QStringLiteral("oscillator"), r, r.size(),
           [](QPainter& p) { art::drawOscillator(p, QSizeF(29, 23)); });
    return r;
}

QRectF placeSerialInput(Sheet& s, QPointF topLeft) {
    const QRectF r(topLeft, QSizeF(32, 24));
    s.part(QStringLiteral("serial input"), r, r.size(),
           [](QPainter& p) { art::drawSerialInput(p, QSizeF(32, 24)); });
    return r;
}

QRectF placeStrobeTerminal(Sheet& s, QPointF topLeft) {
    const QRectF r(topLeft, QSizeF(11, 10));
    s.part(QStringLiteral("strobe terminal"), r, r.size(),
           [](QPainter& p) { art::drawStrobeTerminal(p, QSizeF(11, 10)); });
    return r;
}

QRectF placeCascadeConnector(Sheet& s, const QRectF& r) {
    // The rectangle is captured by value, so the lambda paints at r's size even after the caller's
    // r is gone.
    s.part(QStringLiteral("cascade connector"), r, r.size(),
           [r](QPainter& p) { art::drawCascadeConnector(p, r.size()); });
    return r;
}

QRectF placeIOSSwitch(Sheet& s, QPointF topLeft, int ios) {
    const QRectF r(topLeft, QSizeF(25, 31));
    // Uses the same DIP-switch art as placeDip, but with 3 in place of 1 and ios as the state in
    // place of on ? 1 : 0.
    s.part(QStringLiteral("IOS switch"), r, r.size(),
           [ios](QPainter& p) { art::drawDipSwitch(p, QSizeF(25, 31), 3, ios, false); });
    return r;
}

} // namespace sertavo::picgen

namespace sertavo::picgen {

QRectF placeModeSwitch(Sheet& s, QPointF topLeft) {
    const QRectF r(topLeft, QSizeF(18, 31));
    // The same art with 2 in place of 1 and a fixed state of 0.
    s.part(QStringLiteral("mode switch"), r, r.size(),
           [](QPainter& p) { art::drawDipSwitch(p, QSizeF(18, 31), 2, 0, false); });
    return r;
}

QRectF placePwmDriver(Sheet& s, QPointF topLeft) {
    const QRectF r(topLeft, QSizeF(24, 32));
    s.part(QStringLiteral("PWM driver"), r, r.size(),
           [](QPainter& p) { art::drawPwmDriver(p, QSizeF(24, 32)); });
    return r;
}

QRectF placeMotorOrLamp(Sheet& s, const QRectF& r, bool motor) {
    // The natural size is 300×101 for the motor and 300×100 for the lamp, while r comes from the
    // caller. The art is called as drawBelt(1) for the motor and drawLamp(0) for the lamp.
    s.part(motor ? QStringLiteral("motor") : QStringLiteral("lamp"), r,
           QSizeF(300, motor ? 101 : 100), [motor](QPainter& p) {
               if (motor)
                   art::drawBelt(p, 1);
               else
                   art::drawLamp(p, 0);
           });
    return r;
}

} // namespace sertavo::picgen
