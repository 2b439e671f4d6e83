#pragma once
// frmDefault: the default-settings window. Its controls show the start-up settings of
// the simulated hardware as the settings file holds them; its buttons close it, apply
// the controls at once and restart, save them for the next start, or set them back to
// the maker's recommendation.

#include "board/default_settings.h"

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QRect;

namespace sertavo {

class App;

class FrmDefault final : public QWidget {
    Q_OBJECT
public:
    // cmdAction indexes.
    static constexpr int kClose = 0, kApply = 1, kSave = 2, kMakerDefault = 3;
    // Where the main window's tool bar opens it (twips on the screen).
    static constexpr int kOpenTop = 4000, kOpenLeft = 4700;

    explicit FrmDefault(App& app);
    ~FrmDefault() override;

    // --- public member: the recommended values into the settings in memory, the controls
    // and the file left alone. A tour start calls it through BoardServices::Mdef_Set.
    void Mdef_Set();

    // --- handlers
    void cmdAction_Click(int index);

    // What the controls hold, and setting them all.
    DefaultControls controls() const;
    void setControls(const DefaultControls& c);

    // --- controls, by their names and indexes
    QGroupBox* Frame1(int index) const { return Frame1_.at(index); }
    QGroupBox* frmBoard(int index) const { return frmBoard_.at(index); }
    QCheckBox* chkDef(int index) const { return chkDef_.at(index); }
    QCheckBox* chkCascade(int index) const { return chkCascade_.at(index); }
    QRadioButton* optHF(int index) const { return optHF_.at(index); }
    QComboBox* cmbCPUType() const { return cmbCPUType_; }
    QComboBox* cmbClock(int index) const { return cmbClock_.at(index); } // 0, 1, 3, 5
    QComboBox* cmbSA(int index) const { return cmbSA_.at(index); }       // 0, 2, 4
    QComboBox* cmbIOS() const { return cmbIOS_; }
    QComboBox* cmbMode() const { return cmbMode_; }
    QLabel* lblTitle(int index) const { return lblTitle_.at(index); }
    QPushButton* cmdAction(int index) const { return cmdAction_.at(index); }

private:
    void buildControls();
    void addButtons();
    // chkDef(first) to chkDef(first + count - 1) in parent.
    void addChecks(QWidget* parent, int first, int count);
    void addCenterBoard(QWidget* start);
    void addSatelliteBoards(QWidget* start);
    void addBoardNo5(QWidget* start);
    QComboBox* addSAList(QWidget* parent, int index, QRect place);
    void addOpenWindows();
    void loadDefaultIni();
    std::string iniPath() const;

    // The control of each key of kSettingKeys, found by the name the key table gives it.
    struct KeyControl {
        QCheckBox* check = nullptr;
        QComboBox* list = nullptr;
        std::vector<QRadioButton*> options; // options[value]
    };
    void findKeyControls();

    App& app_;
    std::array<QGroupBox*, 2> Frame1_{};
    std::array<QGroupBox*, 6> frmBoard_{};
    QGroupBox* Frame2_ = nullptr;
    std::array<QCheckBox*, 7> chkDef_{};
    std::array<QCheckBox*, 2> chkCascade_{};
    std::array<QRadioButton*, 2> optHF_{};
    QComboBox* cmbCPUType_ = nullptr;
    std::array<QComboBox*, 6> cmbClock_{};
    std::array<QComboBox*, 5> cmbSA_{};
    QComboBox* cmbIOS_ = nullptr;
    QComboBox* cmbMode_ = nullptr;
    std::array<QLabel*, 15> lblTitle_{};
    std::array<QPushButton*, 4> cmdAction_{};
    std::array<KeyControl, kSettingKeys.size()> keyControls_{};
};

} // namespace sertavo
