#pragma once
// frmKAIROZU: the circuit-diagram window. It shows one board's connection diagram from
// the program's Kairozu folder, chosen by the transfer mode, bus type, cascade boards
// and IOS mode, with the Half overlay at the diagram's top-left corner, and sizes
// itself to the picture as far as the main window's client area lets it: a picture
// larger than that scrolls inside the window, which stays in the area with its close
// box.

#include "board/kairozu_choice.h"
#include "board/ui/kairozu_api.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QMdiSubWindow;
class QScrollArea;

namespace sertavo {

class App;

class FrmKairozu final : public QWidget, public KairozuWindowApi {
    Q_OBJECT
public:
    // index is the program's kairozuIndex, which outlives the window.
    FrmKairozu(App& app, std::shared_ptr<KairozuIndex> index);
    ~FrmKairozu() override;

    // --- public members
    void setKAIROZU(int intIndex) override;
    void changeKAIROZU(int intIndex) override;

    QLabel* picKAIROZU() const { return picKAIROZU_; }
    // Where the picture box scrolls when it is larger than the window.
    QScrollArea* scrollArea() const { return scroll_; }
    QLabel* picHalf() const { return picHalf_; }
    // The files last asked for (empty before the first diagram).
    const KairozuFiles& files() const { return files_; }

protected:
    bool event(QEvent* e) override;

private:
    void Form_Activate();
    void picKAIROZU_Resize();
    void placeInClientArea();
    QMdiSubWindow* subWindow() const;

    App& app_;
    std::shared_ptr<KairozuIndex> index_;
    QScrollArea* scroll_ = nullptr;
    QLabel* picKAIROZU_ = nullptr;
    QLabel* picHalf_ = nullptr;
    KairozuFiles files_;
    QPointer<QMdiSubWindow> connectedSub_;
};

} // namespace sertavo
