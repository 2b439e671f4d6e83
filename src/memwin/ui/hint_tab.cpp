#include "memwin/ui/hint_tab.h"

#include "core/ui/app.h"

namespace sertavo {

// The hint window's tab control belongs to the hint window; while no hint window is
// registered there is no tab to select.

void selectHintTab(App& app, const QString& regName) {
    if (!app.windows().isShown(WindowId::frmHint)) return;
    (void)regName;
}

void selectHintTabIndex(App& app, int index) {
    if (!app.windows().isShown(WindowId::frmHint)) return;
    (void)index;
}

} // namespace sertavo
