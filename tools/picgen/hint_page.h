#pragma once
// The drawing kit of the register hint pages: a light sheet with the boards' green as
// accent, a title bar, the bit boxes of a 16-bit word (high byte over low byte, each
// with its address, coloured by what a write does), a strip of memory areas, and text
// that wraps between words (hint_wrap.h). Everything is laid out from the top down; a
// page whose text does not fit, or would break inside a word, stops the build, so that
// no hint is ever cut off or torn.

#include "memwin/register_bits.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

namespace sertavo::picgen {

// The hint window's picture box shows this much without scrolling.
inline constexpr QSize kHintPageSize{406, 405};

inline const QColor kPaper{253, 253, 246};
inline const QColor kInk{30, 38, 30};
inline const QColor kGreen{0, 128, 0};     // the boards
inline const QColor kDeepGreen{0, 88, 0};  // headings, box edges
inline const QColor kWarning{178, 20, 20}; // what the learner must not miss
inline const QColor kFaint{128, 136, 128};

// One memory area of a strip: its name, its first and last address.
struct AreaBox {
    QString name;
    int first;
    int last;
    bool highlighted; // the area the page is about
};

class HintPage {
public:
    // name: the word as the tab names it; where: its address; title: what it is.
    HintPage(const QString& file, const QString& name, const QString& where, const QString& title);
    ~HintPage();
    HintPage(const HintPage&) = delete;
    HintPage& operator=(const HintPage&) = delete;

    // The bit boxes of a word; the row labels name the byte addresses ("\n" for two lines).
    void bits(const WordBits& word, const QString& highAddress, const QString& lowAddress);
    // The colour key of the write kinds that the last bits() drew, and a starting value.
    void key(const QString& initial);
    // Memory areas side by side, each with its name and address range.
    void areas(const std::vector<AreaBox>& boxes);

    void heading(const QString& text);
    // A wrapped paragraph; `indent` pixels from the left margin. A '|' in the text marks
    // where a line may break inside Japanese words (hint_wrap.h).
    void text(const QString& text, const QColor& colour = kInk, int indent = 0);
    // A lead (bit number, value ...) in a column of `leadWidth`, then wrapped text that
    // hangs beside it.
    void item(const QString& lead, const QString& text, int leadWidth = 60,
              const QColor& colour = kInk);
    // item() for every named field of the word that has a meaning, high bits first.
    enum class Lead { BitsAndName, Bits, Name };
    void fields(const WordBits& word, int leadWidth = 92, Lead lead = Lead::BitsAndName);
    void gap(int pixels) { y_ += pixels; }

    QImage finish();

private:
    qreal paragraph(const QString& text, qreal left, qreal width, const QColor& colour);
    void bitRow(const WordBits& word, bool highByte, const QString& address);
    void fitOrStop(const QString& what, qreal needed, qreal available) const;

    QString file_;
    QImage image_;
    QPainter p_;
    qreal y_ = 0;
    std::vector<BitWrite> shownKinds_;
    bool showsDash_ = false;
};

// "bit 5-0" or "bit 7".
QString bitRange(const BitField& f);

} // namespace sertavo::picgen
