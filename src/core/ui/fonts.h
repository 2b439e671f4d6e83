#pragma once
// The window layouts name the fonts "ＭＳ Ｐゴシック", "ＭＳ ゴシック" and "ＭＳ Ｐ明朝";
// here they are the IPA fonts that Debian ships, mapped once at start-up.

#include <QFont>
#include <QString>

namespace sertavo {

inline const QString kFontPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kFontGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kFontPMincho = QStringLiteral("ＭＳ Ｐ明朝");

// Maps the layout font names to the IPA fonts. Safe to call more than once.
void installFontSubstitutions();

// A font of the layouts: family, size in points, weight.
QFont layoutFont(const QString& family, double pointSize, bool bold = false);

} // namespace sertavo
