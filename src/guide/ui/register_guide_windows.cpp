#include "guide/ui/register_guide_windows.h"

#include "core/ui/app.h"
#include "guide/ui/frm_hint.h"

namespace sertavo {

void registerGuideWindows(App& app) {
    WindowRegistry& w = app.windows();
    w.add(WindowId::frmHint, WindowPlace::MdiChild, [](App& a) { return new FrmHint(a); });
}

} // namespace sertavo
