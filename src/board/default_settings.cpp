/*
 * Converts between the default-settings controls and the settings they stand for. Every direction
 * walks kSettingKeys in order, so values[i] of DefaultControls is always the value of
 * kSettingKeys[i]. Loading and the maker reset fill a fresh Settings and SimState, then read the
 * controls off them. Saving writes the controls into fresh ones before writeAllSettings. Applying
 * writes them into the caller's live settings.
 */
#include "board/default_settings.h"

namespace sertavo {

namespace {

// The controls showing the variables.
DefaultControls controlsOf(const Settings& s, const SimState& st) {
    DefaultControls c;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& key = kSettingKeys[i];
        const int16_t value = key.variable.ofConst(s, st);
        // A switch key is stored as 0 or 1 by isOn, not as its raw value, so the control shows
        // ticked exactly when isOn holds.
        c.values[i] = key.isSwitch() ? static_cast<int16_t>(key.isOn(value)) : value;
    }
    return c;
}

} // namespace

DefaultControls loadDefaultIni(const std::string& iniPath) {
    Settings s;
    SimState st;
    readSettingsFile(iniPath, s, st);
    return controlsOf(s, st);
}

DefaultControls setMakerDefault() {
    Settings s;
    SimState st;
    setRecommendedSettings(s, st);
    return controlsOf(s, st);
}

bool saveDefaultIni(const std::string& iniPath, const DefaultControls& c, WriteBytes write) {
    Settings s;
    SimState st;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
        kSettingKeys[i].variable.of(s, st) = c.values[i];
    // Keys outside kSettingKeys keep the values a default-constructed Settings and SimState give
    // them.
    return writeAllSettings(iniPath, s, st, write);
}

std::string saveFailedMessage(const std::string& iniPath) {
    return "設定をファイルに保存できませんでした。\r\n" + iniPath;
}

void applyDefaultSet(const DefaultControls& c, Settings& settings, SimState& state) {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& key = kSettingKeys[i];
        // Only keys marked Applied::Control take the control's value; every other key gets
        // key.recommended, whatever the control holds.
        key.variable.of(settings, state) =
            key.applied == Applied::Control ? c.values[i] : key.recommended;
    }
    // The five boards' transfer settings are one.
    settings.transferSetting.fill(settings.transferSetting[0]);
}

} // namespace sertavo
