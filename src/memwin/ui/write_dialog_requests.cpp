#include "memwin/ui/write_dialog_requests.h"

#include "core/twips.h"
#include "core/ui/app.h"

#include <QApplication>
#include <QStyle>

namespace sertavo {

// Until the dialogs are registered their slots stay empty: the windows still place the
// slot and ask for the modal show, which then opens nothing.

void prepareMemoryWriteDialog(App& app, const MemoryWriteRequest& request) {
    (void)app;
    (void)request;
}

void prepareRegisterWriteDialog(App& app, const RegisterWriteRequest& request) {
    (void)app;
    (void)request;
}

int captionHeightTwips() {
    return pxToTwips(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

} // namespace sertavo
