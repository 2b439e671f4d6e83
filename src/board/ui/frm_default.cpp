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

constexpr int kClientWidthTwips = 8415;
constexpr int kClientHeightTwips = 6135;

// The clock lists behind DefaultControls::cmbClock, in its order: the center board's
// (hidden), boards No1, No3 and No5.
constexpr std::array<size_t, 4> kClockLists = {0, 1, 3, 5};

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
    for (const auto& item : items)
        c->addItem(text(item));
    c->setGeometry(place);
    return c;
}

QString fromView(std::string_view s) {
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
    buildControls();
    loadDefaultIni();
}

FrmDefault::~FrmDefault() = default;

void FrmDefault::buildControls() {
    // The buttons come first, so that the close button is first in the tab order. None
    // is the default or the cancel button.
    struct Button {
        int index;
        const char* caption;
        int top;
        double points;
    };
    static const std::array<Button, 4> kButtons = {{{0, "閉じる", 5370, 9},
                                                    {1, "今すぐ設定", 2490, 11.25},
                                                    {2, "設定をファイルに保存", 4320, 9},
                                                    {3, "メーカ推奨値に戻す", 3540, 9}}};
    for (const Button& b : kButtons) {
        auto* c = new QPushButton(QString::fromUtf8(b.caption), this);
        c->setObjectName(indexed("cmdAction", b.index));
        c->setFont(boldFont(b.points));
        c->setAutoDefault(false);
        c->setDefault(false);
        c->setGeometry(twipsRect(5130, b.top, 3195, 555));
        connect(c, &QPushButton::clicked, this, [this, i = b.index] { cmdAction_Click(i); });
        cmdAction_[b.index] = c;
    }
    auto addDesc = [&](int index, const char* caption, int left, int top) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(indexed("lblDesc", index));
        l->setFont(boldFont(8.25));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(twipsRect(left, top, 3195, 165));
        lblDesc_[index] = l;
    };
    addDesc(1, "（※セット状態からリスタートします)", 5115, 3120);
    addDesc(0, "（※次回立ち上げ時に設定が反映)", 5130, 4950);

    // --- start-up settings and behaviour
    QGroupBox* start = Frame1_[0] =
        addFrame(this, indexed("Frame1", 0), QStringLiteral("立ち上げ時　初期設定と動作"),
                 twipsRect(90, 60, 4935, 5925), 11.25);
    chkDef_[0] = addCheck(start, indexed("chkDef", 0), QStringLiteral("通信ケーブルをすべて接続"),
                          twipsRect(1110, 360, 2745, 255));
    chkDef_[1] = addCheck(start, indexed("chkDef", 1), QStringLiteral("メモリ全域00Hクリア実行"),
                          twipsRect(1110, 690, 2745, 255));

    const auto itemText = [](std::string_view s) { return fromView(s); };
    const auto saText = [](int pos) { return QString::fromStdString(saItemText(pos)); };
    std::array<int, kSAItemCount> saPositions{};
    for (int i = 0; i < kSAItemCount; ++i)
        saPositions[i] = i;

    // The center board: bus type, transfer, and its clock, which stays hidden.
    QGroupBox* center = frmBoard_[0] =
        addFrame(start, indexed("frmBoard", 0), QStringLiteral("TQ230 Center-Board"),
                 twipsRect(240, 1080, 4545, 1035));
    lblTitle_[1] = addTitle(center, 1, QStringLiteral("CPU Type"), 210, 315);
    cmbCPUType_ = addList(center, QStringLiteral("cmbCPUType"), twipsRect(1260, 255, 2145, 315),
                          kBusTypeTexts, itemText);
    lblTitle_[2] = addTitle(center, 2, QStringLiteral("通信方式"), 210, 690);
    const std::array<std::pair<const char*, int>, 2> kTransfers = {
        {{"全2重", 1290}, {"半2重", 2220}}};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kTransfers[i].first), center);
        o->setObjectName(indexed("optHF", i));
        o->setFont(layoutFont(kFontPGothic, 9, false));
        o->setGeometry(twipsRect(kTransfers[i].second, 660, 915, 255));
        optHF_[i] = o;
    }
    lblTitle_[0] = addTitle(center, 0, QStringLiteral("Clock"), 90, 330);
    cmbClock_[0] = addList(center, indexed("cmbClock", 0), twipsRect(3510, 270, 945, 315),
                           kClockItems, itemText);
    lblTitle_[0]->hide();
    cmbClock_[0]->hide();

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
        cmbSA_[s.board - 1] = addList(f, indexed("cmbSA", s.board - 1),
                                      twipsRect(s.saListLeft, 300, 855, 315), saPositions, saText);
        lblTitle_[s.clockTitle] = addTitle(f, s.clockTitle, QStringLiteral("Clock"), 2310, 360);
        cmbClock_[s.board] = addList(f, indexed("cmbClock", s.board),
                                     twipsRect(3000, 300, 945, 315), kClockItems, itemText);
        chkCascade_[s.cascade] =
            addCheck(f, indexed("chkCascade", s.cascade), QString::fromUtf8(s.cascadeCaption),
                     twipsRect(1020, 780, 2175, 195));
    }

    // Board No5: station address, clock, IOS mode, and its counter mode, hidden.
    QGroupBox* no5 = frmBoard_[5] =
        addFrame(start, indexed("frmBoard", 5), QStringLiteral("Board No5 ： TQ220"),
                 twipsRect(240, 4680, 4575, 1125));
    lblTitle_[12] = addTitle(no5, 12, QStringLiteral("SA"), 615, 360);
    cmbSA_[4] =
        addList(no5, indexed("cmbSA", 4), twipsRect(960, 300, 855, 315), saPositions, saText);
    lblTitle_[11] = addTitle(no5, 11, QStringLiteral("Clock"), 2310, 360);
    cmbClock_[5] =
        addList(no5, indexed("cmbClock", 5), twipsRect(3060, 300, 945, 315), kClockItems, itemText);
    lblTitle_[14] = addTitle(no5, 14, QStringLiteral("IOS"), 90, 810);
    cmbIOS_ =
        addList(no5, QStringLiteral("cmbIOS"), twipsRect(450, 750, 4065, 315), kIOSItems, itemText);
    lblTitle_[13] = addTitle(no5, 13, QStringLiteral("Mode"), 195, 1215);
    cmbMode_ = addList(no5, QStringLiteral("cmbMode"), twipsRect(840, 1125, 2085, 315), kModeItems,
                       itemText);
    lblTitle_[13]->hide();
    cmbMode_->hide();

    // --- windows opened at start
    QGroupBox* open = Frame1_[1] =
        addFrame(this, indexed("Frame1", 1), QStringLiteral("立ち上げ時　開く窓"),
                 twipsRect(5130, 60, 3195, 2295), 11.25);
    chkDef_[2] = addCheck(open, indexed("chkDef", 2), QStringLiteral("レジスタ"),
                          twipsRect(180, 330, 1155, 195));
    chkDef_[3] = addCheck(open, indexed("chkDef", 3), QStringLiteral("レジスタヒント"),
                          twipsRect(180, 600, 1545, 255));
    Frame2_ = addFrame(open, QStringLiteral("Frame2"), QStringLiteral("メモリウィンドウ"),
                       twipsRect(180, 930, 2835, 1215));
    struct MemoryWindow {
        const char* caption;
        int top, width;
    };
    static const std::array<MemoryWindow, 3> kMemoryWindows = {
        {{"コントロール+DI+DO", 300, 2505}, {"C1～C7", 555, 2415}, {"DRC", 810, 2355}}};
    for (int i = 0; i < 3; ++i) {
        const MemoryWindow& m = kMemoryWindows[i];
        QCheckBox* c = chkDef_[4 + i] =
            addCheck(Frame2_, indexed("chkDef", 4 + i), QString::fromUtf8(m.caption),
                     twipsRect(270, m.top, m.width, 255));
        c->setFont(layoutFont(kFontGothic, 9, true));
    }
}

// --- the controls as values

DefaultControls FrmDefault::controls() const {
    DefaultControls c;
    for (size_t i = 0; i < chkDef_.size(); ++i)
        c.chkDef[i] = chkDef_[i]->isChecked();
    c.optHalf = optHF_[1]->isChecked();
    c.cmbCPUType = static_cast<int16_t>(cmbCPUType_->currentIndex());
    for (int i = 0; i < 3; ++i)
        c.cmbSA[i] = static_cast<int16_t>(cmbSA_[2 * i]->currentIndex());
    for (size_t i = 0; i < kClockLists.size(); ++i)
        c.cmbClock[i] = static_cast<int16_t>(cmbClock_[kClockLists[i]]->currentIndex());
    for (size_t i = 0; i < chkCascade_.size(); ++i)
        c.chkCascade[i] = chkCascade_[i]->isChecked();
    c.cmbIOS = static_cast<int16_t>(cmbIOS_->currentIndex());
    c.cmbMode = static_cast<int16_t>(cmbMode_->currentIndex());
    return c;
}

void FrmDefault::setControls(const DefaultControls& c) {
    for (size_t i = 0; i < chkDef_.size(); ++i)
        chkDef_[i]->setChecked(c.chkDef[i]);
    optHF_[c.optHalf ? 1 : 0]->setChecked(true);
    cmbCPUType_->setCurrentIndex(c.cmbCPUType);
    for (int i = 0; i < 3; ++i)
        cmbSA_[2 * i]->setCurrentIndex(c.cmbSA[i]);
    for (size_t i = 0; i < kClockLists.size(); ++i)
        cmbClock_[kClockLists[i]]->setCurrentIndex(c.cmbClock[i]);
    for (size_t i = 0; i < chkCascade_.size(); ++i)
        chkCascade_[i]->setChecked(c.chkCascade[i]);
    cmbIOS_->setCurrentIndex(c.cmbIOS);
    cmbMode_->setCurrentIndex(c.cmbMode);
}

std::string FrmDefault::iniPath() const {
    if (!app_.sim.settings.iniPath.empty()) return app_.sim.settings.iniPath;
    return (app_.programFolder() + QStringLiteral("/SERTAVO.INI")).toStdString();
}

void FrmDefault::loadDefaultIni() {
    setControls(sertavo::loadDefaultIni(iniPath()));
}

// --- the buttons

void FrmDefault::cmdAction_Click(int index) {
    switch (index) {
    case kClose:
        hide();
        break;
    case kApply:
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
        setControls(setMakerDefault());
        break;
    default:
        break;
    }
}

void FrmDefault::Mdef_Set() {
    setRecommendedSettings(app_.sim.settings, app_.sim.st);
}

} // namespace sertavo
