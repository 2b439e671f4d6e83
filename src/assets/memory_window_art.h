#pragma once
// The memory windows' pictures, drawn in code: the region pictures picInd beside the
// hexadecimal dump, each naming its 128-byte region written upwards, and the pictures
// of the Byte/Word layout buttons cmbBit.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace sertavo {

// A region picture of `size` (16 x 103 or 16 x 104) on `background`, the region's name
// ("コントロール", "DO", "C1", ...) turned a quarter to the left so that it reads from
// bottom to top. The pixmap carries the device pixel ratio.
QPixmap regionPicture(const QString& name, QSize size, const QColor& background,
                      qreal devicePixelRatio = 1.0);

// The picture of button cmbBit(i), 26 x 27: 0 the digits 00 above the word Byte, 1 the
// digits 0000 above the word Word. Cached. A null pixmap for any other i.
inline constexpr QSize kLayoutButtonPictureSize{26, 27};
QPixmap layoutButtonPicture(int i, qreal devicePixelRatio = 1.0);

} // namespace sertavo
