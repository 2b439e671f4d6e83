#pragma once
// Stand-ins for the windows, services and start-up steps of the other subsystems that
// record what the core asks of them, for the shell's window tests (support/shell.h boots
// the program).

#include "board/ui/board_windows.h"
#include "board/ui/frm_default.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "guide/ui/frm_navi_list.h"
#include "guide/ui/guide_windows.h"
#include "memwin/ui/dump_window_table.h"
#include "memwin/ui/memwin_windows.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <array>

namespace sertavo::test {

// What the stand-ins were asked to do.
struct Calls {
    QStringList log;
    int refreshDumps = 0;
    int fullDumpRedraws = 0;
    int registerRedraws = 0;
};

class FakeBoard final : public QWidget {
public:
    explicit FakeBoard(Calls& c) : calls(c) { resize(400, 300); }
    Calls& calls;
};

// Every slot of the other subsystems gets a plain stand-in window, and their services
// and start-up steps record what the core asks of them. The steps do what their owners
// do, in plain terms: each stand-in window comes up at (0, 0) and shows when the settings
// open it; a restart rebuilds the board, register and memory windows and hides the rest.
inline void installFakes(App& app, Calls& calls) {
    WindowRegistry& w = app.windows();
    w.add(board_windows::frmHard, WindowPlace::MdiChild, [&calls](App&) {
        calls.log << "create frmHard";
        return new FakeBoard(calls);
    });
    auto plain = [](int width, int height) {
        return [width, height](App&) {
            auto* p = new QWidget;
            p->resize(width, height);
            return p;
        };
    };
    w.add(memwin_windows::frmRegister, WindowPlace::Owned, plain(200, 150));
    for (int area = 0; area < 3; ++area)
        w.add(dumpWindowId(area), WindowPlace::MdiChild, plain(300, 200));
    for (WindowId id :
         {memwin_windows::frmDumpSel, guide_windows::frmHint, board_windows::frmKAIROZU})
        w.add(id, WindowPlace::MdiChild, plain(150, 100));
    for (WindowId id : {board_windows::frmDefault, guide_windows::frmNavigation})
        w.add(id, WindowPlace::Unowned, plain(300, 200));
    w.add(guide_windows::frmNaviList, WindowPlace::Unowned, [](App&) {
        auto* d = new QDialog;
        d->resize(320, 240);
        return d;
    });

    MemoryWindowServices& h = app.services().memory;
    h.showRegisterValues = [&app, &calls] {
        if (app.windows().existing(memwin_windows::frmRegister)) ++calls.registerRedraws;
    };
    h.registersInitialised = h.showRegisterValues;
    auto refreshDumps = [&app, &calls](bool full) {
        for (int area = 0; area < 3; ++area) {
            if (!app.windows().existing(dumpWindowId(area))) continue;
            ++calls.refreshDumps;
            if (full) ++calls.fullDumpRedraws;
        }
    };
    h.refreshAllDumps = [refreshDumps] { refreshDumps(false); };
    h.memoryCleared = [refreshDumps] { refreshDumps(true); };
    h.initDumpLayout = [&calls](int area) {
        calls.log << QStringLiteral("initDumpLayout %1").arg(area);
    };
    // The tool bar's actions, as their owners carry them out.
    h.openSelector = [&w](int leftTwips) {
        w.move(memwin_windows::frmDumpSel, 0, leftTwips);
        w.bringToFront(memwin_windows::frmDumpSel);
    };
    h.hideSelector = [&w] { w.hide(memwin_windows::frmDumpSel); };
    h.showRegisterWindow = [&w] { w.bringToFront(memwin_windows::frmRegister); };
    app.services().guide.showHintWindow = [&w] { w.bringToFront(guide_windows::frmHint); };
    app.services().guide.tourShown = [&w] { return w.isShown(guide_windows::frmNavigation); };
    app.services().guide.openTourList = [&app] { openTourList(app); };
    app.services().board.openDefaultSettings = [&w] {
        w.move(board_windows::frmDefault, FrmDefault::kOpenTop, FrmDefault::kOpenLeft);
        w.bringToFront(board_windows::frmDefault);
    };

    auto showIf = [&w](bool chosen, WindowId id) {
        if (chosen) w.show(id);
    };
    WindowSteps board;
    board.beforeSplash = [&w, &calls] {
        w.window(board_windows::frmHard);
        calls.log << "setFormWidth";
    };
    board.load = [&w, &calls](Start) {
        calls.log << "load board";
        w.show(board_windows::frmHard);
    };
    board.closeForRestart = [&w, &calls] {
        calls.log << "close board";
        w.destroy(board_windows::frmHard);
        w.hide(board_windows::frmDefault);
        w.hide(board_windows::frmKAIROZU);
    };
    app.addWindowSteps(std::move(board));

    WindowSteps memory;
    memory.load = [&app, &w, &calls, showIf](Start) {
        calls.log << "load memory";
        const auto& open = app.sim.settings.openWindow;
        w.window(memwin_windows::frmRegister);
        showIf(open[kOpenRegister] != 0, memwin_windows::frmRegister);
        for (int area = 0; area < 3; ++area)
            w.window(dumpWindowId(area));
    };
    memory.place = [&calls](Start) { calls.log << "place memory"; };
    memory.openChosen = [&app, &calls, showIf](Start) {
        calls.log << "open memory";
        const auto& open = app.sim.settings.openWindow;
        for (int area = 0; area < 3; ++area)
            showIf(open[kOpenControlDIDO + area] != 0, dumpWindowId(area));
    };
    memory.closeForRestart = [&w, &calls] {
        calls.log << "close memory";
        w.destroy(memwin_windows::frmRegister);
        for (int area = 0; area < 3; ++area)
            w.destroy(dumpWindowId(area));
    };
    app.addWindowSteps(std::move(memory));

    WindowSteps guide;
    guide.place = [&w, &calls](Start) {
        calls.log << "place guide";
        w.window(guide_windows::frmHint);
    };
    guide.openChosen = [&app, &calls, showIf](Start) {
        calls.log << "open guide";
        showIf(app.sim.settings.openWindow[kOpenRegisterHint] != 0, guide_windows::frmHint);
    };
    guide.closeForRestart = [&w, &calls] {
        calls.log << "close guide";
        w.hide(guide_windows::frmHint);
    };
    app.addWindowSteps(std::move(guide));
}

// A pixel position in the client area of the main window.
inline QPoint clientPos(App& app, WindowId id) {
    return app.windows().frame(id)->pos();
}

} // namespace sertavo::test
