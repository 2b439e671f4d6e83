#pragma once
// The circuit diagrams of the boards.

#include "line_interface.h"

#include <QImage>
#include <functional>
#include <vector>

namespace sertavo::picgen {

// Every diagram has this size, so that the diagram window keeps its size when it
// changes from one to another.
inline constexpr QSize kDiagramSize{600, 450};
// The master with its cascade board needs a strip more.
inline constexpr QSize kNestedDiagramSize{600, 580};

enum class DataBus { Bits16, Bits8 };

Drawing drawTQ230(Duplex duplex, DataBus bus);
// Board No1 or No3: with its cascade board attached (nested) or alone.
Drawing drawTQ210(bool nested);
// The cascade board on its own.
Drawing drawTQ210Cascade();
Drawing drawTQ220(int ios);
// The satellite line interface drawn for one shared pair, to lay over a Full diagram.
Drawing drawHalfOverlay(Satellite which);

// Every picture of the folder Kairozu, by the file name the diagram window asks for.
struct KairozuDrawing {
    QString name;
    std::function<Drawing()> draw;
};
const std::vector<KairozuDrawing>& kairozuDrawings();
// What keeps a drawn picture from being shown: its own layout faults and, for a
// diagram, those of every overlay the window lays on it.
QStringList kairozuFaults(const QString& name, const Drawing& drawing);

} // namespace sertavo::picgen
