#pragma once
// What the memory and register windows ask of the register hint window frmHint. The
// hint window implements it next to its QWidget base; callers reach it through the
// registry without creating it:
//
//     if (auto* hint = app.windows().existingAs<HintWindowApi>(WindowId::frmHint))
//         hint->selectHintTab(QStringLiteral("INT1R"));
//
// Both calls do nothing while the window is hidden, so callers need not test that.

#include <QString>

namespace sertavo {

class HintWindowApi {
public:
    virtual ~HintWindowApi() = default;
    // The register window's choice: selects the first tab whose caption, without its
    // leading and trailing blanks, contains regName (exact and case-sensitive), then lets
    // pending window messages run. Without such a tab nothing changes and nothing runs.
    virtual void selectHintTab(const QString& regName) = 0;
    // The control+DI+DO memory window's choice: selects tab index (from 0; the control
    // word's hint is index 6). A tab the window does not have changes nothing.
    virtual void selectHintTabIndex(int index) = 0;
};

} // namespace sertavo
