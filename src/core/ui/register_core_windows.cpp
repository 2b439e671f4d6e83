/*
 * Adds the version window to the app's registry as an unowned window, built on demand by a
 * FrmVersion factory.
 */
#include "core/ui/register_core_windows.h"

#include "core/ui/app.h"
#include "core/ui/core_windows.h"
#include "core/ui/frm_version.h"

namespace sertavo {

void registerCoreWindows(App& app) {
    app.windows().add(core_windows::frmVersion, WindowPlace::Unowned,
                      [](App& a) { return new FrmVersion(a); });
}

} // namespace sertavo
