#pragma once
// The memory and register windows inside a started program of their own
// (support/shell.h) with the core's, the board's and their own windows, stopped so that
// the tests drive the ticks themselves.

#include "board/ui/register_board_windows.h"
#include "core/twips.h"
#include "core/ui/frm_message.h"
#include "guide/ui/frm_hint.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/hint_tabs.h"
#include "guide/ui/register_guide_windows.h"
#include "memwin/ui/dump_window_table.h"
#include "memwin/ui/frm_dump.h"
#include "memwin/ui/frm_dump_sel.h"
#include "memwin/ui/frm_register.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/register_memwin_windows.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <string>
#include <vector>

namespace sertavo::test {

// The register hint window's list: "picture TAB caption" lines, one tab each.
using HintCaptions = std::vector<std::string>;

class MemwinProgram : public Shell {
public:
    // With hint captions the hint window is there too, its tabs from them.
    explicit MemwinProgram(const std::string& ini = iniWith(), const HintCaptions& hints = {})
        : Shell(ini, {registerCoreWindows, registerBoardWindows, registerMemwinWindows}) {
        if (!hints.empty()) {
            std::string list;
            for (const std::string& caption : hints)
                list += "hint.bmp\t" + caption + "\r\n";
            QVERIFY(QDir(folder()).mkpath(QStringLiteral("HintData")));
            write(QStringLiteral("HintData/RegsterHint.TXT"), QByteArray::fromStdString(list));
            registerGuideWindows(*app);
        }
        boot();
        mainWindow()->lblRunMode_Click(kStop);
    }

    WindowRegistry& windows() { return app->windows(); }
    SimState& st() { return app->sim.st; }
    FrmDump* dump(int area) { return windows().existingAs<FrmDump>(dumpWindowId(area)); }
    FrmRegister* reg() { return windows().existingAs<FrmRegister>(memwin_windows::frmRegister); }
    FrmDumpSel* selector() { return windows().as<FrmDumpSel>(memwin_windows::frmDumpSel); }
    HintTabs* hintTabs() {
        auto* hint = windows().existingAs<FrmHint>(guide_windows::frmHint);
        return hint ? hint->tabHint() : nullptr;
    }
    QWidget* frame(WindowId id) { return windows().frame(id); }

    // Drops the selector down from the tool bar and clicks its button cmdAREA(button).
    void openSelectorAndClick(int button) {
        click(mainWindow()->lblMemoryWindow());
        QVERIFY(windows().isShown(memwin_windows::frmDumpSel));
        click(selector()->cmdAREA(button));
    }

    // One tick in STOP: the register and memory windows refreshed, no step.
    void refresh() { mainWindow()->timTick_Timer(); }
    void setBus(int cpuType) { app->sim.settings.cpuType = static_cast<int16_t>(cpuType); }
    // The scan LED that the memory windows read as "a scan runs".
    void setScanLed(bool lit) { app->sim.wiring.setScanLed(lit); }

    // The transient message now up, empty when none is.
    QString message() {
        FrmMessage* m = app->messageWindow();
        return m->isVisible() ? m->lblMessage()->text() : QString();
    }
    void hideMessage() { app->messageWindow()->hide(); }
};

// A modal stand-in for a write dialog: each time it opens, its place (screen pixels) is
// recorded and it closes again.
struct DialogStandIn {
    int opened = 0;
    QPoint pos;

    void install(App& app, WindowId id, WindowPlace place) {
        app.windows().add(id, place, [](App&) { return new QDialog; });
    }
    // Arms the stand-in for the next modal show.
    void expect() {
        onNextModal([this](QWidget* m) {
            ++opened;
            pos = m->pos();
            static_cast<QDialog*>(m)->reject();
        });
    }
};

inline constexpr int kLittle16 = 0;
inline constexpr int kLittle8 = 1;
inline constexpr int kBig16 = 2;
inline constexpr int kBig8 = 3;

} // namespace sertavo::test
