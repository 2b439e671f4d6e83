/*
 * Builds a seed from the current local date and time, written as decimal digits.
 */
#include "core/random_source.h"

#include <ctime>

namespace sertavo {

uint64_t dateTimeSeed() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted, and each later part adds
    // two decimal digits by multiplying by 100.
    uint64_t v = static_cast<uint64_t>(local.tm_year + 1900);
    for (int part : {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec})
        v = v * 100 + static_cast<uint64_t>(part);
    return v;
}

} // namespace sertavo
