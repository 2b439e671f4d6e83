/*
 * Converts UTF-8 guidance source to CP932 line by line, dropping a leading UTF-8 BOM and writing
 * every line end as CRLF. A line that cannot be encoded stops the conversion and reports its line,
 * its character column and a message.
 */
#include "guide/guide_source_text.h"

#include "guide/cp932.h"

#include <cstdio>

namespace sertavo {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string codePointName(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

std::string describe(const Cp932EncodeError& e) {
    using Reason = Cp932EncodeError::Reason;
    switch (e.reason) {
    case Reason::NotUtf8:
        return "bytes that are not UTF-8";
    case Reason::NoForm:
        return codePointName(e.character) + " has no Shift-JIS (CP932) form";
    case Reason::NoExactForm:
        return codePointName(e.character) +
               " has no exact Shift-JIS (CP932) form: it would read back as " +
               codePointName(e.readsBackAs) + "; write that character instead";
    case Reason::NoConverter:
        break;
    }
    return "this system has no Shift-JIS (CP932) converter";
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
// once: "aあ" (1 + 3 bytes) gives 2.
std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

bool convertGuideSource(std::string_view source, std::string& out, GuideSourceError* error) {
    out.clear();
    if (source.starts_with(kUtf8Bom)) source.remove_prefix(kUtf8Bom.size());
    std::size_t lineNumber = 1;
    std::string encoded;
    while (!source.empty()) {
        const std::size_t end = source.find_first_of("\r\n");
        const std::string_view line = source.substr(0, end);
        Cp932EncodeError e;
        if (!encodeCp932(line, encoded, &e)) {
            if (error)
                *error = {lineNumber, characterCount(line.substr(0, e.offset)) + 1, describe(e)};
            return false;
        }
        out += encoded;
        // A last line without a line end gets none added, and a final line end leaves an empty
        // source, which ends the loop.
        if (end == std::string_view::npos) break;
        out += "\r\n";
        // CR LF is one line end, while a lone CR or LF ends a line each: "a\r\rb" gives "a", ""
        // and "b".
        const bool crLf = source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n';
        source.remove_prefix(end + (crLf ? 2 : 1));
        ++lineNumber;
    }
    return true;
}

} // namespace sertavo
