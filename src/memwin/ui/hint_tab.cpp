#include "memwin/ui/hint_tab.h"

#include "core/ui/app.h"
#include "guide/ui/hint_window_api.h"

namespace sertavo {

// The hint window selects only while it is shown; one that does not exist has no tab.

void selectHintTab(App& app, const QString& regName) {
    if (auto* hint = app.windows().existingAs<HintWindowApi>(WindowId::frmHint))
        hint->selectHintTab(regName);
}

void selectHintTabIndex(App& app, int index) {
    if (auto* hint = app.windows().existingAs<HintWindowApi>(WindowId::frmHint))
        hint->selectHintTabIndex(index);
}

} // namespace sertavo
