#pragma once

namespace sertavo {

class App;

// Puts the guidance windows into the registry (tour list, tour window, register hint
// window) and installs their GuideServices, among them the reading of the tour index
// that start-up runs, and their start-up and restart steps.
void registerGuideWindows(App& app);

} // namespace sertavo
