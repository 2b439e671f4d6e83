// The hint pages of the per-station words: the control word and the DO/DI, C1～C7 and
// DRC areas. Addresses come from the chip image's layout, the protections quoted from
// the memory windows' own rules.

#include "core/sim_state.h"
#include "hint_page.h"
#include "hint_pages.h"
#include "memwin/memory_write.h"
#include "memwin/register_bits.h"

#include <array>
#include <vector>

namespace sertavo::picgen {

namespace {

// One station's word in each 128-byte region.
constexpr int kRegionBytes = 0x80;
// The counter areas C1 to C6 follow one another, each kRegionBytes long; C7 is placed on its own
// at addr::kC7.
constexpr int kC1ToC6 = 6;

// Memory window areas and their first cells, as the double-click rules count them.
constexpr int kCDIOArea = 0;
// Area numbers and cell indices as passed to dumpCellRefusal.
constexpr int kC17Area = 1;
constexpr int kDRCArea = 2;
// DI's first cell, counted from the first control word, the start of area kCDIOArea.
constexpr int kFirstDICell = addr::kDI - addr::kControl;

const QString kInitialArea = QStringLiteral("初期値は、メモリクリアの|設定なら 0000H、"
                                            "そうでなければ|乱数です。");

// A non-empty refusal text means the memory window refuses the cell while scanning. The page texts
// below follow that answer, so they change when the rules do.
bool refusedWhileScanning(int area, int cell) {
    // The bus does not matter outside the control words.
    return !dumpCellRefusal(area, cell, 0, true).empty();
}

// A word whose sixteen bits are named by a prefix and their number, all written as
// typed: the pins of a DO or DI word, the watched DI bits of a DRC word.
struct NumberedBits {
    // names owns each bit's text, fields points into it through string_views, and word is built
    // over fields.
    std::array<QByteArray, 16> names;
    std::array<BitField, 16> fields;
    WordBits word;

    // Entry i holds bit 15 − i, so the fields run from bit 15 down to 0, each one bit wide and
    // stored as written, with the fourth member left empty. For the prefix "DI" the first name is
    // "DI15".
    explicit NumberedBits(const char* prefix) {
        for (int i = 0; i < 16; ++i) {
            const int bit = 15 - i;
            names[i] = QByteArray(prefix) + QByteArray::number(bit);
            fields[i] = {bit,
                         1,
                         std::string_view(names[i].constData(), names[i].size()),
                         {},
                         BitWrite::Stored};
        }
        word = {{}, fields};
    }
    // A copy's string_views would still point into the names of the source.
    NumberedBits(const NumberedBits&) = delete; // the fields point into the names
    NumberedBits& operator=(const NumberedBits&) = delete;
};

// Both ends in three hex digits with capitals, e.g. 0x500 and 0x57f give "500H～57FH".
QString range(int first, int last) {
    return QStringLiteral("%1H～%2H")
        .arg(first, 3, 16, QLatin1Char('0'))
        .arg(last, 3, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

QImage drawHintControlWord() {
    HintPage page(QStringLiteral("HINT_CONTROL.BMP"), QStringLiteral("コントロールワード"),
                  QStringLiteral("000H+2n"), QStringLiteral("SA n の指示と状態"));
    // Offsets "+2n" under each base address, two lines apiece, so bitRow uses its smaller address
    // font.
    page.bits(controlWordBits(), QStringLiteral("001H\n+2n"), QStringLiteral("000H\n+2n"));
    // An empty starting value, so the key shows only the write kinds.
    page.key(QString());
    // 112-px leads, room for a bit range and a name.
    page.fields(controlWordBits(), 112);

    page.heading(QStringLiteral("コマンド（応答の書き先）とモード"));
    // 44-px leads for the command numbers and the mode.
    const int lead = 44;
    page.item(QStringLiteral("0, 8"), QStringLiteral("DI（100H～）。8 は 1 回で|コマンド 0 へ"),
              lead);
    page.item(QStringLiteral("1～6"), QStringLiteral("C1～C6 の|カウンタ値（180H～）"), lead);
    page.item(QStringLiteral("9～14"), QStringLiteral("C1～C6 を|クリアして 0000H"), lead);
    page.item(QStringLiteral("7, 15"), QStringLiteral("C7 の|シリアルデータ（480H～）"), lead);
    page.item(QStringLiteral("モード"),
              QStringLiteral("00 そのまま、01 1 回、10 コマンド 0→6 を|繰り返す、11 0→6 を 1 回。"
                             "01・11 と 7～15 は|終わると|コマンド 0・|モード 00 に|戻る"),
              lead);

    page.heading(QStringLiteral("書き込むと"));
    // The key names the one write that changes it all the same.
    page.text(QStringLiteral("スキャン中の上位バイトは、16 ビット書き込みでは|変わらず（下位だけ|"
                             "書かれます）、8 ビットバスでは|書き込めません。"));
    return page.finish();
}

QImage drawHintDODI() {
    HintPage page(QStringLiteral("HINT_DO_DI.BMP"), QStringLiteral("DO/DI"),
                  QStringLiteral("080H / 100H"), QStringLiteral("出力データと入力データ"));
    // The control words stand unhighlighted beside the two areas this page is about; each area
    // ends one address before the next begins.
    page.areas({{QStringLiteral("コントロール"), addr::kControl, addr::kDO - 1, false},
                {QStringLiteral("DO"), addr::kDO, addr::kDI - 1, true},
                {QStringLiteral("DI"), addr::kDI, addr::kC1 - 1, true}});
    // Sixteen one-bit boxes named by the prefix and bit number. pins lives to the end of the
    // function, past the bits() call that reads its names.
    const NumberedBits pins("端子");
    // No key() follows, so the write kinds that bits() records are never listed.
    page.bits(pins.word, QStringLiteral("+2n+1"), QStringLiteral("+2n"));
    page.text(QStringLiteral("SA n のワードは DO が 080H＋2n、DI が 100H＋2n で、bit k がその "
                             "SA の|ボードの|端子 k です。"));

    page.heading(QStringLiteral("DO（センタボード → ボード）"));
    page.text(
        QStringLiteral("その SA の|フレームを|送るたびに|読まれ、受け取った|ボードの|"
                       "出力 LED に|出ます。Board-5 の IOS 7 では bit 0～5 がモータの|"
                       "デューティ、bit 6・7 が|向き（40H・80H で|回る）、IOS 6 では bit 0～5 が|"
                       "ランプの|明るさで、bit 6・7 が 40H のときだけ|点きます。"));
    // Cell kRegionBytes, one region past the area's first cell, is asked for DO. The line appears
    // only when that cell is not refused.
    if (!refusedWhileScanning(kCDIOArea, kRegionBytes))
        page.text(QStringLiteral("スキャン中も|書き込めます（次の|フレームで|届きます）。"),
                  kDeepGreen);

    page.heading(QStringLiteral("DI（ボード → センタボード）"));
    page.text(QStringLiteral("コマンド 0・8 の|応答で、ボードの|入力スイッチが|書き込まれます。"
                             "エラー中の|ボードの DI は、SSB スイッチが ON のときだけ|書かれます。"
                             "Board-5 の IOS 7 では bit 0～11 が 12 ビットカウンタです。"));
    // DI is asked at its own first cell, so DO and DI can get different answers.
    if (refusedWhileScanning(kCDIOArea, kFirstDICell))
        page.text(QStringLiteral("スキャン中は書き込めません。"), kWarning);
    page.text(kInitialArea);
    return page.finish();
}

QImage drawHintC1C7() {
    HintPage page(QStringLiteral("HINT_C1_C7.BMP"), QStringLiteral("C1～C7"),
                  range(addr::kC1, addr::kDRC - 1), QStringLiteral("カウンタとシリアル"));
    std::vector<AreaBox> areas;
    // Seven boxes share one strip, 390 / 7 ≈ 55.7 px each, so each name and range must fit about
    // 51.7 px.
    for (int c = 0; c < kC1ToC6; ++c) {
        const int first = addr::kC1 + c * kRegionBytes;
        areas.push_back({QStringLiteral("C%1").arg(c + 1), first, first + kRegionBytes - 1, true});
    }
    areas.push_back({QStringLiteral("C7"), addr::kC7, addr::kC7 + kRegionBytes - 1, true});
    page.areas(areas);
    // Two eight-bit fields make each row a single box across all eight bits, 344 px wide.
    static constexpr BitField kValue[] = {
        {8, 8, "値の上位 8 ビット", {}, BitWrite::Stored},
        {0, 8, "値の下位 8 ビット", {}, BitWrite::Stored},
    };
    // The boxes are drawn from this local table, not from a register's.
    page.bits(WordBits{{}, kValue}, QStringLiteral("+2n+1"), QStringLiteral("+2n"));
    page.text(QStringLiteral("SA n のワードは|各先頭＋2n です（C3 の SA 5 は 28AH）。"));

    page.heading(QStringLiteral("C1～C6（カウンタ）"));
    page.text(QStringLiteral(
        "Board-1～Board-4 の「16bit Counter」|押しボタン 0～5 が C1～C6 を|数えます。"
        "コマンド 1～6 の|応答で|値が|書かれ、9～14 では|ボードの|カウンタを|"
        "クリアして 0000H が|書かれます。Board-5 は 0000H を|返します。"));
    page.heading(QStringLiteral("C7（シリアルデータ）"));
    page.text(QStringLiteral("シリアルデータジェネレータで|入れた|値です（前の 2 桁が|上位）。"
                             "ボードが|データを|持って|応答すると|コントロールワードの bit 8 が|"
                             "立ち、コマンド 7・15 の|応答で C7 に|書かれて SE LED が|消えます。"));
    // Only cell 0 of the C1～C7 area is asked.
    if (refusedWhileScanning(kC17Area, 0))
        page.text(QStringLiteral("スキャン中は書き込めません。"), kWarning);
    page.text(kInitialArea);
    return page.finish();
}

QImage drawHintDRC() {
    HintPage page(QStringLiteral("HINT_DRC.BMP"), QStringLiteral("DRC"),
                  range(addr::kDRC, addr::kAreasEnd - 1), QStringLiteral("DI 変化マスク"));
    // The register strip ends at kBCR + 1, BCR's high byte.
    page.areas({{QStringLiteral("C1～C7"), addr::kC1, addr::kDRC - 1, false},
                {QStringLiteral("DRC"), addr::kDRC, addr::kAreasEnd - 1, true},
                {QStringLiteral("レジスタ"), addr::kSCR, addr::kBCR + 1, false}});
    // The same sixteen one-bit layout as on the DO/DI page, named "DI" plus the bit number.
    const NumberedBits watched("DI");
    page.bits(watched.word, QStringLiteral("+2n+1"), QStringLiteral("+2n"));
    page.text(QStringLiteral("SA n のマスクは 500H＋2n です（SA 63 は 57EH）。"));

    page.heading(QStringLiteral("はたらき"));
    page.text(QStringLiteral("bit k を 1 にすると、その SA の DI の bit k の|変化を|見張ります。"
                             "応答で|見張っている|ビットが|変わると："));
    const int lead = 14;
    page.item(QStringLiteral("・"), QStringLiteral("コントロールワードの bit 9（DI変化）が|立つ"),
              lead);
    page.item(QStringLiteral("・"), QStringLiteral("INT0R の|要求0 がすぐに|立つ"), lead);
    page.item(QStringLiteral("・"),
              QStringLiteral("サイクルの|終わりに SSR の DRF と、INT0R の|要求1・2 が|立つ（要求2 "
                             "は|スキャンを|止める）"),
              lead);
    page.text(
        QStringLiteral("INT0R の|要求は、許可の|ビットが 1 のときだけ|立ちます。マスクが 0 の|"
                       "ビットは、DI が|変わっても|知らせません（DI は|書き込まれます）。"));
    // Shown only when cell 0 of the DRC area is not refused while scanning.
    if (!refusedWhileScanning(kDRCArea, 0))
        page.text(QStringLiteral("スキャン中も書き込めます。"), kDeepGreen);
    // Appends one sentence to the shared starting-value text.
    page.text(kInitialArea + QStringLiteral("乱数のままだと、思わぬ DI 変化が|知らされます。"));
    return page.finish();
}

} // namespace sertavo::picgen
