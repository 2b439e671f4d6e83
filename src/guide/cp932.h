#pragma once
// The Windows Japanese code page (CP932: Shift-JIS with the NEC and IBM extensions,
// 0x5C a backslash and 0x7E a tilde) to and from UTF-8. The guidance files are kept
// in it.

#include <cstddef>
#include <string>
#include <string_view>

namespace sertavo {

// Decodes CP932 bytes to UTF-8. Never fails: whatever names no character becomes
// U+FFFD and decoding goes on right after it. A lead byte followed by a byte of the
// trail range is taken as one unknown character (so its second byte, which may be
// '\' or a letter, is not read on its own); a lead byte followed by anything else, or
// by nothing, is replaced alone and the next byte is read as usual. Line ends, TABs
// and the other control characters are never part of a double-byte character, so
// they survive any damage around them.
std::string decodeCp932(std::string_view bytes);

// Why a text could not be encoded.
struct Cp932EncodeError {
    enum class Reason {
        NotUtf8,     // the bytes at offset are not UTF-8
        NoForm,      // CP932 has no form of character
        NoExactForm, // its nearest form decodes to readsBackAs
        NoConverter, // the system has no CP932 converter
    };
    Reason reason = Reason::NotUtf8;
    std::size_t offset = 0;   // byte offset of the offending character in the UTF-8 text
    char32_t character = 0;   // that character
    char32_t readsBackAs = 0; // for NoExactForm
};

// Encodes UTF-8 text to CP932. Only exact forms are accepted: a character that CP932
// cannot hold, or holds only as a look-alike that decodes to another character (U+301C
// WAVE DASH to "～" U+FF5E, U+00A5 YEN SIGN to '\'), fails the whole text, as do bytes
// that are not UTF-8. On failure out is unspecified and *error, when given, says where.
bool encodeCp932(std::string_view utf8, std::string& out, Cp932EncodeError* error = nullptr);

} // namespace sertavo
