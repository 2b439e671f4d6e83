#pragma once
// The twenty start-up settings of the simulated hardware and the settings file
// SERTAVO.INI that holds them (section "INIT").

#include "platform/profile_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sertavo {

struct SimState;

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
    std::array<int16_t, 6> openWindow{};      // 1..5

    bool operator==(const Settings&) const = default;
};

// The bus type of each cpuType, as the bus-type lists and the memory windows name it.
inline constexpr std::array<std::string_view, 4> kBusTypeTexts = {
    "16bit-Bus Little", " 8bit-Bus Little", "16bit-Bus  Big  ", " 8bit-Bus  Big  "};
// The 16-bit buses; the other two are 8-bit.
constexpr bool isSixteenBitBus(int cpuType) {
    return cpuType == 0 || cpuType == 2;
}

// The keys in the order readSettings reads them.
inline constexpr std::array<const char*, 20> kSettingsReadOrder = {
    "CABLECONNECTION", "MEMORYCLEAR",      "CPUTYPE",          "TRANSFER",      "SA-TQ210-1",
    "SA-TQ210-3",      "SA-TQ220",         "CLOCK-TQ230",      "CLOCK-TQ210-1", "CLOCK-TQ210-3",
    "CLOCK-TQ220",     "CASCADE-TQ210-12", "CASCADE-TQ210-34", "IOS-TQ220",     "MODE-TQ220",
    "OPENWINDOW1",     "OPENWINDOW2",      "OPENWINDOW3",      "OPENWINDOW4",   "OPENWINDOW5"};

// The keys in the order the settings window writes them.
inline constexpr std::array<const char*, 20> kSettingsWriteOrder = {
    "CABLECONNECTION", "MEMORYCLEAR",      "TRANSFER",         "CPUTYPE",       "SA-TQ210-1",
    "SA-TQ210-3",      "SA-TQ220",         "CLOCK-TQ230",      "CLOCK-TQ210-1", "CLOCK-TQ210-3",
    "CLOCK-TQ220",     "CASCADE-TQ210-12", "CASCADE-TQ210-34", "IOS-TQ220",     "MODE-TQ220",
    "OPENWINDOW1",     "OPENWINDOW2",      "OPENWINDOW3",      "OPENWINDOW4",   "OPENWINDOW5"};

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
// does a file that cannot be read (a folder, a pipe, one beyond kMaxProfileFileBytes). A value is
// rounded half to even; one outside its key's range (SA keys 0..62, clock keys 0..2, CPUTYPE 0..3,
// TRANSFER 0..1, IOS-TQ220 0..7, MODE-TQ220 0..3, every key -32768..32767) is replaced by the key's
// recommended value, so no consumer ever sees it.
void readSettings(const std::string& programFolder, Settings& settings, SimState& state);

// Stores the value text of key (matched without regard to case) into settings or state
// as readSettings does for each key: the number read from the text, rounded half to
// even, or the key's recommended value when outside its range. Returns false for a key
// that is no setting.
bool storeSettingText(std::string_view key, const std::string& text, Settings& settings,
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

} // namespace sertavo
