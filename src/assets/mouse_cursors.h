#pragma once
// The two custom mouse cursors that mark operable controls: the click cursor (an arrow
// with one exclamation mark) and the double-click cursor (the same arrow with two).

#include <QCursor>
#include <QPixmap>

namespace sertavo {

// Image `image` of the cursor list: 1 the click cursor, 2 the double-click cursor.
// 32 x 32 logical pixels with a transparent background, drawn for the given device
// pixel ratio. Any other image number gives a null pixmap.
QPixmap mouseCursorPixmap(int image, qreal devicePixelRatio = 1.0);

// The cursors themselves, hot spot at the top-left corner, sharp on the application's
// highest device pixel ratio.
QCursor clickCursor();
QCursor dblClickCursor();

} // namespace sertavo
