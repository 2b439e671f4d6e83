#pragma once
// The controls the Memory Write, Register Write and Memory Read windows are built from,
// placed in twips as their layouts give them.

#include "core/ui/twips_rect.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace sertavo {

// A text of the logic (UTF-8).
inline QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A label of fixed size with a background colour (invalid: the parent's) and, when
// bordered, a single black border.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& rect,
                 const QFont& font, Qt::Alignment alignment, const QColor& background = QColor(),
                 bool bordered = false);

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& rect, const QFont& font);

// Where the dialogs show what is being written or read: pale yellow, bordered, centred.
inline const QColor kTitleBackground(255, 255, 192);

} // namespace sertavo
