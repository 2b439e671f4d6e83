#pragma once
// The twenty start-up settings of the simulated hardware and the settings file
// SERTAVO.INI that holds them (section "INIT").

#include <array>
#include <cstdint>
#include <string>

namespace sertavo {

struct SimState;

struct Settings {
    std::string iniPath; // <program folder>/SERTAVO.INI, set by readSettings

    int16_t cableConnection = 0;
    int16_t memoryClear = 0;
    int16_t cpuType = 0;                     // 0..3; odd = 8-bit bus, 2 and 3 big-endian
    std::array<int16_t, 5> transferSetting{}; // all five equal; 0 Full, 1 Half
    std::array<int16_t, 3> satSA{};           // No1, No3, No5: selector position until the
                                              // board window applies it, then the SA itself
    std::array<int16_t, 4> boardClock{};      // center, No1, No3, No5
    std::array<int16_t, 4> cascadeSetting{};  // 1: No2 on No1, 2: No4 on No3
    std::array<int16_t, 6> openWindow{};      // 1..5
};

// The keys in the order readSettings reads them.
inline constexpr std::array<const char*, 20> kSettingsReadOrder = {
    "CABLECONNECTION", "MEMORYCLEAR",   "CPUTYPE",          "TRANSFER",
    "SA-TQ210-1",      "SA-TQ210-3",    "SA-TQ220",         "CLOCK-TQ230",
    "CLOCK-TQ210-1",   "CLOCK-TQ210-3", "CLOCK-TQ220",      "CASCADE-TQ210-12",
    "CASCADE-TQ210-34", "IOS-TQ220",    "MODE-TQ220",       "OPENWINDOW1",
    "OPENWINDOW2",     "OPENWINDOW3",   "OPENWINDOW4",      "OPENWINDOW5"};

// Reads the value of key in section of the file at iniPath; empty text when nothing
// arrives, otherwise the number read from the value, as decimal text.
std::string getIniValue(const std::string& iniPath, const std::string& section,
                        const std::string& key, const std::string& defaultValue);

// Writes key=value into section of the file at iniPath, creating what is missing.
// Failures go unnoticed, as the settings window expects.
void putIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                 const std::string& value);

// Fills settings (and the IOS and counter mode of board No5 in state) from
// <programFolder>/SERTAVO.INI. A value outside its key's meaningful range is replaced by
// the key's recommended value, so no consumer ever sees it.
void readSettings(const std::string& programFolder, Settings& settings, SimState& state);

// The recommended value of each key (what "メーカ推奨値に戻す" restores).
int16_t recommendedValue(const std::string& key);

} // namespace sertavo
