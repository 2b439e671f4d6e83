#pragma once
// The board's own part pictures placed on a diagram, at their board size unless a size
// is given, so that a learner recognises the parts of the board window.

#include "diagram_kit.h"

namespace sertavo::picgen {

// Each returns the rectangle the part took.
QRectF placeLed(Sheet& s, QPointF topLeft, int colour = 0); // 15 x 16; 0 dark, 1 green, 2 red
QRectF placeDip(Sheet& s, QPointF topLeft, bool lying, bool on, qreal scale = 1);
// The rotary switch is named "rotary switch" and the hex digit it points at.
QRectF placeRotary(Sheet& s, QPointF topLeft, int digit);                       // 26 x 34
QRectF placeResetButton(Sheet& s, QPointF topLeft);                             // 31 x 25
QRectF placePushButton(Sheet& s, QPointF topLeft, bool lying, qreal scale = 1); // 17 x 30
QRectF placeOscillator(Sheet& s, QPointF topLeft);                              // 29 x 23
QRectF placeSerialInput(Sheet& s, QPointF topLeft);                             // 32 x 24
QRectF placeStrobeTerminal(Sheet& s, QPointF topLeft);                          // 11 x 10
QRectF placeCascadeConnector(Sheet& s, const QRectF& r);
QRectF placeIOSSwitch(Sheet& s, QPointF topLeft, int ios); // three levers, 25 x 31

} // namespace sertavo::picgen

namespace sertavo::picgen {

QRectF placeModeSwitch(Sheet& s, QPointF topLeft);              // two levers, 18 x 31
QRectF placePwmDriver(Sheet& s, QPointF topLeft);               // 24 x 32
QRectF placeMotorOrLamp(Sheet& s, const QRectF& r, bool motor); // 300 x 101 / 300 x 100

} // namespace sertavo::picgen
