// The program's windows, one registration line each. A window's slot is empty until
// its line is here; the core's calls on an empty slot do nothing.

#include "core/ui/window_catalog.h"

#include "board/ui/frm_hard.h"
#include "core/ui/app.h"
#include "core/ui/frm_version.h"

namespace sertavo {

void registerWindows(App& app) {
    WindowRegistry& w = app.windows();
    w.add(WindowId::frmHard, WindowPlace::MdiChild, [](App& a) { return new FrmHard(a); });
    w.add(WindowId::frmVersion, WindowPlace::Unowned, [](App& a) { return new FrmVersion(a); });
}

} // namespace sertavo
