/*
 * Builds the serial data generator window and ties its controls to a SerialGenerator that holds
 * the whole state. Each edit of the entry is written into gen_.txtWriteData, and each button click
 * goes first to the generator and then to the window's own step. After every change, showState
 * copies back which buttons are enabled, which one is default and where the diagram lies. "Set"
 * paints the generator's wave into a pixmap, while "Start" runs timEnter, whose ticks advance the
 * generator until it reports done and the window hides.
 */
#include "board/ui/frm_edit_serial.h"

#include "assets/serial_generator_images.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/outer_place.h"
#include "core/ui/twips_rect.h"
#include "core/ui/window_look.h"
#include "shared/ui/hex_entry_box.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace sertavo {

namespace {

const QColor kLightYellow(255, 255, 192);

// Top-left of the frame that clips the diagram; the diagram scrolls by moving picDREQ_Data
// sideways inside it.
constexpr int kCoverLeftTwips = 720;
constexpr int kCoverTopTwips = 1380;
constexpr int kRowTitleHeightTwips = 285;

// For example, indexed("cmdAction", 2) gives "cmdAction(2)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A label of the window's head: light yellow, single border, centred.
QLabel* addHeadLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(layoutFont(kFontGothic, 11.25));
    l->setAutoFillBackground(true);
    setColours(l, kLightYellow, Qt::black);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(place);
    return l;
}

} // namespace

// gen_ must exist before fitOuterSize, which reads the outer size from it.
FrmEditSerial::FrmEditSerial(App& app) : app_(app), gen_(kTwipsPerPixel, kTwipsPerPixel) {
    setWindowTitle(QStringLiteral("Serial Data Generator"));
    // Fixed single border: the close box, no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The outer size follows the diagram; the client area is what the frame leaves.
    fitOuterSize(this, {twipsToPx(gen_.outerWidthTwips()), twipsToPx(gen_.outerHeightTwips())});

    Picture1_ = new QLabel(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setPixmap(signalGeneratorImage(devicePixelRatioF()));
    Picture1_->setGeometry(QRect(QPoint(twipsToPx(90), twipsToPx(60)), kSignalGeneratorSize));

    Label1_ = addHeadLabel(this, QStringLiteral("Label1"), QStringLiteral("Sattelite No"),
                           twipsRect(1800, 120, 1605, 285));
    lblAdr_ =
        addHeadLabel(this, QStringLiteral("lblAdr"), QString(), twipsRect(3420, 120, 645, 285));

    // The entry comes first in the tab order.
    txtWriteData_ = new HexEntryBox(HexEntryOptions::serialData(), this);
    txtWriteData_->setObjectName(QStringLiteral("txtWriteData"));
    txtWriteData_->setFont(layoutFont(kFontGothic, 11.25));
    // Four hex digits hold the 16-bit word.
    txtWriteData_->setMaxLength(4);
    // The box starts with whatever word the generator already holds.
    txtWriteData_->setText(QString::fromStdString(gen_.txtWriteData));
    txtWriteData_->setGeometry(twipsRect(3420, 510, 645, 330));
    connect(txtWriteData_, &QLineEdit::textChanged, this,
            [this](const QString& t) { gen_.txtWriteData = t.toStdString(); });

    struct Button {
        int index;
        const char* caption;
        int left;
    };
    // Each entry's index is both the generator's button number and the slot in cmdAction_, so it
    // must stay within 0..2.
    static const std::array<Button, 3> kButtons = {{{SerialGenerator::kCancel, "Cancel", 1920},
                                                    {SerialGenerator::kSet, "Set", 3330},
                                                    {SerialGenerator::kStart, "Start", 4740}}};
    for (const Button& b : kButtons) {
        auto* c = new QPushButton(QString::fromLatin1(b.caption), this);
        c->setObjectName(indexed("cmdAction", b.index));
        c->setFont(layoutFont(kFontGothic, 12));
        c->setGeometry(twipsRect(b.left, 930, 1335, 405));
        // The index is captured by value, so each button reports its own number.
        connect(c, &QPushButton::clicked, this, [this, i = b.index] { cmdAction_Click(i); });
        cmdAction_[b.index] = c;
    }

    // The diagram lies in a frame that clips it and that it scrolls out of.
    auto* cover = new QFrame(this);
    cover->setObjectName(QStringLiteral("picDREQ_Cover"));
    cover->setFrameStyle(QFrame::Box | QFrame::Plain);
    cover->setLineWidth(1);
    cover->setGeometry(twipsToPx(kCoverLeftTwips), twipsToPx(kCoverTopTwips),
                       twipsToPx(gen_.dataWidthTwips()), twipsToPx(gen_.dataHeightTwips()));
    picDREQ_Cover_ = cover;
    auto* inside = new QWidget(cover);
    // The inner widget covers only the contents rectangle, so the diagram, which is its child, is
    // clipped inside the one-pixel border.
    inside->setGeometry(cover->contentsRect());
    auto* data = new QLabel(inside);
    data->setObjectName(QStringLiteral("picDREQ_Data"));
    data->setAutoFillBackground(true);
    data->setBackgroundRole(QPalette::Window);
    data->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    data->resize(twipsToPx(gen_.dataWidthTwips()), twipsToPx(gen_.dataHeightTwips()));
    picDREQ_Data_ = data;

    static const std::array<const char*, 3> kRowTitles = {"SDI", "SCK", "SLD"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(kRowTitles[i]), this);
        l->setObjectName(indexed("Label2", i));
        l->setFont(layoutFont(kFontPGothic, 12, true));
        // The generator gives each title's top in twips for a title of this height, which keeps
        // the title level with its line.
        const int top = gen_.rowTitleTop(static_cast<SerialLine>(i), kRowTitleHeightTwips);
        l->setGeometry(twipsRect(90, top, 555, kRowTitleHeightTwips));
        Label2_[i] = l;
    }

    timEnter_.setObjectName(QStringLiteral("timEnter"));
    connect(&timEnter_, &QTimer::timeout, this, &FrmEditSerial::timEnter_Timer);
    // showState uses the buttons and picDREQ_Data, so it can run only once both exist.
    showState();
}

FrmEditSerial::~FrmEditSerial() = default;

void FrmEditSerial::setBoardNumber(int number) {
    // Board number 3, for example, becomes serialEditBoard_ 2, the index passed to
    // showSerialArrow.
    serialEditBoard_ = number - 1;
    lblAdr_->setText(QString::number(number));
}

// --- activation, buttons, scroll

void FrmEditSerial::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A modal window is activated only when it opens.
    Form_Activate();
}

void FrmEditSerial::Form_Activate() {
    gen_.Form_Activate();
    // The box receives the focus afresh at each opening, so the first digit is selected
    // even when it kept the focus while the window was hidden.
    txtWriteData_->setFocus(Qt::OtherFocusReason);
    // Only the first digit is selected, so typing replaces one digit at a time from the left.
    txtWriteData_->setSelection(0, 1);
    showState();
}

void FrmEditSerial::cmdAction_Click(int index) {
    // Out-of-range indexes and buttons the generator reports as disabled do nothing, including
    // calls that come from keyPressEvent.
    if (index < 0 || index >= static_cast<int>(cmdAction_.size()) || !gen_.enabled(index)) return;
    // The generator handles the click first, so drawSerialWave and showState read the state after
    // the click.
    gen_.cmdAction_Click(index);
    switch (index) {
    case SerialGenerator::kSet:
        drawSerialWave();
        break;
    case SerialGenerator::kCancel:
        hide();
        break;
    case SerialGenerator::kStart:
        // The tick interval comes from the generator.
        timEnter_.start(gen_.timEnterInterval());
        // The arrow "SERIAL DATA" points at the board's serial input while the word goes in.
        showSerialArrow(app_.sim, serialEditBoard_, true);
        break;
    }
    showState();
}

void FrmEditSerial::timEnter_Timer() {
    // Each tick moves the diagram through showState, and the timer stops only once the generator
    // reports done.
    const bool done = gen_.timEnter_Timer();
    showState();
    if (!done) return;
    timEnter_.stop();
    hide(); // ends the modal wait
}

void FrmEditSerial::keyPressEvent(QKeyEvent* e) {
    QPushButton* button = nullptr;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button = qobject_cast<QPushButton*>(focusWidget());
        // With the focus in the entry box, Enter falls back to the generator's default button.
        if (!button) button = cmdAction_[gen_.defaultButton()];
        break;
    case Qt::Key_Escape:
        button = cmdAction_[SerialGenerator::kCancel];
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // A disabled button is not clicked, yet the key is still accepted, so Esc with Cancel disabled
    // does nothing.
    if (button->isEnabled()) button->click();
    e->accept();
}

void FrmEditSerial::closeEvent(QCloseEvent* e) {
    // The close box cancels in every state, the scroll included.
    gen_.Form_Unload();
    // Stopping the timer after Form_Unload means no tick reaches a generator that has already been
    // unloaded.
    timEnter_.stop();
    showState();
    e->accept();
}

void FrmEditSerial::showState() {
    for (int i = 0; i < static_cast<int>(cmdAction_.size()); ++i) {
        cmdAction_[i]->setEnabled(gen_.enabled(i));
        cmdAction_[i]->setDefault(i == gen_.defaultButton());
    }
    // Only the horizontal place changes; the diagram's top stays at 0.
    picDREQ_Data_->move(twipsToPx(gen_.dataLeftTwips()), 0);
}

// --- the diagram

void FrmEditSerial::drawSerialWave() {
    const SerialWave& w = gen_.wave();
    const QSize size = picDREQ_Data_->size();
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels: a 400x100 label at ratio 2 gets 800x200, and painting
    // still uses logical coordinates.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(palette().color(QPalette::Window));
    {
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QFont f = layoutFont(kFontPGothic, 8);
        p.setFont(f);
        const QFontMetrics fm(f);
        // Labels give their top-left corner while drawText takes a baseline, so the ascent is
        // added: a top of 5 with an ascent of 10 draws at 15.
        for (const WaveLabel& l : w.labels)
            p.drawText(QPointF(l.topLeft.x, l.topLeft.y + fm.ascent()),
                       QString::fromStdString(l.text));
        for (const WavePoint& d : w.dots)
            p.drawPoint(QPointF(d.x, d.y));
        for (const auto& line : w.lines)
            for (const WaveSegment& s : line)
                p.drawLine(QPointF(s.from.x, s.from.y), QPointF(s.to.x, s.to.y));
    }
    // A copy is kept so that diagram() can return what is shown.
    diagram_ = pm;
    static_cast<QLabel*>(picDREQ_Data_)->setPixmap(diagram_);
}

} // namespace sertavo
