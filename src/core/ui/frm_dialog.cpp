#include "core/ui/frm_dialog.h"

#include "core/twips.h"
#include "core/ui/fonts.h"
#include "core/ui/window_look.h"

#include <QLabel>
#include <QPushButton>

namespace sertavo {

FrmDialog::FrmDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmDialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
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
