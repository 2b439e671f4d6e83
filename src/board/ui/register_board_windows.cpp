/*
 * Registers the board subsystem's five windows with their factories and placement. It fills the
 * board services with lambdas that reach those windows through the app's registry, and it adds
 * start-up and restart steps. Every lambda captures the app by reference, so the app must outlive
 * them.
 */
#include "board/ui/register_board_windows.h"

#include "board/kairozu_choice.h"
#include "board/ui/board_windows.h"
#include "board/ui/frm_default.h"
#include "board/ui/frm_edit_serial.h"
#include "board/ui/frm_hard.h"
#include "board/ui/frm_kairozu.h"
#include "board/ui/frm_pelmo.h"
#include "core/twips.h"
#include "core/ui/app.h"

#include <QCoreApplication>
#include <memory>

namespace sertavo {

void registerBoardWindows(App& app) {
    WindowRegistry& w = app.windows();
    w.add(board_windows::frmHard, WindowPlace::MdiChild, [](App& a) { return new FrmHard(a); });
    // The diagram last shown outlives the diagram window.
    auto kairozuIndex = std::make_shared<KairozuIndex>();
    w.add(board_windows::frmKAIROZU, WindowPlace::MdiChild,
          [kairozuIndex](App& a) { return new FrmKairozu(a, kairozuIndex); });
    w.add(board_windows::frmPelmo, WindowPlace::Owned, [](App&) { return new FrmPelmo; });
    w.add(board_windows::frmEditSerial, WindowPlace::Unowned,
          [](App& a) { return new FrmEditSerial(a); });
    w.add(board_windows::frmDefault, WindowPlace::Unowned,
          [](App& a) { return new FrmDefault(a); });

    BoardServices& s = app.services().board;
    s.boardWindowPlace = [&app] {
        const QWidget* f = app.windows().frame(board_windows::frmHard);
        // With no board window frame, the place is the origin.
        const QPoint at = f ? f->pos() : QPoint();
        // Both coordinates are converted from pixels to twips, with y passed first.
        return TwipsPoint{pxToTwips(at.y()), pxToTwips(at.x())};
    };
    s.openDefaultSettings = [&app] {
        app.windows().move(board_windows::frmDefault, FrmDefault::kOpenTop, FrmDefault::kOpenLeft);
        app.windows().bringToFront(board_windows::frmDefault);
    };
    s.Mdef_Set = [&app] {
        // Does nothing while no default-settings window exists as that type.
        if (auto* d = app.windows().as<FrmDefault>(board_windows::frmDefault)) d->Mdef_Set();
    };

    WindowSteps steps;
    // The board window exists before the splash, sized to the boards present.
    steps.beforeSplash = [&app] {
        if (auto* board = app.windows().as<FrmHard>(board_windows::frmHard)) board->setFormWidth();
    };
    // The board window at the top-left corner of the client area, shown and drawn.
    steps.load = [&app](Start start) {
        if (start == Start::Program)
            app.showProgress(QStringLiteral("ハードウェアウィンドウロード中です。"));
        WindowRegistry& w = app.windows();
        // Skipped when the board window was never created.
        if (w.window(board_windows::frmHard)) {
            w.move(board_windows::frmHard, 0, 0);
            w.show(board_windows::frmHard);
            w.repaintNow(board_windows::frmHard);
        }
        // Lets the queued paint and progress text reach the screen before start-up goes on.
        if (start == Start::Program) QCoreApplication::processEvents();
    };
    // The board window is built anew from the settings; the side windows only go away.
    steps.closeForRestart = [&app] {
        WindowRegistry& w = app.windows();
        w.destroy(board_windows::frmHard);
        // These two are only hidden, so their objects remain for the next show.
        w.hide(board_windows::frmDefault);
        w.hide(board_windows::frmKAIROZU);
    };
    app.addWindowSteps(std::move(steps));
}

} // namespace sertavo
