#pragma once
// frmHint: the register hint window, a child window of the main window. Its tabs and
// pictures come from HintData/RegsterHint.TXT, read once when the window is made; until
// a picture of the list takes its place it shows its own picture of SSR and HPR. The
// register and memory windows select its tabs (the guide's services). Its close box only
// hides it: only the program's end destroys it.

#include "guide/ui/hint_pictures.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace sertavo {

class App;
class HintTabs;

class FrmHint final : public QWidget {
    Q_OBJECT
public:
    // Where start-up and restart put the window, in the main window's client area (twips).
    static constexpr int kStartTop = 6700, kStartLeft = 12600;

    explicit FrmHint(App& app);
    ~FrmHint() override;

    // Builds the tabs and pictures from the hint list; run when the window is made.
    void initHint();

    // The register window's choice: the first tab naming regName (hintTabNaming), then
    // pending window messages run. Both do nothing while the window is not shown.
    void selectHintTab(const QString& regName);
    // The control+DI+DO memory window's choice: tab index, from 0.
    void selectHintTabIndex(int index);

    HintTabs* tabHint() const { return tabHint_; }
    QLabel* picHint() const { return picHint_; }
    // ilsHint: the hint pictures in tab order (image k is element k - 1).
    const std::vector<HintImage>& ilsHint() const { return ilsHint_; }

    void tabHint_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void showPicture(const QPixmap& picture);
    void showImage(const HintImage& image);
    bool isShownInMainWindow() const;

    App& app_;
    HintTabs* tabHint_ = nullptr;
    QLabel* picHint_ = nullptr;
    std::vector<HintImage> ilsHint_;
    // The page for an unreadable picture, kept for the file it names: one page, however
    // many hints name files that cannot be shown.
    QString placeholderFile_;
    QPixmap placeholder_;
};

} // namespace sertavo
