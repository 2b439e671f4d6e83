#include "memwin/ui/frm_dump_sel.h"

#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/window_look.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/child_activation.h"
#include "memwin/ui/dump_window_table.h"
#include "memwin/ui/dump_windows.h"
#include "memwin/ui/memwin_windows.h"

#include <QHideEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace sertavo {

namespace {

struct AreaButton {
    const char* caption; // UTF-8
    int top;
    int height;
    QRgb colour; // 0: a standard button
};

constexpr std::array<AreaButton, 5> kButtons = {{
    {"コントロール+DI+DO", 60, 285, qRgb(255, 255, 240)},
    {"C1～C7", 345, 285, qRgb(233, 255, 246)},
    {"DRC", 630, 285, qRgb(255, 242, 255)},
    {"Memory Read", 930, 285, qRgb(255, 224, 192)},
    {"Window All Close", 1230, 315, 0},
}};
constexpr int kButtonLeft = 30;
constexpr int kButtonWidth = 1935;
constexpr int kClientWidth = 2010;
constexpr int kClientHeight = 1575;
constexpr int kMemoryReadTop = 2500; // below and right of the board window's corner
constexpr int kMemoryReadLeft = 1800;

// A button whose face is its colour alone: the style draws the edge and the caption as on
// every button, but its shading of the face would turn the light colours to white.
class ColouredButton final : public QPushButton {
public:
    ColouredButton(const QString& text, QColor face, QWidget* parent)
        : QPushButton(text, parent), face_(face) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        // Inside the one-pixel edge, its rounded corners left to the style.
        const QColor face = isDown() ? face_.darker(110) : face_;
        const QRect r = rect();
        p.fillRect(r.adjusted(2, 1, -2, -1), face);
        p.fillRect(r.adjusted(1, 2, -1, -2), face);
        p.drawControl(QStyle::CE_PushButtonLabel, opt);
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    const QColor face_;
};

} // namespace

FrmDumpSel::FrmDumpSel(App& app) : app_(app) {
    setWindowTitle(QStringLiteral("Form1"));
    // No border and no title bar.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    setFixedSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    setAutoFillBackground(true);
    setColours(this, QColor(255, 255, 192));
    const QFont font = layoutFont(kFontGothic, 9);
    for (int i = 0; i < 5; ++i) {
        const AreaButton& b = kButtons[i];
        const QString caption = QString::fromUtf8(b.caption);
        QPushButton* button = b.colour != 0 ? new ColouredButton(caption, QColor(b.colour), this)
                                            : new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("cmdAREA%1").arg(i));
        button->setGeometry(twipsToPx(kButtonLeft), twipsToPx(b.top), twipsToPx(kButtonWidth),
                            twipsToPx(b.height));
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdAREA_Click(i); });
        cmdAREA_[i] = button;
    }
}

void FrmDumpSel::cmdAREA_Click(int i) {
    app_.windows().hide(memwin_windows::frmDumpSel);
    switch (i) {
    case 0:
    case 1:
    case 2:
        showDumpWindow(app_, i);
        break;
    case 3:
        openMemoryRead();
        break;
    case 4:
        closeAll();
        break;
    default:
        break;
    }
}

void FrmDumpSel::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Dropped down, the selector is the active child window; gone, it leaves that to the
    // window in front rather than to the board window.
    if (e->spontaneous()) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        passActivationOn(sub->mdiArea(), sub);
}

void FrmDumpSel::openMemoryRead() {
    if (isSixteenBitBus(app_.sim.settings.cpuType)) {
        app_.showMessage(QStringLiteral("８ビットバス選択時のみ機能します"));
        return;
    }
    WindowRegistry& w = app_.windows();
    // The board window's place in the client area, taken as a place on the screen.
    const TwipsPoint board = app_.services().board.boardWindowPlace();
    w.move(memwin_windows::frmMemoryRead, board.top + kMemoryReadTop, board.left + kMemoryReadLeft);
    w.bringToFront(memwin_windows::frmMemoryRead);
}

void FrmDumpSel::closeAll() {
    WindowRegistry& w = app_.windows();
    for (WindowId id :
         {memwin_windows::frmDumpCDIO, memwin_windows::frmDumpC17, memwin_windows::frmDumpDRC,
          memwin_windows::frmRegister, memwin_windows::frmMemoryRead})
        w.hide(id);
}

} // namespace sertavo
