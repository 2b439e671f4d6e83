#pragma once
// The mouse on a board part where it shows, also for the parts drawn in rows (the pins,
// the duty LEDs), which share one widget.

#include "board/ui/frm_hard.h"
#include "support/user_input.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace sertavo::test {

inline void click(const FrmHard::PartSpot& s) {
    click(s.widget, s.rect.center());
}
inline void dblClick(const FrmHard::PartSpot& s) {
    dblClick(s.widget, s.rect.center());
}

// The hover text the mouse resting on a part brings up.
inline QString hoverText(const FrmHard::PartSpot& s) {
    const QPoint at = s.rect.center();
    QHelpEvent e(QEvent::ToolTip, at, s.widget->mapToGlobal(at));
    QCoreApplication::sendEvent(s.widget, &e);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

} // namespace sertavo::test
