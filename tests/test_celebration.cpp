// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The winner celebration: which team leads, and the flashing of its bar on Timer2.
#include "board_builders.h"

#include <QTest>

using namespace testing::board_play;

// Table-driven and hand-stepped checks of the Winner command: which teams it picks to celebrate,
// and how Timer2's ticks flash the leading bars and then stop.
class CelebrationTest : public testing::GuiTest {
    Q_OBJECT
private slots:
    // Each row gives the scores, the Winner set before the click, and the Winner and Winners
    // expected after it; in "three at the top", 7 leads in slots 0, 1 and 3, so Winner moves from
    // 2 to 0, the first of them.
    void leader_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("leader");
        QTest::addColumn<QList<Int16>>("celebrated");
        QTest::newRow("a tie is celebrated together")
            << QList<int>{120, 300, 300, 50} << 0 << 1 << QList<Int16>{1, 2};
        QTest::newRow("three at the top") << QList<int>{7, 7, 3, 7} << 2 << 0 << QList<Int16>{0, 1, 3};
        QTest::newRow("one leader") << QList<int>{120, 300, 299, 50} << 0 << 1 << QList<Int16>{1};
        QTest::newRow("all zero keeps the previous leader")
            << QList<int>{0, 0, 0, 0} << 2 << 2 << QList<Int16>{2};
        QTest::newRow("all negative keeps the previous leader")
            << QList<int>{-5, -1, -7, -2} << 3 << 3 << QList<Int16>{3};
        QTest::newRow("no team in play") << QList<int>{} << 1 << 1 << QList<Int16>{1};
    }
    // Winner and Tick are preset before the click, so the checks prove that the click replaces
    // Winner and resets Tick to 0 rather than leaving them as they were.
    void leader() {
        QFETCH(QList<int>, scores);
        QFETCH(int, previous);
        QFETCH(int, leader);
        QFETCH(QList<Int16>, celebrated);
        // The 80 passed here is the interval Timer2 is expected to carry once the celebration
        // starts.
        startTeams(scores, 500, 80);
        showBoard();
        board::main& b = screen();
        b.Winner = Int16(previous);
        b.Tick = 4;
        QTest::mouseClick(b.Command1(board::CommandBar::Winner), Qt::LeftButton);
        QCOMPARE(b.Winner, Int16(leader));
        QCOMPARE(b.Winners, celebrated);
        QCOMPARE(b.Tick, Int16(0));
        QCOMPARE(b.Timer2->Interval(), 80);
        QVERIFY(b.Timer2->Enabled());
    }

    // Each row pairs the leading slot with the design colour its bar is expected to show after the
    // final tick.
    void celebration_data() {
        QTest::addColumn<int>("leader");
        QTest::addColumn<int>("lastSource");
        QTest::newRow("slot 3 ends in bar 0's colour") << 3 << 0;
        QTest::newRow("slot 0 ends in bar 5's colour") << 0 << 5;
    }
    // Drives Timer2 by hand: tick 1 shows colour 1, ticks 2 to 30 leave Flash_Left at 0 with the
    // timer still running, and tick 31 stops it.
    void celebration() {
        QFETCH(int, leader);
        QFETCH(int, lastSource);
        QList<int> scores{100, 100, 100, 100};
        scores[leader] = 400;
        startTeams(scores);
        showBoard();
        board::main& b = screen();
        QTest::mouseClick(b.Command1(board::CommandBar::Winner), Qt::LeftButton);
        b.Timer2_Timer();
        QCOMPARE(b.Team_Label(leader)->BackColor(), designColour[1]);
        for (int tick = 2; tick <= 30; ++tick)
            b.Timer2_Timer();
        QCOMPARE(b.Flash_Left, Int16(0));
        QVERIFY(b.Timer2->Enabled());
        b.Timer2_Timer(); // the 31st ends it, and its redraw does not restore the colour
        QVERIFY(!b.Timer2->Enabled());
        QCOMPARE(b.Flash_Left, Int16(5));
        QCOMPARE(b.Tick, Int16(0));
        QCOMPARE(b.Team_Label(leader)->BackColor(), designColour[lastSource]);
        // The flashing must not change the bar's length: 400 of 500 gives the same width as an
        // unflashed bar.
        QCOMPARE(b.Team_Label(leader)->Width(), exactWidth(400, 500));
    }

    // Tied at the top: both runners run in place and both bars flash, through the same colours.
    void aTieIsCelebratedTogether() {
        startTeams({120, 300, 300, 50});
        showBoard();
        board::main& b = screen();
        QTest::mouseClick(b.Command1(board::CommandBar::Winner), Qt::LeftButton);
        // Where each row's runner stands, at its bar's end on the row's top.
        const auto runnerAt = [&](int row) {
            const int x = platform::twipsToPixel(static_cast<double>(b.Team_Label(row)->Left()) +
                                                 static_cast<double>(b.Team_Label(row)->Width()));
            return b.Picture1->surface().copy(x, platform::twipsToPixel(b.Team_CMD(row)->Top()), 40, 40);
        };
        b.Timer2_Timer(); // frame 0, as the board already shows
        QList<QImage> before;
        for (int row = 0; row < 4; ++row)
            before << runnerAt(row);
        b.Timer2_Timer(); // frame 1
        // Between frames 0 and 1, only rows 1 and 2, tied at 300, change image; rows 0 and 3 stay
        // still.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(runnerAt(row) != before[row], row == 1 || row == 2);
        QCOMPARE(b.Team_Label(0)->BackColor(), designColour[0]);
        QCOMPARE(b.Team_Label(3)->BackColor(), designColour[3]);
        QList<QColor> shown;
        // Ticks 3 to 30 must keep both tied bars the same colour, while gathering each distinct
        // colour shown.
        for (int tick = 3; tick <= 30; ++tick) {
            b.Timer2_Timer();
            QCOMPARE(b.Team_Label(1)->BackColor(), b.Team_Label(2)->BackColor());
            if (!shown.contains(b.Team_Label(1)->BackColor()))
                shown << b.Team_Label(1)->BackColor();
        }
        QVERIFY2(shown.size() >= 3, "the bars flash through the row colours");
        // Tick 31 ends the celebration, and both tied bars are left in colour 0.
        b.Timer2_Timer();
        QVERIFY(!b.Timer2->Enabled());
        QCOMPARE(b.Team_Label(1)->BackColor(), designColour[0]);
        QCOMPARE(b.Team_Label(2)->BackColor(), designColour[0]);
    }

    // Runs the same celebration on the real Timer2 at 10 ms a tick, waiting up to 10 seconds for
    // it to stop.
    void celebrationOnTheRealTimer() {
        startTeams({100, 100, 100, 400}, 500, 10);
        showBoard();
        board::main& b = screen();
        QTest::mouseClick(b.Command1(board::CommandBar::Winner), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!b.Timer2->Enabled(), 10000);
        QCOMPARE(b.Team_Label(3)->BackColor(), designColour[0]);
        QCOMPARE(b.Flash_Left, Int16(5));
    }
};

QTEST_MAIN(CelebrationTest)
#include "test_celebration.moc"
