#pragma once
// What other subsystems ask of the default-settings window frmDefault, which implements
// this next to its QWidget base; reached through the registry, which creates the
// window, hidden, when it does not exist yet.

namespace sertavo {

class DefaultSettingsWindowApi {
public:
    virtual ~DefaultSettingsWindowApi() = default;
    // Puts the recommended values into the settings in memory; the window's controls,
    // the settings file and the running simulator stay as they are.
    virtual void Mdef_Set() = 0;
};

} // namespace sertavo
