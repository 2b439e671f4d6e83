/*
 * Creates the labels and push buttons the dialogs are built from, each with an object name, a font
 * and an absolute geometry in its parent.
 */
#include "memwin/ui/dialog_look.h"

#include "core/ui/window_look.h"

#include <QLabel>
#include <QPushButton>

namespace sertavo {

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& rect,
                 const QFont& font, Qt::Alignment alignment, const QColor& background,
                 bool bordered) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(rect);
    l->setFont(font);
    // Text stands at the top, as the layouts measure it.
    l->setAlignment(alignment | Qt::AlignTop);
    setColours(l, background, Qt::black);
    // Only a valid colour is filled in; an invalid one leaves the parent's background showing
    // through.
    l->setAutoFillBackground(background.isValid());
    if (bordered) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& rect, const QFont& font) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setFont(font);
    return b;
}

} // namespace sertavo
