/*
 * Fetches each write dialog from the registry and calls its openFor with the request's fields. It
 * also passes a callback that marks cells red in the asking window. Each callback finds its window
 * at call time, so it does nothing once that window has gone.
 */
#include "memwin/ui/write_dialog_requests.h"

#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "memwin/ui/frm_dump.h"
#include "memwin/ui/frm_edit_memory.h"
#include "memwin/ui/frm_edit_register.h"
#include "memwin/ui/frm_register.h"
#include "memwin/ui/memwin_windows.h"

#include <QApplication>
#include <QStyle>

namespace sertavo {

void prepareMemoryWriteDialog(App& app, const MemoryWriteRequest& request) {
    auto* d = app.windows().as<FrmEditMemory>(memwin_windows::frmEditMemory);
    if (!d) return;
    // A QPointer becomes null when the owner is deleted, which the callback checks.
    QPointer<FrmDump> owner = request.pfOwnerForm;
    d->openFor(
        owner,
        [owner](int k, bool red) {
            if (owner) owner->setHexRed(k, red);
        },
        request.piClickIndex, request.psStartAddress, request.sixteenBitBus);
}

void prepareRegisterWriteDialog(App& app, const RegisterWriteRequest& request) {
    auto* d = app.windows().as<FrmEditRegister>(memwin_windows::frmEditRegister);
    if (!d) return;
    d->openFor(
        [&app](int row, int half, bool red) {
            if (auto* r = app.windows().existingAs<FrmRegister>(memwin_windows::frmRegister))
                r->setHalfRed(row, half, red);
        },
        request.psRegName, request.piAdress, request.piIndex, request.piHL, request.sixteenBitBus);
}

int clientTopTwips(App& app, int windowTopPx) {
    // One title-bar height stands for both the main window's caption and the window's own caption.
    const int capH = pxToTwips(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return pxToTwips(app.mainWindow()->frameGeometry().top()) + capH +
           pxToTwips(FrmMDI::kToolBoxHeight) + pxToTwips(windowTopPx) + capH;
}

} // namespace sertavo
