#pragma once
// A started program with the write and read dialogs, stopped so that the tests step
// the simulation themselves, and the user's ways through the dialogs.

#include "board/ui/register_board_windows.h"
#include "core/ui/frm_message.h"
#include "core/ui/register_core_windows.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/frm_edit_memory.h"
#include "memwin/ui/frm_edit_register.h"
#include "memwin/ui/frm_memory_read.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QLabel>
#include <QRadioButton>
#include <map>
#include <string>

namespace sertavo::test {

inline void registerDialogs(App& app) {
    WindowRegistry& w = app.windows();
    w.add(WindowId::frmEditMemory, WindowPlace::Unowned,
          [](App& a) { return new FrmEditMemory(a); });
    w.add(WindowId::frmEditRegister, WindowPlace::Owned,
          [](App& a) { return new FrmEditRegister(a); });
    w.add(WindowId::frmMemoryRead, WindowPlace::Owned, [](App& a) { return new FrmMemoryRead(a); });
}

// The recommended settings with these overrides, only the board window open.
inline std::string dialogIni(SettingValues overrides = {}) {
    SettingValues settings;
    for (int n = 1; n <= 5; ++n)
        settings.emplace_back("OPENWINDOW" + std::to_string(n), "0");
    settings.insert(settings.end(), overrides.begin(), overrides.end());
    return iniWith(settings);
}

// What the user sees of a modal write dialog while it is up.
struct SeenInDialog {
    QString address;
    QString data;
    QString bitRange;
    bool sixteenOffered = false;
    bool sixteenChosen = false;
    std::map<int, bool> marks; // cell or (row, half) key -> red
};

class DialogProgram : public Shell {
public:
    explicit DialogProgram(const std::string& ini = dialogIni())
        : Shell(ini, {registerCoreWindows, registerBoardWindows, registerDialogs}) {
        boot();
        app->mainWindow()->lblRunMode_Click(1); // STOP
    }

    Simulator& sim() { return app->sim; }
    uint8_t& mem(int address) { return app->sim.st.chipMem[address]; }

    // Runs simulation steps as the tick would.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            app->sim.doSimulation();
    }

    // The message window's text, empty when it is not up.
    QString message() {
        FrmMessage* m = app->messageWindow();
        return m->isVisible() ? m->lblMessage()->text() : QString();
    }

    // Opens the Memory Write dialog on cell k of a memory window whose first row label is
    // rowText, types `typed` and presses Write (Enter) or Cancel (Esc).
    SeenInDialog writeMemory(const QString& rowText, int k, const QString& typed,
                             bool cancel = false, int access = -1) {
        SeenInDialog seen;
        auto* d = app->windows().as<FrmEditMemory>(WindowId::frmEditMemory);
        cells_.clear();
        app->messageWindow()->hide();
        d->openFor(
            &owner_, [this](int cell, bool red) { cells_[cell] = red; }, k, rowText,
            isSixteenBitBus(app->sim.settings.cpuType));
        answer(d, typed, cancel, access, seen, cells_);
        app->windows().showModal(WindowId::frmEditMemory);
        return seen;
    }
    // The owner window's cells as the dialog left them.
    const std::map<int, bool>& cells() const { return cells_; }

    // Opens the Register Write dialog on a half (0 high, 1 low) of register row 1..8.
    SeenInDialog writeRegister(int row, int half, const QString& typed, bool cancel = false,
                               int access = -1) {
        static const char* kNames[] = {"",      "SCR",  "SSR",  "HPR", "INT0R",
                                       "INT1R", "C1CR", "C2CR", "BCR"};
        SeenInDialog seen;
        auto* d = app->windows().as<FrmEditRegister>(WindowId::frmEditRegister);
        rows_.clear();
        app->messageWindow()->hide();
        d->openFor([this](int r, int h, bool red) { rows_[2 * r + h] = red; },
                   QString::fromLatin1(kNames[row]), 0x580 + 2 * (row - 1), row, half,
                   isSixteenBitBus(app->sim.settings.cpuType));
        answer(d, typed, cancel, access, seen, rows_);
        app->windows().showModal(WindowId::frmEditRegister);
        return seen;
    }
    // The register window's halves as the dialog left them, key 2 * row + half.
    const std::map<int, bool>& rows() const { return rows_; }

private:
    // Once the dialog is up: notes what it shows, chooses the access option by a click
    // when asked, types and presses a button by its key.
    void answer(WriteDialog* d, const QString& typed, bool cancel, int access, SeenInDialog& seen,
                const std::map<int, bool>& marks) {
        onNextModal([=, &seen, &marks](QWidget* m) {
            QCOMPARE(m, d);
            if (access >= 0) QTest::mouseClick(d->opnAccess(access), Qt::LeftButton);
            seen.address = d->lblAdr()->text();
            seen.data = d->txtWriteData()->text();
            seen.bitRange = d->lblBitInd()->text();
            seen.sixteenOffered = d->opnAccess(0)->isEnabled();
            seen.sixteenChosen = d->opnAccess(0)->isChecked();
            seen.marks = marks;
            QTest::keyClicks(d->txtWriteData(), typed);
            QTest::keyClick(d->txtWriteData(), cancel ? Qt::Key_Escape : Qt::Key_Return);
        });
    }

    QWidget owner_;
    std::map<int, bool> cells_;
    std::map<int, bool> rows_;
};

} // namespace sertavo::test
