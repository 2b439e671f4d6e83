#pragma once
// The board window's image lists, drawn in code. Image numbers start at 1, as in the
// part model (shared/board_pictures.h). Light grey RGB(192, 192, 192), the lists' mask
// colour, comes out transparent.

#include "shared/board_pictures.h"

#include <QPixmap>
#include <QSize>
#include <array>
#include <vector>

namespace sertavo {

inline constexpr int kIlsCount = static_cast<int>(Ils::Triangle) + 1;

// How many images the list holds (0 for Ils::Design, which is no list).
int boardImageCount(Ils list);

// Logical size in pixels of image `image` of `list`; an empty size when there is no such
// image.
QSize boardImageSize(Ils list, int image);

// The picture, `boardImageSize` logical pixels drawn at `devicePixelRatio` (the pixmap
// carries that ratio), drawn anew on every call. A null pixmap for Ils::Design (the
// part's own design picture, see design_art.h) and for an image the list does not hold.
QPixmap boardImage(Picture pic, qreal devicePixelRatio = 1.0);
QPixmap boardImage(Ils list, int image, qreal devicePixelRatio = 1.0);

// Every image list at one device pixel ratio, each picture drawn on first use and kept:
// the board's parts paint often, and looking a picture up by list and number costs
// next to nothing. A picture asked for at another ratio starts the set afresh.
class BoardImageSet {
public:
    // The picture, or a null pixmap where boardImage gives one.
    const QPixmap& image(Picture pic, qreal devicePixelRatio);

private:
    qreal dpr_ = 0;
    std::array<std::vector<QPixmap>, kIlsCount> lists_;
    QPixmap none_;
};

} // namespace sertavo
