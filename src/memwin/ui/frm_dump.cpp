#include "memwin/ui/frm_dump.h"

#include "assets/memory_window_art.h"
#include "assets/mouse_cursors.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/window_look.h"
#include "memwin/dump_layout.h"
#include "memwin/dump_pointing.h"
#include "memwin/memory_write.h"
#include "memwin/ui/child_activation.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/dump_windows.h"
#include "memwin/ui/keep_on_top.h"
#include "memwin/ui/memwin_windows.h"

#include <QCheckBox>
#include <QEvent>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

namespace sertavo {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
constexpr int kTimColorInterval = 1000;

QRect pixelRect(const TwipsRect& r) {
    return {twipsToPx(r.left), twipsToPx(r.top), twipsToPx(r.width), twipsToPx(r.height)};
}

QLabel* statusLabel(QWidget* parent, const char* name, const TwipsRect& place, const QFont& font,
                    QRgb background) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(pixelRect(place));
    l->setFont(font);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    setColours(l, QColor(background), kBlack);
    return l;
}

} // namespace

FrmDump::FrmDump(App& app, int area, std::shared_ptr<DumpGlyphs> glyphs,
                 std::shared_ptr<DumpShadow> shadow)
    : app_(app), area_(area), rowText_(dumpRowLabel(area, 0)), glyphs_(std::move(glyphs)),
      shadow_(std::move(shadow)), dblClickCursor_(dblClickCursor()), cells_(area) {
    setWindowTitle(fromView(kDumpAreas[area].caption));
    // Fixed single border, a close box, no minimise or maximise button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The program has no icon of its own: an empty one, not the toolkit's logo.
    QPixmap noIcon(16, 16);
    noIcon.fill(Qt::transparent);
    setWindowIcon(QIcon(noIcon));
    setFont(layoutFont(kFontPGothic, 9));
    buildControls();
    // A new window is laid out in words and waits, hidden, for showDumpWindow.
    setWordLayout();

    timColor_.setInterval(kTimColorInterval);
    connect(&timColor_, &QTimer::timeout, this, &FrmDump::timColor_Timer);
    timColor_.start();
}

FrmDump::~FrmDump() = default;

void FrmDump::buildControls() {
    const DumpWindowLook& l = look();
    const QColor colour(l.colour);

    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmbBit%1").arg(i));
        b->setGeometry(pixelRect(kCmbBit[i]));
        b->setIcon(QIcon(layoutButtonPicture(i, devicePixelRatioF())));
        b->setIconSize(kLayoutButtonPictureSize);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { cmbBit_Click(i); });
        cmbBit_[i] = b;
    }

    lblCPUType_ = new QLabel(QStringLiteral("CPU Type"), this);
    lblCPUType_->setObjectName(QStringLiteral("lblCPUType"));
    lblCPUType_->setGeometry(
        pixelRect({kDumpCPUTypeLeft, kDumpCPUTypeTop, kDumpCPUTypeWidth, kDumpCPUTypeHeight}));
    lblCPUType_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCPUType_->setFont(layoutFont(kFontPGothic, 9, true));
    // A line of its font is a little taller than the label: room for the descenders.
    lblCPUType_->resize(lblCPUType_->width(),
                        std::max(lblCPUType_->height(), lblCPUType_->fontMetrics().height()));

    chkTopMost_ = new QCheckBox(fromView(kChkTopMostCaption), this);
    chkTopMost_->setObjectName(QStringLiteral("chkTopMost"));
    chkTopMost_->setGeometry(pixelRect(kChkTopMost));
    connect(chkTopMost_, &QCheckBox::clicked, this, &FrmDump::chkTopMost_Click);

    picture1_ =
        new DumpPicture(DumpPicture::Kind::Hex, cells_, glyphs_, colour, dblClickCursor_, this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture2_ =
        new DumpPicture(DumpPicture::Kind::Ascii, cells_, glyphs_, colour, dblClickCursor_, this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(0, twipsToPx(l.pictureTop), twipsToPx(l.picture2Width),
                           twipsToPx(l.pictureHeight));
    connect(picture1_, &DumpPicture::pointed, this, &FrmDump::pointAt);
    connect(picture2_, &DumpPicture::pointed, this, &FrmDump::pointAt);
    connect(picture1_, &DumpPicture::cellDoubleClicked, this, &FrmDump::lblData_DblClick);
    connect(picture2_, &DumpPicture::cellDoubleClicked, this, &FrmDump::lblASC_DblClick);

    const auto& regions = kDumpAreas[area_].regions;
    for (size_t i = 0; i < regions.size(); ++i) {
        auto* ind = new QLabel(this);
        ind->setObjectName(QStringLiteral("picInd%1").arg(i));
        const QSize size(16, l.regionHeights[i]);
        ind->setPixmap(regionPicture(fromView(regions[i]), size, QColor(l.regionBackground),
                                     devicePixelRatioF()));
        ind->setGeometry(QRect(QPoint(0, twipsToPx(l.regionTops[i])), size));
        picInd_[i] = ind;
    }

    lblPointAddress_ = statusLabel(this, "lblPointAddress", l.lblPointAddress,
                                   layoutFont(kFontGothic, 9), l.statusBackground);
    lblPointSA_ = statusLabel(this, "lblPointSA", l.lblPointSA, font(), l.statusBackground);

    // Every control reports a press, so that a window kept on top (outside the client
    // area, where no activation reaches it) still knows it was chosen.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->installEventFilter(this);
}

QMdiSubWindow* FrmDump::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

const QWidget* FrmDump::outerFrame() const {
    if (const QMdiSubWindow* sub = subWindow()) return sub;
    return this;
}

bool FrmDump::isShown() const {
    return !outerFrame()->isHidden();
}

// --- layout and header

void FrmDump::applyLayout(int mode) {
    const DumpLayout& layout = dumpLayout(mode);
    const DumpWindowLook& l = look();
    // The window takes its new width before the pictures move. A picture moved while it
    // reaches past the window's edge is marked for redrawing only where it showed then,
    // and the widening, which counts on the opaque picture to draw itself, leaves the
    // rest unpainted.
    setFixedSize(twipsToPx(layout.outerWidth - kDumpBorderTwips), twipsToPx(l.clientHeight));
    if (QMdiSubWindow* sub = subWindow()) sub->adjustSize();
    picture1_->setColumnLefts(layout.columnLeft);
    picture1_->setGeometry(twipsToPx(kDumpPicture1Left), twipsToPx(l.pictureTop),
                           twipsToPx(layout.picture1Width), twipsToPx(l.pictureHeight));
    picture2_->move(twipsToPx(layout.picture2Left), twipsToPx(l.pictureTop));
}

void FrmDump::setDumpHeader() {
    if (!isShown()) return;
    const int cpuType = app_.sim.settings.cpuType;
    lblCPUType_->setText(fromView(kBusTypeTexts[cpuType]));
    picture1_->setHeader(dumpHeader(cpuType, piMode_));
    applyLayout(piMode_);
}

void FrmDump::cmbBit_Click(int i) {
    piMode_ = static_cast<int16_t>(i);
    applyLayout(i);
    // The header keeps its captions and arrows; only changed bytes are redrawn.
    refreshDump();
}

// --- refresh and fade

void FrmDump::refreshDump(DumpRedraw redraw) {
    if (!isShown()) return;
    const auto changed =
        cells_.refreshDump(app_.sim.st, *shadow_, app_.sim.settings.cpuType, redraw);
    if (changed.empty()) return;
    picture1_->updateCells(changed);
    picture2_->updateCells(changed);
}

void FrmDump::timColor_Timer() {
    const auto faded = cells_.fade();
    if (faded.empty()) return;
    picture1_->updateCells(faded);
    picture2_->updateCells(faded);
}

void FrmDump::setHexRed(int k, bool red) {
    if (cells_.setHexRed(k, red)) picture1_->updateCells(std::array{static_cast<uint16_t>(k)});
}

// --- what the user sees

QString FrmDump::rowText() const {
    return QString::fromLatin1(rowText_.data(), static_cast<qsizetype>(rowText_.size()));
}

QString FrmDump::cellCaption(int k) const {
    return QString::fromStdString(cells_.caption(k));
}

QColor FrmDump::cellColour(int k) const {
    return cells_.hexRed(k) ? kRed : kBlack;
}

QString FrmDump::asciiCaption(int k) const {
    return QString(QChar(static_cast<uint8_t>(cells_.asciiChar(k))));
}

QColor FrmDump::asciiColour(int k) const {
    return cells_.asciiRed(k) ? kRed : kBlack;
}

// --- the pointing status line

void FrmDump::pointAt(int k) {
    if (k < 0) {
        lblPointAddress_->setText(fromView(kPointingAddressNone));
        lblPointSA_->setText(fromView(kPointingSANone));
        return;
    }
    const int a = getPointAddress(rowText_, k, app_.sim.settings.cpuType);
    lblPointAddress_->setText(QString::fromStdString(pointingAddressText(a, cells_.caption(k))));
    lblPointSA_->setText(QString::fromStdString(pointingSAText(a)));
}

// --- double-click on a cell

void FrmDump::lblData_DblClick(int k) {
    cellDblClick(k, false);
}

void FrmDump::lblASC_DblClick(int k) {
    cellDblClick(k, true);
}

void FrmDump::cellDblClick(int k, bool ascii) {
    const std::string_view refusal =
        dumpCellRefusal(area_, k, app_.sim.settings.cpuType, scanLedLit(app_.sim));
    if (!refusal.empty()) {
        app_.showMessage(fromView(refusal));
        return;
    }
    if (!ascii && dumpCellSelectsHintTab(area_, k)) app_.services().guide.selectHintTabIndex(6);
    const int left = ascii ? pxToTwips(picture2_->x()) + asciiCellLeft(k)
                           : pxToTwips(picture1_->x()) + hexCellLeft(k);
    openEditMemory(app_, *this, k, left + pxToTwips(outerFrame()->x()));
}

// --- keep-on-top and activation

void FrmDump::chkTopMost_Click() {
    QMdiArea* client = app_.mdiClientWnd() ? app_.mdiClientWnd() : app_.mainWindow()->mdiArea();
    setTopMost(subWindow(), app_.mainWindow(), client, chkTopMost_->isChecked());
}

void FrmDump::Form_Activate() {
    app_.windows().hide(memwin_windows::frmDumpSel);
    if (area_ == 2 && chkTopMost_->isChecked())
        if (QMdiSubWindow* sub = subWindow()) sub->raise();
}

void FrmDump::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QMdiSubWindow* sub = subWindow();
    if (!sub) return;
    if (!sub->property("memwinFrame").toBool()) {
        sub->setProperty("memwinFrame", true);
        // The title bar's menu would offer its own "stay on top"; the box is the one way.
        sub->setSystemMenu(nullptr);
        sub->installEventFilter(this);
    }
    QMdiArea* area = sub->mdiArea();
    if (area && area != connectedArea_) {
        connectedArea_ = area;
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
            if (s && s == subWindow()) Form_Activate();
        });
    }
}

bool FrmDump::eventFilter(QObject* watched, QEvent* e) {
    (void)watched;
    // Inside the client area the area reports activation; above it a press is the sign.
    if (e->type() == QEvent::MouseButtonPress && isTopMost(subWindow())) Form_Activate();
    return false;
}

void FrmDump::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Hidden or closed, the window hands activation to the one that lay behind it, before
    // the keyboard focus leaves it for whichever window was built next.
    if (QMdiSubWindow* sub = subWindow(); sub && !e->spontaneous())
        passActivationOn(sub->mdiArea(), sub);
}

} // namespace sertavo
