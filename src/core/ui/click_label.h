#pragma once
// A label that reports mouse buttons the way the tool bar and the small windows
// expect: every release (any button) first, then a click when the left button was
// pressed and released over the label. The second press of a double-click is a
// double-click, not a click, so its release clicks nothing.

#include "core/ui/left_click.h"

#include <QLabel>

namespace sertavo {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void mouseReleased(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    LeftClick click_;
};

} // namespace sertavo
