/*
 * The tour list window shows the titles of the shared tour index, and "Navigation Start" turns the
 * selected row into a tour through NaviData::startEntry. A tour whose file exists hides the list,
 * sets the recommended settings, restarts the simulator and hands the step file to the tour
 * window. A missing file only gets a message. openTourList places the window at the tour corner
 * and shows it modally.
 */
#include "guide/ui/frm_navi_list.h"

#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/startup.h"
#include "core/ui/twips_rect.h"
#include "core/ui/window_look.h"
#include "guide/ui/frm_navigation.h"
#include "guide/ui/guide_windows.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace sertavo {

namespace {

// The window's background, set in the constructor.
const QColor kBackground(255, 255, 192);
constexpr int kClientWidthTwips = 8985;
constexpr int kClientHeightTwips = 2940;

// A label centred at the top of the given place, using the given point size.
void addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
              double points) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(layoutFont(kFontPGothic, points));
    l->setGeometry(place);
}

// A button with a 12-point caption; the caller connects it.
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(layoutFont(kFontPGothic, 12, true));
    b->setGeometry(place);
    return b;
}

} // namespace

FrmNaviList::FrmNaviList(App& app, std::shared_ptr<const NaviData> navi)
    : app_(app), navi_(std::move(navi)) {
    setWindowTitle(QStringLiteral("Navigator List"));
    // A fixed single border with a close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));
    setAutoFillBackground(true);
    setColours(this, kBackground, Qt::black);

    // "Navigation Start" is made first: it comes first in the tab order and takes the
    // focus. Neither button answers Enter or Escape for the window.
    cmdStart_ = addButton(this, "cmdStart", QStringLiteral("Navigation Start"),
                          twipsRect(3060, 2190, 5775, 375));
    addLabel(this, "Label2",
             QStringLiteral("リストの項目を選択し、\"Navigation Start\"ボタンを押してください。"),
             twipsRect(180, 60, 8535, 285), 12);
    lstTitle_ = new QListWidget(this);
    lstTitle_->setObjectName(QStringLiteral("lstTitle"));
    lstTitle_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTitle_->setFont(layoutFont(kFontPGothic, 11.25));
    lstTitle_->setGeometry(twipsRect(180, 390, 8655, 1635));
    cmdCancel_ =
        addButton(this, "cmdCancel", QStringLiteral("Cancel"), twipsRect(180, 2190, 2535, 495));
    addLabel(this, "Label1",
             QStringLiteral("（※　ナビゲーションのスタート時に、メーカー推奨設定に強制されます）"),
             twipsRect(3060, 2670, 5775, 255), 8.25);

    // Element 0 is skipped, so list row r shows entry r + 1, the pairing that startEntry relies
    // on.
    for (size_t n = 1; n < navi_->naviIndex.size(); ++n)
        lstTitle_->addItem(QString::fromStdString(navi_->naviIndex[n].naviTitle));
    // The first tour starts selected, so Start works without a click. An empty list leaves no row,
    // and Start then gets element 0.
    if (lstTitle_->count() > 0) lstTitle_->setCurrentRow(0);

    connect(cmdStart_, &QPushButton::clicked, this, &FrmNaviList::cmdStart_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmNaviList::cmdCancel_Click);
}

FrmNaviList::~FrmNaviList() = default;

int FrmNaviList::selectedRow() const {
    const QList<QListWidgetItem*> selected = lstTitle_->selectedItems();
    // Returns -1 when nothing is selected, which startEntry maps to element 0.
    return selected.isEmpty() ? -1 : lstTitle_->row(selected.front());
}

void FrmNaviList::cmdStart_Click() {
    const NaviEntry& entry = navi_->startEntry(selectedRow());
    // Element 0 never exists, so an empty list or no selection also ends here.
    if (!entry.naviExists) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("確認"),
                        QStringLiteral("ファイルが見つかりません。"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    const QString file = QString::fromStdString(entry.naviFile);
    // Hidden, the list ends its modal showing once this handler is done.
    app_.windows().hide(guide_windows::frmNaviList);
    // The recommended settings in memory only; the settings file stays as it is.
    app_.services().board.Mdef_Set();
    // The step file goes to the tour window only after the restart, and only when that window
    // exists; without it the restart still happens.
    restartSimulator(app_);
    WindowRegistry& w = app_.windows();
    if (auto* tour = w.as<FrmNavigation>(guide_windows::frmNavigation)) {
        tour->setNavigation(file);
        w.bringToFront(guide_windows::frmNavigation);
    }
}

void FrmNaviList::cmdCancel_Click() {
    app_.windows().hide(guide_windows::frmNaviList);
}

void openTourList(App& app) {
    WindowRegistry& w = app.windows();
    // Nothing happens when the registry gives no list window.
    if (!w.window(guide_windows::frmNaviList)) return;
    // The window is placed before it is shown, on the main window's screen.
    placeAtTourCorner(w.frame(guide_windows::frmNaviList), app.mainWindow()->screen());
    w.showModal(guide_windows::frmNaviList);
}

} // namespace sertavo
