#pragma once
// The drawing routines behind the board window's pictures. Each paints in logical
// pixels on a transparent canvas of the size its comment names; the public entry
// points (board_images.h, design_art.h) choose the canvas and cache the result.

#include <QPainterPath>
#include <QSizeF>
#include <QStringList>

class QPainter;

namespace sertavo::art {

// Image lists.
void drawCableEnd(QPainter& p, int image);                  // 72 x 120, images 1..4
void drawJumper(QPainter& p, int image);                    // 10 x 22, images 1..2
void drawResetButton(QPainter& p, bool pressed);            // 31 x 25
void drawPushButton(QPainter& p, bool lying, bool pressed); // 17 x 30 or 30 x 17
void drawNoiseFlash(QPainter& p, bool pressed);             // 22 x 31
void drawDipSwitch(QPainter& p, QSizeF upright, int levers, int value, bool lying);
void drawRotarySwitch(QPainter& p, int digit);         // 26 x 34
void drawLed(QPainter& p, int colour);                 // 15 x 16; 0 dark, 1 green, 2 red
void drawIntLamp(QPainter& p, QSizeF size, int image); // 36 x 45, images 1..4
void drawBelt(QPainter& p, int frame);                 // 300 x 101, frames 1..3
void drawLamp(QPainter& p, int level);                 // 300 x 100, levels 0..7
void drawTriangles(QPainter& p, int image);            // 96 x 24, images 1..9

// Design pictures of parts that never change.
void drawChip(QPainter& p, QSizeF size, const QStringList& lines);
void drawLineConnector(QPainter& p, QSizeF size);
void drawTerminator(QPainter& p, QSizeF size);
void drawPulseTransformer(QPainter& p, QSizeF size);
void drawTransceiver(QPainter& p, QSizeF size);
void drawOscillator(QPainter& p, QSizeF size);
void drawCableCoil(QPainter& p, QSizeF size);
void drawCascadeCable(QPainter& p, QSizeF size);
void drawCascadeConnector(QPainter& p, QSizeF size);
void drawPwmBridge(QPainter& p, QSizeF size);
void drawSerialInput(QPainter& p, QSizeF size);
void drawSerialArrow(QPainter& p, QSizeF size);
void drawStrobeTerminal(QPainter& p, QSizeF size);
void drawPwmTerminal(QPainter& p, QSizeF size);
void drawPwmDriver(QPainter& p, QSizeF size);

// The cable's look, shared by its ends, its coil and the cascade cable's plugs.
void strokeCable(QPainter& p, const QPainterPath& path, Qt::PenCapStyle cap = Qt::FlatCap);

} // namespace sertavo::art
