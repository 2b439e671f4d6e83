#pragma once
// The guidance texts as the repository keeps them (UTF-8, LF line ends) turned into
// the files the program reads (CP932, CR LF line ends). Used by the build.

#include <cstddef>
#include <string>
#include <string_view>

namespace sertavo {

struct GuideSourceError {
    std::size_t line = 0;   // from 1
    std::size_t column = 0; // in characters, from 1
    std::string message;
};

// Converts source to out: every line end (LF, CR LF or a lone CR) becomes CR LF, a last
// line without one stays without, and a UTF-8 byte-order mark at the start is dropped.
// Fails, and says where in *error, on bytes that are not UTF-8 and on a character that
// CP932 cannot hold exactly (see encodeCp932), so that what the program shows is
// always what the source says.
bool convertGuideSource(std::string_view source, std::string& out,
                        GuideSourceError* error = nullptr);

} // namespace sertavo
