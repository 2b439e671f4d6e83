/*
 * Registers the three guidance windows with their factories, fills GuideServices with closures
 * that reach those windows through the registry, and adds the hint window's start-up and restart
 * steps. Both tour windows share one NaviData, which loadNaviIndex overwrites in place, so windows
 * built before or after loading see the same index.
 */
#include "guide/ui/register_guide_windows.h"

#include "core/ui/app.h"
#include "guide/navi_index.h"
#include "guide/ui/frm_hint.h"
#include "guide/ui/frm_navi_list.h"
#include "guide/ui/frm_navigation.h"
#include "guide/ui/guide_windows.h"

#include <QCoreApplication>
#include <memory>
#include <string_view>

namespace sertavo {

void registerGuideWindows(App& app) {
    // The tour index lives from start-up to the program's end, whichever of its windows
    // exist; start-up fills it once.
    auto navi = std::make_shared<NaviData>();
    WindowRegistry& w = app.windows();
    w.add(guide_windows::frmNaviList, WindowPlace::Unowned,
          [navi](App& a) { return new FrmNaviList(a, navi); });
    w.add(guide_windows::frmNavigation, WindowPlace::Unowned,
          [navi](App& a) { return new FrmNavigation(a, navi); });
    w.add(guide_windows::frmHint, WindowPlace::MdiChild, [](App& a) { return new FrmHint(a); });

    GuideServices& s = app.services().guide;
    s.selectHintTab = [&app](std::string_view regName) {
        // Only an existing hint window is asked; no window is created to serve the call.
        if (auto* hint = app.windows().existingAs<FrmHint>(guide_windows::frmHint))
            hint->selectHintTab(QString::fromUtf8(regName.data(), qsizetype(regName.size())));
    };
    s.selectHintTabIndex = [&app](int index) {
        if (auto* hint = app.windows().existingAs<FrmHint>(guide_windows::frmHint))
            hint->selectHintTabIndex(index);
    };
    // Shown or not, the hint window ends up shown, active and in front.
    s.showHintWindow = [&app] { app.windows().bringToFront(guide_windows::frmHint); };
    s.tourShown = [&app] { return app.windows().isShown(guide_windows::frmNavigation); };
    s.openTourList = [&app] { openTourList(app); };
    s.loadNaviIndex = [&app, navi] {
        app.showProgress(QStringLiteral("ナビゲーションウィンドウ設定中です。"));
        *navi = loadNaviIndex(app.programFolder().toStdString());
    };

    WindowSteps steps;
    steps.place = [&app](Start) {
        app.windows().move(guide_windows::frmHint, FrmHint::kStartTop, FrmHint::kStartLeft);
    };
    // The hint window, shown when the settings ask for it.
    steps.openChosen = [&app](Start start) {
        // The progress message shows only on program start, not on a restart.
        if (start == Start::Program)
            app.showProgress(QStringLiteral("レジスタヒントウィンドウロード中です。"));
        WindowRegistry& w = app.windows();
        w.window(guide_windows::frmHint);
        // The window is fetched whatever the setting; a zero entry for kOpenRegisterHint leaves it
        // hidden.
        if (app.sim.settings.openWindow[kOpenRegisterHint] == 0) return;
        w.show(guide_windows::frmHint);
        // Painting now and letting events run draws the window before start-up goes on.
        w.repaintNow(guide_windows::frmHint);
        QCoreApplication::processEvents();
    };
    // Only the hint window is hidden for a restart; no step here touches the tour windows.
    steps.closeForRestart = [&app] { app.windows().hide(guide_windows::frmHint); };
    app.addWindowSteps(std::move(steps));
}

} // namespace sertavo
