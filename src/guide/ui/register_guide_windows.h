#pragma once

namespace sertavo {

class App;

// Puts the guidance windows into the registry (tour list, tour window, register hint
// window) and installs the reading of the tour index that start-up runs.
void registerGuideWindows(App& app);

} // namespace sertavo
