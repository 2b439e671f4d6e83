// The message window, the message dialog and the beep.

#include "core/ui/frm_dialog.h"
#include "core/ui/frm_message.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QWindow>
#include <sys/stat.h>

using namespace sertavo;
using namespace sertavo::test;

class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void messageAtThePointer();
    void messageLifeAndReplacement();
    void messageClosesOnClick();
    void messageAtAWindow();
    void dialogGeometry();
    void dialogAnswers();
    void beepWithoutWaveFile();
    void beepWithWaveFile();
    void beepFromSomethingElseIsTheSystemBeep();
    void beepPlaysAPrivateCopyOfWhatWasRead();

private:
    std::unique_ptr<Shell> shell_;
    App* app_ = nullptr;
};

void MessagesTest::init() {
    shell_ = std::make_unique<Shell>(kNoSettingsFile);
    app_ = shell_->app.get();
    app_->mainWindow()->show(); // RUN, ticking
}

void MessagesTest::cleanup() {
    shell_.reset();
}

void MessagesTest::messageAtThePointer() {
    QCursor::setPos(500, 400);
    QCOMPARE(QCursor::pos(), QPoint(500, 400));
    const int beeps = app_->beep().count();
    app_->showMessage(QStringLiteral("スキャン中は変更できません。"));

    FrmMessage* m = app_->messageWindow();
    QLabel* l = m->lblMessage();
    QVERIFY(m->isVisible());
    QCOMPARE(l->text(), QStringLiteral("スキャン中は変更できません。"));
    QCOMPARE(l->pos(), QPoint(2, 2));
    // Four pixels wider and higher than its text, centred on the pointer, its top one
    // window height and three pixels below it.
    QCOMPARE(m->size(), l->size() + QSize(4, 4));
    QVERIFY(qAbs(m->x() + m->width() / 2.0 - 500) <= 0.5);
    QCOMPARE(m->y(), 403 + m->height());
    QCOMPARE(m->tag(), QStringLiteral("2"));
    QCOMPARE(app_->beep().count(), beeps + 1);
    QCOMPARE(m->palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m->windowHandle()->transientParent(), app_->mainWindow()->windowHandle());
}

void MessagesTest::messageLifeAndReplacement() {
    app_->showMessage(QStringLiteral("一つ目"));
    FrmMessage* m = app_->messageWindow();
    // Active, it counts down in one-second ticks from 2.
    QVERIFY(m->timErase().isActive());
    QCOMPARE(m->timErase().interval(), 1000);
    m->timErase_Timer();
    QCOMPARE(m->tag(), QStringLiteral("1"));
    QVERIFY(m->isVisible());

    // A second message within the time replaces the text and starts from 2 again.
    app_->showMessage(QStringLiteral("二つ目のメッセージ"));
    QCOMPARE(app_->messageWindow(), m);
    QCOMPARE(m->lblMessage()->text(), QStringLiteral("二つ目のメッセージ"));
    QCOMPARE(m->tag(), QStringLiteral("2"));
    m->timErase_Timer();
    QVERIFY(m->isVisible());
    m->timErase_Timer();
    QVERIFY(!m->isVisible());
    QCOMPARE(m->tag(), QStringLiteral("0"));
    QVERIFY(!m->timErase().isActive());
    // Further ticks change nothing.
    m->timErase_Timer();
    QCOMPARE(m->tag(), QStringLiteral("0"));

    // Left alone, a message goes by itself, after the two ticks of its timer (about two
    // seconds, longer on a busy machine).
    app_->showMessage(QStringLiteral("三つ目"));
    QVERIFY(m->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m->isVisible(), 10000);
}

void MessagesTest::messageClosesOnClick() {
    for (bool onLabel : {false, true}) {
        app_->showMessage(QStringLiteral("クリックで消えます"));
        FrmMessage* m = app_->messageWindow();
        QVERIFY(m->isVisible());
        QTest::mouseClick(onLabel ? static_cast<QWidget*>(m->lblMessage()) : m, Qt::LeftButton);
        QVERIFY(!m->isVisible());
        QCOMPARE(m->tag(), QStringLiteral("0"));
    }
}

void MessagesTest::messageAtAWindow() {
    QWidget owner;
    owner.resize(300, 200);
    owner.move(300, 200);
    owner.show();
    app_->showMessageOnForm(QStringLiteral("書き込みできません。"), &owner);
    FrmMessage* m = app_->messageWindow();
    QVERIFY(m->isVisible());
    // Centred on the owner's left edge, one window height and three pixels below its top.
    QVERIFY(qAbs(m->x() + m->width() / 2.0 - 300) <= 0.5);
    QCOMPARE(m->y(), 203 + m->height());
    QCOMPARE(m->windowHandle()->transientParent(), owner.windowHandle());

    // Without an owner the message stands at the pointer, owned by the main window.
    QCursor::setPos(640, 100);
    app_->showMessageOnForm(QStringLiteral("所有者なし"), nullptr);
    QVERIFY(qAbs(m->x() + m->width() / 2.0 - 640) <= 0.5);
    QCOMPARE(m->windowHandle()->transientParent(), app_->mainWindow()->windowHandle());
}

void MessagesTest::dialogGeometry() {
    struct Seen {
        QSize size;
        QRect ok, cancel, title, message;
        bool cancelShown = false;
        QString titleText, messageText;
        bool aboveAll = false; // also above the windows kept on top of all others
    };
    auto run = [&](const QString& msg, int buttons, const QString& title) {
        Seen seen;
        onNextModal([&seen](QWidget* w) {
            auto* d = qobject_cast<FrmDialog*>(w);
            QVERIFY(d);
            seen = {d->size(),
                    d->cmdAction(0)->geometry(),
                    d->cmdAction(1)->geometry(),
                    d->lblDialogTitle()->geometry(),
                    d->lblMessage()->geometry(),
                    d->cmdAction(1)->isVisible(),
                    d->lblDialogTitle()->text(),
                    d->lblMessage()->text(),
                    d->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
            d->cmdAction(0)->click();
        });
        app_->showDialog(msg, buttons, title);
        return seen;
    };

    // A short message: 6060 twips wide, the buttons a quarter button apart around the
    // middle (OK at 1663.125 twips, ｷｬﾝｾﾙ at 3181.875).
    const Seen two =
        run(QStringLiteral("IOSモードを切り替えます。"), 1, QStringLiteral("切り替え確認"));
    QCOMPARE(two.size.width(), 404);
    QCOMPARE(two.ok, QRect(111, two.size.height() - 25 - 8, 81, 25));
    QCOMPARE(two.cancel, QRect(212, two.size.height() - 25 - 8, 81, 25));
    QVERIFY(two.cancelShown);
    QVERIFY(two.aboveAll);
    QCOMPARE(two.title, QRect(0, 0, 404, 20));
    QCOMPARE(two.titleText, QStringLiteral("切り替え確認"));
    QCOMPARE(two.messageText, QStringLiteral("\nIOSモードを切り替えます。"));
    QCOMPARE(two.message.topLeft(), QPoint(16, 30));
    // Height: the two-line text + 450 + 700 twips.
    QVERIFY(qAbs(two.size.height() - (two.message.height() + 1150 / 15.0)) <= 0.5);

    // "OK" alone stands in the middle; the title passes through with its blanks.
    const Seen one = run(QStringLiteral("SAが重複しています。"), 0, QStringLiteral("   警 告"));
    QCOMPARE(one.ok.x(), 162); // 3030 - 607.5 twips = 161.5 px, half to even
    QVERIFY(!one.cancelShown);
    QCOMPARE(one.titleText, QStringLiteral("   警 告"));

    // A long message: the text's width + 480 twips.
    const QString longText = QString(40, QChar(0x3042));
    const Seen wide = run(longText, 1, QStringLiteral("   警 告"));
    QVERIFY(wide.message.width() * 15 + 480 > 6060);
    QCOMPARE(wide.size.width(), wide.message.width() + 32);
    QCOMPARE(wide.title.width(), wide.size.width());
    // The pair stays centred: the same space left of OK as right of ｷｬﾝｾﾙ, give or take
    // the rounding of each.
    QVERIFY(qAbs(wide.ok.left() - (wide.size.width() - wide.cancel.right() - 1)) <= 1);

    // A message with line breaks keeps them.
    const Seen lines = run(QStringLiteral("一行目\r\n二行目"), 0, QString());
    QCOMPARE(lines.messageText, QStringLiteral("\n一行目\n二行目"));
}

void MessagesTest::dialogAnswers() {
    FrmMDI* mdi = app_->mainWindow();
    struct Case {
        int buttons;
        enum { ClickOk, ClickCancel, Escape } how;
        int expected;
    };
    const Case cases[] = {
        {1, Case::ClickOk, 1}, {1, Case::ClickCancel, 2}, {1, Case::Escape, 2},
        {0, Case::ClickOk, 1}, {0, Case::Escape, 1},
    };
    for (const Case& c : cases) {
        const int beeps = app_->beep().count();
        uint64_t stepsWhileOpen = 0;
        bool okHadFocus = false;
        onNextModal([&](QWidget* w) {
            auto* d = qobject_cast<FrmDialog*>(w);
            QVERIFY(d);
            okHadFocus = d->focusWidget() == d->cmdAction(0);
            const uint64_t s = mdi->simulationSteps();
            // The tick runs on under the modal window: its steps advance, however slowly.
            if (QTest::qWaitFor([&] { return mdi->simulationSteps() > s; }, 5000))
                stepsWhileOpen = mdi->simulationSteps() - s;
            if (c.how == Case::Escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->cmdAction(c.how == Case::ClickOk ? 0 : 1), Qt::LeftButton);
        });
        const int result = app_->showDialog(QStringLiteral("よろしいですか？"), c.buttons,
                                            QStringLiteral("   警 告"));
        QCOMPARE(result, c.expected);
        QCOMPARE(app_->beep().count(), beeps + 1);
        QVERIFY(okHadFocus);
        QVERIFY(stepsWhileOpen > 0); // the tick runs on under the modal dialog
        QVERIFY(!app_->dialogWindow()->isVisible());
    }
}

void MessagesTest::beepWithoutWaveFile() {
    app_->openBeep();
    QVERIFY(!app_->beep().ready());
    const int system = app_->beep().systemBeeps();
    app_->playBeep();
    QCOMPARE(app_->beep().systemBeeps(), system + 1);
    // The message and dialog beeps are the system beep too.
    app_->showMessage(QStringLiteral("ビープ"));
    QCOMPARE(app_->beep().systemBeeps(), system + 2);
}

void MessagesTest::beepWithWaveFile() {
    shell_->copyBeep();
    app_->openBeep();
    QVERIFY(app_->beep().ready());
    const int system = app_->beep().systemBeeps();
    const int count = app_->beep().count();
    for (int i = 0; i < 3; ++i)
        app_->playBeep(); // never waits for the sound
    QCOMPARE(app_->beep().count(), count + 3);
    QCOMPARE(app_->beep().systemBeeps(), system);
}

void MessagesTest::beepFromSomethingElseIsTheSystemBeep() {
    const QString wav = shell_->folder() + QStringLiteral("/BEEP.WAV");
    QFile::remove(wav);
    QVERIFY(::mkfifo(QFile::encodeName(wav).constData(), 0600) == 0);
    app_->openBeep(); // would block on the pipe if it were opened
    QVERIFY(!app_->beep().ready());

    QFile::remove(wav);
    QFile huge(wav);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(kMaxBeepBytes) + 1));
    huge.close();
    app_->openBeep();
    QVERIFY(!app_->beep().ready());
    const int system = app_->beep().systemBeeps();
    app_->playBeep();
    QCOMPARE(app_->beep().systemBeeps(), system + 1);
}

void MessagesTest::beepPlaysAPrivateCopyOfWhatWasRead() {
    shell_->copyBeep();
    const QString wav = shell_->folder() + QStringLiteral("/BEEP.WAV");
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto othersMayReach = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & 077) != 0;
    };
    const QByteArray read = bytesOf(wav);
    QVERIFY(!read.isEmpty());
    app_->openBeep();
    QVERIFY(app_->beep().ready());

    // The sound device was given a file of the program's own, which only its owner can
    // reach, holding the bytes read.
    const QUrl source = app_->beep().source();
    QVERIFY(source.isLocalFile());
    const QString copy = source.toLocalFile();
    const QString copyFolder = QFileInfo(copy).path();
    QVERIFY(QFileInfo(copy).canonicalFilePath() != QFileInfo(wav).canonicalFilePath());
    QVERIFY(!copy.startsWith(shell_->folder()));
    QVERIFY(!othersMayReach(copy));
    QVERIFY(!othersMayReach(copyFolder));
    QCOMPARE(bytesOf(copy), read);

    // The learner's file swapped for a pipe: what the device plays stays what was read.
    QVERIFY(QFile::remove(wav));
    QVERIFY(::mkfifo(QFile::encodeName(wav).constData(), 0600) == 0);
    QCOMPARE(bytesOf(copy), read);
    QCOMPARE(app_->beep().source(), source);
    // Once loaded, the copy has served and is gone.
    QTRY_VERIFY(!QFileInfo::exists(copyFolder));
    QVERIFY(app_->beep().ready());
    const int system = app_->beep().systemBeeps();
    app_->playBeep();
    QCOMPARE(app_->beep().systemBeeps(), system);

    // Opened again, as after a restart: the pipe is no wave.
    app_->openBeep();
    QVERIFY(!app_->beep().ready());
    QVERIFY(app_->beep().source().isEmpty());

    // A copy still loading goes with the program at the latest.
    QVERIFY(QFile::remove(wav));
    shell_->copyBeep();
    app_->openBeep();
    const QString last = QFileInfo(app_->beep().source().toLocalFile()).path();
    shell_.reset();
    app_ = nullptr;
    QVERIFY(!last.isEmpty());
    QVERIFY(!QFileInfo::exists(last));
}

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
