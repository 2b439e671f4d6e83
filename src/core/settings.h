#pragma once
// The twenty start-up settings of the simulated hardware and the settings file
// SERTAVO.INI that holds them (section "INIT").

#include "core/sim_state.h"
#include "platform/profile_file.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace sertavo {

struct Settings {
    std::string iniPath; // <program folder>/SERTAVO.INI, set by readSettings

    int16_t cableConnection = 0;
    int16_t memoryClear = 0;
    int16_t cpuType = 0;                      // 0..3 (kBusTypeTexts); odd = 8-bit bus,
                                              // 2 and 3 big-endian
    std::array<int16_t, 5> transferSetting{}; // all five equal; 0 Full, 1 Half
    std::array<int16_t, 3> satSA{};           // No1, No3, No5: selector position until the
                                              // board window applies it, then the SA itself
    std::array<int16_t, 4> boardClock{};      // center, No1, No3, No5
    std::array<int16_t, 4> cascadeSetting{};  // 1: No2 on No1, 2: No4 on No3
    std::array<int16_t, 6> openWindow{};      // 1..5 (OpenWindow)

    bool operator==(const Settings&) const = default;
};

// The bus type of each cpuType, as the bus-type lists and the memory windows name it.
inline constexpr std::array<std::string_view, 4> kBusTypeTexts = {
    "16bit-Bus Little", " 8bit-Bus Little", "16bit-Bus  Big  ", " 8bit-Bus  Big  "};
// The 16-bit buses; the other two are 8-bit.
constexpr bool isSixteenBitBus(int cpuType) {
    return cpuType == 0 || cpuType == 2;
}

// Settings::openWindow by what each entry opens at start-up.
enum OpenWindow : int {
    kOpenRegister = 1,
    kOpenRegisterHint = 2,
    kOpenControlDIDO = 3,
    kOpenC1C7 = 4,
    kOpenDRC = 5,
};

// The section of SERTAVO.INI that holds the keys.
inline constexpr const char* kSettingsSection = "INIT";

// How the settings window's save turns a variable into its key's text.
enum class Written {
    Number,      // a list position, as it is
    OnlyOneIsOn, // "1" for 1, else "0": cables and cascades are only plugged by 1
    NonzeroIsOn, // "1" for any nonzero value, as memory clear, Half and the windows act
};

// The variable a key stands for, reached from settings and state alike, const or not.
struct SettingVariable {
    int16_t& (*of)(Settings&, SimState&);
    const int16_t& (*ofConst)(const Settings&, const SimState&);
};
// From one accessor written for both:
// [](auto& s, auto& st) -> decltype(auto) { return (s.cpuType); }
// decltype(auto) of the parenthesised member: clang 14 cannot deduce an `auto&` result
// when it converts the lambda to the const pointer.
template <class Access> constexpr SettingVariable settingVariable(Access access) {
    return {access, access};
}

inline constexpr int16_t kAnyLow = std::numeric_limits<int16_t>::min();
inline constexpr int16_t kAnyHigh = std::numeric_limits<int16_t>::max();

// What the settings window's "今すぐ設定" gives a key's variable.
enum class Applied {
    Control,     // what its control holds
    Recommended, // the recommended value: a hidden control, kept only for the file
};

struct SettingKey {
    const char* name;
    int16_t recommended;
    // A number outside [low, high] reads as the recommended value.
    int16_t low;
    int16_t high;
    Written written;
    int writePosition; // where the settings window's save puts the key, from 0
    // The settings window's control that shows the key, by its name there: a check box,
    // a list whose position is the value, or an array of option buttons "name(value)".
    const char* control;
    Applied applied;
    SettingVariable variable;

    // A key that switches something on or off; the others choose a position.
    constexpr bool isSwitch() const { return written != Written::Number; }
    // Whether the consumers act on value as on.
    constexpr bool isOn(int16_t value) const {
        return written == Written::OnlyOneIsOn ? value == 1 : value != 0;
    }
};

// One row per key of section "INIT", in the order readSettings reads them. The settings
// window shows, saves and applies the keys from here alone: a new setting needs its row
// and its control laid out in the window.
inline constexpr std::array<SettingKey, 20> kSettingKeys = {{
    {"CABLECONNECTION", 1, kAnyLow, kAnyHigh, Written::OnlyOneIsOn, 0, "chkDef(0)",
     Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.cableConnection); })},
    {"MEMORYCLEAR", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn, 1, "chkDef(1)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.memoryClear); })},
    {"CPUTYPE", 0, 0, 3, Written::Number, 3, "cmbCPUType", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.cpuType); })},
    {"TRANSFER", 0, 0, 1, Written::NonzeroIsOn, 2, "optHF", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.transferSetting[0]); })},
    {"SA-TQ210-1", 0, 0, 62, Written::Number, 4, "cmbSA(0)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.satSA[0]); })},
    {"SA-TQ210-3", 2, 0, 62, Written::Number, 5, "cmbSA(2)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.satSA[1]); })},
    {"SA-TQ220", 4, 0, 62, Written::Number, 6, "cmbSA(4)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.satSA[2]); })},
    {"CLOCK-TQ230", 0, 0, 2, Written::Number, 7, "cmbClock(0)", Applied::Recommended,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.boardClock[0]); })},
    {"CLOCK-TQ210-1", 0, 0, 2, Written::Number, 8, "cmbClock(1)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.boardClock[1]); })},
    {"CLOCK-TQ210-3", 0, 0, 2, Written::Number, 9, "cmbClock(3)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.boardClock[2]); })},
    {"CLOCK-TQ220", 0, 0, 2, Written::Number, 10, "cmbClock(5)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.boardClock[3]); })},
    {"CASCADE-TQ210-12", 1, kAnyLow, kAnyHigh, Written::OnlyOneIsOn, 11, "chkCascade(0)",
     Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.cascadeSetting[1]); })},
    {"CASCADE-TQ210-34", 1, kAnyLow, kAnyHigh, Written::OnlyOneIsOn, 12, "chkCascade(1)",
     Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.cascadeSetting[2]); })},
    {"IOS-TQ220", 5, 0, 7, Written::Number, 13, "cmbIOS", Applied::Control,
     settingVariable([](auto&, auto& st) -> decltype(auto) { return (st.board5IOS); })},
    {"MODE-TQ220", 0, 0, 3, Written::Number, 14, "cmbMode", Applied::Recommended,
     settingVariable([](auto&, auto& st) -> decltype(auto) { return (st.board5Mode); })},
    {"OPENWINDOW1", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn, 15, "chkDef(2)", Applied::Control,
     settingVariable(
         [](auto& s, auto&) -> decltype(auto) { return (s.openWindow[kOpenRegister]); })},
    {"OPENWINDOW2", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn, 16, "chkDef(3)", Applied::Control,
     settingVariable(
         [](auto& s, auto&) -> decltype(auto) { return (s.openWindow[kOpenRegisterHint]); })},
    {"OPENWINDOW3", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn, 17, "chkDef(4)", Applied::Control,
     settingVariable(
         [](auto& s, auto&) -> decltype(auto) { return (s.openWindow[kOpenControlDIDO]); })},
    {"OPENWINDOW4", 0, kAnyLow, kAnyHigh, Written::NonzeroIsOn, 18, "chkDef(5)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.openWindow[kOpenC1C7]); })},
    {"OPENWINDOW5", 0, kAnyLow, kAnyHigh, Written::NonzeroIsOn, 19, "chkDef(6)", Applied::Control,
     settingVariable([](auto& s, auto&) -> decltype(auto) { return (s.openWindow[kOpenDRC]); })},
}};

// The keys in the order readSettings reads them.
inline constexpr std::array<const char*, kSettingKeys.size()> kSettingsReadOrder = [] {
    std::array<const char*, kSettingKeys.size()> order{};
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
        order[i] = kSettingKeys[i].name;
    return order;
}();

// The keys in the order the settings window writes them.
inline constexpr std::array<const char*, kSettingKeys.size()> kSettingsWriteOrder = [] {
    std::array<const char*, kSettingKeys.size()> order{};
    for (const SettingKey& key : kSettingKeys)
        order[static_cast<std::size_t>(key.writePosition)] = key.name;
    return order;
}();

// Reads the value of key in section of the file at iniPath; empty text when nothing
// arrives, otherwise the number read from the value, as decimal text.
std::string getIniValue(const std::string& iniPath, const std::string& section,
                        const std::string& key, const std::string& defaultValue);
// The same from the file as read once (readProfileFile), for readers of many keys.
std::string getIniValue(const ProfileText& ini, const std::string& section, const std::string& key,
                        const std::string& defaultValue);

// Writes key=value into section of the file at iniPath, creating what is missing.
// Failures go unnoticed, as the settings window expects.
void putIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                 const std::string& value);

// Fills settings (and the IOS and counter mode of board No5 in state) from
// <programFolder>/SERTAVO.INI, read once. A missing file, key or value gives 0, and so
// does a file that cannot be read (a folder, a pipe, one beyond kMaxProfileFileBytes). A
// value is rounded half to even; one outside its key's range (kSettingKeys) is replaced
// by the key's recommended value, so no consumer ever sees it.
void readSettings(const std::string& programFolder, Settings& settings, SimState& state);
// The same from the file at iniPath, leaving settings.iniPath as it is.
void readSettingsFile(const std::string& iniPath, Settings& settings, SimState& state);

// Stores the value text of key (matched without regard to case) into settings or state
// as readSettings does for each key: the number read from the text, rounded half to
// even, or the key's recommended value when outside its range. Returns false for a key
// that is no setting.
bool storeSettingText(std::string_view key, const std::string& text, Settings& settings,
                      SimState& state);
// The same for the key of a row of kSettingKeys.
void storeSettingText(const SettingKey& key, const std::string& text, Settings& settings,
                      SimState& state);

// Writes all twenty keys of section "INIT" in kSettingsWriteOrder, in one replacement of
// the file. satSA must hold selector positions (SA - 1). The on/off keys get "1" or "0"
// as their consumers read them: "CABLECONNECTION" and the cascades "1" only for 1,
// "MEMORYCLEAR", "TRANSFER" (Half) and the windows "1" for any nonzero value. Returns
// false when the file could not be written; write puts the bytes into the new file.
bool writeAllSettings(const std::string& iniPath, const Settings& settings, const SimState& state,
                      WriteBytes write = writeAllBytes);

// The recommended value of each key (what "メーカ推奨値に戻す" restores); the key is
// matched without regard to case, and an unknown key gives 0.
int16_t recommendedValue(const std::string& key);

// Every variable at its key's recommended value; the file is not touched. The
// default-settings window's Mdef_Set, which a tour start calls before it restarts.
void setRecommendedSettings(Settings& settings, SimState& state);

} // namespace sertavo
