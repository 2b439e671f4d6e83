#include "platform/profile_file.h"

namespace sertavo {
std::string readProfileString(const std::string&, const std::string&, const std::string&,
                              const std::string& defaultValue, std::size_t) {
    return defaultValue;
}
bool writeProfileString(const std::string&, const std::string&, const std::string&,
                        const std::string&) {
    return false;
}
} // namespace sertavo
