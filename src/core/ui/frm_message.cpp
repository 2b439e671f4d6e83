/*
 * Builds the yellow frameless tool window with one label, sizes and places it under an anchor
 * point, and hides it through a countdown held as text in tag_. setMessage sets tag_ to "2". Each
 * activation restarts timErase_ at one second, either through changeEvent or through showOwnedBy's
 * fallback. Each timeout lowers tag_ by one and hides the window at zero. A left click sets tag_
 * to "1" and counts down at once.
 */
#include "core/ui/frm_message.h"

#include "core/twips.h"
#include "core/ui/fonts.h"
#include "core/ui/window_look.h"
#include "platform/number_text.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace sertavo {

FrmMessage::FrmMessage() {
    setObjectName(QStringLiteral("frmMessage"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setColours(this, QColor(255, 255, 0));
    resize(twipsToPx(4680), twipsToPx(480));

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setFont(layoutFont(kFontPGothic, 12));
    // Clicks on the text fall through to the window, so they count as a Form_Click.
    lblMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblMessage_->setGeometry(0, 0, twipsToPx(660), twipsToPx(240));

    timErase_.setObjectName(QStringLiteral("timErase"));
    connect(&timErase_, &QTimer::timeout, this, &FrmMessage::timErase_Timer);
    timErase_.start(2000);
}

FrmMessage::~FrmMessage() = default;

void FrmMessage::setMessage(const QString& msg, QPoint anchor) {
    lblMessage_->move(2, 2);
    lblMessage_->setText(msg);
    lblMessage_->adjustSize();
    lblMessage_->repaint();
    // The extra 4 pixels give a 2-pixel margin on each side of the label, which is placed at (2,
    // 2).
    const int widthTwips = pxToTwips(4) + pxToTwips(lblMessage_->width());
    const int heightTwips = pxToTwips(4) + pxToTwips(lblMessage_->height());
    resize(twipsToPx(widthTwips), twipsToPx(heightTwips));
    // The window is centred horizontally on the anchor. Its top lies one whole window height plus
    // 3 pixels below the anchor, so a 1200-twip-wide window starts 600 twips left of the anchor.
    const auto leftTwips = roundHalfEven(anchor.x() * double(kTwipsPerPixel) - widthTwips / 2.0);
    const auto topTwips = roundHalfEven((anchor.y() + 3) * double(kTwipsPerPixel) + heightTwips);
    move(twipsToPx(double(leftTwips)), twipsToPx(double(topTwips)));
    tag_ = QStringLiteral("2");
}

void FrmMessage::showOwnedBy(QWidget* owner) {
    // Owned, not parented: the window stays above its owner without dying with it.
    winId();
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
    const bool wasActive = isActiveWindow();
    show();
    raise();
    activateWindow();
    // Showing activates the window; when the window system does not say so at once
    // (or declines), the countdown still starts.
    if (!wasActive && !isActiveWindow()) Form_Activate();
}

void FrmMessage::Form_Activate() {
    timErase_.start(1000);
}

void FrmMessage::timErase_Timer() {
    auto n = static_cast<long long>(readNumber(tag_.toStdString()));
    // A tag of zero or less leaves the timer and the window as they are.
    if (n <= 0) return;
    --n;
    // From "2", the first timeout leaves "1" and the second reaches 0, which stops the timer and
    // hides the window.
    if (n == 0) {
        timErase_.stop();
        if (isVisible()) hide();
    }
    tag_ = QString::number(n);
}

void FrmMessage::Form_Click() {
    // With the tag at "1", the decrement reaches 0 straight away and hides the window.
    tag_ = QStringLiteral("1");
    timErase_Timer();
}

void FrmMessage::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void FrmMessage::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    e->accept();
}

void FrmMessage::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = click_.release(e, rect());
    e->accept();
    if (click) Form_Click();
}

void FrmMessage::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    paintSingleBorder(this);
}

} // namespace sertavo
