#pragma once
// The plain looks the program's own small windows and tool-bar labels share: a flat
// background colour (and text colour), and a single black border one pixel wide.

#include <QColor>

class QWidget;

namespace sertavo {

// Sets the widget's background and text colour; an invalid colour leaves that one as it
// is. The background shows where the widget fills it (autoFillBackground).
void setColours(QWidget* w, const QColor& background, const QColor& text = QColor());

// Draws the one-pixel black border along the widget's edge; call it from paintEvent
// after the base class has painted.
void paintSingleBorder(QWidget* w);

} // namespace sertavo
