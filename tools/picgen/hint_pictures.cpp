// Every picture of the folder HintData, under the names the hint list gives them.

#include "hint_pages.h"
#include "picture_set.h"

namespace sertavo::picgen {

std::vector<PictureJob> hintPictures() {
    return {
        {QStringLiteral("HINT_SCR.BMP"), drawHintSCR},
        {QStringLiteral("HINT_SSR.BMP"), drawHintSSR},
        {QStringLiteral("HINT_HPR.BMP"), drawHintHPR},
        {QStringLiteral("HINT_INT0R.BMP"), drawHintINT0R},
        {QStringLiteral("HINT_INT1R.BMP"), drawHintINT1R},
        {QStringLiteral("HINT_C1CR_C2CR.BMP"), drawHintEventCounters},
        {QStringLiteral("HINT_CONTROL.BMP"), drawHintControlWord},
        {QStringLiteral("HINT_BCR.BMP"), drawHintBCR},
        {QStringLiteral("HINT_DO_DI.BMP"), drawHintDODI},
        {QStringLiteral("HINT_C1_C7.BMP"), drawHintC1C7},
        {QStringLiteral("HINT_DRC.BMP"), drawHintDRC},
    };
}

} // namespace sertavo::picgen
