// The Memory Read window: its look, the beep for an address it cannot read, where each
// read takes its byte from with the read protection on, and its buffer's life.

#include "dialogs_fixture.h"
#include "memwin/ui/memwin_windows.h"

#include <QPushButton>

using namespace sertavo;
using namespace sertavo::test;

// QtTest calls init before and cleanup after each test function, so every test starts from a fresh
// program with CPUTYPE set to kLittle8 and the Memory Read window already open.
class FrmMemoryReadTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void look();
    void badAddressOnlyBeeps_data();
    void badAddressOnlyBeeps();
    void guideTellsWhereTheByteCameFrom();
    void closeHidesCloseBoxDestroys();

private:
    FrmMemoryRead* open();
    // Types the address and presses Read with Enter.
    void read(const QString& address);

    std::unique_ptr<DialogProgram> p_;
    // The program owns the window that w_ points at, so w_ must be set again through open()
    // whenever that window is destroyed.
    FrmMemoryRead* w_ = nullptr;
};

void FrmMemoryReadTest::init() {
    p_ = std::make_unique<DialogProgram>(SettingValues{{"CPUTYPE", std::to_string(kLittle8)}});
    w_ = open();
}

void FrmMemoryReadTest::cleanup() {
    // Destroying the program takes the window with it, which leaves w_ dangling until the next
    // init assigns it.
    p_.reset();
}

FrmMemoryRead* FrmMemoryReadTest::open() {
    // The selector's "Memory Read" button.
    click(p_->selector()->cmdAREA(3));
    // The same click creates the window or shows the hidden one again, so the close test can
    // compare the result with w_ to prove that hiding kept the object.
    return p_->windows().existingAs<FrmMemoryRead>(memwin_windows::frmMemoryRead);
}

void FrmMemoryReadTest::read(const QString& address) {
    QTest::keyClicks(w_->txtAddress(), address);
    QTest::keyClick(w_->txtAddress(), Qt::Key_Return);
}

void FrmMemoryReadTest::look() {
    QCOMPARE(w_->windowTitle(), QStringLiteral("Memory Read"));
    // At 15 twips a pixel: 4905 / 15 = 327 and 1425 / 15 = 95.
    QCOMPARE(w_->size(), QSize(327, 95)); // 4905 x 1425 twips
    QVERIFY(w_->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w_->isVisible());
    QCOMPARE(w_->parentWidget(), p_->mainWindow());
    QVERIFY(!w_->isModal());

    struct Control {
        QWidget* w;
        QRect rect;
        QColor background; // invalid: none of its own
        double points;
        bool bold;
    };
    const Control controls[] = {
        {w_->Label1(0), {4, 4, 125, 22}, QColor(255, 255, 192), 11.25, false},
        {w_->txtAddress(), {132, 4, 31, 22}, QColor(), 11.25, false},
        {w_->cmdAction(0), {232, 2, 89, 41}, QColor(), 12, true},
        {w_->cmdAction(1), {232, 44, 89, 27}, QColor(), 12, false},
        {w_->Label1(1), {4, 34, 125, 19}, QColor(192, 255, 255), 11.25, false},
        {w_->lblAdr(), {132, 34, 41, 19}, QColor(192, 255, 255), 11.25, false},
        {w_->lblData(), {177, 25, 43, 28}, QColor(192, 255, 255), 18, true},
        {w_->lblBitInd(), {148, 56, 61, 15}, QColor(), 11.25, false},
        {w_->lblGuide(), {8, 74, 302, 18}, QColor(255, 192, 192), 9, true},
    };
    for (const Control& c : controls) {
        QCOMPARE(c.w->geometry(), c.rect);
        // A control without a colour of its own has neither its fill nor its palette checked.
        if (c.background.isValid()) {
            QVERIFY(c.w->autoFillBackground());
            QCOMPARE(c.w->palette().color(QPalette::Window), c.background);
        }
        QCOMPARE(c.w->font().pointSizeF(), c.points);
        QCOMPARE(c.w->font().bold(), c.bold);
    }
    // Only these two font families are checked; the loop checks just the size and the weight.
    QCOMPARE(w_->lblGuide()->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(w_->lblData()->font().family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(w_->Label1(1)->text(), QStringLiteral("Readed Address"));
    QCOMPARE(w_->lblBitInd()->text(), QStringLiteral("bit 7-0"));
    QVERIFY(w_->cmdAction(0)->isDefault());

    // Created waiting for an address.
    QCOMPARE(w_->txtAddress()->text(), QStringLiteral("???"));
    QCOMPARE(w_->lblAdr()->text(), QStringLiteral("???H"));
    QCOMPARE(w_->lblData()->text(), QStringLiteral("??"));
    QCOMPARE(w_->lblGuide()->text(), QString());
}

void FrmMemoryReadTest::badAddressOnlyBeeps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("nothing typed") << ""
                                   << "???";
    QTest::newRow("incomplete") << "12"
                                << "12?";
    // "800" fills all three places and is not reset, but it lies above 7FFH, so the read is still
    // refused.
    QTest::newRow("above 7FFH") << "800"
                                << "800";
}

void FrmMemoryReadTest::badAddressOnlyBeeps() {
    QFETCH(QString, typed);
    const int beeps = p_->app->beep().count();
    // Focus goes to Cancel first, so the later check proves that a refused read puts focus back on
    // the address field.
    w_->cmdAction(1)->setFocus();
    QTest::keyClicks(w_->txtAddress(), typed);
    QTest::mouseClick(w_->cmdAction(0), Qt::LeftButton);
    // A refused read gives exactly one beep and leaves the address, the guide and the message as
    // they were.
    QCOMPARE(p_->app->beep().count(), beeps + 1);
    QTEST(w_->txtAddress()->text(), "left");
    QCOMPARE(w_->focusWidget(), w_->txtAddress());
    QCOMPARE(w_->lblAdr()->text(), QStringLiteral("???H"));
    QCOMPARE(w_->lblGuide()->text(), QString());
    QCOMPARE(p_->message(), QString());
}

void FrmMemoryReadTest::guideTellsWhereTheByteCameFrom() {
    // With 584H at 10H, a read of 101H latches the pair 100H/101H and sets the low bit (11H), and
    // the next read of 100H takes the latched byte and clears the bit again (10H).
    p_->mem(0x584) = 0x10; // read hazard protection on
    p_->mem(0x100) = 0x12;
    p_->mem(0x101) = 0x34;
    p_->mem(0x07F) = 0x7E;
    struct Step {
        const char* typed;
        uint8_t changeAt100; // written into 100H before the read (0: none)
        const char* address;
        const char* data;
        std::string_view guide;
        int hpr;
    };
    const Step steps[] = {
        {"07F", 0, "07FH", "7E", kGuideFromMemory, 0x10},    // outside the buffered area
        {"101", 0, "101H", "34", kGuideIntoBuffer, 0x11},    // latches 100H/101H
        {"100", 0x99, "100H", "12", kGuideFromBuffer, 0x10}, // the latched low byte
        {"1af", 0, "1afH", "00", kGuideIntoBuffer, 0x11},    // as typed, lower case
    };
    for (const Step& s : steps) {
        // Zero means no write; the 99H put into 100H before the third read shows that the 12H read
        // back comes from the latch.
        if (s.changeAt100) p_->mem(0x100) = s.changeAt100;
        read(QString::fromLatin1(s.typed));
        QCOMPARE(w_->lblAdr()->text(), QString::fromLatin1(s.address));
        QCOMPARE(w_->lblData()->text(), QString::fromLatin1(s.data));
        QCOMPARE(w_->lblGuide()->text(), fromView(s.guide));
        QCOMPARE(int(p_->mem(0x584)), s.hpr);
        QCOMPARE(w_->txtAddress()->text(), QStringLiteral("???"));
    }
}

void FrmMemoryReadTest::closeHidesCloseBoxDestroys() {
    p_->mem(0x584) = 0x10;
    p_->mem(0x100) = 0x12;
    p_->mem(0x101) = 0x34;
    read(QStringLiteral("101"));
    QCOMPARE(int(p_->mem(0x584)), 0x11);

    // Esc presses Close: hidden, contents and buffer kept.
    QTest::keyClick(w_->txtAddress(), Qt::Key_Escape);
    QVERIFY(w_->isHidden());
    QVERIFY(open() == w_);
    QCOMPARE(w_->lblData()->text(), QStringLiteral("34"));
    read(QStringLiteral("100"));
    QCOMPARE(w_->lblData()->text(), QStringLiteral("12"));

    // The close box destroys it with its buffer; the flag stays and the next read comes
    // from the new, empty buffer.
    read(QStringLiteral("101"));
    // The window is deleted after the event loop runs, so the QPointer only goes null later and
    // QTRY waits for it.
    QPointer<FrmMemoryRead> old = w_;
    QVERIFY(w_->close());
    QTRY_VERIFY(old.isNull());
    // The flag outlives the window, so the new window's first read of 100H still goes to its
    // buffer, which is empty and gives 00, and that read clears the flag to 10H.
    QCOMPARE(int(p_->mem(0x584)), 0x11);
    w_ = open();
    read(QStringLiteral("100"));
    QCOMPARE(w_->lblData()->text(), QStringLiteral("00"));
    QCOMPARE(w_->lblGuide()->text(), fromView(kGuideFromBuffer));
    QCOMPARE(int(p_->mem(0x584)), 0x10);
}

QTEST_MAIN(FrmMemoryReadTest)
#include "frm_memory_read_test.moc"
