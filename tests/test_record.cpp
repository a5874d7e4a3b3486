// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The evening's record through the real screens: awards given on the board, taken back and given back
// with the keyboard between races, the note the board shows, the table and the pictures in "기록", and the
// record going on after a kill and a restart.
#include "board_builders.h"
#include "game/evening.h"
#include "game/keeper.h"
#include "in_language.h"
#include "keyboard/board_keys.h"
#include "platform/program.h"
#include "platform/writes_at_end.h"
#include "record/handout.h"
#include "record/record.h"
#include "setup/continue_question.h"
#include "setup_builders.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace setup_play = testing::setup_play;
using testing::u;
using testing::board_play::screen;
using Kind = game::Evening::Event::Kind;

namespace {

QDateTime at(int second) {
    return QDateTime(QDate(2026, 12, 12), QTime(19, 30, 0)).addSecs(second);
}

// Ticks the boxes on the setup screen and starts the board, whose window then takes the keys.
void startBoard(const QList<int>& boxes) {
    setup_play::startBoard(boxes);
    QVERIFY(QTest::qWaitForWindowActive(screen().window.get()));
}

// Points typed into a team's entry box, opened by the team's digit key.
void give(int team, const QString& points) {
    QTest::keyClick(screen().window.get(), static_cast<char>('0' + (team + 1) % 10));
    QVERIFY(screen().Text1->isVisible());
    testing::board_play::typeOver(points);
    testing::board_play::enter();
}

void key(QKeySequence::StandardKey standard) {
    const QKeyCombination combination = QKeySequence(standard)[0];
    QTest::keyClick(screen().window.get(), combination.key(), combination.keyboardModifiers());
}

void race() {
    QTest::mouseClick(screen().Command1(board::CommandBar::Start), Qt::LeftButton);
    testing::board_play::ticks(181);
    QVERIFY(!screen().Timer1->Enabled());
}

QString noteShown() {
    const auto* note = screen().window->findChild<QLabel*>(QStringLiteral("boardNote"));
    return note && note->isVisible() ? note->text() : QString();
}

QList<Kind> kinds() {
    QList<Kind> out;
    for (const auto& e : game::evening().events())
        out << e.kind;
    return out;
}

} // namespace

class RecordTest : public testing::GuiTest {
    Q_OBJECT

    int second = 0;

    void setUp() override {
        second = 0;
        game::Evening::setClock([this] { return at(++second); });
        game::evening() = game::Evening{};
        record::attach();
        keyboard::attachToBoard();
    }
    void tearDown() override {
        testing::unloadScreens();
        keyboard::detachFromBoard();
        record::detach();
        game::Evening::setClock(nullptr);
        game::Keeper::waitUntilKept();
    }

private slots:
    // 30 to the wrong team, taken back; 30 to the right team; a race, taken back, a race: the bar is back
    // where it was; given back, pending again.
    void anEveningOnTheBoard() {
        startBoard({0, 1});
        board::main& b = screen();
        const float emptyBar = b.Team_Label(0)->Width();

        give(1, u("30"));
        QCOMPARE(b.Add_Score(1), 30);
        key(QKeySequence::Undo);
        QCOMPARE(b.Add_Score(1), 0);
        QCOMPARE(noteShown(), u("취소: 소망 +30점 (19:30:02에 준 점수)"));
        give(0, u("30"));
        // A new award: nothing to give back any more.
        key(QKeySequence::Redo);
        QCOMPARE(b.Add_Score(1), 0);
        race();
        QCOMPARE(game::state().Team_Score(0), 30);
        QCOMPARE(game::state().Team_Score(1), 0);
        const float grown = b.Team_Label(0)->Width();
        QVERIFY(grown > emptyBar);

        key(QKeySequence::Undo);
        QCOMPARE(b.Add_Score(0), -30);
        QCOMPARE(game::state().Team_Score(0), 30); // points move only in races
        QVERIFY(noteShown().contains(u("다음 경주에서 돌아갑니다")));
        race();
        QCOMPARE(game::state().Team_Score(0), 0);
        QCOMPARE(b.Team_Label(0)->Width(), emptyBar);

        QTest::keyClick(b.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b.Add_Score(0), 30);
        QVERIFY(noteShown().startsWith(u("되살림: 믿음 +30점 (")));
        QCOMPARE(kinds(), (QList<Kind>{Kind::Award, Kind::TakeBack, Kind::Award, Kind::Race, Kind::TakeBack,
                                       Kind::Race, Kind::GiveBack}));
        const auto& events = game::evening().events();
        QCOMPARE(events[0].round, 1);
        QCOMPARE(events[4].round, 2);
        QCOMPARE(events[6].round, 3);
        QCOMPARE(events[0].hand, game::Hand::Laptop);

        // Handed out as play went: the table, a picture of each race, and nothing in the boards' list.
        QCOMPARE(record::waitUntilWritten(), QString());
        const QDir folder(platform::programFile(record::folderName()));
        const QString name = game::evening().name();
        QCOMPARE(name, u("2026-12-12_19-30-01"));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
                 (QStringList{name + u(".csv"), name + u("_경주01.png"), name + u("_경주02.png")}));
        QFile table(folder.filePath(name + u(".csv")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QFile golden(QStringLiteral(GOLDEN_EVENING));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray written = table.readAll();
        if (written != golden.readAll()) {
            QFile actual(QDir::temp().filePath(QStringLiteral("an-evening.csv")));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(written);
            QFAIL(qPrintable(u("the table differs from the golden file; it is in ") + actual.fileName()));
        }
        const QImage picture(folder.filePath(name + u("_경주02.png")));
        QCOMPARE(picture.size(), b.window->size() * b.window->devicePixelRatio());
        setup_play::showScreen();
        setup_play::press(setup::CmdButton::Load);
        QCOMPARE(setup_play::screen().List1->ListCount(), 0);
    }

    // Nothing is taken back while a race or a celebration runs, nor while the entry box is open (Ctrl+Z
    // is the box's own then). A key that did nothing says why on the board's note.
    void nothingIsTakenBackWhileBusy() {
        startBoard({0, 1});
        board::main& b = screen();
        key(QKeySequence::Undo);
        QCOMPARE(noteShown(), u("취소할 점수가 없습니다."));
        key(QKeySequence::Redo);
        QCOMPARE(noteShown(), u("되살릴 점수가 없습니다."));
        give(0, u("10"));
        QTest::mouseClick(b.Command1(board::CommandBar::Start), Qt::LeftButton);
        testing::board_play::ticks(5);
        key(QKeySequence::Undo);
        QCOMPARE(b.Add_Score(0), 10);
        QCOMPARE(noteShown(), u("경주가 진행 중입니다. 경주가 끝난 뒤에 다시 누르세요."));
        testing::board_play::ticks(176);
        QTest::mouseClick(b.Command1(board::CommandBar::Winner), Qt::LeftButton);
        key(QKeySequence::Undo);
        QCOMPARE(b.Add_Score(0), 0);
        QCOMPARE(board::operations::takeBack(game::Hand::Phone).outcome,
                 board::operations::Undo::Outcome::Busy);
        for (int i = 0; i < 31; ++i)
            b.Timer2_Timer();
        QTest::mouseClick(b.Team_CMD(1), Qt::LeftButton);
        testing::board_play::typeOver(u("5"));
        key(QKeySequence::Undo);
        QVERIFY(b.Text1->isVisible());
        QCOMPARE(game::evening().toTakeBack().has_value(), true);
        QCOMPARE(board::operations::takeBack(game::Hand::Phone).outcome,
                 board::operations::Undo::Outcome::Done);
        QCOMPARE(b.Add_Score(0), -10);
    }

    // A digit for a team not in play does nothing; the entry box, open, takes the digits as text.
    void digitKeysOpenTheEntryBox() {
        startBoard({0, 1, 2});
        board::main& b = screen();
        QTest::keyClick(b.window.get(), '4');
        QVERIFY(!b.Text1->isVisible());
        QTest::keyClick(b.window.get(), '3');
        QVERIFY(b.Text1->isVisible());
        QCOMPARE(b.Edit_Team, 2);
        QCOMPARE(b.Text1->Top(), b.Team_CMD(2)->Top());
        testing::board_play::typeOver(u("25"));
        testing::board_play::enter();
        QCOMPARE(b.Add_Score(2), 25);
        QCOMPARE(b.Team_Label(2)->Text(), u("0"));
    }

    // The program ends while the record is being written: the end waits for the writers, and the table
    // and the last race's picture are on the disk whole.
    void theEndFinishesWhatIsBeingWritten() {
        startBoard({0, 1});
        // A long evening makes a table that takes a while to write.
        game::Evening longEvening;
        longEvening.begin(at(0));
        for (int i = 0; i < 20000; ++i)
            longEvening.awarded(static_cast<game::Int16>(i % 2), i % 2 ? u("소망") : u("믿음"), 1,
                                game::Hand::Desk);
        game::evening() = longEvening;
        give(0, u("5"));
        race();
        QCOMPARE(platform::finishWrites(platform::writesAtEndBound), QStringList());
        const QDir folder(platform::programFile(record::folderName()));
        QFile table(folder.filePath(record::tableName(game::evening())));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QCOMPARE(table.readAll().count("\r\n"), 1 + 20001 + 2);
        const QImage picture(folder.filePath(record::pictureName(game::evening(), 1)));
        QCOMPARE(picture.size(), screen().window->size() * screen().window->devicePixelRatio());
    }

    // A table that cannot be written is told once on the board's note, however often it fails again, and
    // play goes on; once it can be written again, it is.
    void aRecordThatCannotBeWrittenIsToldOnce() {
        startBoard({0, 1});
        QFile blocker(platform::programFile(record::folderName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
        blocker.close();
        give(0, u("5"));
        QCOMPARE(record::waitUntilWritten().isEmpty(), false);
        QTRY_VERIFY(noteShown().startsWith(u("오늘의 기록 표(")));
        QVERIFY(noteShown().contains(u("쓰지 못했습니다")));
        screen().window->findChild<QLabel*>(QStringLiteral("boardNote"))->hide();
        give(1, u("7"));
        record::waitUntilWritten();
        QTest::qWait(50);
        QCOMPARE(noteShown(), QString());
        QCOMPARE(screen().Add_Score(1), 7);

        QVERIFY(blocker.remove());
        give(1, u("1"));
        QCOMPARE(record::waitUntilWritten(), QString());
        QTRY_COMPARE(board::operations::view().trouble, QString());
    }

    // A kill, a restart, "예": the record goes on where it stopped, in the same table.
    void theRecordGoesOnAfterAKill() {
        startBoard({0, 1});
        give(0, u("30"));
        race();
        give(1, u("7"));
        key(QKeySequence::Undo);
        game::Keeper::waitUntilKept();
        const QList<QByteArray> kept = game::evening().lines();
        const QString name = game::evening().name();

        // What the last run held in memory is gone; only the program folder remains.
        testing::unloadScreens();
        game::state() = game::Module1{};
        game::keeper() = game::Keeper{};
        game::evening() = game::Evening{};
        screen().Add_Score.fill(0);
        env->dialogs.yesNo = {true};
        setup_play::screen().Show();
        setup::offerKeptGame();
        setup_play::press(setup::CmdButton::Start);
        QVERIFY(screen().isLoaded());
        QVERIFY(QTest::qWaitForWindowActive(screen().window.get()));
        QCOMPARE(game::evening().lines(), kept);
        QCOMPARE(game::evening().round(), 2);

        give(1, u("9"));
        QCOMPARE(game::evening().events().last().round, 2);
        QCOMPARE(game::evening().name(), name);
        QCOMPARE(record::waitUntilWritten(), QString());
        QFile table(platform::programFile(record::folderName() + u'/' + record::tableName(game::evening())));
        QVERIFY(table.open(QIODevice::ReadOnly));
        // The header, the four awards and the taking back, the race's two rows.
        QCOMPARE(table.readAll().count("\r\n"), 1 + 4 + 2);
    }

    // The evening of anEveningOnTheBoard in English: the table's heads and words are English, its files
    // keep their names, so an evening's record is found where it always is. The teams' names and the hand
    // that gave the points are written as the program names them.
    void theTableInEnglish() {
        const testing::InLanguage english("en");
        startBoard({0, 1});
        give(1, u("30"));
        key(QKeySequence::Undo);
        give(0, u("30"));
        key(QKeySequence::Redo);
        race();
        key(QKeySequence::Undo);
        race();
        QTest::keyClick(screen().window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(record::waitUntilWritten(), QString());

        const QString name = game::evening().name();
        const QDir folder(platform::programFile(u("기록")));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
                 (QStringList{name + u(".csv"), name + u("_경주01.png"), name + u("_경주02.png")}));
        QFile table(folder.filePath(name + u(".csv")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const auto& events = game::evening().events();
        const QString hope = events[0].team, faith = events[2].team, laptop = game::handName(events[0].hand);
        const QString expected = u("Time,Round,Event,Team no.,Team name,Points,Sent from,Note\r\n"
                                   "2026-12-12 19:30:02,1,Points,2,%2,30,%3,taken back\r\n"
                                   "2026-12-12 19:30:03,1,Taken back,2,%2,-30,%3,points given at 19:30:02\r\n"
                                   "2026-12-12 19:30:04,1,Points,1,%1,30,%3,\r\n"
                                   "2026-12-12 19:30:05,1,Race 1 result,1,%1,30,,Place 1\r\n"
                                   "2026-12-12 19:30:05,1,Race 1 result,2,%2,0,,Place 2\r\n"
                                   "2026-12-12 19:30:06,2,Taken back,1,%1,-30,%3,\"points given at 19:30:04, "
                                   "taken back after a race: "
                                   "left out of the next race\"\r\n"
                                   "2026-12-12 19:30:07,2,Race 2 result,1,%1,0,,Place 1\r\n"
                                   "2026-12-12 19:30:07,2,Race 2 result,2,%2,0,,Place 1\r\n"
                                   "2026-12-12 19:30:08,3,Given back,1,%1,30,%3,points given at 19:30:04\r\n")
                                     .arg(faith, hope, laptop);
        QCOMPARE(QString::fromUtf8(table.readAll()), u("\xEF\xBB\xBF") + expected);
    }
};

QTEST_MAIN(RecordTest)
#include "test_record.moc"
