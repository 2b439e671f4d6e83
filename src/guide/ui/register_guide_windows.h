#pragma once

namespace sertavo {

class App;

// Puts the guidance windows into the registry (the register hint window).
void registerGuideWindows(App& app);

} // namespace sertavo
