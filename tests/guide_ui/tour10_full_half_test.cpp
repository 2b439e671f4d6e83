// The Full/Half tour walked as a learner walks it: the jumpers refuse while scanning,
// SCR stops the scan, the jumpers switch every board to Half with the mismatch warning
// and the pulse transformers each board loses, SCR refuses to start while BCR still
// says Full, BCR made Half lets the scan run with every station answering as it did at
// Full, the center board's diagram follows, and the way back to Full as the last page
// tells it.

#include "board/ui/board_windows.h"
#include "board/ui/frm_kairozu.h"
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
    QVERIFY(
        p.says(QStringLiteral("パルストランス（PRT）はセンタに 4 個、Board-1・3・5 に 2 個ずつ")));
    QCOMPARE(pulseTransformers(p), QStringLiteral("4 2 0 2 0 2"));
    QVERIFY(everyStationAnswers(p)); // at Full, as later at Half
    QVERIFY(p.says(QStringLiteral("BCR は 0013")));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013"));

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("Center-Board の JMP-F の上にある青いジャンパ")));
    QWidget* jumper = p.part(PartKind::picJumper, 0);
    QVERIFY(jumper->y() < p.part(PartKind::lblHF, 0)->y());
    dblClick(jumper);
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
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0000"));

    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("ジャンパ")));
    QVERIFY(p.shows(QStringLiteral("「切り替え確認」")));
    QVERIFY(p.asks(QStringLiteral("OK")));
    QVERIFY(p.shows(QStringLiteral("「設定がＴＱ２３０のレジスタ設定と一致していません。」")));
    {
        AnsweredDialogs two(2);
        dblClick(jumper);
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
    QVERIFY(p.says(QStringLiteral("BCR のビット 4 がまだ Full だから")));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013"));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("SCR の右側の「00」")));
    QVERIFY(p.asks(QStringLiteral("0005")));
    QVERIFY(p.asks(QStringLiteral("OK")));
    {
        AnsweredDialogs warning(1);
        p.writeRegister(kRowSCR, kLow, "0005");
        QTRY_COMPARE(warning.texts.size(), 1);
        QVERIFY(p.shows(QStringLiteral("フル/ハーフ設定が一致していないという警告")));
        QVERIFY2(warning.texts[0].contains(
                     QStringLiteral("フル/ハーフ設定がハードウェア設定と一致していません。")),
                 qPrintable(warning.texts[0]));
    }
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("SCR は 0000 のまま")));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0000"));
    QVERIFY(!p.scanLedLit());

    p.turnTo(8);
    QVERIFY(p.asks(QStringLiteral("BCR の行の右側の「13」")));
    QCOMPARE(p.reg()->lblValL(kRowBCR)->text(), QStringLiteral("13"));
    QVERIFY(p.asks(QStringLiteral("0003")));
    {
        AnsweredDialogs none(1);
        p.writeRegister(kRowBCR, kLow, "0003");
        p.ticks(1);
        QVERIFY(p.shows(QStringLiteral("BCR が 0003 に")));
        QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0003"));

        p.turnTo(9);
        QVERIFY(p.asks(QStringLiteral("SCR の右側")));
        QVERIFY(p.asks(QStringLiteral("0005")));
        p.writeRegister(kRowSCR, kLow, "0005");
        p.ticks(3);
        QVERIFY(none.texts.isEmpty()); // neither BCR nor SCR warned
    }
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が点灯")));
    QVERIFY(p.scanLedLit());
    QVERIFY(p.says(QStringLiteral("どのボードも応答し")));
    QVERIFY(p.shows(QStringLiteral("コントロールワードの上位バイトは 00 のまま")));
    QVERIFY(everyStationAnswers(p));

    // What the transfer mode does and does not decide, as the pages before showed it.
    p.turnTo(10);
    QVERIFY(p.says(QStringLiteral("全2重か半2重かは、ボードが応答するかどうかには関係しません")));
    QVERIFY(p.says(QStringLiteral("食い違うと SCR への書き込みが止められ")));
    QVERIFY(p.says(QStringLiteral("ジャンパや BCR を変えたときに警告が出る")));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("Center-Board の TQ230 のチップ")));
    dblClick(p.part(PartKind::picTQ2, 0));
    auto* diagram = p.app->windows().existingAs<FrmKairozu>(board_windows::frmKAIROZU);
    QVERIFY(diagram && p.app->windows().isShown(board_windows::frmKAIROZU));
    QVERIFY(p.shows(QStringLiteral("半2重の回路図")));
    QCOMPARE(diagram->files().main, std::string("TQ230_HALF_16BIT.BMP"));
    QVERIFY(!diagram->picKAIROZU()->pixmap().isNull());

    // The way back as the last page tells it, the diagram following the jumpers.
    p.turnTo(12);
    QVERIFY(
        p.says(QStringLiteral("SCR に 0000 を書いて止め、ジャンパを Full に戻し（警告は OK）")));
    p.writeRegister(kRowSCR, kLow, "0000");
    p.ticks(1);
    AnsweredDialogs back(3);
    dblClick(jumper);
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
    QVERIFY(p.onLastPage());
    QVERIFY(p.everyPageChecked());
}

QTEST_MAIN(Tour10FullHalfTest)
#include "tour10_full_half_test.moc"
