#pragma once
// The bit layout of the eight registers and of a station's control word: which bits form
// a field, the field's name and meaning, what a write through the write dialogs does to
// it, and the value each register starts with. The register hint pages are drawn from it;
// in the meanings a '|' marks where a hint page may break a line inside Japanese text
// (the pages never draw it).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sertavo {

// What a write through the Register Write or the Memory Write dialog does to a field.
enum class BitWrite : uint8_t {
    Stored,            // the written bits land
    Zeroed,            // the bits read 0 after any write
    ClearedByOne,      // each 1 written clears its bit, a 0 leaves it
    ClearedByBit0,     // a 1 written to the field's lowest bit clears the whole field
    Kept,              // a write leaves the bits as the chip set them
    KeptWhileScanning, // stored, except while a scan runs: a 16-bit write leaves them and
                       // on an 8-bit bus the memory window refuses their byte; an 8-bit
                       // write on a 16-bit bus stores them even then
};

struct BitField {
    int lowBit; // 0..15 over the word; 8..15 are the high byte at the odd address
    int width;
    std::string_view name;    // the name in the field's box; empty for bits without meaning
    std::string_view meaning; // one short line; empty where the hint says it otherwise
    BitWrite write;

    constexpr int highBit() const { return lowBit + width - 1; }
    constexpr uint16_t mask() const { return static_cast<uint16_t>(((1u << width) - 1) << lowBit); }
    // Whether the user can make the bits 1 (else they always read 0 when unnamed).
    constexpr bool userSettable() const {
        return write == BitWrite::Stored || write == BitWrite::KeptWhileScanning;
    }
};

struct WordBits {
    std::string_view title;           // what the word is, in Japanese
    std::span<const BitField> fields; // from bit 15 down, every bit in exactly one field,
                                      // no field across the two bytes
};

struct RegisterBits {
    WordBits bits;
    uint16_t initialFull; // after the register initialisation with Full transfer
    uint16_t initialHalf; // with Half transfer
};

// Rows 1..8 of the register window (kRegisterRows): SCR to BCR.
const RegisterBits& registerBits(int row);

// The control word of a station, at 000H + 2 x SA.
const WordBits& controlWordBits();

// How the hint pages show a field: the write kind whose colour and key entry its box
// takes, or none for bits that read 0 whatever is written. The two clear-by-one kinds
// share one entry.
std::optional<BitWrite> shownWrite(const BitField& f);
// The key entry of a kind that shownWrite gives.
std::string_view writeKey(BitWrite w);

} // namespace sertavo
