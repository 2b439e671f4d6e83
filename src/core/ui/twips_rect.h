#pragma once
// A rectangle of a window's layout, Left, Top, width and height in twips, as the
// rectangle in pixels that the controls are placed by.

#include "core/twips.h"

#include <QRect>

namespace sertavo {

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height)};
}

} // namespace sertavo
