// The hex entry box in each of its four copies, driven with typed keys and clicks in a
// small owning dialog.

#include "shared/ui/hex_entry_box.h"
#include "support/user_input.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using namespace sertavo;

namespace {

// An owner as the dialogs have it: the box first in tab order, "Write" the default
// button that Enter presses, "Cancel" the cancel button that Esc presses.
class Owner final : public QDialog {
public:
    // The box is made first, so it is first in the dialog's tab order. Every widget has this
    // dialog as its parent, so deleting the Owner deletes them all.
    explicit Owner(const HexEntryOptions& options) {
        box = new HexEntryBox(options, this);
        write = new QPushButton(QStringLiteral("Write"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        auto* row = new QHBoxLayout(this);
        row->addWidget(box);
        row->addWidget(write);
        row->addWidget(cancel);
        // As the default button, Write is pressed by QDialog's own Enter and Return handling even
        // while the box has the focus.
        write->setDefault(true);
        connect(write, &QPushButton::clicked, this, [this] { ++writes; });
        connect(cancel, &QPushButton::clicked, this, [this] { ++cancels; });
    }
    // QDialog answers Esc by calling reject(). Routing that to the Cancel button counts the press
    // in cancels. Because QDialog::reject is never called, the dialog stays open and the box can
    // still be checked afterwards.
    void reject() override { cancel->click(); }

    HexEntryBox* box;
    QPushButton* write;
    QPushButton* cancel;
    // Counts Write presses, from the mouse or from Enter; enterAndEscapeReachTheButtons reads it.
    int writes = 0;
    int cancels = 0;
};

// One way of setting up the box: its options, the maximum length set on it, and the starting text,
// which fills that length.
struct Copy {
    HexEntryOptions options;
    int length;
    const char* text;
};
// Each name indexes kCopies, so the order of the names must match the order of the array.
// RegisterWrite8 is the register options at two digits, and addEveryCopy leaves it out.
enum CopyId { MemoryWrite, RegisterWrite, MemoryRead, SerialData, RegisterWrite8 };
const Copy kCopies[] = {
    {HexEntryOptions::memoryWrite(), 4, "0000"}, {HexEntryOptions::registerWrite(), 4, "0000"},
    {HexEntryOptions::memoryRead(), 3, "000"},   {HexEntryOptions::serialData(), 4, "0000"},
    {HexEntryOptions::registerWrite(), 2, "00"},
};

// The text with the selection in brackets, or "|" at the caret when nothing is selected.
QString state(const QLineEdit* b) {
    // Example: text "0000" with one character selected from 3 gives "000[0]"; no selection with
    // the caret at 2 gives "00|00".
    QString t = b->text();
    if (b->hasSelectedText()) {
        const int s = b->selectionStart();
        // The closing bracket goes in first, so the start index s still points at the selection's
        // first character when '[' is inserted.
        t.insert(s + b->selectedText().size(), u']');
        t.insert(s, u'[');
    } else {
        t.insert(b->cursorPosition(), u'|');
    }
    return t;
}

// A point in the box where a click puts the caret before character i.
QPoint caretPoint(QLineEdit* b, int i) {
    // Scans every pixel column at mid height for the run of x values that map to caret position i.
    // Taking the middle of that run keeps the click away from the edges, where a rounding step
    // could pick the neighbouring position.
    int first = -1, last = -1;
    for (int x = 0; x < b->width(); ++x) {
        if (b->cursorPositionAt(QPoint(x, b->height() / 2)) != i) continue;
        if (first < 0) first = x;
        last = x;
    }
    return QPoint((first + last) / 2, b->height() / 2);
}

// One row for each owner's copy.
void addEveryCopy() {
    // Only the four owners' copies; the eight-bit register copy appears only in typingOverwrites.
    QTest::addColumn<int>("copy");
    QTest::newRow("memory write") << int(MemoryWrite);
    QTest::newRow("register write") << int(RegisterWrite);
    QTest::newRow("memory read") << int(MemoryRead);
    QTest::newRow("serial data") << int(SerialData);
}

// Each character arrives as event text with Key_unknown, so the box sees only the text. This lets
// characters with no key of their own, such as full-width digits or a tab, be tried without moving
// the focus.
void typeKeys(QWidget* w, const QString& keys) {
    for (QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

} // namespace

class HexEntryBoxTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after each data row, so every row starts from a fresh dialog.
    void cleanup();

    void typingOverwrites_data();
    void typingOverwrites();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void otherKeysChangeNothing_data();
    void otherKeysChangeNothing();
    void click_data();
    void click();
    void focusAndOwnerTextSelectTheFirstDigit();
    void enterAndEscapeReachTheButtons_data();
    void enterAndEscapeReachTheButtons();
    void otherEditsKeepTheForm_data();
    void otherEditsKeepTheForm();
    void inputMethod_data();
    void inputMethod();

private:
    // The copy's owner on screen, the box with the focus and its design text.
    HexEntryBox* open(int copy);

    // At most one owner exists at a time; open() replaces it, destroying the one before.
    std::unique_ptr<Owner> owner_;
};

void HexEntryBoxTest::cleanup() {
    owner_.reset();
}

// The maximum length is set before the text, so the text arrives in a box of its final size. The
// focus is given only once the window is active, so the box really takes it.
HexEntryBox* HexEntryBoxTest::open(int copy) {
    const Copy& c = kCopies[copy];
    owner_ = std::make_unique<Owner>(c.options);
    HexEntryBox* box = owner_->box;
    box->setMaxLength(c.length);
    box->setText(QString::fromLatin1(c.text));
    owner_->show();
    owner_->activateWindow();
    // A row cannot be judged without an active window, so the whole run stops rather than
    // reporting misleading failures.
    if (!QTest::qWaitForWindowActive(owner_.get())) qFatal("the owner never became active");
    box->setFocus();
    return box;
}

// Each typed digit overwrites the selected one and selects the next. The last digit stays
// selected, so one more key replaces it. Example: "12ab" into "[0]000" passes through "1[0]00",
// "12[0]0" and "12a[b]", and 5 then gives "12a[5]". Only the register copy turns letters to upper
// case.
void HexEntryBoxTest::typingOverwrites_data() {
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterTyping");
    QTest::addColumn<QString>("afterOneMore");
    QTest::newRow("memory write") << int(MemoryWrite) << "12ab"
                                  << "12a[b]"
                                  << "12a[5]";
    QTest::newRow("register write") << int(RegisterWrite) << "12ab"
                                    << "12A[B]"
                                    << "12A[5]";
    QTest::newRow("register write, 8 bits") << int(RegisterWrite8) << "ab"
                                            << "A[B]"
                                            << "A[5]";
    QTest::newRow("memory read") << int(MemoryRead) << "1af"
                                 << "1a[f]"
                                 << "1a[5]";
    QTest::newRow("serial data") << int(SerialData) << "12ab"
                                 << "12a[b]"
                                 << "12a[5]";
    QTest::newRow("upper-case letters stay") << int(MemoryWrite) << "AbCd"
                                             << "AbC[d]"
                                             << "AbC[5]";
}

void HexEntryBoxTest::typingOverwrites() {
    QFETCH(int, copy);
    QFETCH(QString, typed);
    HexEntryBox* box = open(copy);
    // Opening always selects the first digit, e.g. "[0]000" for four digits or "[0]00" for three.
    QCOMPARE(state(box), QStringLiteral("[0]") + QString(kCopies[copy].length - 1, u'0'));

    QTest::keyClicks(box, typed);
    QTEST(state(box), "afterTyping");
    QTest::keyClick(box, Qt::Key_5);
    QTEST(state(box), "afterOneMore");
}

void HexEntryBoxTest::keysMoveTheSelection_data() {
    addEveryCopy();
}

// After "12" the third digit is selected. Backspace steps back without deleting. Left and
// Backspace stop at the first digit. Shift+Right moves by one digit without widening the
// selection. Right stops at the last digit.
void HexEntryBoxTest::keysMoveTheSelection() {
    QFETCH(int, copy);
    HexEntryBox* box = open(copy);
    QTest::keyClicks(box, "12");
    // Three digits "12x" or four "12x0", the third selected.
    const QString tail = kCopies[copy].length == 4 ? QStringLiteral("0") : QString();

    QTest::keyClick(box, Qt::Key_Backspace); // moves, never deletes
    QCOMPARE(state(box), "1[2]0" + tail);
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(state(box), "[1]20" + tail);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(state(box), "[1]20" + tail);

    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier); // moves, selects no more
    QCOMPARE(state(box), "1[2]0" + tail);
    // From position 1, four steps overshoot the last digit of even the four-digit box, so the
    // check shows the movement is clamped.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Right);
    const QString atLast = tail.isEmpty() ? QStringLiteral("12[0]") : QStringLiteral("120[0]");
    QCOMPARE(state(box), atLast);
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(state(box), atLast);
}

void HexEntryBoxTest::otherKeysChangeNothing_data() {
    addEveryCopy();
}

// After typing 1 the state is "1[0]00" (or "1[0]0"). Every later key must leave exactly that text
// and selection.
void HexEntryBoxTest::otherKeysChangeNothing() {
    QFETCH(int, copy);
    HexEntryBox* box = open(copy);
    QTest::keyClick(box, Qt::Key_1);
    const QString before = state(box);

    // Keys that would delete, leave the line or scroll, with and without modifiers.
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
        for (Qt::KeyboardModifiers m :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            QTest::keyClick(box, k, m);
            QCOMPARE(state(box), before);
        }
    }
    // Characters that are not hexadecimal digits, a full-width digit among them.
    typeKeys(box, QStringLiteral("gGxz .-?+\t１ａ"));
    QCOMPARE(state(box), before);
    // Ctrl with a key types a control character, hexadecimal letter keys included, and
    // no key undoes, redoes, cuts or selects everything.
    for (Qt::Key k : {Qt::Key_A, Qt::Key_D, Qt::Key_F, Qt::Key_K, Qt::Key_U, Qt::Key_W, Qt::Key_X,
                      Qt::Key_Y, Qt::Key_Z, Qt::Key_1}) {
        QTest::keyClick(box, k, Qt::ControlModifier);
        QCOMPARE(state(box), before);
    }
    // Ctrl+Shift+Z is the redo shortcut on some platforms, so it is tried alongside Ctrl+Y.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(box), before);
}

// Worked rows: in memory write the caret lands at 2 and 7 is refused ("00|00"), then Left
// reselects "0[0]00". In memory read 7 overwrites the last digit and keeps it selected ("00[7]"),
// so Left gives "0[0]7".
void HexEntryBoxTest::click_data() {
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeft");
    // The reselecting copies select the digit at the pointer; the others leave a caret,
    // and the full box takes no digit until a key selects one again.
    QTest::newRow("memory write") << int(MemoryWrite) << "00|00"
                                  << "00|00"
                                  << "0[0]00";
    QTest::newRow("register write") << int(RegisterWrite) << "00[0]0"
                                    << "007[0]"
                                    << "00[7]0";
    QTest::newRow("memory read") << int(MemoryRead) << "00[0]"
                                 << "00[7]"
                                 << "0[0]7";
    QTest::newRow("serial data") << int(SerialData) << "00|00"
                                 << "00|00"
                                 << "0[0]00";
}

void HexEntryBoxTest::click() {
    QFETCH(int, copy);
    HexEntryBox* box = open(copy);
    // Clicks before the third character.
    QTest::mouseClick(box, Qt::LeftButton, {}, caretPoint(box, 2));
    QTEST(state(box), "clicked");
    QTest::keyClick(box, Qt::Key_7);
    QTEST(state(box), "typed");
    QTest::keyClick(box, Qt::Key_Left);
    QTEST(state(box), "afterLeft");
}

void HexEntryBoxTest::focusAndOwnerTextSelectTheFirstDigit() {
    // Memory read is one of the copies that reselect on a click, with three digits.
    HexEntryBox* box = open(MemoryRead);

    // Coming back with the keyboard.
    QTest::keyClicks(box, "12");
    // Tab moves on to Write, next in tab order. Coming back with Backtab selects the first digit,
    // not the third one that was selected before.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(owner_->write->hasFocus());
    QTest::keyClick(owner_->write, Qt::Key_Backtab);
    QVERIFY(box->hasFocus());
    QCOMPARE(state(box), QStringLiteral("[1]20"));

    // The window going to the back and coming to the front again keeps the place.
    QTest::keyClick(box, Qt::Key_Right);
    // This other window lives on the stack and closes when the function ends.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    owner_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(owner_.get()));
    QVERIFY(box->hasFocus());
    // Unlike focus arriving from Tab, reactivating the window keeps the place "1[2]0".
    QCOMPARE(state(box), QStringLiteral("1[2]0"));

    // The window activating while the box waits for the focus: the digit stays
    // selected, so the next key still types over it.
    owner_->write->setFocus();
    box->setText(QStringLiteral("120"));
    // Sent straight to the box while Write holds the focus, as when the window activates before
    // the box has the focus back.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(box, &activate);
    // Lets anything the box posted in answer to the event run before the state is read.
    QCoreApplication::processEvents();
    QCOMPARE(state(box), QStringLiteral("[1]20"));
    box->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClick(box, Qt::Key_Right);

    // A click into the box: the focus selects the first digit, the click then puts the
    // caret (and this copy selects the digit there).
    owner_->write->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, caretPoint(box, 1));
    QCOMPARE(state(box), QStringLiteral("1[2]0"));

    // The owner's text, the same text again, and a shorter box.
    QTest::keyClick(box, Qt::Key_Right);
    // Right has moved the selection to "12[0]". New text always goes back to the first digit, even
    // when it equals the current text.
    box->setText(QStringLiteral("???"));
    QCOMPARE(state(box), QStringLiteral("[?]??"));
    QTest::keyClick(box, Qt::Key_Right);
    box->setText(QStringLiteral("???"));
    QCOMPARE(state(box), QStringLiteral("[?]??"));
    // 7 overwrites the first digit, '?' is not a hexadecimal digit and is ignored, and f
    // overwrites the second: "7f[?]".
    QTest::keyClicks(box, "7?f");
    QCOMPARE(state(box), QStringLiteral("7f[?]"));

    box->setMaxLength(2);
    box->setText(QStringLiteral("00"));
    QCOMPARE(state(box), QStringLiteral("[0]0"));
    // a overwrites the first digit. b, then c, each overwrite the last digit, which stays
    // selected: "a[c]".
    QTest::keyClicks(box, "abc");
    QCOMPARE(state(box), QStringLiteral("a[c]"));
}

void HexEntryBoxTest::enterAndEscapeReachTheButtons_data() {
    addEveryCopy();
}

void HexEntryBoxTest::enterAndEscapeReachTheButtons() {
    QFETCH(int, copy);
    HexEntryBox* box = open(copy);
    QTest::keyClicks(box, "1");
    const QString before = state(box);

    // Return and keypad Enter each press Write once, giving two writes, and neither edits the box.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(owner_->writes, 2);
    QCOMPARE(state(box), before);
    // Esc reaches Cancel through Owner::reject without adding a write.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(owner_->cancels, 1);
    QCOMPARE(owner_->writes, 2);
    QCOMPARE(state(box), before);
}

namespace {

// One row of otherEditsKeepTheForm: its row name, the index into kCopies, the action performing
// the edit, and the expected state() in UTF-8.
struct Edit {
    const char* name;
    int copy;
    std::function<void(HexEntryBox*)> make;
    const char* expected;
};

// Where the platform has a selection clipboard, it is filled too, so a paste from either source
// sees the same text.
void setClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

// Selects from the caret to the end as a user would.
void selectToEnd(HexEntryBox* b) {
    QTest::keyClick(b, Qt::Key_End, Qt::ShiftModifier);
}

// Built once. Rows refer to entries by index, so the order must stay fixed while tests run.
const std::vector<Edit>& edits() {
    static const std::vector<Edit> all = {
        // Pasting types the clipboard's characters like keys.
        {"Ctrl+V", MemoryWrite,
         [](HexEntryBox* b) {
             // 1 overwrites "[0]000" to give "1[0]00", g is skipped and 2 follows: "12[0]0".
             setClipboard(QStringLiteral("1g2"));
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         },
         "12[0]0"},
        {"Shift+Insert", MemoryWrite,
         [](HexEntryBox* b) {
             setClipboard(QStringLiteral("a b"));
             QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
         },
         "ab[0]0"},
        {"paste, upper case", RegisterWrite,
         [](HexEntryBox* b) {
             setClipboard(QStringLiteral("ab"));
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         },
         "AB[0]0"},
        {"paste longer than the box", MemoryWrite,
         [](HexEntryBox* b) {
             // 1, 2 and 3 fill three digits. 4, 5 and 6 then each overwrite the last, still
             // selected, digit, so 6 remains: "123[6]".
             setClipboard(QStringLiteral("123456"));
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         },
         "123[6]"},
        {"paste at a caret", SerialData,
         [](HexEntryBox* b) {
             // A caret rather than a selection, as after a click in this copy. The paste then
             // takes no digit.
             b->setCursorPosition(1);
             setClipboard(QStringLiteral("12"));
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         },
         "0|000"},
        {"middle click", MemoryWrite,
         [](HexEntryBox* b) {
             setClipboard(QStringLiteral("12"));
             QTest::mouseClick(b, Qt::MiddleButton, {}, caretPoint(b, 1));
         },
         "[0]000"},
        {"typing over several selected", SerialData,
         [](HexEntryBox* b) {
             // Right gives "0[0]00" and Shift+End widens the selection to the end. The 9 still
             // overwrites only one digit and selects the next.
             QTest::keyClick(b, Qt::Key_Right);
             selectToEnd(b);
             QTest::keyClick(b, Qt::Key_9);
         },
         "09[0]0"},
        {"typing over a double-clicked word", MemoryWrite,
         [](HexEntryBox* b) {
             test::dblClick(b);
             QTest::keyClick(b, Qt::Key_9);
         },
         "9[0]00"},
        {"cut", MemoryWrite,
         [](HexEntryBox* b) {
             // Shift+Delete is the cut key on some platforms. Both keys leave the text, and the
             // selection made by Shift+End stays as it was.
             selectToEnd(b);
             QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
             QTest::keyClick(b, Qt::Key_Delete, Qt::ShiftModifier);
         },
         "[0000]"},
        {"undo and redo", RegisterWrite,
         [](HexEntryBox* b) {
             QTest::keyClicks(b, "12");
             QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
             QTest::keyClick(b, Qt::Key_Y, Qt::ControlModifier);
         },
         "12[0]0"},
        {"context menu", MemoryWrite,
         [](HexEntryBox* b) {
             // The event is sent directly with the point before character 1. No popup menu may
             // open, and the text stays.
             QContextMenuEvent e(QContextMenuEvent::Mouse, caretPoint(b, 1),
                                 b->mapToGlobal(caretPoint(b, 1)));
             QApplication::sendEvent(b, &e);
             QVERIFY(!QApplication::activePopupWidget());
         },
         "[0]000"},
        {"drop", MemoryWrite,
         [](HexEntryBox* b) {
             // Enter and drop are both delivered with text that would be valid digits, yet the box
             // keeps its text.
             QMimeData data;
             data.setText(QStringLiteral("12"));
             const QPoint p = caretPoint(b, 1);
             QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(b, &enter);
             QDropEvent drop(p, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(b, &drop);
         },
         "[0]000"},
        // An input method's text is typed like keys, whatever the copy.
        {"input method commit", SerialData,
         [](HexEntryBox* b) {
             // 3 and 4 are typed. The full-width and ordinary z are skipped: "34[0]0".
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("3ｚz4"));
             QApplication::sendEvent(b, &e);
         },
         "34[0]0"},
        {"composition, then commit", SerialData,
         [](HexEntryBox* b) {
             // The preedit text must not reach the box's text before it is committed.
             QInputMethodEvent composing(QStringLiteral("ｋ"), {});
             QApplication::sendEvent(b, &composing);
             QCOMPARE(b->text(), QStringLiteral("0000"));
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("5"));
             QApplication::sendEvent(b, &commit);
         },
         "5[0]00"},
        {"commit replacing text", MemoryRead,
         [](HexEntryBox* b) {
             QInputMethodEvent e;
             // The replacement range is not applied. The committed 7 overwrites one digit like a
             // key: "7[0]0".
             e.setCommitString(QStringLiteral("7"), -1, 3);
             QApplication::sendEvent(b, &e);
         },
         "7[0]0"},
        // What no user key reaches: the line edit's own editing calls are refused.
        {"editing calls", MemoryWrite,
         [](HexEntryBox* b) {
             // The qualified calls reach QLineEdit's own slots directly, so the refusal must hold
             // even without going through HexEntryBox's names.
             b->QLineEdit::insert(QStringLiteral("xy"));
             b->QLineEdit::insert(QStringLiteral("g"));
             b->backspace();
             b->del();
             b->cut();
         },
         "[0]000"},
    };
    return all;
}

} // namespace

void HexEntryBoxTest::otherEditsKeepTheForm_data() {
    // Each row's value is an index into edits(), labelled with the edit's name.
    QTest::addColumn<int>("edit");
    for (std::size_t i = 0; i < edits().size(); ++i)
        QTest::newRow(edits()[i].name) << static_cast<int>(i);
}

void HexEntryBoxTest::otherEditsKeepTheForm() {
    QFETCH(int, edit);
    const Edit& e = edits()[edit];
    HexEntryBox* box = open(e.copy);
    e.make(box);
    QCOMPARE(state(box), QString::fromUtf8(e.expected));
}

void HexEntryBoxTest::inputMethod_data() {
    QTest::addColumn<int>("copy");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("memory write") << int(MemoryWrite) << false;
    QTest::newRow("register write") << int(RegisterWrite) << false;
    QTest::newRow("memory read") << int(MemoryRead) << false;
    QTest::newRow("serial data") << int(SerialData) << true;
}

void HexEntryBoxTest::inputMethod() {
    QFETCH(int, copy);
    HexEntryBox* box = open(copy);
    // The box answers ImEnabled from its own input-method query. Only serial data expects input
    // methods to be on.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    QTEST(query.value(Qt::ImEnabled).toBool(), "enabled");
}

QTEST_MAIN(HexEntryBoxTest)
#include "hex_entry_box_test.moc"
