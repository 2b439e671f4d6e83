/*
 * Builds bitmap files by hand and checks what checkBmp says about them: Complete when the header
 * is sound and every pixel row is there, Damaged when bytes are missing or the header's numbers
 * cannot describe a picture, and NotBmp for other data. Each case starts from Bmp's default, an
 * uncompressed 5x3 picture at 24 bits, and changes only the fields it names.
 */
#include "platform/bmp_header.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace sertavo {
namespace {

// Writes v little-endian, low byte first, over bytes already in b; at plus bytes must stay within
// b's size.
void put(std::string& b, std::size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Bmp {
    int32_t width = 5;
    int32_t height = 3;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    long dataBytes = -1; // -1: as many as the header needs uncompressed

    std::string bytes() const {
        // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120+31)/32
        // gives 4 words, or 16 bytes, so the default needs 48 data bytes.
        const long stride = (long(width) * bits + 31) / 32 * 4;
        const long data = dataBytes >= 0 ? dataBytes : stride * std::labs(height);
        // A 54-byte file and info header, followed by data bytes all set to 0x7F.
        std::string b(54 + static_cast<std::size_t>(data), '\x7F');
        b[0] = 'B';
        b[1] = 'M';
        put(b, 2, static_cast<uint32_t>(b.size()), 4);
        put(b, 10, 54, 4);
        put(b, 14, 40, 4);
        put(b, 18, static_cast<uint32_t>(width), 4);
        put(b, 22, static_cast<uint32_t>(height), 4);
        put(b, 26, 1, 2);
        put(b, 28, bits, 2);
        put(b, 30, compression, 4);
        put(b, 34, sizeImage, 4);
        return b;
    }
};

using Kind = BmpCheck::Kind;

TEST(BmpHeader, CompleteWhenEveryRowIsThere) {
    const BmpCheck c = checkBmp(Bmp{}.bytes());
    EXPECT_EQ(c.kind, Kind::Complete);
    EXPECT_EQ(c.width, 5);
    EXPECT_EQ(c.height, 3);
    // Rows run top-down when the height is negative.
    EXPECT_EQ(checkBmp(Bmp{.height = -3}.bytes()).height, 3);
    EXPECT_EQ(checkBmp(Bmp{.bits = 1}.bytes()).kind, Kind::Complete);
    // Extra bytes after the pixels do no harm.
    EXPECT_EQ(checkBmp(Bmp{.dataBytes = 100}.bytes()).kind, Kind::Complete);
}

TEST(BmpHeader, DamagedWhenShortOrUnsound) {
    const std::string whole = Bmp{}.bytes(); // rows of 16 bytes (15 and padding)
    const Bmp cases[] = {
        {.dataBytes = 47}, // one byte short
        {.dataBytes = 0},  // the header alone
        {.width = 0},      // no picture
        {.height = 0},     //
        {.bits = 7},       // no such depth
        {.width = 0x7FFFFFFF,
         .height = 0x7FFFFFFF, // a product beyond 64 bits
         .bits = 32,
         .dataBytes = 16},
        {.compression = 1, .sizeImage = 0, .dataBytes = 8},  // run-length without a size
        {.compression = 1, .sizeImage = 20, .dataBytes = 8}, // run-length cut short
    };
    for (const Bmp& b : cases)
        EXPECT_EQ(checkBmp(b.bytes()).kind, Kind::Damaged)
            << b.width << "x" << b.height << " " << b.bits << " bits, " << b.dataBytes;
    // Run-length data whose stated size fits in the bytes present passes, unlike the two
    // run-length cases above.
    EXPECT_EQ(checkBmp(Bmp{.compression = 1, .sizeImage = 8, .dataBytes = 8}.bytes()).kind,
              Kind::Complete);
    // Every cut ends inside the 54-byte header but keeps "BM", so the result is Damaged and not
    // NotBmp.
    for (std::size_t cut : {2, 10, 20, 53})
        EXPECT_EQ(checkBmp(whole.substr(0, cut)).kind, Kind::Damaged) << cut;
}

TEST(BmpHeader, OtherFormatsAreNotJudged) {
    EXPECT_EQ(checkBmp("").kind, Kind::NotBmp);
    EXPECT_EQ(checkBmp("B").kind, Kind::NotBmp);
    EXPECT_EQ(checkBmp("\x89PNG\r\n\x1A\n").kind, Kind::NotBmp);
}

} // namespace
} // namespace sertavo
