#include "platform/number_text.h"

namespace sertavo {
double readNumber(std::string_view) { return 0; }
uint64_t readHex(std::string_view) { return 0; }
int64_t roundHalfEven(double v) { return static_cast<int64_t>(v); }
} // namespace sertavo
