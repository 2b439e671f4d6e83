#pragma once
// frmNaviList: the tour list, a modal window without owner. It lists the titles of the
// tour index; "Navigation Start" forces the recommended settings, restarts the
// simulator and opens the tour window on the chosen tour. Hidden, it keeps its
// selection; its close box destroys it, and the next use starts again at the first
// title.

#include "guide/navi_index.h"

#include <QWidget>
#include <memory>

class QListWidget;
class QPushButton;

namespace sertavo {

class App;

class FrmNaviList final : public QWidget {
    Q_OBJECT
public:
    FrmNaviList(App& app, std::shared_ptr<const NaviData> navi);
    ~FrmNaviList() override;

    void cmdStart_Click();
    void cmdCancel_Click();

    QListWidget* lstTitle() const { return lstTitle_; }
    QPushButton* cmdStart() const { return cmdStart_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

private:
    int selectedRow() const;

    App& app_;
    std::shared_ptr<const NaviData> navi_;
    QListWidget* lstTitle_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
};

// The main window's "Navigator": the list, modal, with its frame's bottom-right corner at
// the screen's bottom right, 500 twips above its bottom edge and 50 twips from its right
// edge. Returns when the list is hidden.
void openTourList(App& app);

} // namespace sertavo
