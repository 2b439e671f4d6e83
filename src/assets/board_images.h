#pragma once
// The board window's image lists, drawn in code. Image numbers start at 1, as in the
// part model (core/board_parts.h). Light grey RGB(192, 192, 192), the lists' mask
// colour, comes out transparent.

#include "core/board_parts.h"

#include <QPixmap>
#include <QSize>

namespace sertavo {

// How many images the list holds (0 for Ils::Design, which is no list).
int boardImageCount(Ils list);

// Logical size in pixels of image `image` of `list`; an empty size when there is no such
// image.
QSize boardImageSize(Ils list, int image);

// The picture, `boardImageSize` logical pixels drawn at `devicePixelRatio` (the pixmap
// carries that ratio). Cached: asking again is cheap. A null pixmap for Ils::Design (the
// part's own design picture, see design_art.h) and for an image the list does not hold.
QPixmap boardImage(Picture pic, qreal devicePixelRatio = 1.0);
QPixmap boardImage(Ils list, int image, qreal devicePixelRatio = 1.0);

} // namespace sertavo
