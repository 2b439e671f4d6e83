#pragma once
// The board window inside a started program of its own (support/shell.h) with the
// core's and the board's windows, stopped so that the tests step the simulation
// themselves.

#include "board/ui/board_windows.h"
#include "board/ui/frm_hard.h"
#include "board/ui/register_board_windows.h"
#include "core/ui/register_core_windows.h"
#include "support/part_spot_input.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <string>

namespace sertavo::test {

// The circuit diagrams that the build draws beside the test programs, linked into the
// program folder.
inline void linkDiagrams(const Shell& shell) {
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/Kairozu");
    QVERIFY(QFile::exists(built));
    QVERIFY(QFile::link(built, shell.folder() + QStringLiteral("/Kairozu")));
}

// Unless a test gives its own settings, the windows of other subsystems stay closed.
class BoardProgram : public Shell {
public:
    explicit BoardProgram(const std::optional<std::string>& ini = openingIni())
        : Shell(ini, {registerCoreWindows, registerBoardWindows}) {
        boot();
        app->mainWindow()->lblRunMode_Click(1);
    }

    FrmHard* board() { return app->windows().existingAs<FrmHard>(board_windows::frmHard); }
    BoardParts& parts() { return board()->parts(); }
    Wiring& wiring() { return app->sim.wiring; }
    QWidget* part(PartKind k, int i = 0) { return board()->partWidget({k, uint8_t(i)}); }
    // Where a part shows, also for the parts drawn in rows (the pins, the duty LEDs).
    FrmHard::PartSpot spot(PartKind k, int i = 0) { return board()->partSpot({k, uint8_t(i)}); }
    // The part's place in its holder (a board, a frame or the window).
    QRect place(PartKind k, int i = 0) {
        const FrmHard::PartSpot s = spot(k, i);
        return s.rect.translated(s.widget->pos());
    }
    bool shown(PartKind k, int i = 0) { return board()->partShown({k, uint8_t(i)}); }
    QComboBox* list(PartKind k, int i = 0) { return board()->list({k, uint8_t(i)}); }
};

} // namespace sertavo::test
