#pragma once

namespace sertavo {

class App;

// Puts the core's own windows into the registry (the version window).
void registerCoreWindows(App& app);

} // namespace sertavo
