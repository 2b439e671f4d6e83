// The Full/Half tour walked as a learner walks it: the jumpers refuse while scanning,
// SCR stops the scan, the jumpers switch every board to Half with the mismatch warning
// and the pulse transformers each board loses, SCR refuses to start while BCR still
// says Full, BCR made Half lets the scan run with every station answering as it did at
// Full (the memory window brought back in front of the board window), the center
// board's diagram follows, and the way back to Full as the last page tells it, where
// the last station address 1 is refused.

#include "board/ui/board_windows.h"
#include "board/ui/frm_kairozu.h"
#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

// The four jumpers: "F" for Full, "H" for Half, as picture and caption agree.
QString jumpers(TourScenario& p) {
    QString s;
    for (int j = 0; j < 4; ++j) {
        const bool full = p.parts().picJumper[j].picture == Picture{Ils::Jumper, 1};
        const QString caption = qobject_cast<QLabel*>(p.part(PartKind::lblHF, j))->text();
        s += full && caption == QStringLiteral("JMP-F")    ? u'F'
             : !full && caption == QStringLiteral("JMP-H") ? u'H'
                                                           : u'?';
    }
    return s;
}

// The pulse transformers shown on each board, the center board first: "4 2 0 2 0 2".
QString pulseTransformers(TourScenario& p) {
    QStringList counts;
    for (int b = 0; b <= 5; ++b) {
        QWidget* board = p.part(PartKind::picBoard, b);
        const QRect area(board->mapTo(p.board(), QPoint(0, 0)), board->size());
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            QWidget* prt = p.part(PartKind::picPTR, i);
            n += prt->isVisible() && area.contains(prt->mapTo(p.board(), prt->rect().center()));
        }
        counts << QString::number(n);
    }
    return counts.join(u' ');
}

// The learner sees the four jumpers with their captions, and every pulse transformer
// that is shown.
bool seesJumpersAndTransformers(TourScenario& p) {
    for (int j = 0; j < 4; ++j)
        if (!p.sees(PartKind::picJumper, j) || !p.sees(PartKind::lblHF, j)) return false;
    for (int i = 0; i < 10; ++i)
        if (p.part(PartKind::picPTR, i)->isVisible() && !p.sees(PartKind::picPTR, i)) return false;
    return true;
}

// The columns of the stations' control words in the row 00x, SA 1 to 5.
const QStringList kStationColumns{"-3,2", "-5,4", "-7,6", "-9,8", "-B,A"};

// Every station's control word shows a status byte of 00.
bool everyStationAnswers(TourScenario& p) {
    for (int sa = 1; sa <= 5; ++sa)
        if (p.mem(addr::kControl + 2 * sa + 1) != 0) return false;
    return true;
}

} // namespace

class Tour10FullHalfTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour10FullHalfTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI10.TXT"));
    p.ticks(1);
    QVERIFY(p.says(QStringLiteral("BCR のビット 4")));

    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("JMP-F")));
    QCOMPARE(jumpers(p), QStringLiteral("FFFF"));
    QVERIFY(p.says(
        QStringLiteral("パルストランス（PRT）はセンタボードに 4 個、Board-1・3・5 に 2 個ずつ")));
    QCOMPARE(pulseTransformers(p), QStringLiteral("4 2 0 2 0 2"));
    QVERIFY(seesJumpersAndTransformers(p));
    QVERIFY(everyStationAnswers(p)); // at Full, as later at Half
    QVERIFY(p.says(QStringLiteral("BCR は 0013 です")));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013"));
    QVERIFY(p.seesRegister(kRowBCR));

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("センタボードの JMP-F の上にある青いジャンパ")));
    QWidget* jumper = p.part(PartKind::picJumper, 0);
    QVERIFY(jumper->y() < p.part(PartKind::lblHF, 0)->y());
    p.dblClickSeen(PartKind::picJumper, 0);
    QVERIFY(p.shows(QStringLiteral("「スキャン中の変更は禁止です。」")));
    QCOMPARE(p.message(), QStringLiteral("スキャン中の変更は禁止です。"));
    QCOMPARE(jumpers(p), QStringLiteral("FFFF"));

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("SCR の行の右側の「05」")));
    QCOMPARE(p.reg()->lblValL(kRowSCR)->text(), QStringLiteral("05"));
    QVERIFY(p.asks(QStringLiteral("0000")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    p.writeRegister(kRowSCR, kLow, "0000");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が消え、SSR が 0000 に")));
    QVERIFY(!p.scanLedLit());
    QVERIFY(p.sees(PartKind::picScanLed));
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0000"));
    QVERIFY(p.seesRegister(kRowSSR));

    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("ジャンパ")));
    QVERIFY(p.shows(QStringLiteral("「切り替え確認」")));
    QVERIFY(p.says(QStringLiteral("「切り替え確認」のウィンドウ")));
    QVERIFY(p.asks(QStringLiteral("OK")));
    QVERIFY(p.says(QStringLiteral("続けて")));
    QVERIFY(p.shows(QStringLiteral("「設定がＴＱ２３０のレジスタ設定と一致していません。」")));
    {
        AnsweredDialogs two(2);
        p.dblClickSeen(PartKind::picJumper, 0);
        QCOMPARE(two.texts.size(), 2);
        QVERIFY2(two.texts[0].startsWith(QStringLiteral("切り替え確認|")),
                 qPrintable(two.texts[0]));
        QVERIFY2(two.texts[1].endsWith(
                     QStringLiteral("|設定がＴＱ２３０のレジスタ設定と一致していません。")),
                 qPrintable(two.texts[1]));
    }

    p.turnTo(6);
    QVERIFY(p.shows(QStringLiteral("ジャンパがすべて JMP-H になり、PRT がセンタボードで 2 "
                                   "個、Board-1・3・5 で 1 個ずつ消えました")));
    QCOMPARE(jumpers(p), QStringLiteral("HHHH"));
    QVERIFY(p.says(QStringLiteral("カスケードボードには PRT がありません")));
    QCOMPARE(pulseTransformers(p), QStringLiteral("2 1 0 1 0 1"));
    QVERIFY(seesJumpersAndTransformers(p));
    QVERIFY(p.says(QStringLiteral("BCR のビット 4 がまだ Full だから")));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013"));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("SCR の右側の「00」")));
    QVERIFY(p.asks(QStringLiteral("0005")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    QVERIFY(p.asks(QStringLiteral("OK")));
    {
        AnsweredDialogs warning(1);
        p.writeRegister(kRowSCR, kLow, "0005");
        QTRY_COMPARE(warning.texts.size(), 1);
        const QString quoted =
            QStringLiteral("ＢＣＲレジスタのフル/ハーフ設定がハードウェア設定と一致していません。");
        QVERIFY(p.shows(QStringLiteral("「") + quoted + QStringLiteral("」")));
        QVERIFY2(warning.texts[0].contains(QLatin1Char('|') + quoted),
                 qPrintable(warning.texts[0]));
    }
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("SCR は 0000 のまま")));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0000"));
    QVERIFY(p.seesRegister(kRowSCR));
    QVERIFY(!p.scanLedLit());

    p.turnTo(8);
    QVERIFY(p.asks(QStringLiteral("BCR の行の右側の「13」")));
    QCOMPARE(p.reg()->lblValL(kRowBCR)->text(), QStringLiteral("13"));
    QVERIFY(p.asks(QStringLiteral("0003")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    {
        AnsweredDialogs none(1);
        p.writeRegister(kRowBCR, kLow, "0003");
        p.ticks(1);
        QVERIFY(p.shows(QStringLiteral("BCR が 0003 に")));
        QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0003"));
        QVERIFY(p.seesRegister(kRowBCR));

        p.turnTo(9);
        QVERIFY(p.asks(QStringLiteral("SCR の右側")));
        QVERIFY(p.asks(QStringLiteral("0005")));
        QVERIFY(p.asks(QStringLiteral("Write")));
        p.writeRegister(kRowSCR, kLow, "0005");
        p.ticks(3);
        QVERIFY(none.texts.isEmpty()); // neither BCR nor SCR warned
    }
    QVERIFY(p.says(QStringLiteral("今度は警告が出ず")));
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が点灯")));
    QVERIFY(p.scanLedLit());
    QVERIFY(p.sees(PartKind::picScanLed));
    // The board clicks brought the board window in front of the memory window.
    QVERIFY(p.says(QStringLiteral("コントロール+DI+DO のメモリウィンドウが隠れていたら")));
    QVERIFY(p.asks(QStringLiteral("そのタイトルバーをクリック")));
    p.clickTitle(memwin_windows::frmDumpCDIO);
    QCOMPARE(p.childWindowsFrontFirst().value(0),
             p.app->windows().frame(memwin_windows::frmDumpCDIO));

    p.turnTo(10);
    QVERIFY(p.shows(QStringLiteral("「00x」の行の「-3,2」から「-B,A」の列（SA 1～5 "
                                   "のコントロールワード）は、上位バイトが 00 のまま")));
    QVERIFY(everyStationAnswers(p));
    for (const QString& column : kStationColumns) {
        QVERIFY(p.shownAt(kCdio, "00x", column).startsWith(QStringLiteral("00")));
        QVERIFY(p.seesCells(kCdio, "00x", column));
    }
    QVERIFY(p.says(QStringLiteral("どのボードも応答しています")));
    QVERIFY(p.says(QStringLiteral("全2重か半2重かで、ボードが応答するかどうかは変わりません")));

    // What the transfer mode decides, as the pages before showed it and the last page
    // checks for Full.
    p.turnTo(11);
    QVERIFY(p.says(QStringLiteral("BCR が Full のときは、最終 SA を 1 にすることができません")));
    QVERIFY(p.says(QStringLiteral("BCR とジャンパが食い違うと SCR は書き込まれず")));
    QVERIFY(p.says(QStringLiteral("ジャンパや BCR を変えたときにも警告が出ます")));

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("センタボードの TQ230 のチップ")));
    p.dblClickSeen(PartKind::picTQ2, 0);
    auto* diagram = p.app->windows().existingAs<FrmKairozu>(board_windows::frmKAIROZU);
    QVERIFY(diagram && p.app->windows().isShown(board_windows::frmKAIROZU));
    QVERIFY(p.shows(QStringLiteral("半2重の回路図")));
    QCOMPARE(diagram->files().main, std::string("TQ230_HALF_16BIT.BMP"));
    QVERIFY(!diagram->picKAIROZU()->pixmap().isNull());
    QVERIFY(p.sees(diagram->picKAIROZU()));

    // The way back as the last page tells it, the diagram following the jumpers.
    p.turnTo(13);
    QVERIFY(
        p.says(QStringLiteral("SCR に 0000 を書いて止め、ジャンパを Full に戻し（警告は OK）")));
    p.writeRegister(kRowSCR, kLow, "0000");
    p.ticks(1);
    AnsweredDialogs back(3);
    p.dblClickSeen(PartKind::picJumper, 0);
    QCOMPARE(back.texts.size(), 2);
    QVERIFY(back.texts[1].contains(QStringLiteral("一致していません")));
    QCOMPARE(jumpers(p), QStringLiteral("FFFF"));
    QCOMPARE(diagram->files().main, std::string("TQ230_FULL_16BIT.BMP"));
    QVERIFY(p.says(QStringLiteral("BCR に 0013、SCR に 0005 を書きます")));
    p.writeRegister(kRowBCR, kLow, "0013");
    p.writeRegister(kRowSCR, kLow, "0005");
    p.ticks(3);
    QCOMPARE(back.texts.size(), 2); // BCR matches the jumpers again: no warning
    QVERIFY(p.scanLedLit());
    QVERIFY(everyStationAnswers(p));
    // At Full the last station address 1 is refused, as page 11 says.
    p.writeRegister(kRowSCR, kLow, "0001");
    QCOMPARE(p.message(), QStringLiteral("入力された値が不適切であるため、書き込まれません。"));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));
    QVERIFY(p.onLastPage());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour10FullHalfTest)
#include "tour10_full_half_test.moc"
