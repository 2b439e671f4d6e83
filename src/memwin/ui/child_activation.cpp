#include "memwin/ui/child_activation.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace sertavo {

void passActivationOn(QMdiArea* area, const QMdiSubWindow* leaving) {
    if (!area || !leaving) return;
    // A window being closed has given up activation already.
    if (QMdiSubWindow* active = area->activeSubWindow(); active && active != leaving) return;
    const auto stack = area->subWindowList(QMdiArea::StackingOrder); // back to front
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (*it != leaving && !(*it)->isHidden()) {
            area->setActiveSubWindow(*it);
            return;
        }
    }
    area->setActiveSubWindow(nullptr);
}

} // namespace sertavo
