/*
 * Registers a factory for each dump area's memory window, the selector, the register window, the
 * two write dialogs and the Memory Read window. It fills MemoryWindowServices with lambdas that
 * reach those windows through the registry. The glyph and shadow objects are created once here and
 * captured by the factories and services, so every rebuild of a window gets the same instances.
 * closeForRestart destroys the windows so that their factories build them again.
 */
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

#include <QCoreApplication>
#include <memory>

namespace sertavo {

namespace {

// Start-up and restart: the register window and the three memory windows.
WindowSteps windowSteps(App& app) {
    WindowSteps steps;
    // The register window, shown when the settings ask for it, then the three memory
    // windows, hidden.
    steps.load = [&app](Start start) {
        // Progress messages and event processing happen only for Start::Program, not for a
        // restart.
        const bool program = start == Start::Program;
        WindowRegistry& w = app.windows();
        if (program) app.showProgress(QStringLiteral("レジスタウィンドウロード中です。"));
        // w.window obtains the register window, so it exists even when the settings leave it
        // hidden.
        w.window(memwin_windows::frmRegister);
        if (app.sim.settings.openWindow[kOpenRegister] != 0) {
            w.show(memwin_windows::frmRegister);
            // Repainting at once and processing events lets the register window appear before the
            // memory windows are built.
            w.repaintNow(memwin_windows::frmRegister);
            if (program) QCoreApplication::processEvents();
        }
        // The memory windows are only created here; openChosen decides which of them to show.
        for (int area = 0; area < kDumpAreaCount; ++area) {
            if (program) app.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
            w.window(dumpWindowId(area));
        }
    };
    steps.place = [&app](Start) {
        WindowRegistry& w = app.windows();
        // Each window goes to its own start position, top first and then left, in twips.
        w.move(memwin_windows::frmRegister, FrmRegister::kStartTop, FrmRegister::kStartLeft);
        for (const DumpWindowLook& look : kDumpWindowLooks)
            w.move(look.id, look.startTop, look.startLeft);
    };
    steps.openChosen = [&app](Start) {
        const auto& open = app.sim.settings.openWindow;
        // Each memory window opens only when its own openWindow entry is non-zero.
        if (open[kOpenC1C7] != 0) showDumpWindow(app, kDumpC17);
        if (open[kOpenDRC] != 0) showDumpWindow(app, kDumpDRC);
        if (open[kOpenControlDIDO] != 0) showDumpWindow(app, kDumpControlDIDO);
    };
    // Rebuilt from their designs at a restart.
    steps.closeForRestart = [&app] {
        // Only the windows are destroyed; the glyphs and shadows captured at registration survive,
        // so the rebuilt windows continue from them.
        app.windows().destroy(memwin_windows::frmRegister);
        for (const DumpWindowLook& look : kDumpWindowLooks)
            app.windows().destroy(look.id);
    };
    return steps;
}

} // namespace

void registerMemwinWindows(App& app) {
    WindowRegistry& w = app.windows();
    // The cells' drawn texts, shared by the three memory windows and kept across their
    // rebuilds.
    auto glyphs = std::make_shared<DumpGlyphs>();
    // What the windows last drew, also kept across their rebuilds.
    auto dumpShadow = std::make_shared<DumpShadow>();
    // The register window's shadow is reset by registersInitialised, not by memoryCleared.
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
    // The shared shadow is reset to zeros before every cell is redrawn, so both agree with the
    // cleared memory.
    s.memoryCleared = [&app, dumpShadow] {
        dumpShadow->fill(0);
        refreshAllDumps(app, DumpRedraw::Everything);
    };
    s.showRegisterValues = [&app] { showRegisterValues(app); };
    // The shadow takes the simulator's new register state first; only then does the register
    // window show the values.
    s.registersInitialised = [&app, registerShadow] {
        registerShadow->registersInitialised(app.sim.st);
        showRegisterValues(app);
    };
    s.initDumpLayout = [&app](int area) { initDumpLayout(app, area); };
    // isShown is checked first, so hide is asked only of a window that is up.
    s.hideMemoryRead = [&app] {
        if (app.windows().isShown(memwin_windows::frmMemoryRead))
            app.windows().hide(memwin_windows::frmMemoryRead);
    };
    // The selector goes to top 0 at the given left in twips, then comes to the front.
    s.openSelector = [&app](int leftTwips) {
        app.windows().move(memwin_windows::frmDumpSel, 0, leftTwips);
        app.windows().bringToFront(memwin_windows::frmDumpSel);
    };
    s.hideSelector = [&app] { app.windows().hide(memwin_windows::frmDumpSel); };
    s.showRegisterWindow = [&app] { app.windows().bringToFront(memwin_windows::frmRegister); };

    // The steps capture app by reference, so App must outlive them.
    app.addWindowSteps(windowSteps(app));
}

} // namespace sertavo
