#pragma once
// The register hint window's own picture, shown until a picture of the hint list takes
// its place: the registers SSR (582H) and HPR (584H) bit by bit, with their initial
// values and the note that HPR works only on an 8-bit bus.

#include <QPixmap>
#include <QSize>

namespace sertavo {

inline constexpr QSize kBuiltInHintSize{406, 405};

// The picture at the device pixel ratio; the pixmap carries that ratio. Cached.
QPixmap builtInHintPicture(qreal devicePixelRatio = 1.0);

} // namespace sertavo
