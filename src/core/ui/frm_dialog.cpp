#include "core/ui/frm_dialog.h"

#include "core/twips.h"
#include "core/ui/fonts.h"
#include "core/ui/window_look.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace sertavo {

FrmDialog::FrmDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmDialog"));
    // Modal for the whole program, so above the windows kept on top of all others too:
    // under the default-settings window it would block the program out of sight.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setAutoFillBackground(true);
    setColours(this, QColor(255, 255, 0));
    resize(twipsToPx(6030), twipsToPx(1365));

    // The imitation title bar: active-caption background, menu-coloured text.
    lblDialogTitle_ = new QLabel(this);
    lblDialogTitle_->setObjectName(QStringLiteral("lblDialogTitle"));
    lblDialogTitle_->setFont(layoutFont(kFontPGothic, 12, true));
    lblDialogTitle_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblDialogTitle_->setAutoFillBackground(true);
    QPalette tp = lblDialogTitle_->palette();
    tp.setColor(QPalette::Window, tp.color(QPalette::Active, QPalette::Highlight));
    tp.setColor(QPalette::WindowText, tp.color(QPalette::Active, QPalette::Button));
    lblDialogTitle_->setPalette(tp);
    lblDialogTitle_->setGeometry(0, 0, width(), twipsToPx(300));

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setFont(layoutFont(kFontPGothic, 12, true));
    lblMessage_->move(twipsToPx(240), twipsToPx(450));

    static constexpr std::array<const char*, 2> kCaptions = {"OK", "ｷｬﾝｾﾙ"};
    static constexpr std::array<int, 2> kLeft = {1673, 3143};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        // No default button; Enter presses the button that has the focus.
        b->setAutoDefault(true);
        b->setGeometry(twipsToPx(kLeft[i]), twipsToPx(870), twipsToPx(1215), twipsToPx(375));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
        cmdAction_[i] = b;
    }
    setTabOrder(cmdAction_[0], cmdAction_[1]);
}

FrmDialog::~FrmDialog() = default;

void FrmDialog::setMessage(const QString& msg, int buttons, const QString& title) {
    QString text = msg;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    lblMessage_->setText(QStringLiteral("\n") + text); // the message starts on the second line
    lblMessage_->adjustSize();
    lblMessage_->repaint();

    auto w = roundHalfEven(pxToTwips(lblMessage_->width()) + 480.0);
    const auto h = roundHalfEven(pxToTwips(lblMessage_->height()) + 450.0 + 700.0);
    if (w < 6060) w = 6060;
    resize(twipsToPx(double(w)), twipsToPx(double(h)));
    lblDialogTitle_->resize(width(), lblDialogTitle_->height());
    lblDialogTitle_->setText(title);

    const auto m = roundHalfEven(w / 2.0);
    QPushButton* ok = cmdAction_[0];
    QPushButton* cancel = cmdAction_[1];
    const int buttonWidthTwips = pxToTwips(ok->width());
    const int topTwips = int(h) - pxToTwips(ok->height()) - 8 * kTwipsPerPixel;
    if (buttons == 1) {
        ok->move(twipsToPx(m - 1.125 * buttonWidthTwips), twipsToPx(topTwips));
        cancel->move(twipsToPx(m + 0.125 * buttonWidthTwips), twipsToPx(topTwips));
        cancel->show();
    } else {
        ok->move(twipsToPx(m - buttonWidthTwips / 2.0), twipsToPx(topTwips));
        cancel->move(cancel->x(), twipsToPx(topTwips));
        cancel->hide();
    }
}

int FrmDialog::ask() {
    QWidget* owner = parentWidget();
    if (owner) move(owner->frameGeometry().center() - rect().center());
    // Asked from a window kept on top of all others (the default-settings window), the
    // dialog belongs to that window while it asks: window managers keep a dialog above
    // the window it belongs to, not above every window kept on top.
    QWidget* asking = QApplication::activeWindow();
    const bool lent = owner && asking && asking != owner && asking != this &&
                      asking->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (lent) setParent(asking, windowFlags());
    cmdAction_[0]->setFocus();
    exec(); // modal: the window it was lent to cannot be closed meanwhile
    if (lent) setParent(owner, windowFlags());
    return p_PushedButton;
}

void FrmDialog::cmdAction_Click(int index) {
    p_PushedButton = index == 0 ? 1 : 2;
    hide(); // ends the modal wait
}

void FrmDialog::reject() {
    p_PushedButton = cmdAction_[1]->isVisibleTo(this) ? 2 : 1;
    hide();
}

void FrmDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    paintSingleBorder(this);
}

} // namespace sertavo
