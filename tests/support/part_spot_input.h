#pragma once
// The mouse on a board part where it shows, also for the parts drawn in rows (the pins,
// the duty LEDs), which share one widget.

#include "board/ui/frm_hard.h"
#include "support/user_input.h"

namespace sertavo::test {

inline void click(const FrmHard::PartSpot& s) {
    click(s.widget, s.rect.center());
}
inline void dblClick(const FrmHard::PartSpot& s) {
    dblClick(s.widget, s.rect.center());
}

} // namespace sertavo::test
