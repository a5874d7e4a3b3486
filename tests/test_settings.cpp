// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The settings strip (the arrows of the maximum score and the running speed, the publisher line) and
// the settings dialog.
#include "board_builders.h"
#include "game/module1.h"
#include "platform/convert.h"

#include <QApplication>
#include <QTest>

using namespace testing::board_play;

// Drives the board's settings strip and settings dialog through the real widgets and checks what
// each press reaches: the game state, the number read-outs, the first team label's width and the
// timer. Each test seeds the game with startTeams, shows the board, then clicks or keys a control
// and compares game::state() with the expected values. The arrow test takes a list of values, one
// per press, so a run of presses shows both the steady step and where a press stops changing
// anything. The dialog opens with F4 or a double click on Label6 and applies with Command2 or with
// Enter in a field.
class SettingsTest : public testing::GuiTest {
    Q_OBJECT
private slots:
    // ---- the settings strip ----

    void arrows_data() {
        QTest::addColumn<bool>("maximum"); // the maximum score's arrows, else the speed's
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("afterEachPress");
        // Each press adds or takes 100 from the maximum score and 10 from the speed; a press that
        // would leave zero or less, or overflow the type, is refused and the value stays.
        QTest::newRow("500 up") << true << 500 << true << QList<int>{600};
        QTest::newRow("500 down stops at 100") << true << 500 << false << QList<int>{400, 300, 200, 100, 100};
        // 150 minus 100 gives 50; the next step would give -50, so the value stays at 50.
        QTest::newRow("150 down stops at 50") << true << 150 << false << QList<int>{50, 50};
        // 2147483600 plus 100 is past the largest 32-bit int, so the maximum score does not move.
        QTest::newRow("up refused past 32 bits") << true << 2147483600 << true << QList<int>{2147483600};
        QTest::newRow("speed 50 up") << false << 50 << true << QList<int>{60};
        QTest::newRow("speed 50 down stops at 10") << false << 50 << false << QList<int>{40, 30, 20, 10, 10};
        QTest::newRow("speed 5 cannot be lowered") << false << 5 << false << QList<int>{5};
        // 32760 plus 10 is 32770, past the Int16 limit of 32767 that Run_Speed holds.
        QTest::newRow("speed up refused past 16 bits") << false << 32760 << true << QList<int>{32760};
    }
    void arrows() {
        QFETCH(bool, maximum);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(QList<int>, afterEachPress);
        // Only the setting under test takes the row's start; the other keeps its default of 500 or
        // 50.
        startTeams({250, 40}, maximum ? start : 500, maximum ? 50 : Int16(start));
        showBoard();
        board::main& b = screen();
        const game::Module1& g = game::state();
        // Read before any press, so the speed rows can check that the arrows leave the running
        // timer alone.
        const int interval = b.Timer1->Interval();
        // Command3 and Command4 are the maximum score's up and down arrows, Command5 and Command6
        // the speed's.
        platform::CommandButton* arrow =
            maximum ? (up ? b.Command3 : b.Command4) : (up ? b.Command5 : b.Command6);
        for (int expected : afterEachPress) {
            QTest::mouseClick(arrow, Qt::LeftButton);
            if (maximum) {
                QCOMPARE(g.Max_Score, expected);
                QCOMPARE(b.Text4->Text(), platform::numberText(expected));
                // The team label's width follows the maximum score, so it must change with each
                // press as exactWidth predicts.
                QCOMPARE(b.Team_Label(0)->Width(), exactWidth(250, expected));
            } else {
                QCOMPARE(int(g.Run_Speed), expected);
                QCOMPARE(b.Text5->Text(), platform::numberText(expected));
                QCOMPARE(b.Timer1->Interval(), interval); // reaches the timer at the next start only
            }
        }
    }

    // The read-outs are as wide as four digits: a longer number shows whole in a smaller size rather
    // than cut on the left (a maximum of 20000 would read "0000").
    void aLongNumberReadsWhole_data() {
        QTest::addColumn<bool>("maximum"); // the maximum score's read-out, else the speed's
        QTest::addColumn<int>("value");
        QTest::newRow("maximum 20000") << true << 20000;
        QTest::newRow("maximum 2147483647") << true << 2147483647;
        QTest::newRow("speed 30000") << false << 30000;
    }
    void aLongNumberReadsWhole() {
        QFETCH(bool, maximum);
        QFETCH(int, value);
        startTeams({250}, maximum ? value : 500, maximum ? 50 : Int16(value));
        showBoard();
        platform::TextBox* readOut = maximum ? screen().Text4 : screen().Text5;
        QCOMPARE(readOut->Text(), platform::numberText(value));
        // textFits being false confirms the value really is wider than the four-digit box, so the
        // smaller size is being tested.
        QVERIFY(!readOut->textFits());
        // Clear of the clip next to each border, where a cut number starts.
        const QRect ink = inkOf(readOut, readOut->BackColor());
        QVERIFY2(ink.left() > 2 && ink.right() < readOut->width() - 3,
                 qPrintable(QStringLiteral("from %1 to %2 of %3")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(readOut->width())));
    }

    void publisherLine_data() {
        QTest::addColumn<bool>("browserStarts");
        QTest::newRow("the browser opens the page") << true;
        QTest::newRow("no browser: the operator is told") << false;
    }
    void publisherLine() {
        QFETCH(bool, browserStarts);
        startTeams({});
        showBoard();
        // The fake browser decides whether the open succeeds; in both rows the page is requested
        // exactly once.
        env->browser.canStart = browserStarts;
        QTest::mouseClick(screen().Label7, Qt::LeftButton);
        QCOMPARE(env->browser.opened, QList<QUrl>{QUrl("https://www.example.org/")});
        // A started browser needs no message; a failed one gives a single message that also
        // carries the address.
        if (browserStarts) {
            QVERIFY(env->dialogs.messages.isEmpty());
        } else {
            QCOMPARE(env->dialogs.messages.size(), 1);
            QVERIFY(env->dialogs.messages[0].contains(QStringLiteral("웹 브라우저를 시작할 수 없습니다")));
            QVERIFY(env->dialogs.messages[0].contains("https://www.example.org/"));
        }
    }

    // ---- the settings dialog ----

    void openingTheSettingsDialog() {
        startTeams({250}, 700, 40);
        showBoard();
        board::main& b = screen();
        QTest::keyClick(b.window.get(), Qt::Key_F4);
        QVERIFY(b.Picture2->isVisible());
        // The dialog is centred on the canvas Picture1, with integer division rounding any odd
        // pixel down.
        QCOMPARE(b.Picture2->Left(), (b.Picture1->Width() - b.Picture2->Width()) / 2);
        QCOMPARE(b.Picture2->Top(), (b.Picture1->Height() - b.Picture2->Height()) / 2);
        // Text2 holds the speed and Text3 the maximum score, each filled from the current
        // settings.
        QCOMPARE(b.Text2->Text(), QStringLiteral("40"));
        QCOMPARE(b.Text3->Text(), QStringLiteral("700"));
        QCOMPARE(QApplication::focusWidget(), b.Text2);
        QTest::keyClick(b.Text2, Qt::Key_Escape);
        QVERIFY(!b.Picture2->isVisible());

        QTest::mouseDClick(b.Label6, Qt::LeftButton);
        QVERIFY(b.Picture2->isVisible());
        QTest::keyClick(b.window.get(), Qt::Key_F4);
        QVERIFY(!b.Picture2->isVisible());
        // Closing by Escape or F4 does not apply, so the settings stay at their start values.
        QCOMPARE(game::state().Run_Speed, Int16(40));
        QCOMPARE(game::state().Max_Score, 700);
    }

    void applyingTheSettingsDialog_data() {
        QTest::addColumn<QString>("speedText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("maxScore");
        QTest::newRow("both numbers") << "70"
                                      << "800" << false << 70 << 800;
        // The text is rounded half to even: 12.5 gives 12 and 1000.5 gives 1000.
        QTest::newRow("Enter applies, halves to even") << "12.5"
                                                       << "1000.5" << true << 12 << 1000;
        QTest::newRow("not numbers keep both settings") << "abc"
                                                        << "" << false << 50 << 500;
        // 40000 is past the Int16 range, so the maximum keeps 500 while the valid speed of 40 is
        // still applied.
        QTest::newRow("a maximum beyond 16 bits is kept") << "40"
                                                          << "40000" << false << 40 << 500;
    }
    void applyingTheSettingsDialog() {
        QFETCH(QString, speedText);
        QFETCH(QString, maxText);
        QFETCH(bool, byEnter);
        QFETCH(int, speed);
        QFETCH(int, maxScore);
        // 500 and 50 are the values the rejected rows expect to find unchanged.
        startTeams({250}, 500, 50);
        showBoard();
        board::main& b = screen();
        QTest::keyClick(b.window.get(), Qt::Key_F4);
        b.Text2->setText(speedText);
        b.Text3->setText(maxText);
        if (byEnter)
            QTest::keyClick(b.Text3, Qt::Key_Return);
        else
            QTest::mouseClick(b.Command2, Qt::LeftButton);
        const game::Module1& g = game::state();
        QCOMPARE(int(g.Run_Speed), speed);
        QCOMPARE(g.Max_Score, maxScore);
        QCOMPARE(b.Text5->Text(), platform::numberText(speed));
        QCOMPARE(b.Text4->Text(), platform::numberText(maxScore));
        QCOMPARE(b.Team_Label(0)->Width(), exactWidth(250, maxScore));
        // Unlike the arrows, applying the dialog sets the timer's interval to the new speed at
        // once.
        QCOMPARE(b.Timer1->Interval(), speed);
        QVERIFY(!b.Picture2->isVisible());
        // The focus leaves the dialog for the canvas, where a second Enter changes nothing.
        if (byEnter) {
            QCOMPARE(QApplication::focusWidget(), b.Picture1);
            // A second Enter on the canvas must not apply the dialog again or change the maximum.
            QTest::keyClick(b.Picture1, Qt::Key_Return);
            QCOMPARE(g.Max_Score, maxScore);
        }
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
