/*
 * Applies the shared flat look: background and text colours set through palette roles, and a black
 * outline whose rectangle is shrunk by one pixel so it stays inside the widget.
 */
#include "core/ui/window_look.h"

#include <QPainter>
#include <QWidget>

namespace sertavo {

void setColours(QWidget* w, const QColor& background, const QColor& text) {
    QPalette p = w->palette();
    if (background.isValid()) p.setColor(QPalette::Window, background);
    if (text.isValid()) p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

void paintSingleBorder(QWidget* w) {
    QPainter p(w);
    p.setPen(Qt::black);
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

} // namespace sertavo
