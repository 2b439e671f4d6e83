#pragma once
// The register hint pages, one picture each, in the order of the hint list.

#include <QImage>
#include <QString>
#include <string_view>

namespace sertavo::picgen {

QImage drawHintSCR();
QImage drawHintSSR();
QImage drawHintHPR();
QImage drawHintINT0R();
QImage drawHintINT1R();
QImage drawHintEventCounters(); // C1CR and C2CR
QImage drawHintControlWord();
QImage drawHintBCR();
QImage drawHintDODI();
QImage drawHintC1C7();
QImage drawHintDRC();

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace sertavo::picgen
