#pragma once
// The pictures that lie beside the program (circuit diagrams, hint pictures): read as
// outside files (platform/outside_file.h), decoded from the bytes read, and what
// stands in for one that cannot be shown.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>

namespace sertavo {

// Far above any picture the program shows (a few hundred pixels square); a picture
// whose header gives more is not decoded.
inline constexpr qint64 kMaxPicturePixels = 4096LL * 4096;

// A picture file as read, before it is decoded. Reading and decoding are apart so that
// a reader with a budget of its own learns the picture's size from the header first.
struct OutsidePictureFile {
    bool readable = false; // the bytes are there and the header allows decoding them
    std::string bytes;
};

// Reads the picture file at path for a picture of at most maxPixels: not readable when
// it is missing, when its header gives more pixels, when the file is larger than the
// picture its header gives (or, without one, such a picture) can need, or when it is a
// BMP whose pixel data is shorter than its header says. A file refused by its header is
// not read beyond it. Decodes nothing.
OutsidePictureFile readOutsidePictureFile(const std::string& path,
                                          qint64 maxPixels = kMaxPicturePixels);

// Decodes a file read above; null when it is not readable, when its decoder rejects it,
// or when the picture has more than maxPixels.
QImage decodeOutsidePicture(const OutsidePictureFile& file, qint64 maxPixels = kMaxPicturePixels);

// Both in one: the picture at path, null when it cannot be shown.
QImage readOutsidePicture(const std::string& path);

// What stands in for a picture that cannot be shown: a page of size (in device-
// independent pixels) that says so and names the file.
QPixmap unreadablePicture(const QString& file, QSize size, qreal devicePixelRatio);

} // namespace sertavo
