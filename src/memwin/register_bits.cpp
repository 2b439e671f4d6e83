/*
 * Holds constant tables that describe the bit fields of the eight registers and of a station's
 * control word. Each field gives its bit range, name, meaning and write kind, and each register
 * has a starting value for Full and for Half transfer. Each table runs from bit 15 down and covers
 * all sixteen bits. registerBits maps window rows onto the register table. shownWrite and writeKey
 * turn a field's write kind into the key entry the hint pages show.
 */
#include "memwin/register_bits.h"

#include "memwin/register_view.h"

#include <array>

namespace sertavo {

namespace {

using W = BitWrite;

// Shared by SSR's DRF and the control word's bit 9.
constexpr std::string_view kWatchedDIChanged = "DRC で|見張る DI が|変化した";

// Each byte holds a 6-bit final SA, and its top two bits read 0 after a write.
constexpr BitField kSCR[] = {
    {14, 2, "", "", W::Zeroed},
    {8, 6, "1 回スキャンの最終 SA",
     "0 以外で SA 1～n を 1 サイクルだけ|スキャン。終わると 0 に|戻る", W::Stored},
    {6, 2, "", "", W::Zeroed},
    {0, 6, "連続スキャンの最終 SA",
     "0 以外で SA 1～n を|繰り返し|スキャン。0 で|サイクルの|終わりに|停止", W::Stored},
};

// Every SSR field is Kept, so a write never changes this register.
constexpr BitField kSSR[] = {
    {11, 5, "", "", W::Kept},
    {10, 1, "ESF", "応答のない SA があった（失敗回数 1～6）", W::Kept},
    {9, 1, "DREQF", "ボードが|シリアルデータを|新しく|要求した", W::Kept},
    {8, 1, "DRF", kWatchedDIChanged, W::Kept},
    {7, 1, "SCAN", "スキャン中は 1", W::Kept},
    {6, 1, "", "", W::Kept},
    {0, 6, "FT", "次に|送る|フレームの SA", W::Kept},
};

// WPE (bit 12) and RPE (bit 4) are the 0x10 masks that memory_write.cpp and memory_read.cpp test
// in HPR's high and low bytes. WPA and RPA are Kept because only the hazard buffers set them.
constexpr BitField kHPR[] = {
    {13, 3, "", "", W::Zeroed}, {12, 1, "WPE", "ライトハザードプロテクト有効", W::Stored},
    {9, 3, "", "", W::Zeroed},  {8, 1, "WPA", "ライトバッファにデータあり", W::Kept},
    {5, 3, "", "", W::Zeroed},  {4, 1, "RPE", "リードハザードプロテクト有効", W::Stored},
    {1, 3, "", "", W::Zeroed},  {0, 1, "RPA", "リードバッファにデータあり", W::Kept},
};

// The request bits as the scan engine sets them; both interrupt registers share them.
constexpr std::string_view kRequest3 = "サイクルの|終わり（毎回）";
constexpr std::string_view kRequest4 = "シリアルデータ要求|（前の|サイクルの DRF が 0 のとき）";
constexpr std::string_view kRequest5 = "C1 イベント|（SA の|応答なしが 1 回目）";
constexpr std::string_view kRequest6 = "C2 イベント|（SA の|応答なしが 3 回続いた）";
constexpr std::string_view kRequest7 = "スキャンの終わり";

// Enables sit in the high byte and are stored; requests sit in the low byte and clear when 1 is
// written.
constexpr BitField kINT0R[] = {
    {15, 1, "許可7", "", W::Stored},
    {14, 1, "許可6", "", W::Stored},
    {13, 1, "許可5", "", W::Stored},
    {12, 1, "許可4", "", W::Stored},
    {11, 1, "許可3", "", W::Stored},
    {10, 1, "許可2", "", W::Stored},
    {9, 1, "許可1", "", W::Stored},
    {8, 1, "許可0", "", W::Stored},
    {7, 1, "要求7", kRequest7, W::ClearedByOne},
    {6, 1, "要求6", kRequest6, W::ClearedByOne},
    {5, 1, "要求5", kRequest5, W::ClearedByOne},
    {4, 1, "要求4", kRequest4, W::ClearedByOne},
    {3, 1, "要求3", kRequest3, W::ClearedByOne},
    {2, 1, "要求2", "見張る DI が|変化した|サイクルの|終わり。1 の間|スキャン停止",
     W::ClearedByOne},
    {1, 1, "要求1", "見張る DI が|変化した|サイクルの|終わり", W::ClearedByOne},
    {0, 1, "要求0", "DRC で|見張る DI が|変化したとき（すぐに）", W::ClearedByOne},
};

// Only enables 3..7 exist; requests 0..2 form one unnamed clear-by-one field, which shownWrite
// treats as reading 0.
constexpr BitField kINT1R[] = {
    {15, 1, "許可7", "", W::Stored},
    {14, 1, "許可6", "", W::Stored},
    {13, 1, "許可5", "", W::Stored},
    {12, 1, "許可4", "", W::Stored},
    {11, 1, "許可3", "", W::Stored},
    {8, 3, "", "", W::Zeroed},
    {7, 1, "要求7", kRequest7, W::ClearedByOne},
    {6, 1, "要求6", kRequest6, W::ClearedByOne},
    {5, 1, "要求5", kRequest5, W::ClearedByOne},
    {4, 1, "要求4", kRequest4, W::ClearedByOne},
    {3, 1, "要求3", kRequest3, W::ClearedByOne},
    {0, 3, "", "", W::ClearedByOne},
};

// The count fills the low byte, and writing 1 to bit 0 clears all eight bits.
constexpr BitField kC1CR[] = {
    {8, 8, "", "", W::Kept},
    {0, 8, "イベント回数", "C1 イベント|（SA の|応答なしが 1 回目）の|回数。FFH で|止まる",
     W::ClearedByBit0},
};

constexpr BitField kC2CR[] = {
    {8, 8, "", "", W::Kept},
    {0, 8, "イベント回数", "C2 イベント|（SA の|応答なしが 3 回続いた）の|回数。FFH で|止まる",
     W::ClearedByBit0},
};

constexpr BitField kBCR[] = {
    {11, 5, "", "", W::Zeroed}, {8, 3, "", "", W::Stored}, // kept for the user, read by nothing
    {5, 3, "", "", W::Zeroed},  {4, 1, "F/H", "1 = Full（全2重）、0 = Half（半2重）", W::Stored},
    {2, 2, "", "", W::Zeroed},  {0, 2, "CLK", "センタボードのクロック", W::Stored},
};

// Index 0 is row 1. BCR starts at 0x0013 for Full (F/H = 1, CLK = 3) and 0x0003 for Half (F/H = 0,
// CLK = 3); every other register starts at 0.
constexpr std::array<RegisterBits, kRegisterBCRRow> kRegisterBits = {{
    {{"スキャン制御レジスタ", kSCR}, 0x0000, 0x0000},
    {{"システムステータスレジスタ", kSSR}, 0x0000, 0x0000},
    {{"ハザードプロテクトレジスタ", kHPR}, 0x0000, 0x0000},
    {{"割り込みレジスタ 0", kINT0R}, 0x0000, 0x0000},
    {{"割り込みレジスタ 1", kINT1R}, 0x0000, 0x0000},
    {{"C1 イベントカウンタ", kC1CR}, 0x0000, 0x0000},
    {{"C2 イベントカウンタ", kC2CR}, 0x0000, 0x0000},
    {{"通信設定レジスタ", kBCR}, 0x0013, 0x0003},
}};

// Bits 8..15 are the station's status byte, which a scan protects; the low byte is always stored.
constexpr BitField kControlWord[] = {
    {15, 1, "", "", W::KeptWhileScanning},
    {12, 3, "失敗回数", "応答のない|回数。7 で|止まり、応答で 0 に|戻る", W::KeptWhileScanning},
    {11, 1, "エラー3", "失敗回数が 3 以上", W::KeptWhileScanning},
    {10, 1, "エラー", "失敗回数が 0 でない", W::KeptWhileScanning},
    {9, 1, "DI変化", kWatchedDIChanged, W::KeptWhileScanning},
    {8, 1, "要求", "シリアルデータを|持って|応答した（要求あり）", W::KeptWhileScanning},
    {6, 2, "", "", W::Stored},
    {4, 2, "モード", "", W::Stored}, // the hint shows a table
    {0, 4, "コマンド", "", W::Stored},
};

constexpr WordBits kControlWordBits{"SA ごとの指示と状態", kControlWord};

} // namespace

const RegisterBits& registerBits(int row) {
    // row must lie in 1..kRegisterBCRRow, since row 1 reads element 0.
    return kRegisterBits[row - 1];
}

const WordBits& controlWordBits() {
    return kControlWordBits;
}

std::optional<BitWrite> shownWrite(const BitField& f) {
    // An unnamed field that the user cannot set gets no kind. Unnamed stored fields such as BCR
    // bits 8..10 still do, and ClearedByBit0 shares the clear-by-one entry.
    if (f.name.empty() && !f.userSettable()) return std::nullopt;
    return f.write == W::ClearedByBit0 ? W::ClearedByOne : f.write;
}

std::string_view writeKey(BitWrite w) {
    switch (w) {
    case W::Stored:
        return "書き込みで変わる";
    case W::ClearedByOne:
    case W::ClearedByBit0:
        return "1 を書くとクリア";
    case W::Kept:
        return "読み出し専用";
    case W::KeptWhileScanning:
        return "スキャン中は保護（16 ビットバスの 8 ビット書き込みは除く）";
    // Every Zeroed field in these tables is unnamed, so shownWrite never gives Zeroed and this
    // falls to the empty return.
    case W::Zeroed:
        break;
    }
    return {};
}

} // namespace sertavo
