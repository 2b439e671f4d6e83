// The default-settings window: opened from the tool bar, filled from the settings
// file, and its four buttons.

#include "board/ui/board_windows.h"
#include "board/ui/frm_default.h"
#include "board_ui_fixture.h"
#include "core/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace sertavo;
using namespace sertavo::test;

namespace {

FrmDefault* openDefault(BoardProgram& p) {
    click(p.mainWindow()->lblDefault());
    return p.app->windows().existingAs<FrmDefault>(board_windows::frmDefault);
}

QByteArray settingsFile(const Shell& s) {
    QFile f(s.folder() + QStringLiteral("/SERTAVO.INI"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A click on a check box or option button, on its mark.
void tick(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void press(FrmDefault* d, int button) {
    QTest::mouseClick(d->cmdAction(button), Qt::LeftButton);
}

} // namespace

class DefaultSettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void withoutFileEveryBoxClearAndEveryFirstItem();
    void closeKeepsUnsavedChangesUntilTheCloseBox();
    void makerDefaultThenSaveWritesTheTwentyKeys();
    void valuesOutsideTheListsAndTheHiddenLists();
    void applyNowRestartsFromTheControlsInRun();
    void mdefSetLeavesControlsAndFileAlone();
    void failedSaveSaysSoAndKeepsTheFile();
};

void DefaultSettingsWindowTest::withoutFileEveryBoxClearAndEveryFirstItem() {
    BoardProgram p(kNoSettingsFile);
    FrmDefault* d = openDefault(p);
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("システムデフォルト設定"));
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!d->parentWidget()); // no owner
    QCOMPARE(d->pos(), QPoint(twipsToPx(4700), twipsToPx(4000)));
    QCOMPARE(d->size(), QSize(twipsToPx(8415), twipsToPx(6135)));

    for (int i = 0; i < 7; ++i)
        QVERIFY(!d->chkDef(i)->isChecked());
    QVERIFY(!d->chkCascade(0)->isChecked() && !d->chkCascade(1)->isChecked());
    QVERIFY(d->optHF(0)->isChecked());
    QCOMPARE(d->optHF(1)->text(), QStringLiteral("半2重"));
    for (QComboBox* list :
         {d->cmbCPUType(), d->cmbClock(0), d->cmbClock(1), d->cmbClock(3), d->cmbClock(5),
          d->cmbSA(0), d->cmbSA(2), d->cmbSA(4), d->cmbIOS(), d->cmbMode()}) {
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!list->isEditable());
    }
    // The items.
    QCOMPARE(d->cmbSA(2)->count(), 63);
    QCOMPARE(d->cmbSA(2)->itemText(62), QStringLiteral("0x3F"));
    QCOMPARE(d->cmbCPUType()->itemText(3), QStringLiteral(" 8bit-Bus  Big  "));
    QCOMPARE(d->cmbClock(5)->itemText(2), QStringLiteral("12MHz"));
    QCOMPARE(d->cmbIOS()->itemText(6), QStringLiteral("6 DI= 8bit DO= 4bit & PWM "));
    QCOMPARE(d->cmbMode()->count(), 4);
    // The center clock and the counter mode are kept but never shown.
    QVERIFY(!d->cmbClock(0)->isVisibleTo(d) && !d->lblTitle(0)->isVisibleTo(d));
    QVERIFY(!d->cmbMode()->isVisibleTo(d) && !d->lblTitle(13)->isVisibleTo(d));
    QVERIFY(d->cmbIOS()->isVisibleTo(d));
    // No button is the default button.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!d->cmdAction(i)->isDefault() && !d->cmdAction(i)->autoDefault());
}

void DefaultSettingsWindowTest::closeKeepsUnsavedChangesUntilTheCloseBox() {
    BoardProgram p;
    const QByteArray file = settingsFile(p);
    FrmDefault* d = openDefault(p);
    QVERIFY(!d->chkDef(5)->isChecked());
    tick(d->chkDef(5));
    chooseItem(d->cmbIOS(), 7);
    press(d, FrmDefault::kClose);
    QVERIFY(!d->isVisible());
    QCOMPARE(settingsFile(p), file);

    QCOMPARE(openDefault(p), d);
    QVERIFY(d->chkDef(5)->isChecked());
    QCOMPARE(d->cmbIOS()->currentIndex(), 7);
    QCOMPARE(p.app->sim.st.board5IOS, int16_t{5}); // nothing applied

    // Closed with the close box, the window is built again from the file.
    d->close();
    QTRY_VERIFY(!p.app->windows().existing(board_windows::frmDefault));
    d = openDefault(p);
    QVERIFY(!d->chkDef(5)->isChecked());
    QCOMPARE(d->cmbIOS()->currentIndex(), 5);
}

void DefaultSettingsWindowTest::makerDefaultThenSaveWritesTheTwentyKeys() {
    BoardProgram p(kNoSettingsFile);
    const Settings before = p.app->sim.settings;
    FrmDefault* d = openDefault(p);
    press(d, FrmDefault::kMakerDefault);
    QCOMPARE(d->controls(), setMakerDefault());
    QCOMPARE(d->cmbSA(2)->currentText(), QStringLiteral("0x03"));
    QCOMPARE(d->cmbIOS()->currentText(), QStringLiteral("5 DO=16bit"));
    QVERIFY(d->optHF(0)->isChecked());
    QCOMPARE(p.app->sim.settings, before);
    QVERIFY(settingsFile(p).isEmpty());

    press(d, FrmDefault::kSave);
    QCOMPARE(settingsFile(p), QByteArray::fromStdString(iniWith()));
    QVERIFY(d->isVisible());
    QCOMPARE(p.app->sim.settings, before);

    // What the user changes is what is written, positions as decimal numbers.
    tick(d->optHF(1));
    tick(d->chkCascade(1));
    chooseItem(d->cmbSA(4), 0x2A - 1);
    chooseItem(d->cmbCPUType(), 3);
    press(d, FrmDefault::kSave);
    QCOMPARE(
        settingsFile(p),
        QByteArray::fromStdString(iniWith(
            {{"TRANSFER", "1"}, {"CASCADE-TQ210-34", "0"}, {"SA-TQ220", "41"}, {"CPUTYPE", "3"}})));
}

void DefaultSettingsWindowTest::valuesOutsideTheListsAndTheHiddenLists() {
    BoardProgram p(openingIni({}, {{"SA-TQ220", "70"},
                                   {"IOS-TQ220", "-1"},
                                   {"CLOCK-TQ230", "2"},
                                   {"MODE-TQ220", "3"},
                                   {"CLOCK-TQ210-3", "2.5"}}));
    FrmDefault* d = openDefault(p);
    QCOMPARE(d->cmbSA(4)->currentText(), QStringLiteral("0x05"));
    QCOMPARE(d->cmbIOS()->currentIndex(), 5);
    QCOMPARE(d->cmbClock(3)->currentIndex(), 2);
    QCOMPARE(d->cmbClock(0)->currentIndex(), 2);
    QCOMPARE(d->cmbMode()->currentIndex(), 3);

    // Saved, the hidden lists keep what they loaded.
    press(d, FrmDefault::kSave);
    const QByteArray file = settingsFile(p);
    QVERIFY(file.contains("\r\nCLOCK-TQ230=2\r\n"));
    QVERIFY(file.contains("\r\nMODE-TQ220=3\r\n"));
    QVERIFY(file.contains("\r\nSA-TQ220=4\r\n"));
    QVERIFY(file.contains("\r\nIOS-TQ220=5\r\n"));
}

void DefaultSettingsWindowTest::applyNowRestartsFromTheControlsInRun() {
    BoardProgram p(openingIni({}, {{"CLOCK-TQ230", "2"}}));
    linkDiagrams(p);
    const QByteArray file = settingsFile(p);
    dblClick(p.part(PartKind::picTQ2, 1)); // a diagram, which the restart hides
    QPointer<FrmHard> oldBoard = p.board();
    QCOMPARE(p.app->sim.st.runMode, int16_t{1}); // STOP

    FrmDefault* d = openDefault(p);
    chooseItem(d->cmbIOS(), 7);
    tick(d->optHF(1));
    tick(d->chkCascade(0));
    tick(d->chkDef(2)); // the register window, not chosen in the file
    press(d, FrmDefault::kApply);

    QVERIFY(!d->isVisible());
    QVERIFY(!p.app->windows().isShown(board_windows::frmKAIROZU));
    QVERIFY(!oldBoard);
    QVERIFY(p.board());
    const Simulator& sim = p.app->sim;
    QCOMPARE(sim.st.runMode, int16_t{0}); // RUN
    QCOMPARE(p.mainWindow()->timTick().interval(), 20);
    QCOMPARE(sim.settings.boardClock[0], int16_t{0});
    QCOMPARE(sim.st.board5IOS, int16_t{7});
    QCOMPARE(sim.st.board5Mode, int16_t{0});
    QCOMPARE(sim.settings.transferSetting, (std::array<int16_t, 5>{1, 1, 1, 1, 1}));
    QCOMPARE(sim.settings.cascadeSetting[1], int16_t{0});
    QCOMPARE(sim.settings.openWindow[1], int16_t{1});
    // The rebuilt board shows it.
    QCOMPARE(sim.st.fullHalfBit, uint8_t{0});
    QVERIFY(!p.part(PartKind::picBoard, 2)->isVisible());
    QVERIFY(p.part(PartKind::picBoard, 4)->isVisible());
    QVERIFY(p.part(PartKind::picBoard, 6)->isVisible()); // PWM board of IOS 7
    QCOMPARE(settingsFile(p), file);
}

void DefaultSettingsWindowTest::mdefSetLeavesControlsAndFileAlone() {
    BoardProgram p(
        openingIni({}, {{"CPUTYPE", "3"}, {"IOS-TQ220", "2"}, {"CABLECONNECTION", "0"}}));
    const QByteArray file = settingsFile(p);
    WindowRegistry& w = p.app->windows();
    auto* api = w.as<FrmDefault>(board_windows::frmDefault);
    QVERIFY(api);
    api->Mdef_Set();
    QVERIFY(!w.isShown(board_windows::frmDefault));

    Simulator recommended;
    settingsWith(recommended);
    Settings want = recommended.settings;
    want.iniPath = p.app->sim.settings.iniPath;
    QCOMPARE(p.app->sim.settings, want);
    QCOMPARE(p.app->sim.st.board5IOS, int16_t{5});
    // The controls still show the file.
    auto* d = w.existingAs<FrmDefault>(board_windows::frmDefault);
    QCOMPARE(d->cmbCPUType()->currentIndex(), 3);
    QCOMPARE(d->cmbIOS()->currentIndex(), 2);
    QVERIFY(!d->chkDef(0)->isChecked());
    QCOMPARE(settingsFile(p), file);
}

void DefaultSettingsWindowTest::failedSaveSaysSoAndKeepsTheFile() {
    BoardProgram p;
    const QString ini = p.folder() + QStringLiteral("/SERTAVO.INI");
    const QByteArray file = settingsFile(p);
    FrmDefault* d = openDefault(p);
    chooseItem(d->cmbIOS(), 2);
    const auto saveAnswering = [&] {
        QString title, message;
        QWidget* owner = nullptr;
        onNextModal([&](QWidget* m) {
            auto* dialog = qobject_cast<FrmDialog*>(m);
            QVERIFY(dialog);
            title = dialog->lblDialogTitle()->text();
            message = dialog->lblMessage()->text();
            owner = dialog->parentWidget();
            QTest::mouseClick(dialog->cmdAction(0), Qt::LeftButton);
        });
        // The window stays on top of all others: the dialog must be its own while it asks,
        // or the window would cover it.
        d->activateWindow();
        QTRY_VERIFY(d->isActiveWindow());
        press(d, FrmDefault::kSave);
        QCOMPARE(owner, d);
        QCOMPARE(p.app->dialogWindow()->parentWidget(), p.mainWindow());
        QCOMPARE(title, QStringLiteral("   警 告"));
        QCOMPARE(message, QStringLiteral("\n設定をファイルに保存できませんでした。\n") + ini);
    };

    // A read-only file stays as it is.
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    saveAnswering();
    QCOMPARE(settingsFile(p), file);

    // A folder in its place too.
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::remove(ini));
    QVERIFY(QDir(p.folder()).mkdir(QStringLiteral("SERTAVO.INI")));
    saveAnswering();
    QVERIFY(QFileInfo(ini).isDir());
    QVERIFY(d->isVisible());
    QCOMPARE(d->cmbIOS()->currentIndex(), 2);
}

QTEST_MAIN(DefaultSettingsWindowTest)
#include "default_settings_window_test.moc"
