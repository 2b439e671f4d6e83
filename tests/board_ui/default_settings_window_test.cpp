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
#include <QTimer>
#include <string_view>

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

// What a message dialog said, and whose it was while it asked.
struct Said {
    QString title, message;
    QWidget* owner = nullptr;
};

// Presses "設定をファイルに保存" on the window, active as the learner's click leaves it, and
// answers the dialog it shows, if any, with OK; said gets the dialog (empty without one).
void pressSave(FrmDefault* d, Said& said) {
    said = {};
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<FrmDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.stop();
        said = {dialog->lblDialogTitle()->text(), dialog->lblMessage()->text(),
                dialog->parentWidget()};
        QTest::mouseClick(dialog->cmdAction(0), Qt::LeftButton);
    });
    answer.start();
    // The window stays on top of all others: the dialog must be its own while it asks,
    // or the window would cover it.
    d->activateWindow();
    QTRY_VERIFY(d->isActiveWindow());
    press(d, FrmDefault::kSave);
}

QString saveFailed(const Shell& s) {
    return QStringLiteral("\n設定をファイルに保存できませんでした。\n") + s.folder() +
           QStringLiteral("/SERTAVO.INI");
}

// Each key's control, spelled out apart from the window's own table.
QAbstractButton* boxOf(FrmDefault* d, const std::string& key) {
    if (key == "CABLECONNECTION") return d->chkDef(0);
    if (key == "MEMORYCLEAR") return d->chkDef(1);
    if (key == "TRANSFER") return d->optHF(1); // "半2重"
    if (key == "CASCADE-TQ210-12") return d->chkCascade(0);
    if (key == "CASCADE-TQ210-34") return d->chkCascade(1);
    for (int n = 1; n <= 5; ++n) {
        if (key == "OPENWINDOW" + std::to_string(n)) return d->chkDef(1 + n);
    }
    return nullptr;
}
QComboBox* listOf(FrmDefault* d, const std::string& key) {
    if (key == "CPUTYPE") return d->cmbCPUType();
    if (key == "SA-TQ210-1") return d->cmbSA(0);
    if (key == "SA-TQ210-3") return d->cmbSA(2);
    if (key == "SA-TQ220") return d->cmbSA(4);
    if (key == "CLOCK-TQ230") return d->cmbClock(0);
    if (key == "CLOCK-TQ210-1") return d->cmbClock(1);
    if (key == "CLOCK-TQ210-3") return d->cmbClock(3);
    if (key == "CLOCK-TQ220") return d->cmbClock(5);
    if (key == "IOS-TQ220") return d->cmbIOS();
    if (key == "MODE-TQ220") return d->cmbMode();
    return nullptr;
}
// What the key's control shows: 1 or 0 for a box or "半2重", else the list position.
int shownValue(FrmDefault* d, const std::string& key) {
    if (QAbstractButton* b = boxOf(d, key)) return b->isChecked() ? 1 : 0;
    if (QComboBox* l = listOf(d, key)) return l->currentIndex();
    return -1;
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
    void showsAndSavesWhatStartUpRunsWith();
    void saveThatStartUpWouldNotReadSaysSoAndKeepsTheFile();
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
    QVERIFY(!w.existing(board_windows::frmDefault));

    // As a tour start calls it: through the board's services, which create the window
    // hidden.
    p.app->services().board.Mdef_Set();
    QVERIFY(w.existing(board_windows::frmDefault));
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
        Said said;
        pressSave(d, said);
        QCOMPARE(said.owner, d);
        QCOMPARE(p.app->dialogWindow()->parentWidget(), p.mainWindow());
        QCOMPARE(said.title, QStringLiteral("   警 告"));
        QCOMPARE(said.message, QStringLiteral("\n設定をファイルに保存できませんでした。\n") + ini);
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

void DefaultSettingsWindowTest::showsAndSavesWhatStartUpRunsWith() {
    // Start-up runs Full from a transfer beyond Half; the window shows Full too.
    BoardProgram p(openingIni({}, {{"TRANSFER", "2"}}));
    QCOMPARE(p.app->sim.st.fullHalfBit, uint8_t{0x10});
    FrmDefault* d = openDefault(p);
    QVERIFY(d->optHF(0)->isChecked() && !d->optHF(1)->isChecked());

    // A value outside its key's range shows as the recommended one; a box is ticked
    // exactly when start-up acts on its key as on: only 1 plugs the cables and attaches a
    // cascade board, any nonzero value clears the memory and opens a window. The save
    // writes what the window shows, and nothing else changes.
    const struct {
        const char* key;
        const char* value;
        int shown;
        const char* saved;
    } cases[] = {
        {"TRANSFER", "2", 0, "0"},
        {"TRANSFER", "1e400", 0, "0"},
        {"TRANSFER", "-1", 0, "0"},
        {"TRANSFER", "0.6", 1, "1"},
        {"TRANSFER", "", 0, "0"},
        {"CABLECONNECTION", "2", 0, "0"},
        {"CABLECONNECTION", "0.4", 0, "0"},
        {"CABLECONNECTION", "0.6", 1, "1"},
        {"CABLECONNECTION", "1e400", 1, "1"}, // beyond 16 bits: the recommended value
        {"CASCADE-TQ210-34", "-1", 0, "0"},
        {"CASCADE-TQ210-12", "&H1", 1, "1"},
        {"MEMORYCLEAR", "-1", 1, "1"},
        {"MEMORYCLEAR", "", 0, "0"},
        {"OPENWINDOW5", "5", 1, "1"},
        {"OPENWINDOW4", "-0.4", 0, "0"},
        {"OPENWINDOW1", "on", 0, "0"},
        {"OPENWINDOW2", "-40000", 1, "1"},
        {"OPENWINDOW3", "0", 0, "0"},
        {"SA-TQ220", "70", 4, "4"},
        {"SA-TQ210-1", "-1", 0, "0"},
        {"SA-TQ210-3", "text", 0, "0"},
        {"SA-TQ210-3", "", 0, "0"},
        {"SA-TQ210-3", "62", 62, "62"},
        {"CPUTYPE", "1e400", 0, "0"},
        {"CPUTYPE", "2.5", 2, "2"},
        {"CLOCK-TQ210-1", "3", 0, "0"},
        {"CLOCK-TQ220", "&H2", 2, "2"},
        {"CLOCK-TQ210-3", "1.5", 2, "2"},
        {"CLOCK-TQ230", "70", 0, "0"},
        {"IOS-TQ220", "-1", 5, "5"},
        {"IOS-TQ220", "8", 5, "5"},
        {"MODE-TQ220", "4", 0, "0"},
        {"MODE-TQ220", "3", 3, "3"},
    };
    for (const auto& c : cases) {
        const QByteArray what = QByteArray(c.key) + '=' + c.value;
        p.write(QStringLiteral("SERTAVO.INI"),
                QByteArray::fromStdString(iniWith({{c.key, c.value}})));
        p.app->windows().destroy(board_windows::frmDefault); // read again at its next use
        d = openDefault(p);
        QVERIFY2(shownValue(d, c.key) == c.shown, what.constData());
        if (std::string_view(c.key) == "TRANSFER")
            QVERIFY2(d->optHF(0)->isChecked() == (c.shown == 0), what.constData());
        press(d, FrmDefault::kSave);
        QVERIFY2(settingsFile(p) == QByteArray::fromStdString(iniWith({{c.key, c.saved}})),
                 what.constData());
    }
    // Every list offers its key's whole range.
    for (const SettingKey& key : kSettingKeys) {
        if (QComboBox* l = listOf(d, key.name)) QCOMPARE(l->count(), key.high - key.low + 1);
    }
}

void DefaultSettingsWindowTest::saveThatStartUpWouldNotReadSaysSoAndKeepsTheFile() {
    // The twenty keys, then a comment that makes the file as large as start-up reads.
    std::string ini = iniWith();
    ini += "; " + std::string(kMaxProfileFileBytes - ini.size() - 4, '-') + "\r\n";
    QCOMPARE(ini.size(), kMaxProfileFileBytes);
    BoardProgram p(ini);
    QCOMPARE(p.app->sim.st.board5IOS, int16_t{5}); // read
    const QByteArray file = settingsFile(p);
    FrmDefault* d = openDefault(p);

    // "SA-TQ220=41" in place of "=4": one byte beyond what start-up would read.
    chooseItem(d->cmbSA(4), 41);
    Said said;
    pressSave(d, said);
    QCOMPARE(said.title, QStringLiteral("   警 告"));
    QCOMPARE(said.message, saveFailed(p));
    QVERIFY(settingsFile(p) == file);

    // As large as before: saved, without a word.
    chooseItem(d->cmbSA(4), 9);
    pressSave(d, said);
    QCOMPARE(said.message, QString());
    const QByteArray saved = settingsFile(p);
    QCOMPARE(saved.size(), file.size());
    QVERIFY(saved.contains("\r\nSA-TQ220=9\r\n"));
}

QTEST_MAIN(DefaultSettingsWindowTest)
#include "default_settings_window_test.moc"
