#include "guide/ui/register_guide_windows.h"

#include "core/ui/app.h"
#include "guide/navi_index.h"
#include "guide/ui/frm_hint.h"
#include "guide/ui/frm_navi_list.h"
#include "guide/ui/frm_navigation.h"
#include "guide/ui/guide_windows.h"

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
}

} // namespace sertavo
