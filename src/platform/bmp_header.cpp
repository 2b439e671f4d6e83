#include "platform/bmp_header.h"

#include <cstdlib>

namespace sertavo {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12; // the OS/2 1.x header with 16-bit sizes
constexpr uint32_t kInfoHeaderMinSize = 16;

// Compression codes whose pixel data size follows from the dimensions.
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

uint32_t le(std::string_view b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

bool knownDepth(uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

BmpCheck checkBmp(std::string_view b) {
    BmpCheck check;
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return check;
    check.kind = BmpCheck::Kind::Damaged;
    if (b.size() < kFileHeaderSize + 4) return check;
    const uint64_t dataOffset = le(b, 10, 4);
    const uint32_t headerSize = le(b, 14, 4);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderMinSize) return check;
    if (b.size() < kFileHeaderSize + headerSize) return check;

    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = kRgb;
    uint64_t sizeImage = 0;
    if (headerSize == kCoreHeaderSize) {
        width = le(b, 18, 2);
        height = le(b, 20, 2);
        bits = le(b, 24, 2);
    } else {
        width = static_cast<int32_t>(le(b, 18, 4));
        height = std::llabs(static_cast<int32_t>(le(b, 22, 4))); // negative: top-down rows
        bits = le(b, 28, 2);
        if (headerSize >= 24) compression = le(b, 30, 4);
        if (headerSize >= 24) sizeImage = le(b, 34, 4);
    }
    if (width <= 0 || height <= 0 || !knownDepth(bits)) return check;

    if (dataOffset < kFileHeaderSize + headerSize || dataOffset > b.size()) return check;
    const uint64_t available = b.size() - dataOffset;
    if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
        const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
        // stride * height > available, without the product overflowing.
        if (static_cast<uint64_t>(height) > available / stride) return check;
    } else {
        // Run-length and embedded pictures: only the header's own size of the data says
        // how much there must be.
        if (sizeImage == 0 || sizeImage > available) return check;
    }
    check.kind = BmpCheck::Kind::Complete;
    check.width = width;
    check.height = height;
    return check;
}

} // namespace sertavo
