/*
 * Reads, stores and writes the start-up settings kept in section "INIT" of SERTAVO.INI, all driven
 * by the rows of kSettingKeys. Reading loads the file once and passes each key's text to
 * storeSettingText. That function rounds the number, checks it against the key's range and writes
 * it through the row's accessor into Settings or SimState. Writing puts each key's text into the
 * slot given by its writePosition and hands the whole list to writeProfileStrings. Compile-time
 * checks make the write slots and the window controls one per key.
 */
#include "core/settings.h"

#include "core/sim_state.h"
#include "platform/ascii_text.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace sertavo {

namespace {

// Fails the build unless the writePosition values are a permutation of 0..size-1: a position out
// of range or used twice returns false, so writeAllSettings always fills every entry exactly once.
static_assert(
    [] {
        std::array<bool, kSettingKeys.size()> taken{};
        for (const SettingKey& key : kSettingKeys) {
            const auto at = static_cast<std::size_t>(key.writePosition);
            if (at >= taken.size() || taken[at]) return false;
            taken[at] = true;
        }
        return true;
    }(),
    "every key has a write position of its own");

static_assert(
    [] {
        // Compares each control name with every earlier one, so two rows naming the same window
        // control stop the build.
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (std::string_view(kSettingKeys[i].control) == kSettingKeys[j].control)
                    return false;
            }
        }
        return true;
    }(),
    "every key has a control of its own");

// The row of key, nullptr for an unknown key.
const SettingKey* findKey(std::string_view key) {
    for (const SettingKey& k : kSettingKeys) {
        // The match ignores case, and the first matching row wins.
        if (equalsNoCase(k.name, key)) return &k;
    }
    return nullptr;
}

// Decimal text that reads back as the same number: plain digits for the usual sizes
// (12, 1.5, 0.001), an exponent only for very large or very small values.
std::string decimalText(double v) {
    char buf[64];
    const double magnitude = std::fabs(v);
    // Below 1e15, fixed text has at most 16 integer digits, so it fits in buf. A format with no
    // precision gives the shortest text that reads back to the same double, so 1.5 becomes "1.5".
    const auto format = (magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15))
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    const auto result = std::to_chars(buf, buf + sizeof buf, v, format);
    return std::string(buf, result.ptr);
}

std::string writtenText(const SettingKey& key, int16_t value) {
    // Switch keys are written as their consumers read them: CABLECONNECTION holding 2 writes "0",
    // while MEMORYCLEAR holding 2 writes "1".
    if (key.isSwitch()) return key.isOn(value) ? "1" : "0";
    return std::to_string(value);
}

} // namespace

std::string getIniValue(const ProfileText& ini, const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
    const std::string text = readProfileString(ini, section, key, defaultValue, 256);
    // An empty read stays empty. Any other text becomes the number readNumber finds in it, written
    // back by decimalText.
    if (text.empty()) return {};
    return decimalText(readNumber(text));
}

std::string getIniValue(const std::string& iniPath, const std::string& section,
                        const std::string& key, const std::string& defaultValue) {
    return getIniValue(readProfileFile(iniPath), section, key, defaultValue);
}

void putIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                 const std::string& value) {
    (void)writeProfileString(iniPath, section, key, value);
}

void readSettings(const std::string& programFolder, Settings& settings, SimState& state) {
    // A slash is added only for a non-empty folder that lacks one: "/opt/s" gives
    // "/opt/s/SERTAVO.INI", and an empty folder gives "SERTAVO.INI".
    const bool needsSlash = !programFolder.empty() && programFolder.back() != '/';
    settings.iniPath = programFolder + (needsSlash ? "/" : "") + "SERTAVO.INI";
    readSettingsFile(settings.iniPath, settings, state);
}

void readSettingsFile(const std::string& iniPath, Settings& settings, SimState& state) {
    const ProfileText ini = readProfileFile(iniPath);
    for (const SettingKey& key : kSettingKeys)
        storeSettingText(key, getIniValue(ini, kSettingsSection, key.name, ""), settings, state);
}

void storeSettingText(const SettingKey& key, const std::string& text, Settings& settings,
                      SimState& state) {
    // Half to even: 2.5 gives 2 and 3.5 gives 4. The range check runs on the 64-bit value before
    // narrowing, so CPUTYPE 5 or a switch value of 40000 becomes the key's recommended value.
    const int64_t value = roundHalfEven(readNumber(text));
    const bool inRange = value >= key.low && value <= key.high;
    // After every store, for any key, transferSetting[0] is copied into the other four entries.
    key.variable.of(settings, state) = inRange ? static_cast<int16_t>(value) : key.recommended;
    // The five boards' transfer settings are one.
    std::fill(settings.transferSetting.begin() + 1, settings.transferSetting.end(),
              settings.transferSetting[0]);
}

bool storeSettingText(std::string_view key, const std::string& text, Settings& settings,
                      SimState& state) {
    const SettingKey* k = findKey(key);
    // An unknown key leaves settings and state untouched.
    if (!k) return false;
    storeSettingText(*k, text, settings, state);
    return true;
}

bool writeAllSettings(const std::string& iniPath, const Settings& settings, const SimState& state,
                      WriteBytes write) {
    std::vector<std::pair<std::string, std::string>> entries(kSettingKeys.size());
    for (const SettingKey& key : kSettingKeys)
        entries[static_cast<std::size_t>(key.writePosition)] = {
            key.name, writtenText(key, key.variable.ofConst(settings, state))};
    return writeProfileStrings(iniPath, kSettingsSection, entries, write);
}

int16_t recommendedValue(const std::string& key) {
    const SettingKey* k = findKey(key);
    return k ? k->recommended : 0;
}

void setRecommendedSettings(Settings& settings, SimState& state) {
    for (const SettingKey& key : kSettingKeys)
        key.variable.of(settings, state) = key.recommended;
    // TRANSFER's row reaches only entry 0, so the fill spreads it to all five.
    settings.transferSetting.fill(settings.transferSetting[0]);
}

} // namespace sertavo
