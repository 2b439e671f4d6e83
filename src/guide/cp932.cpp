#include "guide/cp932.h"

#include <cerrno>
#include <iconv.h>
#include <optional>
#include <utility>

namespace sertavo {

namespace {

// glibc knows the Windows mapping as "CP932"; its "SHIFT_JIS" is the JIS one, which
// reads 0x5C as a yen sign and fails on the NEC and IBM rows.
constexpr const char* kCodePage = "CP932";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) ::iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of in as it can, appending to out; returns the number of bytes
    // of in consumed. Stops at the first byte sequence it cannot convert.
    std::size_t convert(std::string_view in, std::string& out) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char buf[4096];
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            const std::size_t r = ::iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, sizeof buf - dstLeft);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - srcLeft;
    }

private:
    iconv_t cd_;
};

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// How many bytes at pos form the character that could not be decoded.
std::size_t undecodableLength(std::string_view bytes, std::size_t pos) {
    const bool pair = isLeadByte(static_cast<unsigned char>(bytes[pos])) &&
                      pos + 1 < bytes.size() &&
                      isTrailByte(static_cast<unsigned char>(bytes[pos + 1]));
    return pair ? 2 : 1;
}

// The code point of the UTF-8 sequence at pos and its length; nullopt for bytes that
// are not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    const unsigned char b0 = byte(0);
    std::size_t len;
    char32_t cp;
    char32_t min;
    if (b0 < 0x80) return std::pair{char32_t{b0}, std::size_t{1}};
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + len > s.size()) return std::nullopt;
    for (std::size_t i = 1; i < len; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return std::pair{cp, len};
}

} // namespace

std::string decodeCp932(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    Converter cd("UTF-8", kCodePage);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (cd.valid()) {
            pos += cd.convert(bytes.substr(pos), out);
            if (pos == bytes.size()) break;
        } else if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            // Without a converter the text keeps at least its ASCII, and with it
            // its line and field structure.
            out += bytes[pos++];
            continue;
        }
        out += kReplacement;
        pos += undecodableLength(bytes, pos);
    }
    return out;
}

bool encodeCp932(std::string_view utf8, std::string& out, Cp932EncodeError* error) {
    out.clear();
    Converter to(kCodePage, "UTF-8");
    Converter back("UTF-8", kCodePage);
    using Reason = Cp932EncodeError::Reason;
    const auto fail = [&](Reason reason, std::size_t offset, char32_t c = 0,
                          char32_t readsBackAs = 0) {
        if (error) *error = {reason, offset, c, readsBackAs};
        return false;
    };
    if (!to.valid() || !back.valid()) return fail(Reason::NoConverter, 0);

    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto ch = utf8At(utf8, pos);
        if (!ch) return fail(Reason::NotUtf8, pos);
        const auto [cp, len] = *ch;
        if (cp < 0x80) { // ASCII is the same in both
            out += utf8[pos++];
            continue;
        }
        // Each character is checked on its own: glibc also accepts look-alikes
        // that would come back as another character.
        const std::string_view source = utf8.substr(pos, len);
        std::string encoded;
        if (to.convert(source, encoded) != len) return fail(Reason::NoForm, pos, cp);
        std::string decoded;
        back.convert(encoded, decoded);
        if (decoded != source) {
            const auto other = decoded.empty() ? std::nullopt : utf8At(decoded, 0);
            if (!other) return fail(Reason::NoForm, pos, cp);
            return fail(Reason::NoExactForm, pos, cp, other->first);
        }
        out += encoded;
        pos += len;
    }
    return true;
}

} // namespace sertavo
