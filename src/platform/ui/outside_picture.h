#pragma once
// The pictures that lie beside the program (circuit diagrams, hint pictures): read as
// outside files (platform/outside_file.h), decoded from the bytes read, and what
// stands in for one that cannot be shown.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <string>

namespace sertavo {

// Far above any picture the program shows (a few hundred pixels square); a picture
// whose header gives more is not decoded.
inline constexpr qint64 kMaxPicturePixels = 4096LL * 4096;

// The picture at path. Null when it is missing or unreadable, when its header gives
// more than kMaxPicturePixels, or when it is damaged: a BMP whose pixel data is shorter
// than its header says, or any picture its decoder rejects.
QImage readOutsidePicture(const std::string& path);

// What stands in for a picture that cannot be shown: a page of size (in device-
// independent pixels) that says so and names the file.
QPixmap unreadablePicture(const QString& file, QSize size, qreal devicePixelRatio);

} // namespace sertavo
