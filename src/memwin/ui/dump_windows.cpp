#include "memwin/ui/dump_windows.h"

#include "core/ui/app.h"
#include "core/ui/frm_message.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/frm_dump.h"
#include "memwin/ui/keep_on_top.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/write_dialog_requests.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

namespace sertavo {

FrmDump* dumpWindow(App& app, int area) {
    return app.windows().as<FrmDump>(dumpWindowId(area));
}

void refreshDump(App& app, int area, DumpRedraw redraw) {
    // Reaching a window that was closed builds it again, hidden; only a shown one draws.
    if (FrmDump* w = dumpWindow(app, area)) w->refreshDump(redraw);
}

void refreshAllDumps(App& app, DumpRedraw redraw) {
    for (int area = 0; area < kDumpAreaCount; ++area)
        refreshDump(app, area, redraw);
}

void initDumpLayout(App& app, int area) {
    const DumpLayoutPlan plan = dumpLayoutPlan(app.sim.settings.cpuType);
    for (int a = 0; a < kDumpAreaCount; ++a) {
        if (area != MemoryWindowServices::kEveryArea && a != area) continue;
        FrmDump* w = dumpWindow(app, a);
        if (!w) continue;
        w->setPiMode(plan.piMode);
        // A hidden window keeps its old header until it is shown.
        if (plan.bigEndianHeader)
            w->setDumpHeaderBig();
        else
            w->setDumpHeaderLittle();
    }
    refreshAllDumps(app, DumpRedraw::Everything);
}

void showDumpWindow(App& app, int area) {
    WindowRegistry& windows = app.windows();
    const WindowId id = dumpWindowId(area);
    if (windows.isShown(id)) {
        windows.bringToFront(id);
        // Outside the client area no activation reaches the window: it learns it here.
        FrmDump* w = windows.existingAs<FrmDump>(id);
        if (w && isTopMost(qobject_cast<QMdiSubWindow*>(windows.frame(id)))) w->Form_Activate();
    } else if (FrmDump* w = dumpWindow(app, area)) {
        const DumpWindowLook& look = w->look();
        windows.move(id, look.startTop, look.startLeft);
        windows.show(id);
        w->setWordLayout();
        windows.bringToFront(id);
        windows.repaintNow(id);
    }
    initDumpLayout(app, area);
    refreshDump(app, area);
    QCoreApplication::processEvents();
}

void openEditMemory(App& app, FrmDump& window, int cell, int left) {
    WindowRegistry& windows = app.windows();
    windows.window(memwin_windows::frmEditMemory);
    // Just below the row: the main window's caption and tool bar, the memory window's
    // caption, then the cell's row within Picture1.
    const int top = clientTopTwips(app, window.outerFrame()->y()) + window.look().pictureTop +
                    window.hexCellTop(cell) + 2 * kDumpLabelHeight;
    windows.move(memwin_windows::frmEditMemory, top, left);
    prepareMemoryWriteDialog(
        app, {&window, cell, window.rowText(), isSixteenBitBus(app.sim.settings.cpuType)});
    app.messageWindow()->hide();
    windows.showModal(memwin_windows::frmEditMemory);
}

} // namespace sertavo
