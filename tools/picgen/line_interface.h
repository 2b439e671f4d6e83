#pragma once
// The line interface of a board: connectors, line pairs, terminator, pulse transformers,
// the differential driver/receiver and the Full/Half jumper, drawn for separate send
// and receive pairs (Full) or one shared pair (Half).

#include "diagram_kit.h"

namespace sertavo::picgen {

enum class Duplex { Full, Half };

// Where the interface's signals leave it towards the chip.
struct LineSignals {
    QPointF txd, rxd, fh;
};

// The satellite boards put their line interface at the top-left corner of the diagram,
// this size, so that the Half overlay laid there covers exactly the Full one.
inline constexpr QSize kSatelliteInterfaceSize{236, 226};

// Which satellite: the I/O board's lower connector leads nowhere.
enum class Satellite { TQ210, TQ220 };

// Draws the satellite line interface at the sheet's top-left corner; the signals leave
// it at its right edge.
LineSignals drawSatelliteInterface(Sheet& sheet, Duplex duplex, Satellite which);

// One of the center board's two line channels, in r; the signals leave at r's right edge.
LineSignals drawCenterChannel(Sheet& sheet, const QRectF& r, Duplex duplex, int channel);

} // namespace sertavo::picgen
