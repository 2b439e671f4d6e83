// The hint pages of the registers at 580H to 58FH. Bit layouts, starting values and the
// messages quoted come from the program's own tables, so a page says what it does.

#include "core/sim_state.h"
#include "hint_page.h"
#include "hint_pages.h"
#include "memwin/register_bits.h"
#include "memwin/register_view.h"
#include "memwin/register_write.h"

namespace sertavo::picgen {

namespace {

// Row numbers into the register tables, passed to registerRow() and registerBits(); the SSR and
// BCR pages use kRegisterSSRRow and kRegisterBCRRow instead.
constexpr int kSCRRow = 1;
constexpr int kHPRRow = 3;
constexpr int kINT0RRow = 4;
constexpr int kINT1RRow = 5;
constexpr int kC1CRRow = 6;
constexpr int kC2CRRow = 7;

// Three hex digits with leading zeros and capitals, e.g. 0x58a gives "58AH".
QString hex3(int address) {
    return QStringLiteral("%1H").arg(address, 3, 16, QLatin1Char('0')).toUpper();
}

QString regName(int row) {
    return qs(registerRow(row).name);
}
// The register's own address, that of its low byte; it also goes into the title bar.
QString lowAddress(int row) {
    return hex3(registerRow(row).lowAddress);
}
// The high byte sits one address above, so a word at 580H gets 581H beside its top row.
QString highAddress(int row) {
    return hex3(registerRow(row).lowAddress + 1);
}
// Four hex digits, e.g. 0x13 gives "0013H".
QString hex4(int value) {
    return QStringLiteral("%1H").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}
// One value when the Full and Half starting values agree, otherwise Full first and Half second.
QString initialText(int row) {
    const RegisterBits& r = registerBits(row);
    if (r.initialHalf == r.initialFull) return QStringLiteral("初期値 ") + hex4(r.initialFull);
    return QStringLiteral("初期値 %1（Full）／%2（Half）")
        .arg(hex4(r.initialFull), hex4(r.initialHalf));
}

// The usual head of a register page: title, bit boxes, key and starting value.
void registerHead(HintPage& page, int row) {
    // bits() must come before key(), which lists only the write kinds that this bits() coloured.
    page.bits(registerBits(row).bits, highAddress(row), lowAddress(row));
    page.key(initialText(row));
}

// Returned by value although HintPage cannot be copied: the prvalue initialises the caller's
// variable directly (guaranteed elision since C++17), so the painter stays begun on that one
// image.
HintPage registerPage(const char* file, int row) {
    return HintPage(QString::fromLatin1(file), regName(row), lowAddress(row),
                    qs(registerBits(row).bits.title));
}

// The message a double-click on the register gets while a scan runs; empty if none.
QString refusalWhileScanning(int row) {
    // A default SimState with only continuous scanning turned on, so the refusal reflects scanning
    // alone.
    SimState scanning;
    scanning.scanContinuous = true;
    return qs(editRegisterRefusal(scanning, row));
}

// "bit 0・1・4・8～10": the bits of the fields listed, low bits first.
QString bitList(const WordBits& word, bool (*chosen)(const BitField&)) {
    // Walks the fields in reverse to list low bits first. A field of three or more bits prints its
    // low bit, then "～" and its high bit, so bits 8 to 10 give "8～10"; a two-bit field lists both
    // numbers. The result is empty when no field is chosen.
    QStringList parts;
    for (auto f = word.fields.rbegin(); f != word.fields.rend(); ++f) {
        if (!chosen(*f)) continue;
        for (int bit = f->lowBit; bit <= f->highBit(); ++bit) {
            if (f->width > 2 && bit > f->lowBit) {
                // parts.back() is the low bit pushed on the step before, so it always exists here.
                parts.back() += QStringLiteral("～%1").arg(f->highBit());
                break;
            }
            parts << QString::number(bit);
        }
    }
    return parts.isEmpty() ? QString() : QStringLiteral("bit ") + parts.join(QStringLiteral("・"));
}

// What a write leaves of a register, and which of those bits nothing reads: the same
// table draws the boxes.
QString leftByAWrite(const WordBits& word) {
    // All settable bits go in the first sentence. The settable ones without a name are listed
    // again as bits nothing uses, and that sentence is left out when there are none.
    const QString settable = bitList(word, [](const BitField& f) { return f.userSettable(); });
    const QString unused =
        bitList(word, [](const BitField& f) { return f.userSettable() && f.name.empty(); });
    QString text = QStringLiteral("書き込みで|残るのは %1 です。").arg(settable);
    if (!unused.isEmpty()) text += QStringLiteral("%1 は|何にも|使われません。").arg(unused);
    return text;
}

} // namespace

QImage drawHintSCR() {
    // Each page builds its HintPage, draws the head and then the body from the top down, and
    // finish() stops the build if the text ran past the bottom.
    HintPage page = registerPage("HINT_SCR.BMP", kSCRRow);
    registerHead(page, kSCRRow);
    // Leads are bit ranges only, in a 62-px column.
    page.fields(registerBits(kSCRRow).bits, 62, HintPage::Lead::Bits);
    page.text(QStringLiteral(
                  "起動・再起動のときは|下位に 05H が|書かれ、SA 1～5 を|連続スキャンします。"),
              kDeepGreen);

    page.heading(QStringLiteral("書き込むと"));
    page.text(QStringLiteral("各バイトの bit 0～5 だけが|残ります（C5H → 05H）。連続スキャン中に|"
                             "下位を|変えると、次の|サイクルから|効きます。"));
    page.heading(QStringLiteral("書き込まれない値"));
    // Quoted from kMsgValueRefused, so the page shows the text the program gives.
    page.text(QStringLiteral("「%1」").arg(qs(kMsgValueRefused)), kWarning);
    // A 14-px lead column holds the bullet and turns the items into a hanging list.
    const int lead = 14;
    page.item(QStringLiteral("・"), QStringLiteral("上位と|下位を|同時に 0 以外にする"), lead);
    page.item(QStringLiteral("・"), QStringLiteral("スキャン中に|上位を 0 以外にする"), lead);
    page.item(QStringLiteral("・"), QStringLiteral("1 回スキャン中に|下位を 0 以外にする"), lead);
    page.item(QStringLiteral("・"), QStringLiteral("BCR が Full のとき|最終 SA を 1 にする"), lead);
    page.text(QStringLiteral("BCR の Full/Half が|ジャンパと|合わないときは、警告が|出て|"
                             "書き込まれません。"));
    return page.finish();
}

QImage drawHintSSR() {
    HintPage page = registerPage("HINT_SSR.BMP", kRegisterSSRRow);
    registerHead(page, kRegisterSSRRow);
    page.fields(registerBits(kRegisterSSRRow).bits);

    page.heading(QStringLiteral("読み方"));
    page.text(QStringLiteral("下位バイトは|スキャン中 80H＋次の SA（SCAN と FT）で、スキャンが|"
                             "止まると 00H です。毎ステップ|変わるので、「Register Window」では|"
                             "赤くなりません。"));
    page.text(QStringLiteral("上位バイトは|各サイクルの|終わりに、そのサイクルの|出来事で|"
                             "書き直されます。DRF と|同じ|出来事で、INT0R の|要求1・2 も|"
                             "立ちます（許可されていれば）。"));
    page.heading(QStringLiteral("書き込むと"));
    // editRegisterRefusal is asked with a default SimState, so the quoted refusal comes from that
    // state.
    page.text(QStringLiteral("書き込めません。ダブルクリックすると|「%1」")
                  .arg(qs(editRegisterRefusal(SimState{}, kRegisterSSRRow))),
              kWarning);
    return page.finish();
}

QImage drawHintHPR() {
    HintPage page = registerPage("HINT_HPR.BMP", kHPRRow);
    registerHead(page, kHPRRow);
    page.text(QStringLiteral("8 ビットバスのときだけ働きます。"), kWarning);
    // A 74-px column for the leads of bit range and name.
    page.fields(registerBits(kHPRRow).bits, 74);

    page.heading(QStringLiteral("リード（Memory Read）"));
    page.text(QStringLiteral("RPE が 1 のとき 080H～4FFH の 1 バイトを|読むと、ワード全体が|"
                             "リードバッファに|入ります（RPA = 1）。次の|読み出しは|バッファから|"
                             "返り、RPA は 0 に|戻ります。"));
    page.heading(QStringLiteral("ライト（Memory Write）"));
    page.text(QStringLiteral("WPE が 1 のとき 080H～4FFH に 1 バイト|書くと、ライトバッファに|"
                             "入ります（WPA = 1、メモリはまだ|変わりません）。次の 1 バイトと|"
                             "一緒に|メモリへ|書かれます。"));
    page.text(QStringLiteral("ワードの 2 バイトを|続けて|書けば、2 バイトがそろって|書かれます。"),
              kDeepGreen);
    page.heading(QStringLiteral("書き込むと"));
    page.text(
        QStringLiteral("RPE と WPE だけが|書けます。RPA と WPA は|書き込みでは|変わりません。"));
    return page.finish();
}

QImage drawHintINT0R() {
    HintPage page = registerPage("HINT_INT0R.BMP", kINT0RRow);
    registerHead(page, kINT0RRow);
    page.heading(QStringLiteral("要求（許可のビットが 1 のものだけ立つ）"));
    // Leads are field names only, 44 px wide.
    page.fields(registerBits(kINT0RRow).bits, 44, HintPage::Lead::Name);

    page.heading(QStringLiteral("書き込むと"));
    page.text(QStringLiteral("上位（許可）は|書いた|値になります。下位は 1 を|書いた|ビットの|"
                             "要求だけが|クリアされます（04H で|要求2 を|消すと|スキャン再開）。"));
    page.text(QStringLiteral("要求があると、センタボードの|割り込みランプに INT0 が|出ます（User "
                             "CPU への /INT0）。"),
              kDeepGreen);
    return page.finish();
}

QImage drawHintINT1R() {
    HintPage page = registerPage("HINT_INT1R.BMP", kINT1RRow);
    registerHead(page, kINT1RRow);
    page.text(
        QStringLiteral("INT0R と|同じ|並びで、要求3～7 だけがあります。スキャンは|止めません。"));
    page.heading(QStringLiteral("要求（許可のビットが 1 のものだけ立つ）"));
    page.fields(registerBits(kINT1RRow).bits, 44, HintPage::Lead::Name);

    page.heading(QStringLiteral("書き込むと"));
    page.text(QStringLiteral("上位は bit 11～15 だけが|書いた|値になり、bit 8～10 は 0 のままです。"
                             "下位は 1 を|書いた|ビットの|要求だけが|クリアされます。"));
    page.text(QStringLiteral("要求があると、センタボードの|割り込みランプに INT1 が|出ます（User "
                             "CPU への /INT1）。"),
              kDeepGreen);
    return page.finish();
}

QImage drawHintEventCounters() {
    // Built here because the page covers two registers: the name and the address each join both
    // with a slash.
    HintPage page(QStringLiteral("HINT_C1CR_C2CR.BMP"),
                  regName(kC1CRRow) + QLatin1Char('/') + regName(kC2CRRow),
                  lowAddress(kC1CRRow) + QLatin1Char('/') + lowAddress(kC2CRRow),
                  QStringLiteral("イベントカウンタ"));
    // Only C1CR's bit layout is drawn. Each row label stacks C1CR's address over C2CR's, which
    // makes bitRow use its two-line, 10-px form.
    page.bits(registerBits(kC1CRRow).bits,
              highAddress(kC1CRRow) + QLatin1Char('\n') + highAddress(kC2CRRow),
              lowAddress(kC1CRRow) + QLatin1Char('\n') + lowAddress(kC2CRRow));
    // The starting value shown is C1CR's.
    page.key(initialText(kC1CRRow));
    // One item for each field with a meaning, in both registers, with the register's name as the
    // 50-px lead.
    for (int row : {kC1CRRow, kC2CRRow}) {
        for (const BitField& f : registerBits(row).bits.fields)
            if (!f.meaning.empty()) page.item(regName(row), qs(f.meaning), 50);
    }
    page.text(QStringLiteral("上位バイトはいつも 00H です。"));

    page.heading(QStringLiteral("書き込むと"));
    page.text(QStringLiteral("bit 0 に 1 を書く（0001H、01H）と 00H に|戻り、ほかの|値では|"
                             "変わりません。"));
    page.heading(QStringLiteral("イベントが起きると"));
    page.text(QStringLiteral("SA の|応答なしが|続くと、1 回目で C1、3 回目で C2 イベントが|"
                             "起きます。センタボードの Chk1（C1）・|Chk2（C2）LED がしばらく|点き、"
                             "サイクルの|終わりに INT0R・|INT1R の|要求5（C1）・|要求6（C2）が|"
                             "立ちます（許可されていれば）。"));
    page.text(QStringLiteral("応答なしは SA ごとに|コントロールワードの|失敗回数で|数えられ、"
                             "応答があると 0 に|戻ります。"),
              kDeepGreen);
    return page.finish();
}

QImage drawHintBCR() {
    HintPage page = registerPage("HINT_BCR.BMP", kRegisterBCRRow);
    registerHead(page, kRegisterBCRRow);
    page.fields(registerBits(kRegisterBCRRow).bits, 82);
    // Empty leads keep these value lines in the 82-px column that fields() used just above.
    page.item(QString(), QStringLiteral("11 = 48MHz、10 = 24MHz、01 = 12MHz"), 82);
    page.item(QString(), QStringLiteral("00 = BPSS-H にした Board-5 の 12MHz とだけ|合う"), 82);

    page.heading(QStringLiteral("書き込むと"));
    // The refusal that editRegisterRefusal gives while scanning continuously.
    page.text(QStringLiteral("スキャン中は|書き込めません（「%1」）。")
                  .arg(refusalWhileScanning(kRegisterBCRRow)),
              kWarning);
    // Built from the same field table as the boxes.
    page.text(leftByAWrite(registerBits(kRegisterBCRRow).bits));
    page.text(
        QStringLiteral("F/H が|ジャンパ（JMP-F／JMP-H）と|違うと|警告が|出ます。値は|"
                       "書かれますが、そのままでは SCR に|書けず、スキャンを|始められません。"));
    page.heading(QStringLiteral("しくみ"));
    page.text(QStringLiteral("クロックは|スキャンを|始めるたびに BCR から|取り込まれ、同じ|"
                             "クロックの|ボードだけが|応答します。センタボードの|リセットでは "
                             "0013H になります。"));
    return page.finish();
}

} // namespace sertavo::picgen
