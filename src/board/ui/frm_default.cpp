/*
 * Builds the default-settings window as fixed-size Qt controls laid out in twips, ties its checks,
 * lists and option buttons to the setting keys by object name, and carries out its four buttons.
 * The constructor makes the controls, then finds each key's controls by name, then fills them from
 * the INI file. controls() and setControls() turn the widgets into one value per key and back.
 * Apply, Save and the maker defaults all go through these values, while Mdef_Set touches only the
 * settings in memory.
 */
#include "board/ui/frm_default.h"

#include "board/board_logic.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/startup.h"
#include "core/ui/twips_rect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace sertavo {

namespace {

// The window's fixed client size; setFixedSize keeps it from being resized.
constexpr int kClientWidthTwips = 8415;
constexpr int kClientHeightTwips = 6135;

// Builds object names such as "chkDef(3)" or "optHF(1)". findKeyControls looks controls up by
// these exact names, so a change here or in kSettingKeys breaks the tie between a key and its
// control.
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QFont boldFont(double points = 9) {
    return layoutFont(kFontPGothic, points, true);
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, QRect place,
                    double points = 9) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setFont(boldFont(points));
    f->setGeometry(place);
    return f;
}

QCheckBox* addCheck(QWidget* parent, const QString& name, const QString& caption, QRect place) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setFont(boldFont()); // not the caption size of a large frame around it
    c->setGeometry(place);
    return c;
}

// A label beside a list, right-aligned at its place and as wide as its caption.
QLabel* addTitle(QWidget* parent, int index, const QString& caption, int left, int top) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(indexed("lblTitle", index));
    l->setFont(boldFont());
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label takes its caption's size, and only its top-left corner comes from the design, so a
    // longer caption grows to the right.
    l->adjustSize();
    l->move(twipsToPx(left), twipsToPx(top));
    return l;
}

// A drop-down list from which only an item can be chosen.
template <class Items, class Text>
QComboBox* addList(QWidget* parent, const QString& name, QRect place, const Items& items,
                   Text text) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setFont(layoutFont(kFontGothic, 9.75));
    c->setEditable(false);
    // Items go in the order of items, so an item's position is the value that controls() reads and
    // setControls() writes.
    for (const auto& item : items)
        c->addItem(text(item));
    c->setGeometry(place);
    return c;
}

QString fromView(std::string_view s) {
    // The size is passed explicitly, so the view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

FrmDefault::FrmDefault(App& app) : app_(app) {
    setWindowTitle(QStringLiteral("システムデフォルト設定"));
    // Fixed single border with the close box; on top of every other window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));
    setFont(boldFont());
    // This order is needed: findKeyControls finds only controls that buildControls has made, and
    // loadDefaultIni fills the controls through what findKeyControls found.
    buildControls();
    findKeyControls();
    loadDefaultIni();
}

FrmDefault::~FrmDefault() = default;

// The controls are made in the design's tab order: the buttons first, so that the close
// button is first, then the start-up frame and the frame of the windows opened at start.
void FrmDefault::buildControls() {
    addButtons();
    QGroupBox* start = Frame1_[0] =
        addFrame(this, indexed("Frame1", 0), QStringLiteral("立ち上げ時　初期設定と動作"),
                 twipsRect(90, 60, 4935, 5925), 11.25);
    // chkDef(0) and (1) go into the start-up frame; chkDef(2..6) go into the frame of windows
    // opened at start.
    addChecks(start, 0, 2);
    addCenterBoard(start);
    addSatelliteBoards(start);
    addBoardNo5(start);
    addOpenWindows();
}

void FrmDefault::addButtons() {
    // None is the default or the cancel button.
    struct Button {
        int index;
        const char* caption;
        int top;
        double points;
    };
    static const std::array<Button, 4> kButtons = {
        {{kClose, "閉じる", 5370, 9},
         {kApply, "今すぐ設定", 2490, 11.25},
         {kSave, "設定をファイルに保存", 4320, 9},
         {kMakerDefault, "メーカ推奨値に戻す", 3540, 9}}};
    for (const Button& b : kButtons) {
        auto* c = new QPushButton(QString::fromUtf8(b.caption), this);
        c->setObjectName(indexed("cmdAction", b.index));
        c->setFont(boldFont(b.points));
        c->setAutoDefault(false);
        c->setDefault(false);
        c->setGeometry(twipsRect(5130, b.top, 3195, 555));
        // Each button passes its own cmdAction index, so the table's order does not matter. By
        // their tops, Apply is highest, then the maker defaults, Save, and Close at the bottom.
        connect(c, &QPushButton::clicked, this, [this, i = b.index] { cmdAction_Click(i); });
        cmdAction_[b.index] = c;
    }
    struct Desc {
        int index;
        const char* caption;
        int left;
        int top;
    };
    static const std::array<Desc, 2> kDescs = {
        {{1, "（※セット状態からリスタートします)", 5115, 3120},
         {0, "（※次回立ち上げ時に設定が反映)", 5130, 4950}}};
    // Each description sits just under its button: lblDesc(1) at 3120 below Apply, which ends at
    // 3045, and lblDesc(0) at 4950 below Save, which ends at 4875.
    for (const Desc& d : kDescs) {
        auto* l = new QLabel(QString::fromUtf8(d.caption), this);
        l->setObjectName(indexed("lblDesc", d.index));
        l->setFont(boldFont(8.25));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(twipsRect(d.left, d.top, 3195, 165));
    }
}

void FrmDefault::addChecks(QWidget* parent, int first, int count) {
    struct Check {
        const char* caption;
        int left, top, width, height;
    };
    // chkDef(0..6): cables, memory clear, then the windows opened at start.
    static const std::array<Check, 7> kChecks = {{
        {"通信ケーブルをすべて接続", 1110, 360, 2745, 255},
        {"メモリ全域00Hクリア実行", 1110, 690, 2745, 255},
        {"レジスタ", 180, 330, 1155, 195},
        {"レジスタヒント", 180, 600, 1545, 255},
        {"コントロール+DI+DO", 270, 300, 2505, 255},
        {"C1～C7", 270, 555, 2415, 255},
        {"DRC", 270, 810, 2355, 255},
    }};
    // Places are relative to parent, and first + count must stay within the seven rows of kChecks.
    for (int i = first; i < first + count; ++i) {
        const Check& c = kChecks[i];
        chkDef_[i] = addCheck(parent, indexed("chkDef", i), QString::fromUtf8(c.caption),
                              twipsRect(c.left, c.top, c.width, c.height));
    }
}

void FrmDefault::addCenterBoard(QWidget* start) {
    // Bus type, transfer, and the center board's clock, which stays hidden.
    QGroupBox* center = frmBoard_[0] =
        addFrame(start, indexed("frmBoard", 0), QStringLiteral("TQ230 Center-Board"),
                 twipsRect(240, 1080, 4545, 1035));
    lblTitle_[1] = addTitle(center, 1, QStringLiteral("CPU Type"), 210, 315);
    cmbCPUType_ = addList(center, QStringLiteral("cmbCPUType"), twipsRect(1260, 255, 2145, 315),
                          kBusTypeTexts, fromView);
    lblTitle_[2] = addTitle(center, 2, QStringLiteral("通信方式"), 210, 690);
    const std::array<std::pair<const char*, int>, 2> kTransfers = {
        {{"全2重", 1290}, {"半2重", 2220}}};
    for (int i = 0; i < 2; ++i) {
        // Both option buttons have the frame as parent, and Qt radio buttons are exclusive among
        // siblings by default, so checking one clears the other.
        auto* o = new QRadioButton(QString::fromUtf8(kTransfers[i].first), center);
        o->setObjectName(indexed("optHF", i));
        o->setFont(layoutFont(kFontPGothic, 9, false));
        o->setGeometry(twipsRect(kTransfers[i].second, 660, 915, 255));
        optHF_[i] = o;
    }
    lblTitle_[0] = addTitle(center, 0, QStringLiteral("Clock"), 90, 330);
    cmbClock_[0] = addList(center, indexed("cmbClock", 0), twipsRect(3510, 270, 945, 315),
                           kClockItems, fromView);
    // The clock list is hidden but still made, so it keeps its name and still takes part in
    // controls() and setControls().
    lblTitle_[0]->hide();
    cmbClock_[0]->hide();
}

void FrmDefault::addSatelliteBoards(QWidget* start) {
    // Boards No1 and No3: station address, clock, cascade board.
    struct Satellite {
        int board, top, saTitle, saListLeft, clockTitle, cascade;
        const char* caption;
        const char* cascadeCaption;
    };
    static const std::array<Satellite, 2> kSatellites = {
        {{1, 2220, 3, 1020, 4, 0, "Board No1 ： TQ210", "No2.カスケード接続"},
         {3, 3450, 8, 990, 7, 1, "Board No3 ： TQ210", "No4.カスケード接続"}}};
    for (const Satellite& s : kSatellites) {
        QGroupBox* f = frmBoard_[s.board] =
            addFrame(start, indexed("frmBoard", s.board), QString::fromUtf8(s.caption),
                     twipsRect(240, s.top, 4575, 1125));
        lblTitle_[s.saTitle] = addTitle(f, s.saTitle, QStringLiteral("SA"), 615, 360);
        // cmbSA is numbered by board minus one while cmbClock keeps the board number, so board 1
        // gets cmbSA(0) and cmbClock(1), and board 3 gets cmbSA(2) and cmbClock(3).
        cmbSA_[s.board - 1] = addSAList(f, s.board - 1, twipsRect(s.saListLeft, 300, 855, 315));
        lblTitle_[s.clockTitle] = addTitle(f, s.clockTitle, QStringLiteral("Clock"), 2310, 360);
        cmbClock_[s.board] = addList(f, indexed("cmbClock", s.board),
                                     twipsRect(3000, 300, 945, 315), kClockItems, fromView);
        chkCascade_[s.cascade] =
            addCheck(f, indexed("chkCascade", s.cascade), QString::fromUtf8(s.cascadeCaption),
                     twipsRect(1020, 780, 2175, 195));
    }
}

void FrmDefault::addBoardNo5(QWidget* start) {
    // Station address, clock, IOS mode, and its counter mode, hidden.
    QGroupBox* no5 = frmBoard_[5] =
        addFrame(start, indexed("frmBoard", 5), QStringLiteral("Board No5 ： TQ220"),
                 twipsRect(240, 4680, 4575, 1125));
    lblTitle_[12] = addTitle(no5, 12, QStringLiteral("SA"), 615, 360);
    // Following the same numbering, No5 takes cmbSA(4) and cmbClock(5).
    cmbSA_[4] = addSAList(no5, 4, twipsRect(960, 300, 855, 315));
    lblTitle_[11] = addTitle(no5, 11, QStringLiteral("Clock"), 2310, 360);
    cmbClock_[5] =
        addList(no5, indexed("cmbClock", 5), twipsRect(3060, 300, 945, 315), kClockItems, fromView);
    lblTitle_[14] = addTitle(no5, 14, QStringLiteral("IOS"), 90, 810);
    cmbIOS_ =
        addList(no5, QStringLiteral("cmbIOS"), twipsRect(450, 750, 4065, 315), kIOSItems, fromView);
    lblTitle_[13] = addTitle(no5, 13, QStringLiteral("Mode"), 195, 1215);
    cmbMode_ = addList(no5, QStringLiteral("cmbMode"), twipsRect(840, 1125, 2085, 315), kModeItems,
                       fromView);
    // As with the center board's clock, the hidden mode list still carries a value.
    lblTitle_[13]->hide();
    cmbMode_->hide();
}

QComboBox* FrmDefault::addSAList(QWidget* parent, int index, QRect place) {
    std::array<int, kSAItemCount> positions{};
    // Item i is position i, so the list's current index is the station-address position itself.
    for (int i = 0; i < kSAItemCount; ++i)
        positions[i] = i;
    return addList(parent, indexed("cmbSA", index), place, positions,
                   [](int pos) { return QString::fromStdString(saItemText(pos)); });
}

void FrmDefault::addOpenWindows() {
    QGroupBox* open = Frame1_[1] =
        addFrame(this, indexed("Frame1", 1), QStringLiteral("立ち上げ時　開く窓"),
                 twipsRect(5130, 60, 3195, 2295), 11.25);
    addChecks(open, 2, 2);
    Frame2_ = addFrame(open, QStringLiteral("Frame2"), QStringLiteral("メモリウィンドウ"),
                       twipsRect(180, 930, 2835, 1215));
    addChecks(Frame2_, 4, 3);
    // addChecks gave these three the kFontPGothic face; the memory-window checks switch to
    // kFontGothic bold afterwards.
    for (int i = 4; i < 7; ++i)
        chkDef_[i]->setFont(layoutFont(kFontGothic, 9, true));
}

// --- the controls as values

void FrmDefault::findKeyControls() {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const QString name = QLatin1String(kSettingKeys[i].control);
        KeyControl& k = keyControls_[i];
        // findChild searches all descendants by default, so a control is found in whatever frame
        // it lies. A name that matches neither a check nor a list leaves both null.
        k.check = findChild<QCheckBox*>(name);
        k.list = findChild<QComboBox*>(name);
        // Option buttons are taken as name(0), name(1) and so on until a number is missing, so
        // they must be numbered from 0 without a gap.
        while (auto* o = findChild<QRadioButton*>(
                   indexed(kSettingKeys[i].control, static_cast<int>(k.options.size()))))
            k.options.push_back(o);
    }
}

DefaultControls FrmDefault::controls() const {
    DefaultControls c;
    for (std::size_t i = 0; i < keyControls_.size(); ++i) {
        const KeyControl& k = keyControls_[i];
        // A key with no control found reads 0. With no option checked the value also stays 0, and
        // a list with no current item reads -1.
        int value = 0;
        if (k.check) value = k.check->isChecked() ? 1 : 0;
        if (k.list) value = k.list->currentIndex();
        for (std::size_t v = 0; v < k.options.size(); ++v) {
            if (k.options[v]->isChecked()) value = static_cast<int>(v);
        }
        c.values[i] = static_cast<int16_t>(value);
    }
    return c;
}

void FrmDefault::setControls(const DefaultControls& c) {
    for (std::size_t i = 0; i < keyControls_.size(); ++i) {
        const KeyControl& k = keyControls_[i];
        const int16_t value = c.values[i];
        if (k.check) k.check->setChecked(value != 0);
        if (k.list) k.list->setCurrentIndex(value);
        // An option index outside the found buttons checks none of them and leaves the current
        // choice as it is.
        if (value >= 0 && static_cast<std::size_t>(value) < k.options.size())
            k.options[static_cast<std::size_t>(value)]->setChecked(true);
    }
}

std::string FrmDefault::iniPath() const {
    // A path in the settings wins; otherwise the file SERTAVO.INI in the program folder is used.
    if (!app_.sim.settings.iniPath.empty()) return app_.sim.settings.iniPath;
    return (app_.programFolder() + QStringLiteral("/SERTAVO.INI")).toStdString();
}

void FrmDefault::loadDefaultIni() {
    // The namespace qualification reaches the free function, since the unqualified name inside
    // this member would find the member itself.
    setControls(sertavo::loadDefaultIni(iniPath()));
}

// --- the buttons

void FrmDefault::cmdAction_Click(int index) {
    switch (index) {
    case kClose:
        // This only hides the window, so it and its control values stay for the next showing.
        hide();
        break;
    case kApply:
        // The controls' values go into the settings and the running state before the simulator
        // restarts. Then the main window's run-mode label is clicked with kRun.
        applyDefaultSet(controls(), app_.sim.settings, app_.sim.st);
        restartSimulator(app_); // hides this window too
        app_.mainWindow()->lblRunMode_Click(kRun);
        break;
    case kSave:
        // A save that did not happen would otherwise only show at the next start.
        if (!saveDefaultIni(iniPath(), controls()))
            app_.showDialog(QString::fromStdString(saveFailedMessage(iniPath())), 0,
                            QString::fromUtf8(kWarningTitle));
        break;
    case kMakerDefault:
        // Only the controls change; the settings and the file stay as they are until Apply or
        // Save.
        setControls(setMakerDefault());
        break;
    default:
        break;
    }
}

void FrmDefault::Mdef_Set() {
    // Unlike Apply, this reads nothing from the controls and restarts nothing.
    setRecommendedSettings(app_.sim.settings, app_.sim.st);
}

} // namespace sertavo
