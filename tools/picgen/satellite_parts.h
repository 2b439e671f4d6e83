#pragma once
// Parts that the satellite boards share round their chip: the clock, the station-address
// switches and the reset button on the chip's left, the serial input, SE, the strobes,
// SSA/SSB, CLR and the counters on its right, and the rows of PIO LEDs and switches.

#include "diagram_kit.h"

namespace sertavo::picgen {

// The satellite chip's place on every satellite diagram.
inline const QRectF kSatelliteChip(300, 44, 120, 272);

// Left pins of the chip: clock, station address, reset.
inline constexpr qreal kClkY = 240, kSAY = 266, kResetY = 290;

// Oscillator, SA switches and reset button, wired to the chip's left pins.
void drawClockSAReset(Sheet& s, Chip& chip, bool withClock = true, bool withSA = true);

// Serial input with SE, the strobe terminals, SSA/SSB, CLR, and `counters` counter
// inputs (0 for none), wired to the chip's right side.
void drawTQ210Right(Sheet& s, Chip& chip, const QString& clrNote);

// The sixteen DO LEDs and sixteen DI switches below the chip.
void drawTQ210PIO(Sheet& s, Chip& chip);

// Short explanations of the signals, one per line from `top` down.
void drawNotes(Sheet& s, QPointF topLeft, const QStringList& lines);

} // namespace sertavo::picgen
