// The IOS tour walked as a learner walks it: DO bits on Board-5's sixteen LEDs in IOS
// mode 5, the motor of mode 7 driven forward, faster, backward and stopped by the DO
// word's low byte, the counter and a switch in the DI word, the lamp of mode 6, and
// back to mode 5.

#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

// The duty LEDs of the Internal Power Value frame, bit 5 first: "001011".
QString dutyLeds(TourScenario& p) {
    QString s;
    for (int i = 5; i >= 0; --i)
        s += p.parts().picPower[i].picture == kLedGreen ? u'1' : u'0';
    return s;
}

// Board-5's pins, pin 15 first: I (switch), O (LED) or * (not shown).
QString pinRoles(TourScenario& p) {
    QString s;
    for (int pin = 15; pin >= 0; --pin) {
        const Part& part = p.parts().picPI[64 + pin];
        s += !part.visible ? u'*' : QChar(QLatin1Char(part.tag.at(0)));
    }
    return s;
}

// The direction strip: triangles rising to the right (images 1 to 4) or falling
// (5 to 8), whichever step of its animation it shows.
bool arrowRising(TourScenario& p) {
    const Picture arrow = p.parts().picTriangle.picture;
    if (arrow.list != Ils::Triangle || arrow.image < 1 || arrow.image > 8) qFatal("no arrow");
    return arrow.image <= 4;
}

} // namespace

class Tour08IosPwmTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour08IosPwmTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI08.TXT"));
    QVERIFY(p.says(QStringLiteral("今はモード 5")));
    QCOMPARE(p.st().board5IOS, int16_t{5});

    p.turnTo(2);
    p.followKeepOnTopPage();

    // Board-5 and the PWM board beside it lie at the bottom of the boards: on a small
    // screen below its edge, and beside it under the tour window. The memory window kept
    // on top stays where it is while the boards scroll.
    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("右端のスクロールバーを一番下まで下げ")));
    p.scrollMainAreaToBottom();
    QVERIFY(p.asks(QStringLiteral("このウィンドウのタイトルバー")));
    QVERIFY(p.says(QStringLiteral("画面の左上（ツールバーの下）へドラッグ")));
    p.dragTourWindow(p.belowToolBar());
    QVERIFY(p.sees(PartKind::picBoard, 5));

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("DO 領域「08x」の行、見出し「-B,A」の列")));
    QVERIFY(p.seesCells(kCdio, "08x", "-B,A"));
    QVERIFY(p.asks(QStringLiteral("00FF")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    QCOMPARE(p.writeMemory(kCdio, "08x", "-B,A", "00FF").address, QStringLiteral("08A"));
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("Board-5 の LED 0～7 が点灯")));
    QCOMPARE(pinRoles(p), QStringLiteral("OOOOOOOOOOOOOOOO"));
    for (int pin = 0; pin < 16; ++pin) {
        QCOMPARE(p.parts().picPI[64 + pin].tag, std::string(pin < 8 ? "O1" : "O0"));
        QVERIFY(p.sees(PartKind::picPI, 64 + pin));
    }

    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("Board-5 の「IOS」と書かれた DIP スイッチ")));
    QVERIFY(p.asks(QStringLiteral("「7 DI= 4bit DO= 4bit」で始まる項目")));
    QVERIFY(
        p.list(PartKind::cmbIOS)->itemText(7).startsWith(QStringLiteral("7 DI= 4bit DO= 4bit")));
    p.choose(PartKind::picIOS, 0, PartKind::cmbIOS, 0, 7);
    QCOMPARE(p.st().board5IOS, int16_t{7});

    p.turnTo(6);
    QVERIFY(p.shows(QStringLiteral("Board-5 の右に PWM ボードが現れ")));
    QVERIFY(p.part(PartKind::picBoard, 6)->isVisible());
    QVERIFY(p.sees(PartKind::picBoard, 6));
    QVERIFY(p.shows(QStringLiteral("Counter の枠")));
    QVERIFY(p.sees(PartKind::fraCounter, 4));
    QVERIFY(p.says(QStringLiteral("8～11 が LED、0～3 が DIP スイッチ")));
    QCOMPARE(pinRoles(p), QStringLiteral("****OOOO****IIII"));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("00A0")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    p.writeMemory(kCdio, "08x", "-B,A", "00A0");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("モータのベルトがゆっくり回り")));
    QVERIFY(p.sees(PartKind::imgBelt));
    QCOMPARE(p.board()->timMotor().interval(), 550);
    QVERIFY(p.board()->timMotor().isActive());
    const Picture belt = p.parts().imgBelt.picture;
    QTRY_VERIFY(p.parts().imgBelt.picture != belt); // the belt turns
    QVERIFY(arrowRising(p));

    p.turnTo(8);
    QVERIFY(p.shows(QStringLiteral("Internal Power Value の LED は 5 番だけが点灯")));
    QCOMPARE(dutyLeds(p), QStringLiteral("100000"));
    for (int i = 0; i < 6; ++i)
        QVERIFY(p.sees(PartKind::picPower, i));
    QVERIFY(p.asks(QStringLiteral("00BE")));
    p.writeMemory(kCdio, "08x", "-B,A", "00BE");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("LED 1～5 が点灯し、モータが速く")));
    QCOMPARE(dutyLeds(p), QStringLiteral("111110"));
    QCOMPARE(p.board()->timMotor().interval(), 114);

    p.turnTo(9);
    QVERIFY(p.asks(QStringLiteral("007E")));
    p.writeMemory(kCdio, "08x", "-B,A", "007E");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("矢印の向きが変わり、モータが逆に")));
    QVERIFY(p.sees(PartKind::picTriangle));
    QVERIFY(!arrowRising(p));
    QCOMPARE(p.st().motorDir, int16_t{0});
    QCOMPARE(p.board()->timMotor().interval(), 114);
    QVERIFY(p.asks(QStringLiteral("0000")));
    p.writeMemory(kCdio, "08x", "-B,A", "0000");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("モータが止まり LED も消えます")));
    QCOMPARE(p.parts().timMotorInterval, 0);
    QVERIFY(!p.board()->timMotor().isActive());
    const Picture stopped = p.parts().imgBelt.picture;
    letTimersRun(114, 3); // three of the belt's steps at its last speed
    QCOMPARE(p.parts().imgBelt.picture, stopped);
    QCOMPARE(dutyLeds(p), QStringLiteral("000000"));

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("Counter の枠の右のボタン")));
    // The frame holds the mode switch, then the clear and the count button.
    QWidget* count = p.part(PartKind::picCounter, 24);
    QWidget* clear = p.part(PartKind::picCounter, 25);
    QVERIFY(count->x() > clear->x() && clear->x() > p.part(PartKind::picMode)->x());
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        p.clickSeen(count);
        p.ticks(1);
        seen << p.shownAt(kCdio, "10x", "-B,A");
    }
    QVERIFY(p.shows(QStringLiteral(
        "DI 領域「10x」の行「-B,A」の列（SA 5 の DI ワード）が 0001、0002、0003 と増え")));
    QCOMPARE(seen, QStringList({"0001", "0002", "0003"}));
    QVERIFY(p.seesCells(kCdio, "10x", "-B,A"));

    p.turnTo(11);
    QVERIFY(p.says(QStringLiteral("枠の左のボタンはカウンタのクリア")));
    QVERIFY(p.sees(clear));
    QVERIFY(p.asks(QStringLiteral("Board-5 の DIP スイッチ 0 番")));
    p.clickSeen(p.spot(PartKind::picPI, 64));
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("DI が 1003 に")));
    QCOMPARE(p.shownAt(kCdio, "10x", "-B,A"), QStringLiteral("1003"));

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("IOS のスイッチ")));
    QVERIFY(p.asks(QStringLiteral("「6 DI= 8bit DO= 4bit」で始まる項目")));
    QVERIFY(
        p.list(PartKind::cmbIOS)->itemText(6).startsWith(QStringLiteral("6 DI= 8bit DO= 4bit")));
    p.choose(PartKind::picIOS, 0, PartKind::cmbIOS, 0, 6);
    QCOMPARE(p.st().board5IOS, int16_t{6});
    QVERIFY(p.shows(QStringLiteral("PWM ボードの絵がランプに変わります")));
    QCOMPARE(p.parts().imgBelt.picture, (Picture{Ils::Motor, 4})); // the dark lamp
    QVERIFY(p.sees(PartKind::imgBelt));
    QVERIFY(!p.parts().picTriangle.visible);

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("0078")));
    p.writeMemory(kCdio, "08x", "-B,A", "0078");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("ランプが一番明るく光ります")));
    QCOMPARE(p.parts().imgBelt.picture, (Picture{Ils::Motor, 11}));
    QVERIFY(p.sees(PartKind::imgBelt));
    QVERIFY(p.asks(QStringLiteral("0048")));
    p.writeMemory(kCdio, "08x", "-B,A", "0048");
    p.ticks(2);
    QCOMPARE(p.parts().imgBelt.picture, (Picture{Ils::Motor, 5}));
    QVERIFY(p.asks(QStringLiteral("00B8")));
    p.writeMemory(kCdio, "08x", "-B,A", "00B8");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("ランプは消えます")));
    QCOMPARE(p.parts().imgBelt.picture, (Picture{Ils::Motor, 4}));

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("IOS")));
    QVERIFY(p.asks(QStringLiteral("5 DO=16bit")));
    p.choose(PartKind::picIOS, 0, PartKind::cmbIOS, 0, 5);
    QCOMPARE(p.list(PartKind::cmbIOS)->currentText(), QStringLiteral("5 DO=16bit"));
    QVERIFY(p.shows(QStringLiteral("PWM ボードが消え、16 本とも LED に")));
    QVERIFY(!p.part(PartKind::picBoard, 6)->isVisible());
    QCOMPARE(pinRoles(p), QStringLiteral("OOOOOOOOOOOOOOOO"));
    QVERIFY(p.sees(PartKind::picBoard, 5));
    QVERIFY(p.onLastPage());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour08IosPwmTest)
#include "tour08_ios_pwm_test.moc"
