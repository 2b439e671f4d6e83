#pragma once
// What the header of a BMP file promises about the pixel data after it. A BMP cut short
// decodes without complaint into a black or noisy picture, so its readers compare the
// header's promise with the bytes they have before they decode it.

#include <cstdint>
#include <string_view>

namespace sertavo {

struct BmpCheck {
    enum class Kind {
        NotBmp,   // no "BM" signature: another format, or no picture at all
        Complete, // the header is sound and every byte of pixel data it needs is there
        Damaged,  // a BMP whose header is cut or unsound, or whose pixel data is short
    };
    Kind kind = Kind::NotBmp;
    int64_t width = 0;  // from the header, for Complete
    int64_t height = 0; // rows, whatever their order
};

BmpCheck checkBmp(std::string_view bytes);

} // namespace sertavo
