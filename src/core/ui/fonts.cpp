/*
 * Maps the layout font names to their replacement families and builds fonts from a family, a point
 * size and a weight.
 */
#include "core/ui/fonts.h"

namespace sertavo {

void installFontSubstitutions() {
    QFont::insertSubstitution(kFontPGothic, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(kFontGothic, QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(kFontPMincho, QStringLiteral("IPAPMincho"));
}

QFont layoutFont(const QString& family, double pointSize, bool bold) {
    QFont f(family);
    // Fractional sizes such as 9.75 points are kept as given.
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace sertavo
