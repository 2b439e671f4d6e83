#pragma once
// ilsHint, the pictures of the hint list in tab order. A list may name the same file on
// every line: each file is read and decoded once, and every tab that names it shares the
// one picture. All the pictures together stay within one budget of pixels, checked from
// a picture's header before it is decoded, so that no list can keep start-up decoding.

#include "platform/ui/outside_picture.h"

#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace sertavo {

struct HintList;

// One image of ilsHint: the picture, or, when it could not be shown, the file that the
// list named; the page that says so is drawn when the tab is shown.
struct HintImage {
    QPixmap picture;
    QString unreadableFile;
};

// All the hint pictures together: a hundred pages of the built-in picture's size, or
// one picture of the largest size read at all. Pictures beyond it show as unreadable,
// so that no hint list can make the window hold more.
inline constexpr qint64 kMaxHintPixels = kMaxPicturePixels;

// The decoder (decodeOutsidePicture), apart so that what gets decoded can be watched.
using DecodePicture = std::function<QImage(const OutsidePictureFile&, qint64 maxPixels)>;

// The image of every hint of list, within maxPixels together.
std::vector<HintImage> readHintPictures(const HintList& list, qint64 maxPixels = kMaxHintPixels,
                                        const DecodePicture& decode = decodeOutsidePicture);

} // namespace sertavo
