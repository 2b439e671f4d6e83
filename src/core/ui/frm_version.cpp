/*
 * Builds the fixed-size version and splash window. Texts and pictures are placed in twips inside a
 * one-pixel border, and a progress box holds two stacked labels; the top label's width grows in
 * eighths. Each activation starts a five-second countdown in timTimer_. The countdown ending, a
 * left click or an outside close all run closeRoutine. closeRoutine checks again every half second
 * while app_.sim.st.startupDone is false. Otherwise it hides the window and either has the window
 * registry release it or deletes it.
 */
#include "core/ui/frm_version.h"

#include "assets/mouse_cursors.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/core_windows.h"
#include "core/ui/fonts.h"
#include "core/ui/window_look.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace sertavo {

namespace {

const QColor kBackground(233, 255, 246);
const QColor kProgressBackground(192, 255, 255);
constexpr int kClientWidthTwips = 10440;
constexpr int kClientHeightTwips = 6420;
// The number of one-second timeouts each activation allows before the window closes.
constexpr int kCountdownSeconds = 5;

// A text or picture of the window: transparent, sized by its content, and passing
// clicks on to the window.
QLabel* addText(QWidget* parent, const QString& name, const QString& text, int leftTwips,
                int topTwips, double pointSize, bool bold, const QColor& color = Qt::black) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(layoutFont(kFontPGothic, pointSize, bold));
    setColours(l, QColor(), color);
    // Clicks pass through texts and pictures to the window's mouse handlers, so a left click on
    // any of them closes the window.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->move(twipsToPx(leftTwips), twipsToPx(topTwips));
    l->adjustSize();
    return l;
}

QLabel* addPicture(QWidget* parent, const QString& name, int image, int leftTwips, int topTwips) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // The picture is drawn at the window's device pixel ratio in a fixed 480-twip square.
    l->setPixmap(mouseCursorPixmap(image, parent->devicePixelRatioF()));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setGeometry(twipsToPx(leftTwips), twipsToPx(topTwips), twipsToPx(480), twipsToPx(480));
    return l;
}

} // namespace

FrmVersion::FrmVersion(App& app) : app_(app) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Sertavo"));
    setAutoFillBackground(true);
    setColours(this, kBackground, Qt::black);
    // A fixed single border of one pixel around the client area.
    setFixedSize(twipsToPx(kClientWidthTwips) + 2, twipsToPx(kClientHeightTwips) + 2);
    client_ = new QWidget(this);
    client_->setGeometry(1, 1, twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));

    // The grey copy is created first, 90 twips right and 60 down from the black one, which paints
    // over it as a drop shadow.
    addText(client_, "Label1_1", QStringLiteral("Sertavo "), 2100, 713, 72, true,
            QColor(192, 192, 192));
    addText(client_, "Label1_0", QStringLiteral("Sertavo "), 2010, 653, 72, true);
    addText(client_, "lblVer", QStringLiteral("Ver,1.00"), 7710, 1470, 24, true);
    addText(client_, "Label2_0", QStringLiteral("Korvex 体験シミュレーター"), 788, 2273, 24, false);
    addText(client_, "Label2_1",
            QStringLiteral("このシステムは、TQ230を搭載するボードをシミュレートし、　"), 2205, 2873,
            12, false);
    addText(client_, "Label2_2", QStringLiteral("Korvex と TQ230,210,220 の機能を体験できます。"),
            1898, 3173, 12, false);
    addText(client_, "Label2_3",
            QStringLiteral("（マウスを移動させてポインタに応じた操作ができます。）"), 2408, 3473,
            12, false);
    addPicture(client_, "Picture1_0", 1, 270, 4223);
    addText(client_, "Label2_4", QStringLiteral("左クリックで操作できます。"), 810, 4343, 12,
            false);
    addPicture(client_, "Picture1_1", 2, 270, 4853);
    addText(client_, "Label2_5", QStringLiteral("左ダブルクリックで操作できます。"), 810, 4973, 12,
            false);

    auto* picture2 = new QFrame(client_);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture2->setLineWidth(1);
    picture2->setGeometry(twipsToPx(4950), twipsToPx(3863), twipsToPx(5385), twipsToPx(1905));
    static const std::array<std::pair<int, const char*>, 7> kWarning = {{
        {30, "警告！"},
        {315, "シミュレーションの実行マシンによって速度が異なります。"},
        {510, "実際のシステムは本シミュレータよりも格段に高速です。"},
        {945, "本シミュレータは、学習と疑似体験用に開発されたのもで、"},
        {1140, "実システムと、速度や詳細動作において異なる場合があります。"},
        {1335, "実システム構築時には、実システム上で機能や詳細動作の確認"},
        {1530, "を行ってください。"},
    }};
    // The lines become Label2_6 to Label2_12, each at its own twip offset from Picture2's top.
    for (size_t i = 0; i < kWarning.size(); ++i)
        addText(picture2, QStringLiteral("Label2_%1").arg(6 + i),
                QString::fromUtf8(kWarning[i].second), 30, kWarning[i].first, 9.75, false);

    auto* copyright = addText(client_, "lblCopyright", QStringLiteral("© 2026 Sertavo developers"),
                              4890, 6060, 12, false);
    copyright->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The width ends 6 pixels short of the client's right edge, so the right-aligned text stops
    // there.
    copyright->setFixedWidth(client_->width() - copyright->x() - 6);

    // The progress box keeps clicks to itself: a click on it does not close the window.
    picProgress_ = new QWidget(client_);
    picProgress_->setObjectName(QStringLiteral("picProgress"));
    // Presses and releases here never reach FrmVersion's mouse handlers.
    picProgress_->setAttribute(Qt::WA_NoMousePropagation);
    picProgress_->setAutoFillBackground(true);
    setColours(picProgress_, kProgressBackground, Qt::black);
    picProgress_->setGeometry(twipsToPx(60), twipsToPx(6060), twipsToPx(4515), twipsToPx(225));
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(picProgress_);
        l->setObjectName(QStringLiteral("lblProcess%1").arg(i));
        l->setFont(layoutFont(kFontPGothic, 9, true));
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (i == 0)
            setColours(l, kProgressBackground, Qt::black);
        else
            setColours(l, QColor(0, 0, 255), Qt::white);
        // Label 0 spans the full box; label 1 starts at zero width and is widened by setProgress.
        // Both carry the same text, so white-on-blue text shows over the part already done.
        l->setGeometry(0, 0, i == 0 ? twipsToPx(4515) : 0, twipsToPx(165));
        l->hide();
        lblProcess_[i] = l;
    }

    // Stopped at creation; activation starts the countdown.
    timTimer_.setObjectName(QStringLiteral("timTimer"));
    connect(&timTimer_, &QTimer::timeout, this, &FrmVersion::timTimer_Timer);
}

FrmVersion::~FrmVersion() = default;

void FrmVersion::showWindow() {
    // Centres the window only on its first showing; a window built again after closeRoutine
    // centres itself anew.
    if (!placed_) {
        // screen() can be null before the window has been shown, so the primary screen serves
        // instead.
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        move(s->geometry().center() - rect().center());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    // Paints at once instead of waiting for the event loop.
    repaint();
    // A window manager may refuse a tool window the focus; the countdown starts anyway.
    if (!isActiveWindow()) Form_Activate();
}

void FrmVersion::showProgressBar() {
    lblProcess_[0]->show();
    // The bar restarts at zero width each time the progress bar is shown.
    lblProcess_[1]->resize(0, lblProcess_[1]->height());
    lblProcess_[1]->show();
}

void FrmVersion::setProgress(const QString& text, int step) {
    for (QLabel* l : lblProcess_)
        l->setText(text);
    lblProcess_[0]->repaint();
    lblProcess_[1]->repaint();
    // Label 0's pixel width converted back to twips, so eighths of it match what is on screen:
    // step 4 gives half the width, step 8 the full width.
    const int widthTwips = twipsToPx(4515) * kTwipsPerPixel; // lblProcess(0)'s width
    lblProcess_[1]->resize(twipsToPx(step * widthTwips / 8.0), lblProcess_[1]->height());
}

void FrmVersion::hideVersion() {
    closeRoutine();
}

void FrmVersion::Form_Activate() {
    // Each activation restarts all five seconds, so activating the window again extends its time.
    versionCount_ = kCountdownSeconds;
    timTimer_.start(1000);
    raise();
    // Once start-up is done, the progress box is hidden as soon as the window becomes active.
    if (app_.sim.st.startupDone) picProgress_->hide();
}

void FrmVersion::timTimer_Timer() {
    --versionCount_;
    // The fifth timeout brings the count to 0 and tries to close the window.
    if (versionCount_ < 1) closeRoutine();
}

void FrmVersion::closeRoutine() {
    if (!app_.sim.st.startupDone) {
        // Start-up or a restart is still running: look again in half a second.
        timTimer_.start(500);
        return;
    }
    picProgress_->hide();
    timTimer_.stop();
    hide();
    // Closed: the next use builds the window anew.
    if (app_.windows().existing(core_windows::frmVersion) == this)
        app_.windows().release(core_windows::frmVersion);
    else
        deleteLater();
}

void FrmVersion::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void FrmVersion::closeEvent(QCloseEvent* e) {
    // A close from outside (a system key) goes through the close routine, which keeps
    // the window up while start-up runs.
    e->ignore();
    closeRoutine();
}

void FrmVersion::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    e->accept();
}

void FrmVersion::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = click_.release(e, rect());
    e->accept();
    // A left click anywhere on the window, except the progress box, closes it.
    if (click) closeRoutine();
}

void FrmVersion::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    paintSingleBorder(this);
}

} // namespace sertavo
