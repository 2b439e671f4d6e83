#include "memwin/ui/register_memwin_windows.h"

#include "core/ui/app.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/dump_glyphs.h"
#include "memwin/ui/dump_windows.h"
#include "memwin/ui/frm_dump.h"
#include "memwin/ui/frm_dump_sel.h"
#include "memwin/ui/frm_edit_memory.h"
#include "memwin/ui/frm_edit_register.h"
#include "memwin/ui/frm_memory_read.h"
#include "memwin/ui/frm_register.h"
#include "memwin/ui/memwin_windows.h"

#include <memory>

namespace sertavo {

void registerMemwinWindows(App& app) {
    WindowRegistry& w = app.windows();
    // The cells' drawn texts, shared by the three memory windows and kept across their
    // rebuilds.
    auto glyphs = std::make_shared<DumpGlyphs>();
    // What the windows last drew, also kept across their rebuilds.
    auto dumpShadow = std::make_shared<DumpShadow>();
    auto registerShadow = std::make_shared<RegisterShadow>();
    for (int area = 0; area < kDumpAreaCount; ++area)
        w.add(dumpWindowId(area), WindowPlace::MdiChild, [glyphs, dumpShadow, area](App& a) {
            return new FrmDump(a, area, glyphs, dumpShadow);
        });
    w.add(memwin_windows::frmDumpSel, WindowPlace::MdiChild,
          [](App& a) { return new FrmDumpSel(a); });
    w.add(memwin_windows::frmRegister, WindowPlace::Owned,
          [registerShadow](App& a) { return new FrmRegister(a, registerShadow); });
    w.add(memwin_windows::frmEditMemory, WindowPlace::Unowned,
          [](App& a) { return new FrmEditMemory(a); });
    w.add(memwin_windows::frmEditRegister, WindowPlace::Owned,
          [](App& a) { return new FrmEditRegister(a); });
    w.add(memwin_windows::frmMemoryRead, WindowPlace::Owned,
          [](App& a) { return new FrmMemoryRead(a); });

    MemoryWindowServices& s = app.services().memory;
    s.refreshAllDumps = [&app] { refreshAllDumps(app); };
    s.memoryCleared = [&app, dumpShadow] {
        dumpShadow->fill(0);
        refreshAllDumps(app, DumpRedraw::Everything);
    };
    s.showRegisterValues = [&app] { showRegisterValues(app); };
    s.registersInitialised = [&app, registerShadow] {
        registerShadow->registersInitialised(app.sim.st);
        showRegisterValues(app);
    };
    s.initDumpLayout = [&app](int area) { initDumpLayout(app, area); };
    s.showDumpWindow = [&app](int area) { showDumpWindow(app, area); };
    s.hideMemoryRead = [&app] {
        if (app.windows().isShown(memwin_windows::frmMemoryRead))
            app.windows().hide(memwin_windows::frmMemoryRead);
    };
    s.openSelector = [&app](int leftTwips) {
        app.windows().move(memwin_windows::frmDumpSel, 0, leftTwips);
        app.windows().bringToFront(memwin_windows::frmDumpSel);
    };
    s.hideSelector = [&app] { app.windows().hide(memwin_windows::frmDumpSel); };
    s.showRegisterWindow = [&app] { app.windows().bringToFront(memwin_windows::frmRegister); };
}

} // namespace sertavo
