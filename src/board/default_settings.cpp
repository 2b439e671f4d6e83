#include "board/default_settings.h"

#include "platform/number_text.h"

#include <type_traits>

namespace sertavo {

namespace {

// Each control beside the settings variable it stands for; f(control, variable).
template <class Controls, class SettingsT, class StateT, class F>
void forEachControl(Controls& c, SettingsT& s, StateT& st, F f) {
    f(c.chkDef[0], s.cableConnection);
    f(c.chkDef[1], s.memoryClear);
    f(c.optHalf, s.transferSetting[0]);
    f(c.cmbCPUType, s.cpuType);
    for (std::size_t i = 0; i < c.cmbSA.size(); ++i)
        f(c.cmbSA[i], s.satSA[i]);
    for (std::size_t i = 0; i < c.cmbClock.size(); ++i)
        f(c.cmbClock[i], s.boardClock[i]);
    f(c.chkCascade[0], s.cascadeSetting[1]);
    f(c.chkCascade[1], s.cascadeSetting[2]);
    f(c.cmbIOS, st.board5IOS);
    f(c.cmbMode, st.board5Mode);
    for (int w = kOpenRegister; w <= kOpenDRC; ++w)
        f(c.chkDef[1 + w], s.openWindow[w]);
}

// The controls showing the variables: a check box ticked for any nonzero value.
DefaultControls controlsOf(const Settings& s, const SimState& st) {
    DefaultControls c;
    forEachControl(c, s, st, [](auto& control, int16_t value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(control)>, bool>)
            control = value != 0;
        else
            control = value;
    });
    return c;
}

// The controls as settings variables; center clock and counter mode as the lists hold
// them.
void controlsToSettings(const DefaultControls& c, Settings& s, SimState& st) {
    forEachControl(c, s, st, [](const auto& control, int16_t& variable) {
        variable = static_cast<int16_t>(control);
    });
    s.transferSetting.fill(s.transferSetting[0]);
}

} // namespace

DefaultControls loadDefaultIni(const std::string& iniPath) {
    const ProfileText ini = readProfileFile(iniPath);
    Settings s;
    SimState st;
    for (const SettingKey& key : kSettingKeys) {
        const std::string text = getIniValue(ini, kSettingsSection, key.name, "");
        // A check box is ticked by any number above 0; a list reads its position as
        // start-up reads the key, its items being the key's range.
        if (key.isSwitch())
            key.variable.of(s, st) = readNumber(text) > 0 ? 1 : 0;
        else
            storeSettingText(key, text, s, st);
    }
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
    controlsToSettings(c, s, st);
    return writeAllSettings(iniPath, s, st, write);
}

std::string saveFailedMessage(const std::string& iniPath) {
    return "設定をファイルに保存できませんでした。\r\n" + iniPath;
}

void applyDefaultSet(const DefaultControls& c, Settings& settings, SimState& state) {
    controlsToSettings(c, settings, state);
    settings.boardClock[0] = 0;
    state.board5Mode = 0;
}

} // namespace sertavo
