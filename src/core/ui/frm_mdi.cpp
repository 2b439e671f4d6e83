/*
 * Builds the main window: a fixed-height tool bar of ClickLabels placed in twips, above a black
 * QMdiArea that takes the rest of the height, and drives the simulation from timTick_. A click on
 * a run-mode label recolours the four labels and stores the mode in app_.sim.st.runMode. It then
 * takes the timer interval and the tick-mark width from runModeTick. Each timeout runs that mode's
 * stepsPerTick simulation steps, shifts the tick mark and refreshes the register and memory
 * windows. inTick_ drops re-entrant ticks, and closing_ lets closeWithoutQuestion skip the exit
 * question.
 */
#include "core/ui/frm_mdi.h"

#include "assets/mouse_cursors.h"
#include "core/run_modes.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/click_label.h"
#include "core/ui/core_windows.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_version.h"
#include "core/ui/startup.h"
#include "core/ui/window_look.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QVBoxLayout>

namespace sertavo {

namespace {

// Background of the chosen run-mode label; kUnselected is the background of the other run-mode
// labels and of most tool-bar labels.
const QColor kSelected(255, 224, 192);
const QColor kUnselected(255, 255, 192);

ClickLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int leftTwips,
                      int widthTwips, const QColor& background) {
    auto* l = new ClickLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Left and width come in twips from the layout, but the height is kToolBoxHeight pixels, so
    // every label fills the tool bar exactly.
    l->setGeometry(twipsToPx(leftTwips), 0, twipsToPx(widthTwips), FrmMDI::kToolBoxHeight);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFont(layoutFont(kFontPGothic, 9));
    setColours(l, background);
    return l;
}

} // namespace

FrmMDI::FrmMDI(App& app) : app_(app) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Sertavo"));
    resize(twipsToPx(15240), twipsToPx(11115));

    // The tool bar and the MDI area stack with no margin or spacing, so the client area starts
    // right under the tool bar.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildToolBox creates toolBox_ without a parent; it must run before the pointer is reparented
    // and added to the layout here.
    buildToolBox();
    toolBox_->setParent(central);
    layout->addWidget(toolBox_);
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("mdiClient"));
    mdiArea_->setBackground(QBrush(Qt::black));
    // A window that runs past the client area's edge (the boards on a small screen) is
    // scrolled into view, as an MDI frame lets the user do.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(central);

    // Runs after buildToolBox, because it sets cursors on the labels created there.
    setMenuCursor();

    // The main loop runs from the window's creation on, in RUN.
    timTick_.setTimerType(Qt::PreciseTimer);
    connect(&timTick_, &QTimer::timeout, this, &FrmMDI::onTimer);
    // The first interval is RUN's, matching the RUN label that buildToolBox colours as selected.
    timTick_.start(kRunModeTicks[kRun].interval);
}

FrmMDI::~FrmMDI() = default;

void FrmMDI::buildToolBox() {
    toolBox_ = new ToolBox;
    toolBox_->setObjectName(QStringLiteral("ToolBox"));
    toolBox_->setFixedHeight(kToolBoxHeight);
    toolBox_->setAutoFillBackground(true);
    setColours(toolBox_, QColor(64, 64, 64));

    lblSimulationTick_ = makeLabel(toolBox_, "lblSimulationTick", QStringLiteral("Simurator Mode"),
                                   0, 2295, kUnselected);
    static constexpr std::array<const char*, 4> kRunCaptions = {" RUN ", "STOP", "SLOW", "1-Time"};
    for (int i = 0; i < 4; ++i) {
        // Labels abut at 855-twip steps; for example i = 2 (SLOW) starts at 2415 + 1710 = 4125
        // twips.
        lblRunMode_[i] = makeLabel(toolBox_, "lblRunMode", QString::fromLatin1(kRunCaptions[i]),
                                   2415 + 855 * i, 855, i == 0 ? kSelected : kUnselected);
        // makeLabel's shared name is replaced by lblRunMode0 to lblRunMode3, so each label keeps a
        // distinct object name.
        lblRunMode_[i]->setObjectName(QStringLiteral("lblRunMode%1").arg(i));
        // Every release of any button reaches lblRunMode_MouseUp before clicked fires. In 1-Time,
        // a second click on a run-mode label first runs a full tick from the release, and then one
        // more step from the click.
        connect(lblRunMode_[i], &ClickLabel::mouseReleased, this, &FrmMDI::lblRunMode_MouseUp);
        connect(lblRunMode_[i], &ClickLabel::clicked, this, [this, i] { lblRunMode_Click(i); });
    }
    lblMemoryWindow_ = makeLabel(toolBox_, "lblMemoryWindow", QStringLiteral("Memory Window"), 5910,
                                 1560, kUnselected);
    lblRegisterWindow_ = makeLabel(toolBox_, "lblRegisterWindow", QStringLiteral("Register Window"),
                                   7530, 1635, kUnselected);
    lblRegisterHint_ = makeLabel(toolBox_, "lblRegisterHint", QStringLiteral("Register Hint"), 9240,
                                 1185, kUnselected);
    lblVersion_ = makeLabel(toolBox_, "lblVersion", QStringLiteral("Version"), 10470, 1185,
                            QColor(233, 255, 246));
    lblDefault_ = makeLabel(toolBox_, "lblDefault", QStringLiteral("Simurator Default Set"), 11700,
                            2025, kUnselected);
    lblNagigator_ = makeLabel(toolBox_, "lblNagigator", QStringLiteral("Navigator"), 13785, 1185,
                              QColor(255, 192, 192));
    connect(lblMemoryWindow_, &ClickLabel::clicked, this, &FrmMDI::lblMemoryWindow_Click);
    connect(lblRegisterWindow_, &ClickLabel::clicked, this, &FrmMDI::lblRegisterWindow_Click);
    connect(lblRegisterHint_, &ClickLabel::clicked, this, &FrmMDI::lblRegisterHint_Click);
    connect(lblVersion_, &ClickLabel::clicked, this, &FrmMDI::lblVersion_Click);
    connect(lblDefault_, &ClickLabel::clicked, this, &FrmMDI::lblDefault_Click);
    // The Navigator reacts only to double-clicks; a single click on it does nothing.
    connect(lblNagigator_, &ClickLabel::doubleClicked, this, &FrmMDI::lblNagigator_DblClick);

    // Runs only after every label exists, so each direct child label is handed to paintLabel.
    for (QLabel* l : toolBox_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        toolBox_->paintLabel(l);
    toolBox_->setTickColor(QColor(255, 192, 192));
    // Places the tick mark from the initial tickLeft_ and tickWidth_ (2 and 51) before any tick
    // runs.
    setTickShape(tickLeft_, tickWidth_);
}

void FrmMDI::setMenuCursor() {
    const QCursor click = clickCursor();
    for (ClickLabel* l : lblRunMode_)
        l->setCursor(click);
    for (ClickLabel* l :
         {lblMemoryWindow_, lblRegisterWindow_, lblDefault_, lblVersion_, lblRegisterHint_})
        l->setCursor(click);
    // The Navigator gets the double-click cursor, matching its only handler.
    lblNagigator_->setCursor(dblClickCursor());
}

QLabel* FrmMDI::lblSimulationTick() const {
    return lblSimulationTick_;
}
QLabel* FrmMDI::lblRunMode(int index) const {
    return lblRunMode_.at(index);
}
QLabel* FrmMDI::lblMemoryWindow() const {
    return lblMemoryWindow_;
}
QLabel* FrmMDI::lblRegisterWindow() const {
    return lblRegisterWindow_;
}
QLabel* FrmMDI::lblRegisterHint() const {
    return lblRegisterHint_;
}
QLabel* FrmMDI::lblVersion() const {
    return lblVersion_;
}
QLabel* FrmMDI::lblDefault() const {
    return lblDefault_;
}
QLabel* FrmMDI::lblNagigator() const {
    return lblNagigator_;
}

// --- run modes and the tick

void FrmMDI::setTickInterval(int ms) {
    // An interval of 0 stops the timer, so a mode with that interval gets no ticks at all.
    if (ms == 0)
        timTick_.stop();
    else
        timTick_.start(ms); // restarts the interval even when it is unchanged
}

void FrmMDI::setTickShape(int left, int width) {
    tickLeft_ = left;
    tickWidth_ = width;
    // The mark sits one pixel down and is 13 pixels high, inside the 15-pixel tool bar.
    toolBox_->setTickGeometry(QRect(left, 1, width, 13));
}

void FrmMDI::doSimulation() {
    app_.sim.doSimulation();
    // Counts every step, whether it comes from the timer or from a 1-Time click.
    ++steps_;
}

void FrmMDI::refreshWindows() {
    app_.services().memory.showRegisterValues();
    app_.services().memory.refreshAllDumps();
}

void FrmMDI::moveTickShape() {
    // Only the left edge moves; nextTickMarkLeft derives it from the current left and width.
    setTickShape(nextTickMarkLeft(tickLeft_, tickWidth_), tickWidth_);
}

void FrmMDI::lblRunMode_Click(int index) {
    for (int i = 0; i < 4; ++i)
        setColours(lblRunMode_[i], i == index ? kSelected : kUnselected);
    app_.services().memory.hideSelector();
    app_.sim.st.runMode = static_cast<int16_t>(index);
    const RunModeTick* mode = runModeTick(index);
    // Without an entry, the timer and the tick mark keep their previous settings.
    if (!mode) return;
    setTickInterval(mode->interval);
    // The mark keeps its position but takes the new mode's width.
    setTickShape(tickLeft_, mode->markWidth);
    // 1-Time beeps and runs exactly one step, one mark move and one refresh, whatever its
    // stepsPerTick is.
    if (index == kOneTime) {
        app_.playBeep();
        doSimulation();
        moveTickShape();
        refreshWindows();
    }
}

void FrmMDI::onTimer() {
    // A tick that falls due while one is still running (a window it refreshes let
    // pending messages run) is dropped, never queued.
    if (inTick_) return;
    timTick_Timer();
}

void FrmMDI::timTick_Timer() {
    // The mode is read again on each tick, so a change of mode applies from the next timeout.
    const RunModeTick* mode = runModeTick(app_.sim.st.runMode);
    if (!mode) return; // restarting
    // Set before the steps, because refreshing the windows can let pending messages run, including
    // another timeout.
    inTick_ = true;
    for (int i = 0; i < mode->stepsPerTick; ++i)
        doSimulation();
    // With stepsPerTick 0, the mark stays where it is, but the windows are still refreshed.
    if (mode->stepsPerTick > 0) moveTickShape();
    refreshWindows();
    // What the tick changed is drawn now, in the same wake-up, rather than in one more
    // pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    inTick_ = false;
}

void FrmMDI::lblRunMode_MouseUp() {
    // Runs one tick on a release over any run-mode label, with any button, but only while 1-Time
    // is selected.
    if (app_.sim.st.runMode == kOneTime) timTick_Timer();
}

// --- tool-bar actions

void FrmMDI::lblMemoryWindow_Click() {
    // The selector opens 900 twips left of the label; the label's layout position of 5910 twips
    // gives about 5010.
    app_.services().memory.openSelector(pxToTwips(lblMemoryWindow_->x()) - 900);
}

void FrmMDI::lblRegisterWindow_Click() {
    // Every other tool-bar action closes the memory selector first.
    app_.services().memory.hideSelector();
    app_.services().memory.showRegisterWindow();
}

void FrmMDI::lblRegisterHint_Click() {
    app_.services().memory.hideSelector();
    app_.services().guide.showHintWindow();
}

void FrmMDI::lblVersion_Click() {
    app_.services().memory.hideSelector();
    if (FrmVersion* v = app_.versionWindow()) v->showWindow();
    // Lets pending events run, including those from showing the version window, before the handler
    // returns.
    QCoreApplication::processEvents();
}

void FrmMDI::lblDefault_Click() {
    app_.services().memory.hideSelector();
    app_.services().board.openDefaultSettings();
}

void FrmMDI::lblNagigator_DblClick() {
    Services& s = app_.services();
    // Does nothing while the version window is shown or the tour is already up.
    if (app_.windows().isShown(core_windows::frmVersion) || s.guide.tourShown()) return;
    s.memory.hideSelector();
    s.guide.openTourList();
}

// --- the exit question

void FrmMDI::closeWithoutQuestion() {
    // Set before hide, so any later close event is accepted without the question; stopping the
    // timer ends the simulation steps.
    closing_ = true;
    timTick_.stop();
    hide();
}

void FrmMDI::closeEvent(QCloseEvent* e) {
    if (closing_) {
        e->accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("SERTAVO終了確認"),
                    QStringLiteral("アプリケーションを終了します。よろしいですか？"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Above the windows kept on top of all others (the default settings, the tour), which
    // would otherwise hide the question that blocks the program.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Cancel, Escape (mapped to Cancel) and closing the box all keep the program running.
    if (box.exec() != QMessageBox::Ok) {
        e->ignore();
        return;
    }
    e->accept();
    // The window's close is accepted first; the rest of the shutdown runs through endProgram.
    endProgram(app_);
}

} // namespace sertavo
