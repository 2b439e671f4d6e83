#include "memwin/ui/frm_register.h"

#include "assets/mouse_cursors.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/click_label.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_message.h"
#include "core/ui/outer_place.h"
#include "core/ui/window_look.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/caption_pictures.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/write_dialog_requests.h"

#include <QLabel>

namespace sertavo {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
constexpr int kClientWidth = 3390;
constexpr int kClientHeight = 2325;
constexpr int kTimRegisterInterval = 1000;

// A label that sizes itself to its text, at Left and Top (twips).
template <class Label> Label* label(QWidget* parent, const RegisterLabel& l, int top) {
    auto* w = new Label(parent);
    w->setText(fromView(l.caption));
    w->move(twipsToPx(l.left), twipsToPx(top));
    w->adjustSize();
    return w;
}

} // namespace

FrmRegister::FrmRegister(App& app, std::shared_ptr<RegisterShadow> shadow)
    : app_(app), shadow_(std::move(shadow)) {
    setWindowTitle(QStringLiteral("Register Window"));
    // Fixed single border, a close box, no minimise or maximise button. Owned by the main
    // window, it stays above it: as a dialog, the window system is told so.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    // Built anew, also after its close box, the window stands where it first stood.
    placeOuter(this, QPoint(twipsToPx(kStartLeft), twipsToPx(kStartTop)));
    setAutoFillBackground(true);
    setColours(this, QColor(255, 255, 255), kBlack);
    setFont(layoutFont(kFontGothic, 9.75));

    lblVal0_ = label<QLabel>(this, kRegisterValHeader, kRegisterHeaderTop);
    lblVal0_->setObjectName(QStringLiteral("lblVal(0)"));
    rows_[0].reg = label<QLabel>(this, kRegisterRegHeader, kRegisterHeaderTop);
    rows_[0].reg->setObjectName(QStringLiteral("lblReg(0)"));
    lblBin0_ = label<QLabel>(this, kRegisterBinHeader, kRegisterHeaderTop);
    lblBin0_->setObjectName(QStringLiteral("lblBin(0)"));
    captionPictures_ = new CaptionPictures(this);
    for (int row = 1; row <= kRegisterRowCount; ++row)
        buildRow(row);
    setRegisterCursor();
    for (auto& s : shown_)
        s = {-1, -1};

    // The fade runs whenever the window exists, shown or hidden.
    timRegister_.setInterval(kTimRegisterInterval);
    connect(&timRegister_, &QTimer::timeout, this, &FrmRegister::timRegister_Timer);
    timRegister_.start();
}

FrmRegister::~FrmRegister() = default;

void FrmRegister::buildRow(int row) {
    const int top = registerRowTop(row);
    Row& r = rows_[row];
    ClickLabel* valH = label<ClickLabel>(this, kRegisterValH, top);
    ClickLabel* valL = label<ClickLabel>(this, kRegisterValL, top);
    ClickLabel* binH = label<ClickLabel>(this, kRegisterBinH, top);
    ClickLabel* binL = label<ClickLabel>(this, kRegisterBinL, top);
    r = {valH, valL, binH, binL, nullptr};
    const RegisterRow& def = registerRow(row);
    r.reg = new QLabel(fromView(def.name), this);
    r.reg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    r.reg->setGeometry(twipsToPx(def.nameLeft), twipsToPx(top), twipsToPx(def.nameWidth),
                       twipsToPx(kRegisterLabelHeight));
    const QString index = QStringLiteral("(%1)").arg(row);
    valH->setObjectName(QStringLiteral("lblValH") + index);
    valL->setObjectName(QStringLiteral("lblValL") + index);
    binH->setObjectName(QStringLiteral("lblBinH") + index);
    binL->setObjectName(QStringLiteral("lblBinL") + index);
    r.reg->setObjectName(QStringLiteral("lblReg") + index);
    if (row > kRegisterBCRRow) {
        // The row below BCR stays hidden and does nothing.
        for (QLabel* l : {r.valH, r.valL, r.binH, r.binL, r.reg})
            l->hide();
        return;
    }
    // The scan status changes on every tick: its captions, as every row's, are copied
    // from pictures rather than laid out anew.
    for (QLabel* l : {r.valH, r.valL, r.binH, r.binL})
        captionPictures_->add(l);
    for (ClickLabel* l : {valH, binH})
        connect(l, &ClickLabel::doubleClicked, this,
                [this, row] { editRegister(lblReg(row)->text(), row, RegisterMarks::kHigh); });
    for (ClickLabel* l : {valL, binL})
        connect(l, &ClickLabel::doubleClicked, this,
                [this, row] { editRegister(lblReg(row)->text(), row, RegisterMarks::kLow); });
}

void FrmRegister::setRegisterCursor() {
    const QCursor cursor = dblClickCursor();
    for (int row = 1; row <= kRegisterRowCount; ++row)
        for (QLabel* l : {lblValH(row), lblValL(row), lblBinH(row), lblBinL(row)})
            l->setCursor(cursor);
}

void FrmRegister::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window shown again (or built anew) after its last refresh shows the registers
    // as they are now, not as they were or as designed.
    showRegisterValues();
}

// --- values and marks

void FrmRegister::showRegisterValues() {
    if (!isShown()) return;
    SimState& st = app_.sim.st;
    for (int row = 1; row <= kRegisterBCRRow; ++row) {
        const int a = registerRow(row).lowAddress;
        const uint8_t lo = st.chipMem[a];
        const uint8_t hi = st.chipMem[a + 1];
        if (shown_[row][RegisterMarks::kHigh] != hi) {
            shown_[row][RegisterMarks::kHigh] = hi;
            lblValH(row)->setText(QString::fromLatin1(byteToHex(hi)));
            lblBinH(row)->setText(QLatin1Char(' ') + QString::fromLatin1(byteToBin(hi)));
        }
        if (shown_[row][RegisterMarks::kLow] != lo) {
            shown_[row][RegisterMarks::kLow] = lo;
            lblValL(row)->setText(QString::fromLatin1(byteToHex(lo)));
            lblBinL(row)->setText(QString::fromLatin1(byteToBin(lo)));
        }
    }
    paintHalves(marks_.showRegisterValues(st, *shadow_));
}

void FrmRegister::timRegister_Timer() {
    paintHalves(marks_.tick());
}

void FrmRegister::setHalfRed(int row, int half, bool red) {
    if (marks_.setRed(row, half, red)) paintHalves(RegisterMarks::bit(row, half));
}

void FrmRegister::paintHalves(uint32_t halves) {
    if (halves == 0) return;
    for (int row = 1; row <= kRegisterBCRRow; ++row)
        for (int half : {RegisterMarks::kHigh, RegisterMarks::kLow}) {
            if (!(halves & RegisterMarks::bit(row, half))) continue;
            const QColor& colour = marks_.red(row, half) ? kRed : kBlack;
            const bool high = half == RegisterMarks::kHigh;
            for (QLabel* l :
                 {high ? lblValH(row) : lblValL(row), high ? lblBinH(row) : lblBinL(row)})
                setColours(l, QColor(), colour);
        }
}

// --- the double-click

void FrmRegister::editRegister(const QString& regName, int row, int half) {
    const std::string_view refusal = editRegisterRefusal(app_.sim.st, row);
    if (!refusal.empty()) {
        app_.showMessage(fromView(refusal));
        return;
    }
    const int address = registerAddress(regName.toStdString());
    const bool sixteen = isSixteenBitBus(app_.sim.settings.cpuType);
    app_.services().guide.selectHintTab(regName.toStdString());

    WindowRegistry& w = app_.windows();
    w.window(memwin_windows::frmEditRegister);
    // Below the row as if the window stood in the client area: the main window's caption
    // and tool bar count too, so the dialog opens that much lower.
    const int top = clientTopTwips(app_, frameGeometry().top()) + registerRowTop(row) +
                    2 * pxToTwips(lblValH(row)->height());
    w.move(memwin_windows::frmEditRegister, top, pxToTwips(frameGeometry().left()));
    prepareRegisterWriteDialog(app_, {regName, address, row, half, sixteen});
    app_.messageWindow()->hide();
    w.showModal(memwin_windows::frmEditRegister);
}

void showRegisterValues(App& app) {
    if (auto* r = app.windows().existingAs<FrmRegister>(memwin_windows::frmRegister))
        r->showRegisterValues();
}

} // namespace sertavo
