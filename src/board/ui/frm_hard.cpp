#include "board/ui/frm_hard.h"

#include "assets/board_images.h"
#include "assets/mouse_cursors.h"
#include "board/board_layout.h"
#include "board/part_kinds.h"
#include "board/side_windows.h"
#include "board/ui/board_windows.h"
#include "board/ui/frm_edit_serial.h"
#include "board/ui/frm_pelmo.h"
#include "board/ui/kairozu_api.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_message.h"
#include "core/ui/window_look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace sertavo {

namespace {

constexpr int kIndexesPerKind = 128;
// Set on a list from the moment it gets the focus until it has lost it.
constexpr const char* kHadFocus = "hadFocus";
constexpr QColor kWindowGrey(192, 192, 192);
constexpr QColor kBoardGreen(0, 128, 0);
// What the fixed single border takes of the outer width (pixels).
constexpr int kBorderAllowancePx = 8;

int key(PartId id) {
    return static_cast<int>(id.kind) * kIndexesPerKind + id.index;
}

QFont fontOf(const FontSpec& f) {
    QString family;
    switch (f.face) {
    case FontFace::Default:
    case FontFace::PGothic:
        family = kFontPGothic;
        break;
    case FontFace::Gothic:
        family = kFontGothic;
        break;
    case FontFace::PMincho:
        family = kFontPMincho;
        break;
    }
    QFont font = layoutFont(family, f.points, f.bold);
    font.setItalic(f.italic);
    return font;
}

// The widget's object name: the part's name with its index, "picPI(3)".
QString objectNameOf(PartId id) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(partKindName(id.kind))).arg(id.index);
}

QRect pixelRect(const PartPlace& p) {
    return {twipsToPx(p.left), twipsToPx(p.top), twipsToPx(p.width), twipsToPx(p.height)};
}

} // namespace

FrmHard::FrmHard(App& app)
    : app_(app), logic_(app.sim, *this, parts_), cursors_{clickCursor(), dblClickCursor()} {
    setWindowTitle(QStringLiteral("HardWare"));
    // A title and nothing else: no close box, no minimize or maximize button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    setColours(this, kWindowGrey);
    setFocusPolicy(Qt::ClickFocus);
    setFont(fontOf({}));

    widgets_.assign(kPartKindCount * kIndexesPerKind, nullptr);
    buildHolders();
    buildParts();
    buildStatics();
    applyWidth();

    timMotor_.setTimerType(Qt::PreciseTimer);
    connect(&timMotor_, &QTimer::timeout, this, [this] { app_.sim.timMotor_Timer(); });

    parts_.setObserver(this);
    logic_.Form_Load();
    updateMotorTimer();
}

FrmHard::~FrmHard() {
    parts_.setObserver(nullptr);
}

// --- building

void FrmHard::buildHolders() {
    BoardParts& parts = parts_;
    holders_[static_cast<size_t>(Holder::Window)].push_back(this);
    // Shadows first: they lie behind everything.
    for (Part& s : parts.picShadow) {
        auto* w = new PartWidget(this, &s, PartWidget::Look::Shadow, images_);
        w->setGeometry(pixelRect(*designPlace(s.id)));
        w->setVisible(s.visible);
        w->setFocusPolicy(Qt::NoFocus);
        setWidget(s.id, w);
    }
    for (Part& b : parts.picBoard) {
        auto* w = new PartWidget(this, &b, PartWidget::Look::Board, images_);
        w->setObjectName(objectNameOf(b.id));
        w->setGeometry(pixelRect(*designPlace(b.id)));
        w->setVisible(b.visible);
        setWidget(b.id, w);
        holders_[static_cast<size_t>(Holder::Board)].push_back(w);
    }
    // The frames on the boards, in holder order: frame i of a kind is its holder index i.
    auto addFrame = [&](Holder h, const Part* part, const QString& name, const QString& caption) {
        const PartPlace p = holderPlace(h, static_cast<int>(holders_[size_t(h)].size()));
        auto* w = new PartWidget(holderWidget(p.holder, p.holderIndex), part,
                                 PartWidget::Look::Frame, images_);
        w->setObjectName(name);
        w->setFrameCaption(caption);
        w->setGeometry(pixelRect(p));
        holders_[static_cast<size_t>(h)].push_back(w);
        return w;
    };
    for (int i = 0; i < 5; ++i)
        addFrame(Holder::FraPIO, nullptr, QStringLiteral("fraPIO(%1)").arg(i),
                 QStringLiteral("PIO-Pin Signal"));
    for (Part& f : parts.fraCounter) {
        auto* w =
            addFrame(Holder::FraCounter, &f, objectNameOf(f.id),
                     f.id.index == 4 ? QStringLiteral("Counter") : QStringLiteral("16bit Counter"));
        w->setVisible(f.visible);
        setWidget(f.id, w);
    }
    addFrame(Holder::Frame1, nullptr, QStringLiteral("Frame1"),
             QStringLiteral(" Internal Power Value "))
        ->setToolTip(QStringLiteral("この表示はTQ220内部の状態です"));
}

QWidget* FrmHard::holderWidget(Holder holder, int index) const {
    return holders_[static_cast<size_t>(holder)][index];
}

void FrmHard::buildParts() {
    BoardParts& parts = parts_;
    parts.forEach([&](Part& part) {
        const PartKindRow& row = partKindRow(part.id.kind);
        switch (row.view) {
        case PartView::Label:
            buildLabel(part);
            return;
        case PartView::List:
        case PartView::InRow:
        case PartView::Picture:
            break;
        case PartView::Holder: // built with the holders
        case PartView::None:
            return;
        }
        const auto place = designPlace(part.id);
        if (!place) return;
        QWidget* holder = holderWidget(place->holder, place->holderIndex);
        if (row.view == PartView::List) {
            buildList(part, holder, *place);
            return;
        }
        if (row.view == PartView::InRow) {
            PartRow* r = rowIn(place->holder, place->holderIndex);
            r->addPart(&part, pixelRect(*place));
            setWidget(part.id, r);
            partChanged(part.id);
            return;
        }
        auto* w = new PartWidget(holder, &part, PartWidget::Look::Picture, images_);
        w->setObjectName(objectNameOf(part.id));
        w->setMouseSink(this);
        if (auto art = designArtOf(part.id)) w->setDesignArt(*art);
        // A part paints the colour of what it lies in, so that redrawing one never
        // redraws its board.
        if (!row.liesOver)
            w->setBackground(place->holder == Holder::Window ? kWindowGrey : kBoardGreen);
        w->setGeometry(pixelRect(*place));
        if (!operable(part.id)) w->setEnabled(false);
        setWidget(part.id, w);
        partChanged(part.id);
    });
    // Parts that lie over others come last, so that they are on top.
    parts.forEach([&](Part& part) {
        if (partKindRow(part.id.kind).liesOver)
            if (QWidget* w = partWidget(part.id)) w->raise();
    });
}

void FrmHard::buildLabel(Part& part) {
    const auto look = labelLook(part.id);
    if (!look) return;
    auto* l = new QLabel(holderWidget(look->holder, look->holderIndex));
    l->setObjectName(objectNameOf(part.id));
    l->setFont(fontOf(look->font));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setText(QString::fromStdString(part.caption));
    l->adjustSize();
    l->move(look->left, look->top);
    l->setVisible(part.visible);
    const QString tip = partToolTip(part);
    if (!tip.isEmpty()) l->setToolTip(tip);
    setWidget(part.id, l);
}

void FrmHard::buildList(Part& part, QWidget* holder, const PartPlace& place) {
    auto* c = new QComboBox(holder);
    c->setObjectName(objectNameOf(part.id));
    c->setFont(fontOf(partKindRow(part.id.kind).list->font));
    for (int i = 0; i < listItemCount(part.id.kind); ++i)
        c->addItem(QString::fromStdString(listItemText(part.id.kind, i)));
    // A drop-down of eight rows that scrolls, not a menu of every item.
    c->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    c->setMaxVisibleItems(8);
    c->setGeometry(pixelRect(place));
    // Only a click gives a list the focus, never the activation of the window.
    c->setFocusPolicy(Qt::ClickFocus);
    c->setVisible(false);
    const PartId id = part.id;
    connect(c, &QComboBox::activated, this, [this, id](int index) { logic_.cmb_Click(id, index); });
    c->installEventFilter(this);
    setWidget(id, c);
    partChanged(id);
}

void FrmHard::buildStatics() {
    for (const StaticPicture& s : staticPictures()) {
        QWidget* holder = holderWidget(s.place.holder, s.place.holderIndex);
        auto* w = new PartWidget(holder, nullptr, PartWidget::Look::Picture, images_);
        w->setObjectName(QString::fromLatin1(s.name));
        w->setDesignArt(s.art);
        if (s.toolTip) w->setToolTip(QString::fromUtf8(s.toolTip));
        w->setGeometry(pixelRect(s.place));
        w->lower();
        if (s.place.holder == Holder::Window) {
            // The cable coils lie over the boards' edges, below the cable ends.
            w->stackUnder(partWidget({PartKind::picCableUp, 0}));
        } else {
            w->setBackground(kBoardGreen);
        }
    }
    for (const StaticCaption& c : staticCaptions()) {
        auto* l = new QLabel(holderWidget(c.holder, c.holderIndex));
        l->setFont(fontOf(c.font));
        l->setStyleSheet(c.black ? QStringLiteral("color: black; background: transparent;")
                                 : QStringLiteral("color: white; background: transparent;"));
        l->setText(QString::fromUtf8(c.text));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->adjustSize();
        l->move(c.centred ? c.left - l->width() / 2 : c.left, c.top);
    }
    // The shadows behind every other part of the window.
    for (int i = 0; i < 7; ++i)
        if (QWidget* s = partWidget({PartKind::picShadow, static_cast<uint8_t>(i)})) s->lower();
}

void FrmHard::setWidget(PartId id, QWidget* w) {
    widgets_[key(id)] = w;
}

PartRow* FrmHard::rowIn(Holder holder, int index) {
    for (const Row& r : rows_)
        if (r.holder == holder && r.index == index) return r.row;
    auto* row = new PartRow(holderWidget(holder, index), images_, cursors_, kBoardGreen);
    row->setMouseSink(this);
    rows_.push_back({holder, index, row});
    return row;
}

FrmHard::PartSpot FrmHard::partSpot(PartId id) const {
    QWidget* w = partWidget(id);
    if (auto* row = dynamic_cast<PartRow*>(w)) return {row, row->rectOf(id)};
    return {w, w ? w->rect() : QRect()};
}

bool FrmHard::partShown(PartId id) const {
    QWidget* w = partWidget(id);
    if (auto* row = dynamic_cast<PartRow*>(w)) return row->isShown(id);
    return w && w->isVisible();
}

QRect FrmHard::placed(const Part& part, QRect r) const {
    if (sizesToPicture(part.id)) {
        const QSize s = boardImageSize(part.picture.list, part.picture.image);
        if (s.isValid()) r.setSize(s);
    }
    if (part.top != kDesignTop) {
        // The window's own scale is pixels; the boards and frames keep twips (board
        // No5's pins move inside their frame, the cable end in the window).
        const auto place = designPlace(part.id);
        r.moveTop(place && place->holder == Holder::Window ? part.top : twipsToPx(part.top));
    }
    return r;
}

QWidget* FrmHard::partWidget(PartId id) const {
    const int k = key(id);
    return k < static_cast<int>(widgets_.size()) ? widgets_[k] : nullptr;
}

QComboBox* FrmHard::list(PartId id) const {
    return qobject_cast<QComboBox*>(partWidget(id));
}

// --- the model changed

void FrmHard::partChanged(PartId id) {
    if (id.kind == PartKind::timMotor) {
        updateMotorTimer();
        return;
    }
    QWidget* w = partWidget(id);
    if (!w) return;
    const Part* part = parts_.find(id);
    if (!part) return;

    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->currentIndex() != part->listIndex) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(part->listIndex);
        }
        if (!part->visible && combo->isVisible()) {
            // Hiding a list that has the focus moves the focus away from it.
            if (combo->hasFocus()) setFocus(Qt::OtherFocusReason);
            listLostFocus(combo);
        }
        combo->setVisible(part->visible);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = QString::fromStdString(part->caption);
        if (label->text() != text) {
            label->setText(text);
            label->adjustSize();
        }
        label->setVisible(part->visible);
        return;
    }
    if (auto* row = dynamic_cast<PartRow*>(w)) {
        row->partChanged(id, placed(*part, row->placeOf(id)));
        return;
    }
    auto* pw = static_cast<PartWidget*>(w);
    pw->applyCursor(part->cursor, cursors_);
    const QRect r = placed(*part, pw->geometry());
    if (r != pw->geometry()) pw->setGeometry(r);
    if (pw->isHidden() == part->visible) pw->setVisible(part->visible);
    pw->update();
}

void FrmHard::updateMotorTimer() {
    const BoardParts& parts = parts_;
    if (parts.timMotorEnabled && parts.timMotorInterval > 0) {
        if (!timMotor_.isActive() || timMotor_.interval() != parts.timMotorInterval)
            timMotor_.start(parts.timMotorInterval);
    } else {
        timMotor_.stop();
    }
}

// --- mouse

void FrmHard::partMouse(PartId id, MouseAct act) {
    if (const auto mouse = partKindRow(id.kind).mouse) mouse(logic_, id.index, act);
}

QString FrmHard::partToolTip(const Part& part) {
    return QString::fromUtf8(toolTipOf(part, app_.sim.wiring));
}

PartId FrmHard::listId(const QComboBox* combo) const {
    const auto it = std::find(widgets_.begin(), widgets_.end(), combo);
    if (it == widgets_.end()) return {PartKind::timMotor, 0};
    const auto k = static_cast<int>(it - widgets_.begin());
    return {static_cast<PartKind>(k / kIndexesPerKind), static_cast<uint8_t>(k % kIndexesPerKind)};
}

void FrmHard::listLostFocus(QComboBox* combo) {
    if (!combo->property(kHadFocus).toBool()) return;
    combo->setProperty(kHadFocus, false);
    // Like the focus change itself, the apply step comes after the handler that moved
    // the focus has finished.
    const PartId id = listId(combo);
    QMetaObject::invokeMethod(
        this, [this, id] { logic_.cmb_LostFocus(id); }, Qt::QueuedConnection);
}

bool FrmHard::eventFilter(QObject* watched, QEvent* e) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo) return false;
    if (e->type() == QEvent::FocusIn) combo->setProperty(kHadFocus, true);
    if (e->type() != QEvent::FocusOut) return false;
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // Focus that moves into the list's own drop-down, or away from the program, has
    // not left the list.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        combo->view()->isVisible())
        return false;
    listLostFocus(combo);
    return false;
}

// --- width, showing and activation

QMdiSubWindow* FrmHard::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

int FrmHard::clientWidthFor(int outerTwips) const {
    return twipsToPx(outerTwips) - kBorderAllowancePx;
}

void FrmHard::applyWidth() {
    setFixedSize(clientWidthFor(outerWidthTwips_), twipsToPx(kFormClientHeightTwips));
    if (QMdiSubWindow* sub = subWindow()) sub->adjustSize();
}

void FrmHard::reshowForm(int outerWidthTwips) {
    outerWidthTwips_ = outerWidthTwips;
    QMdiSubWindow* sub = subWindow();
    if (sub) sub->hide();
    applyWidth();
    if (sub) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    // Showing the window again activates it, whether or not the system reports it.
    Form_Activate();
}

void FrmHard::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The parts tell what they are also while the register window or a dialog is the
    // active window; Qt shows a tip only over the active window unless told so.
    window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    QMdiSubWindow* sub = subWindow();
    if (sub && sub != connectedSub_ && sub->mdiArea()) {
        connectedSub_ = sub;
        // No control box: nothing to move, size or keep on top from the caption.
        sub->setSystemMenu(nullptr);
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
            if (s && s == subWindow()) Form_Activate();
        });
    }
}

void FrmHard::Form_Activate() {
    logic_.Form_Activate();
    labelRXDConnectors();
}

void FrmHard::labelRXDConnectors() {
    for (uint8_t i = 0; i < 2; ++i)
        if (auto* w = static_cast<PartWidget*>(partWidget({PartKind::picBOARD1_RXD, i})))
            w->setPrintedText(QStringLiteral("RXD%1").arg(i + 1));
}

// --- what the board asks of the other windows

void FrmHard::showMessage(const std::string& msg) {
    app_.showMessage(QString::fromStdString(msg));
}

int FrmHard::showDialog(const std::string& msg, int buttons, const std::string& title) {
    return app_.showDialog(QString::fromStdString(msg), buttons, QString::fromStdString(title));
}

void FrmHard::setKAIROZU(int n) {
    if (auto* k = app_.windows().as<KairozuWindowApi>(board_windows::frmKAIROZU)) k->setKAIROZU(n);
}

void FrmHard::changeKAIROZU(int n) {
    if (auto* k = app_.windows().existingAs<KairozuWindowApi>(board_windows::frmKAIROZU))
        k->changeKAIROZU(n);
}

void FrmHard::hideKAIROZU() {
    if (app_.windows().existing(board_windows::frmKAIROZU))
        app_.windows().hide(board_windows::frmKAIROZU);
}

// The board window's Top and Left in the main window's client area (twips).
TwipsPoint FrmHard::formPlace() const {
    return app_.services().board.boardWindowPlace();
}

void FrmHard::explainStrobe(int board, int picture) {
    if (board < 0 || board >= static_cast<int>(kPelmoOffsets.size())) return;
    WindowRegistry& w = app_.windows();
    const TwipsOffset form = formPlace();
    const TwipsOffset off = kPelmoOffsets[board];
    // The sums are screen coordinates for the commentary, a window of its own.
    w.move(board_windows::frmPelmo, form.top + off.top, form.left + off.left);
    auto* pelmo = w.as<FrmPelmo>(board_windows::frmPelmo);
    if (!pelmo) return;
    const bool shown = w.isShown(board_windows::frmPelmo);
    pelmo->initPicture(picture);
    if (!shown) w.bringToFront(board_windows::frmPelmo);
}

void FrmHard::openSerialDataGenerator(int board) {
    if (board < 0 || board >= static_cast<int>(kSerialGeneratorOffsets.size())) return;
    App& app = app_; // the modal wait runs the program on; use nothing of this window after it
    WindowRegistry& w = app.windows();
    auto* gen = w.as<FrmEditSerial>(board_windows::frmEditSerial);
    if (!gen) return;
    gen->setBoardNumber(board + 1);
    app.messageWindow()->hide();
    const TwipsOffset form = formPlace();
    const TwipsOffset off = kSerialGeneratorOffsets[board];
    // The sums are screen coordinates for the generator, a window of its own.
    w.move(board_windows::frmEditSerial, form.top + off.top, form.left + off.left);

    QPointer<FrmEditSerial> guard = gen;
    w.showModal(board_windows::frmEditSerial);
    // Closed with its close box, the window may be gone already: that is a cancel too.
    const bool cancelled = !guard || guard->pbCancel();
    const std::string word = guard ? guard->psSerialData() : std::string();

    showSerialArrow(app.sim, board, false);
    if (!cancelled) acceptSerialWord(app.sim, board, word);
}

} // namespace sertavo
