// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The operator's window through its real widgets and keys: where it opens (run on one screen, and on the
// two screens of two_screens.json, a laptop and a projector), entries given and refused, a race and a
// celebration started from it, the taking back, and the board's changes showing on it.
#include "board_builders.h"
#include "desk/desk.h"
#include "in_language.h"
#include "setup_builders.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using testing::screenNamed;
using testing::u;
using testing::board_play::screen;

namespace {

bool twoScreens() {
    return QGuiApplication::screens().size() > 1;
}

desk::Desk* theDesk() {
    return desk::current();
}

template <class T> T* part(const QString& name) {
    return theDesk() ? theDesk()->findChild<T*>(name) : nullptr;
}

QString pendingShown(int team) {
    const auto* label = part<QLabel>(QStringLiteral("pending%1").arg(team));
    return label ? label->text() : QStringLiteral("(none)");
}

// Keys as the operator presses them on the desk, wherever its keyboard is.
void press(QKeyCombination key) {
    QWidget* target = QApplication::focusWidget() && theDesk()->isAncestorOf(QApplication::focusWidget())
                          ? QApplication::focusWidget()
                          : theDesk();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// F2 on the board, as the operator presses it there: the board's window is the active one first.
void f2OnTheBoard() {
    QWidget* board = screen().window.get();
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    QTest::keyClick(board, Qt::Key_F2);
}

// The board shown, and the desk open beside it (with one screen, F2 opens it).
void boardWithDesk() {
    screen().Show();
    if (!theDesk())
        f2OnTheBoard();
    QVERIFY(theDesk());
    theDesk()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(theDesk()));
}

void type(const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

class DeskTest : public testing::GuiTest {
    Q_OBJECT

    void setUp() override {
        game::evening() = game::Evening{};
        desk::attachToBoard();
    }
    void tearDown() override {
        desk::detachFromBoard();
        testing::unloadScreens();
    }

private slots:
    void whereItOpens() {
        testing::setup_play::startBoardOn(
            twoScreens() ? screenNamed(u("projector")) : QGuiApplication::primaryScreen(), {0, 1, 2});
        board::main& b = screen();
        if (twoScreens()) {
            // The board fills the projector, the desk the laptop.
            QCOMPARE(b.window->screen()->name(), u("projector"));
            QVERIFY(theDesk());
            QVERIFY(theDesk()->isVisible());
            QCOMPARE(theDesk()->screen()->name(), u("laptop"));
            QVERIFY(theDesk()->isMaximized());
            QCOMPARE(theDesk()->windowTitle(), u("운영자 창"));
        } else {
            QVERIFY(!theDesk());
        }
        // F2 on the board closes it and opens it again.
        f2OnTheBoard();
        QTRY_COMPARE(theDesk() != nullptr, !twoScreens());
        f2OnTheBoard();
        QTRY_COMPARE(theDesk() != nullptr, twoScreens());
        if (!twoScreens()) {
            f2OnTheBoard();
            QVERIFY(theDesk());
            QVERIFY(!theDesk()->isMaximized()); // an ordinary window beside the board
        } else {
            QCOMPARE(theDesk()->screen()->name(), u("laptop"));
        }
        // It goes with the board.
        b.Command1_Click(board::CommandBar::Back);
        QTRY_VERIFY(!theDesk());
    }

    // One row an action on the desk, each from a fresh board of three teams at 0, 480 and 100 of 500.
    void theDeskTable_data() {
        QTest::addColumn<QString>("keys");       // "^2" Ctrl+2, "v" Down, "^" Up, text typed, "#" Enter, "F5"
        QTest::addColumn<QList<int>>("pending"); // the board's pending points after
        QTest::addColumn<int>("maxScore");
        QTest::addColumn<QString>("said");
        QTest::newRow("an entry") << "^2 30 #" << QList<int>{0, 30, 0} << 610
                                  << u("소망 팀에 30점을 더했습니다. 최대점수가 610");
        QTest::newRow("the first team is chosen")
            << "12 #" << QList<int>{12, 0, 0} << 500 << u("믿음 팀에 12점");
        QTest::newRow("down and up") << "v v ^ 5 #" << QList<int>{0, 5, 0} << 500 << u("소망 팀에 5점");
        QTest::newRow("a negative entry takes away")
            << "^3 -7 #" << QList<int>{0, 0, -7} << 500 << u("사랑 팀에서 7점을 뺐습니다.");
        QTest::newRow("12.5 adds 12") << "12.5 #" << QList<int>{12, 0, 0} << 500 << u("12점");
        QTest::newRow("a refused entry")
            << "^3 abc #" << QList<int>{0, 0, 0} << 500 << u("'abc'은(는) 숫자가 아닙니다");
        QTest::newRow("out of range")
            << "40000 #" << QList<int>{0, 0, 0} << 500 << u("-32768부터 32767까지만");
        QTest::newRow("nothing typed") << "#" << QList<int>{0, 0, 0} << 500 << u("줄 점수를 넣으세요");
        QTest::newRow("a team not in play") << "^5 9 #" << QList<int>{9, 0, 0} << 500 << u("믿음 팀에 9점");
        QTest::newRow("taken back") << "^2 30 # ^1 4 # ^z" << QList<int>{0, 30, 0} << 610
                                    << u("취소: 믿음 +4점");
        QTest::newRow("given back") << "^2 30 # ^z ^y" << QList<int>{0, 30, 0} << 610
                                    << u("되살림: 소망 +30점");
        QTest::newRow("nothing to take back")
            << "^z" << QList<int>{0, 0, 0} << 500 << u("취소할 점수가 없습니다.");
    }
    void theDeskTable() {
        QFETCH(QString, keys);
        QFETCH(QList<int>, pending);
        QFETCH(int, maxScore);
        QFETCH(QString, said);
        testing::board_play::startTeams({0, 480, 100});
        board::main& b = screen();
        boardWithDesk();
        QCOMPARE(theDesk()->chosen(), 0);
        for (const QString& step : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u("#"))
                press(Qt::Key_Return);
            else if (step == u("v"))
                press(Qt::Key_Down);
            else if (step == u("^"))
                press(Qt::Key_Up);
            else if (step == u("^z"))
                press(Qt::CTRL | Qt::Key_Z);
            else if (step == u("^y"))
                press(Qt::CTRL | Qt::Key_Y);
            else if (step.startsWith(u'^'))
                press(Qt::CTRL | Qt::Key(Qt::Key_0 + step.mid(1).toInt()));
            else
                type(step);
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(b.Add_Score(i), pending[i]);
        QCOMPARE(game::state().Max_Score, maxScore);
        QVERIFY2(theDesk()->message().contains(said), qPrintable(theDesk()->message()));
        // Nothing typed on the desk shows on the board: its entry box stays closed, its bars as they were.
        QVERIFY(!b.Text1->isVisible());
        QCOMPARE(b.Team_Label(1)->Text(), u("480"));
        QCOMPARE(pendingShown(2),
                 pending[1] ? QStringLiteral("%1%2").arg(pending[1] > 0 ? u("+") : QString()).arg(pending[1])
                            : QString());
    }

    void aRaceAndACelebrationFromTheDesk() {
        testing::board_play::startTeams({0, 480, 100}, 500, 5);
        board::main& b = screen();
        boardWithDesk();
        // Opened on a board that has not raced, it says nothing of a race.
        QCOMPARE(theDesk()->message(), QString());
        press(Qt::Key_F5);
        QVERIFY(!b.Timer1->Enabled());
        QVERIFY(theDesk()->message().contains(u("더할 점수가 없어서")));
        type(u("40"));
        press(Qt::Key_Return);
        press(Qt::Key_F5);
        QVERIFY(b.Timer1->Enabled());
        QCOMPARE(env->sound.played.size(), 1);
        QCOMPARE(part<QLabel>(u("status"))->text(), u("경주 중"));
        press(Qt::Key_F5);
        QVERIFY(theDesk()->message().contains(u("경주가 진행 중")));
        QCOMPARE(env->sound.played.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!b.Timer1->Enabled(), 10000);
        QCOMPARE(game::state().Team_Score(0), 40);
        QCOMPARE(part<QLabel>(u("score1"))->text(), u("40"));
        // What the desk said of the race it started is not left standing once the race has ended.
        QCOMPARE(theDesk()->message(), u("경주가 끝났습니다."));
        press(Qt::Key_F6);
        QVERIFY(b.Timer2->Enabled());
        QCOMPARE(b.Winners, QList<platform::Int16>{1});
        QCOMPARE(part<QLabel>(u("status"))->text(), u("축하 중"));
        QTRY_VERIFY_WITH_TIMEOUT(!b.Timer2->Enabled(), 5000);
        QCOMPARE(part<QLabel>(u("status"))->text(), u("최대점수 500"));
        // The evening's record, newest first: the race, then the award.
        const auto* record = part<QListWidget>(u("record"));
        QCOMPARE(record->count(), 2);
        QVERIFY(record->item(0)->text().contains(u("경주 1 끝")));
        QVERIFY(record->item(1)->text().contains(u("믿음 +40")));
    }

    // A modal box on the laptop blocks the board: the desk hears it open and close, and waits meanwhile.
    void aDialogOnTheLaptopShowsOnTheDesk() {
        testing::board_play::startTeams({0, 480, 100});
        boardWithDesk();
        auto* box = new QMessageBox(QMessageBox::NoIcon, u("점수판"), u("잠깐"), QMessageBox::Ok,
                                    screen().window.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        QCOMPARE(part<QLabel>(u("status"))->text(), u("노트북에 열린 창이 있습니다"));
        QVERIFY(!part<QPushButton>(u("start"))->isEnabled());
        box->close();
        QCOMPARE(part<QLabel>(u("status"))->text(), u("최대점수 500"));
        QVERIFY(part<QPushButton>(u("start"))->isEnabled());
    }

    // A change made on the board shows on the desk as it is made: the board tells it, no timer asks.
    void theBoardsChangesShowOnTheDesk() {
        testing::board_play::startTeams({0, 480, 100});
        boardWithDesk();
        testing::board_play::press(2, Qt::LeftButton);
        testing::board_play::typeOver(u("25"));
        testing::board_play::enter();
        QCOMPARE(pendingShown(3), u("+25"));
        QVERIFY(theDesk()->findChildren<QTimer*>().isEmpty());
    }

    // In English: its title, its commands, the teams' heads and their buttons; every button shows its whole
    // caption where the desk opens (an ordinary window beside the board, or maximised on the laptop).
    void inEnglish() {
        const testing::InLanguage english("en");
        testing::board_play::startTeams({0, 480, 100});
        boardWithDesk();
        QCOMPARE(theDesk()->windowTitle(), u("Operator window"));
        const QList<std::pair<const char*, const char*>> commands = {{"start", "Start (F5)"},
                                                                     {"winner", "Winner (F6)"},
                                                                     {"save", "Save (Ctrl+S)"},
                                                                     {"undo", "Undo (Ctrl+Z)"},
                                                                     {"redo", "Redo (Ctrl+Y)"}};
        for (const auto& [name, caption] : commands)
            QCOMPARE(part<QPushButton>(u(name))->text(), u(caption));
        QStringList labels;
        for (const QLabel* label : theDesk()->findChildren<QLabel*>())
            labels << label->text();
        for (const char* shown :
             {"Operator window", "Points given tonight (newest first)", "Team", "Score", "Pending", "Points"})
            QVERIFY2(labels.contains(u(shown)), shown);
        int gives = 0;
        for (const QPushButton* button : theDesk()->findChildren<QPushButton*>()) {
            gives += button->text() == u("Give");
            QVERIFY2(!testing::hasHangul(button->text()), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                    .arg(button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width())));
        }
        QCOMPARE(gives, 3);
    }
};

QTEST_MAIN(DeskTest)
#include "test_desk.moc"
