#pragma once
// Shared tools of the code-drawn pictures: a transparent canvas at a device pixel ratio,
// the image lists' mask colour, fonts for the small print on parts and for Japanese
// explanations, and a few shapes that recur on many parts.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace sertavo::art {

// Image lists treat this light grey as "no picture here".
inline constexpr QRgb kMaskColour = 0xffc0c0c0;

// Paints `draw` in logical coordinates on a transparent canvas of logical size `size`
// at device pixel ratio `dpr` (antialiasing on), turns every opaque pixel of the mask
// colour transparent, and returns it as a pixmap that carries `dpr`.
QPixmap paintPicture(QSize size, qreal dpr, const std::function<void(QPainter&)>& draw);

// paintPicture once per name and ratio: later calls take the picture from the
// application's pixmap cache. `name` tells the picture and its size apart from all
// others.
QPixmap cachedPicture(const QString& name, QSize size, qreal dpr,
                      const std::function<void(QPainter&)>& draw);

// A sans-serif font sized in logical pixels.
QFont printFont(int pixelSize, bool bold = true);

// A proportional Japanese font sized in logical pixels, for the explanations.
QFont japaneseFont(int pixelSize, bool bold = false);

// Text centred in `box`.
void drawCentredText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
                     int pixelSize, bool bold = true);

// A one-pixel outline lying just inside `r`, crisp at every ratio.
void strokeInside(QPainter& p, const QRectF& r, const QColor& colour, qreal width = 1.0);

// A moulded plastic body: a filled rectangle with a lighter top-left and a darker
// bottom-right edge.
void drawBevelBox(QPainter& p, const QRectF& r, const QColor& body, qreal radius = 0.0);

// A tin-plated or gold lead of a part.
inline const QColor kLead{210, 210, 214};
inline const QColor kGold{214, 176, 64};
inline const QColor kChipBody{34, 34, 38};

} // namespace sertavo::art
