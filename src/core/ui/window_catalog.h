#pragma once

namespace sertavo {

class App;

// Registers the factory of every window that the program has.
void registerWindows(App& app);

} // namespace sertavo
