#pragma once
// The serial data generator's own picture, drawn in code: the front panel of a signal
// generator beside the window's title labels.

#include <QPixmap>
#include <QSize>

namespace sertavo {

// Logical size of the front panel.
inline constexpr QSize kSignalGeneratorSize{102, 64};

// The front panel at the device pixel ratio; the pixmap carries that ratio. Cached.
QPixmap signalGeneratorImage(qreal devicePixelRatio = 1.0);

} // namespace sertavo
