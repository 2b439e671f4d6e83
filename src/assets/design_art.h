#pragma once
// Design pictures of the board window's parts that never change their picture (chips,
// connectors, passives, terminals, the coiled cable middles and the bridges), drawn in
// code on a transparent background. Parts whose pictures come from an image list show
// that list's image instead (board_images.h).

#include "shared/board_pictures.h"

#include <QPixmap>
#include <QSize>

namespace sertavo {

// The part's size in the board layout, in logical pixels (twips / 15).
QSize designArtSize(DesignArt art);

// The picture at `logicalSize` (an empty size means designArtSize(art)), drawn for
// `devicePixelRatio`; the pixmap carries that ratio. Cached.
QPixmap designArt(DesignArt art, QSize logicalSize = {}, qreal devicePixelRatio = 1.0);

} // namespace sertavo
