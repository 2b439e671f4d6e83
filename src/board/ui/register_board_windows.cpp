#include "board/ui/register_board_windows.h"

#include "board/ui/frm_hard.h"
#include "core/ui/app.h"

namespace sertavo {

void registerBoardWindows(App& app) {
    app.windows().add(WindowId::frmHard, WindowPlace::MdiChild,
                      [](App& a) { return new FrmHard(a); });
}

} // namespace sertavo
