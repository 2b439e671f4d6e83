#pragma once
// The circuit diagrams of the boards.

#include "line_interface.h"

#include <QImage>

namespace sertavo::picgen {

// Every diagram has this size, so that the diagram window keeps its size when it
// changes from one to another.
inline constexpr QSize kDiagramSize{600, 450};
// The master with its cascade board needs a strip more.
inline constexpr QSize kNestedDiagramSize{600, 580};

enum class DataBus { Bits16, Bits8 };

QImage drawTQ230(Duplex duplex, DataBus bus);
// Board No1 or No3: with its cascade board attached (nested) or alone.
QImage drawTQ210(bool nested);
// The cascade board on its own.
QImage drawTQ210Cascade();
QImage drawTQ220(int ios);
// The satellite line interface drawn for one shared pair, to lay over a Full diagram.
QImage drawHalfOverlay(Satellite which);

} // namespace sertavo::picgen
