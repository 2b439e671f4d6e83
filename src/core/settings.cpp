#include "core/settings.h"

#include "core/sim_state.h"

namespace sertavo {
std::string getIniValue(const std::string&, const std::string&, const std::string&,
                        const std::string&) {
    return {};
}
void putIniValue(const std::string&, const std::string&, const std::string&, const std::string&) {}
void readSettings(const std::string& programFolder, Settings& settings, SimState&) {
    settings.iniPath = programFolder + "/SERTAVO.INI";
}
int16_t recommendedValue(const std::string&) { return 0; }
} // namespace sertavo
