#pragma once
// frmNavigation: the tour window. A slim bar at the bottom-right corner of the screen,
// above every other window, that pages through one tour two lines at a time while the
// learner works the simulator. "Back" and "Next" page, "to Menu List" goes back to the
// tour list, "Navi 終了" and the close box end the tour. A restart leaves it alone.

#include "guide/navi_index.h"
#include "guide/navi_tour.h"

#include <QMargins>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QScreen;

namespace sertavo {

class App;
class NaviRow;

class FrmNavigation final : public QWidget {
    Q_OBJECT
public:
    FrmNavigation(App& app, std::shared_ptr<const NaviData> navi);
    ~FrmNavigation() override;

    // Loads the step file sFileName (a name in the NaviData folder) and shows page 1.
    // A file that is gone or unreadable since start-up shows "ファイルが見つかりません。"
    // in red and its name on the second row, with no page number and "Back" and "Next"
    // disabled.
    void setNavigation(const QString& sFileName);
    // Empties both rows and the page number; the tour is gone.
    void clearNavigation();
    // Page naviPage of the tour: its number and its two lines.
    void showNaviPage();
    // Prints one line of the tour on row `row` in the colours its markers give.
    void printNaviLine(int row, const std::string& text);
    void setNaviButtons();

    // Back, Next, to Menu List, Navi 終了.
    void cmdAction_Click(int index);

    NaviRow* picNav(int row) const { return picNav_.at(row); }
    QPushButton* cmdAction(int index) const { return cmdAction_.at(index); }
    QLabel* lblIndex() const { return lblIndex_; }
    const NaviTour& tour() const { return tour_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The window's size from its frame: outer width at least 11205 twips, outer height
    // 1785 twips. Run again whenever the window system tells a new frame.
    void fitOuterSize();
    // The resize rules: rows and buttons by the outer width, the window at the screen's
    // bottom-right corner.
    void Form_Resize();
    QMargins frameMarginsNow();

    App& app_;
    std::shared_ptr<const NaviData> navi_;
    NaviTour tour_;
    std::array<NaviRow*, 2> picNav_{};
    std::array<QPushButton*, 4> cmdAction_{};
    QLabel* lblIndex_ = nullptr;
    QMargins fittedMargins_{-1, -1, -1, -1};
};

// Places the top-level window w, the tour window or the tour list, at the bottom-right
// corner of screen (the primary screen without one) by its outer size, once the window
// system tells it.
void placeAtTourCorner(QWidget* w, const QScreen* screen);

} // namespace sertavo
