#pragma once
// The strobe-timing commentary window's image list ilsPelmo, drawn in code: for each
// setting of a satellite board's SSA and SSB switches, the chip with the two inputs
// tied low or high, the timing chart of Do0-Do15, STB1, STB2 and Di0-Di15, and two
// lines of explanation.

#include "assets/art_layout.h"

#include <QPixmap>
#include <QSize>

namespace sertavo {

// Logical size of every picture of the list.
inline constexpr QSize kPelmoImageSize{282, 326};

// Picture n (1 SSA and SSB low, 2 SSA high, 3 SSB high, 4 both high) at the device pixel
// ratio; the pixmap carries that ratio. Cached. A null pixmap for any other n.
QPixmap pelmoImage(int n, qreal devicePixelRatio = 1.0);

// Where picture n puts its texts and the strokes they keep clear of, for the label
// check (art_layout.h); an empty layout for any other n.
art::SheetLayout pelmoLayout(int n);

} // namespace sertavo
