#pragma once
// The program with its memory and register windows (memwin_ui_fixture.h) and the user's
// ways through the write dialogs: a real double-click on a cell or a register value,
// then, once the dialog is up, a look at what it shows, typed digits and Enter or Esc.

#include "memwin/ui/dialog_look.h"
#include "memwin/ui/frm_edit_memory.h"
#include "memwin/ui/frm_edit_register.h"
#include "memwin/ui/frm_memory_read.h"
#include "memwin_ui_fixture.h"

#include <QRadioButton>

namespace sertavo::test {

// What the user sees of a write dialog while it is up. Marks read "R" (red) or "B"
// (black): the two cells of the word, or the row's high and low half.
struct SeenInDialog {
    QString address;
    QString data;
    QString bitRange;
    bool sixteenOffered = false;
    bool sixteenChosen = false;
    QString marks;
};

class DialogProgram : public MemwinProgram {
public:
    explicit DialogProgram(const SettingValues& overrides = {})
        : MemwinProgram(iniWith(overrides)) {}

    uint8_t& mem(int address) { return app->sim.st.chipMem[address]; }
    // Simulation steps, as the tick runs them.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            app->sim.doSimulation();
    }
    // Every window drawn and every change mark faded.
    void settle() {
        refresh();
        for (int i = 0; i < 5; ++i) {
            for (int area = 0; area < 3; ++area)
                if (FrmDump* d = dump(area)) d->timColor_Timer();
            reg()->timRegister_Timer();
        }
    }

    // "RB": hexadecimal cells k and k + 1 of a memory window.
    QString cellMarks(int area, int k) {
        QString s;
        for (int c : {k, k + 1})
            s += dump(area)->cellColour(c) == QColor(255, 0, 0) ? u'R' : u'B';
        return s;
    }
    // "RB": the high and low half of register row 1..8.
    QString rowMarks(int row) {
        QString s;
        for (int half : {0, 1})
            s += reg()->marks().red(row, half) ? u'R' : u'B';
        return s;
    }

    // Double-clicks hexadecimal cell k of the memory window of area, types and presses
    // Write (Enter) or Cancel (Esc), after choosing an access option when asked.
    SeenInDialog writeMemory(int area, int k, const QString& typed, bool cancel = false,
                             int access = -1) {
        hideMessage();
        SeenInDialog seen;
        answer<FrmEditMemory>(typed, cancel, access, seen,
                              [this, area, k] { return cellMarks(area, k & ~1); });
        DumpPicture* picture = dump(area)->picture1();
        dblClick(picture, picture->cellRect(k).center());
        return seen;
    }

    // Double-clicks the value of register row 1..8, its high (0) or low (1) half.
    SeenInDialog writeRegister(int row, int half, const QString& typed, bool cancel = false,
                               int access = -1) {
        hideMessage();
        SeenInDialog seen;
        answer<FrmEditRegister>(typed, cancel, access, seen, [this, row] { return rowMarks(row); });
        dblClick(half == 0 ? reg()->lblValH(row) : reg()->lblValL(row));
        return seen;
    }

private:
    template <class Dialog, class Marks>
    void answer(const QString& typed, bool cancel, int access, SeenInDialog& seen, Marks marks) {
        onNextModal([=, &seen](QWidget* m) {
            auto* d = qobject_cast<Dialog*>(m);
            QVERIFY(d);
            if (access >= 0) QTest::mouseClick(d->opnAccess(access), Qt::LeftButton);
            seen.address = d->lblAdr()->text();
            seen.data = d->txtWriteData()->text();
            seen.bitRange = d->lblBitInd()->text();
            seen.sixteenOffered = d->opnAccess(0)->isEnabled();
            seen.sixteenChosen = d->opnAccess(0)->isChecked();
            seen.marks = marks();
            QTest::keyClicks(d->txtWriteData(), typed);
            QTest::keyClick(d->txtWriteData(), cancel ? Qt::Key_Escape : Qt::Key_Return);
        });
    }
};

} // namespace sertavo::test
