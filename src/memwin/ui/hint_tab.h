#pragma once
// Selecting a tab of the register hint window from the register and memory windows,
// only while the hint window is shown.

#include <QString>

namespace sertavo {

class App;

// The first tab whose caption (without leading and trailing blanks) contains regName.
void selectHintTab(App& app, const QString& regName);
// The tab at index (the memory window's control words: 6, the seventh).
void selectHintTabIndex(App& app, int index);

} // namespace sertavo
