// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The quiz through the real screens and keys, on a clock the test moves: the answer timer on the board
// and the desk (start, pause, resume, stop, its marked seconds and its end, its sounds and when they stay
// silent), the buzzers by key (the first press wins, the others are locked and listed, 오답 reopens
// without the wrong team, 정답 ends it), and the evening's record of it all.
#include "board/extensions.h"
#include "board_builders.h"
#include "desk/desk.h"
#include "game/evening.h"
#include "game/keeper.h"
#include "in_language.h"
#include "keyboard/board_keys.h"
#include "quiz/phone_buzzers.h"
#include "quiz/quiz.h"
#include "quiz/quiz_audience.h"
#include "quiz/quiz_desk.h"
#include "quiz/quiz_phone.h"
#include "quiz/timer_face.h"
#include "record/handout.h"
#include "remote/audience.h"
#include "remote/race_board_link.h"
#include "remote/server.h"
#include "remote_client.h"
#include "setup_builders.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using quiz::Quiz;
using testing::u;
using testing::board_play::screen;

namespace {

quiz::TimerFace* face() {
    return screen().window ? screen().window->findChild<quiz::TimerFace*>() : nullptr;
}

quiz::QuizDeskPart* deskPart() {
    return desk::current() ? desk::current()->findChild<quiz::QuizDeskPart*>() : nullptr;
}

void keyOnTheBoard(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(screen().window.get(), key, modifiers);
}

QStringList played(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names << path.section(u'/', -1);
    return names;
}

QStringList quizLines() {
    QStringList lines;
    const game::Evening& evening = game::evening();
    for (const game::Evening::Event& e : evening.events())
        if (e.kind == game::Evening::Event::Kind::Quiz)
            lines << (e.slot < 0 ? game::momentDetail(e) : e.team + u' ' + game::momentDetail(e));
    return lines;
}

} // namespace

class QuizTest : public testing::GuiTest {
    Q_OBJECT

    qint64 clock = 0;

    void setUp() override {
        game::evening() = game::Evening{};
        desk::attachToBoard();
        keyboard::attachToBoard();
        Quiz::attach();
        quiz::addToDesk();
        Quiz::instance().setClock([this] { return clock; });
        clock = 1000;
        testing::setup_play::startBoardOn(QGuiApplication::primaryScreen(), {0, 1, 2});
        QVERIFY(screen().isLoaded());
        screen().window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen().window.get()));
    }
    void tearDown() override {
        board::extensions::setTeamLook(2, {}, {});
        Quiz::detach();
        desk::removePart(QStringLiteral("quiz"));
        keyboard::detachFromBoard();
        desk::detachFromBoard();
        testing::unloadScreens();
    }

    // Moves the clock on in steps of 100 ms, as the timer's own ticker would.
    void wait(qint64 ms) {
        for (qint64 end = clock + ms; clock < end;) {
            clock = std::min(end, clock + 100);
            Quiz::instance().tick();
        }
    }

private slots:
    void theTimerOnTheBoard() {
        keyOnTheBoard(Qt::Key_F7);
        QVERIFY(face()->isVisible());
        QCOMPARE(face()->timerText(), u("30"));
        wait(1000);
        QCOMPARE(face()->timerText(), u("29"));
        keyOnTheBoard(Qt::Key_F7); // pause
        wait(5000);
        QCOMPARE(face()->timerText(), u("29"));
        keyOnTheBoard(Qt::Key_F7); // resume
        wait(23500);
        QCOMPARE(face()->timerText(), u("6"));
        QVERIFY(!Quiz::instance().isMarked());
        QVERIFY(played(env->sound.played).isEmpty());
        wait(1000);
        QVERIFY(Quiz::instance().isMarked());
        wait(4500);
        QCOMPARE(face()->timerText(), u("시간 종료!"));
        QCOMPARE(played(env->sound.played), (QStringList{u("tick.wav"), u("tick.wav"), u("tick.wav"),
                                                         u("tick.wav"), u("tick.wav"), u("timeup.wav")}));
        wait(3000);
        QVERIFY(face()->isHidden());
        QCOMPARE(quizLines(), (QStringList{u("타이머 시작 30초"), u("시간 종료")}));

        // Shift+F7 stops and hides it at once.
        keyOnTheBoard(Qt::Key_F7);
        QVERIFY(face()->isVisible());
        keyOnTheBoard(Qt::Key_F7, Qt::ShiftModifier);
        QVERIFY(face()->isHidden());
        QCOMPARE(Quiz::instance().timer().state(), quiz::AnswerTimer::State::Hidden);
    }

    // The race's start sound owns the speaker: the timer's end over a race is seen, not heard; muted, it
    // is never heard.
    void soundsGiveWayToTheRace() {
        screen().Add_Score(0) = 10;
        Quiz::instance().setTimerLength(3);
        keyOnTheBoard(Qt::Key_F7);
        QCOMPARE(board::operations::startRace().outcome, board::operations::Race::Outcome::Started);
        env->sound.played.clear();
        wait(3000);
        QCOMPARE(face()->timerText(), u("시간 종료!"));
        QVERIFY2(played(env->sound.played).isEmpty(), qPrintable(env->sound.played.join(u' ')));

        testing::unloadScreens();
        testing::setup_play::startBoardOn(QGuiApplication::primaryScreen(), {0, 1, 2});
        Quiz::instance().setMuted(true);
        keyOnTheBoard(Qt::Key_F7);
        wait(3000);
        QCOMPARE(face()->timerText(), u("시간 종료!"));
        QVERIFY(env->sound.played.isEmpty());
    }

    // The length is chosen on the desk and kept with the game: a game continued after a crash has it.
    void theLengthIsKeptWithTheGame() {
        keyOnTheBoard(Qt::Key_F2);
        QTRY_VERIFY(deskPart());
        const QList<QPushButton*> preset = deskPart()->findChildren<QPushButton*>();
        const auto fifteen =
            std::find_if(preset.begin(), preset.end(), [](QPushButton* b) { return b->text() == u("15"); });
        QVERIFY(fifteen != preset.end());
        (*fifteen)->click();
        QCOMPARE(Quiz::instance().timer().length(), 15);
        QCOMPARE(game::Keeper::waitUntilKept(), QString());
        QFile kept(env->folder() + u("/.kept-game"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("setting;answer-seconds;15\r\n"));
        QCOMPARE(Quiz::instance().setTimerLength(601), false);
        QCOMPARE(Quiz::instance().timer().length(), 15);
    }

    // Two teams' keys: team 3 presses first and wins, team 1 20 ms later is listed; a digit that is a
    // buzzer opens no entry box while the buzzers are open; 오답 reopens for team 1 only; 정답 ends it.
    void keyBuzzers() {
        keyOnTheBoard(Qt::Key_F2);
        QTRY_VERIFY(deskPart());
        deskPart()->assignKey(2);
        QTest::keyClick(desk::current(), Qt::Key_C);
        deskPart()->assignKey(0);
        QTest::keyClick(desk::current(), Qt::Key_1);
        deskPart()->assignKey(1);
        QTest::keyClick(desk::current(), Qt::Key_F5); // the program's key: refused
        QCOMPARE(Quiz::instance().slotOfKey(QKeyCombination(Qt::Key_C)), 2);
        QCOMPARE(Quiz::instance().slotOfKey(QKeyCombination(Qt::Key_1)), 0);
        QVERIFY(!Quiz::instance().keys().contains(1));

        Quiz::instance().setTimerLength(20);
        keyOnTheBoard(Qt::Key_F7);
        wait(2000);
        keyOnTheBoard(Qt::Key_F9);
        QVERIFY(Quiz::instance().round().isOpen());
        keyOnTheBoard(Qt::Key_C);
        clock += 20;
        keyOnTheBoard(Qt::Key_1);
        QVERIFY(!board::operations::entryBoxOpen());
        QCOMPARE(Quiz::instance().round().winner(), 2);
        QCOMPARE(face()->winnerText(), u("🔔 사랑"));
        auto* mark = screen().window->findChild<QWidget*>(u("buzzerMark"));
        QVERIFY(mark && mark->isVisible());
        QVERIFY(mark->geometry().contains(board::extensions::nameButtonRect(2)));
        QCOMPARE(deskPart()->pressesShown(), (QStringList{u("1. 사랑"), u("2. 믿음 +20ms")}));
        QCOMPARE(played(env->sound.played), QStringList{u("buzz.wav")});
        // The timer waits while the team answers.
        QCOMPARE(Quiz::instance().timer().state(), quiz::AnswerTimer::State::Paused);
        wait(5000);
        QCOMPARE(face()->timerText(), u("18"));

        deskPart()->findChild<QPushButton*>(u("wrong"))->click();
        QVERIFY(Quiz::instance().round().isOpen());
        QCOMPARE(Quiz::instance().timer().state(), quiz::AnswerTimer::State::Running);
        keyOnTheBoard(Qt::Key_C); // locked out for this question
        QVERIFY(Quiz::instance().round().isOpen());
        keyOnTheBoard(Qt::Key_1);
        QCOMPARE(Quiz::instance().round().winner(), 0);
        deskPart()->findChild<QPushButton*>(u("correct"))->click();
        QCOMPARE(Quiz::instance().round().state(), quiz::BuzzerRound::State::Closed);
        QVERIFY(face()->isHidden());

        // Closed, the digit is the board's again: it opens team 1's entry box.
        keyOnTheBoard(Qt::Key_1);
        QVERIFY(board::operations::entryBoxOpen());

        QCOMPARE(quizLines(),
                 (QStringList{u("타이머 시작 20초"), u("사랑 버저 (1등)"), u("믿음 버저 (+20ms)"),
                              u("사랑 오답"), u("믿음 버저 (1등)"), u("믿음 정답")}));
        const QString table = QString::fromUtf8(record::table(game::evening()));
        QVERIFY2(table.contains(u(",사랑,,,버저 (1등)")), qPrintable(table));
        QVERIFY(table.contains(u("오답,3,사랑")));
    }

    // The teams' phones through the server, as the pages send: the first press wins and the one 20 ms
    // later is listed; a stranger's address, a press of a closed buzzer and anything but a press are
    // refused and change nothing; each page hears what its team may do.
    void phoneBuzzers() {
        quiz::PhoneBuzzers& phones = Quiz::instance().phoneBuzzers();
        phones.setListenAddress(QHostAddress::LocalHost);
        QVERIFY(phones.setOn(true));
        const quint16 port = phones.server().port();
        const auto pathOf = [&](int slot, const char* what) {
            return QUrl(phones.address(slot)).path().toLatin1() + what;
        };
        QVERIFY(phones.address(2).startsWith(u("http://127.0.0.1:")));
        QVERIFY(phones.address(2) != phones.address(0));

        // Closed: the press is refused and nothing happens.
        testing::Reply early = testing::post(port, pathOf(2, "press"), {});
        QCOMPARE(early.status, 409);
        QCOMPARE(early.text(), u("아직 버저가 열리지 않았습니다"));
        QVERIFY(quizLines().isEmpty());
        // No address of a team's phone gives points, starts a race or pairs; a stranger's token presses
        // nothing.
        QCOMPARE(testing::post(port, pathOf(2, "give"), "{\"points\":30}").status, 404);
        QCOMPARE(testing::post(port, "/api/start", {}).status, 404);
        QCOMPARE(testing::post(port, "/b/0123456789abcdef/press", {}).status, 404);

        keyOnTheBoard(Qt::Key_F9);
        QCOMPARE(phones.stateOf(2).contains("\"state\":\"open\""), true);
        testing::Reply first = testing::post(port, pathOf(2, "press"), {});
        clock += 20;
        testing::Reply second = testing::post(port, pathOf(0, "press"), {});
        QCOMPARE(first.status, 200);
        QCOMPARE(second.text(), u("20ms 늦었습니다"));
        QCOMPARE(Quiz::instance().round().winner(), 2);
        QVERIFY(phones.stateOf(2).contains("\"state\":\"first\""));
        QVERIFY(phones.stateOf(1).contains("\"state\":\"locked\""));
        Quiz::instance().wrong();
        QVERIFY(phones.stateOf(2).contains("이번 문제는 답할 수 없습니다"));
        QCOMPARE(testing::post(port, pathOf(2, "press"), {}).status, 409);
        QCOMPARE(testing::post(port, pathOf(0, "press"), {}).status, 200);
        QCOMPARE(Quiz::instance().round().winner(), 0);

        // A new address ends the old one.
        const QByteArray old = pathOf(0, "press");
        phones.renew();
        QCOMPARE(testing::post(port, old, {}).status, 404);
        QVERIFY(phones.setOn(false));
        QCOMPARE(phones.address(0), QString());
    }

    // A team's picture goes to its own buzzer and to the operator's phone, small, and nowhere else: another
    // team's address and a phone without the session are refused. On a deep navy button the name is
    // white; on the designed light colours it stays black.
    void eachTeamsPictureOnItsOwnBuzzerAndThePhone() {
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        board::extensions::setTeamLook(2, QColor(0x14, 0x24, 0x6b), picture);
        quiz::PhoneBuzzers& phones = Quiz::instance().phoneBuzzers();
        phones.setListenAddress(QHostAddress::LocalHost);
        QVERIFY(phones.setOn(true));
        const quint16 port = phones.server().port();
        const QJsonObject navy = QJsonDocument::fromJson(phones.stateOf(2)).object();
        const QJsonObject light = QJsonDocument::fromJson(phones.stateOf(0)).object();
        QCOMPARE(navy[u("textColour")].toString(), u("#ffffff"));
        QCOMPARE(light[u("textColour")].toString(), u("#000000"));
        QCOMPARE(light[u("picture")].toString(), QString());
        const QByteArray own = navy[u("picture")].toString().toLatin1();
        QVERIFY(own.startsWith("picture/2-"));
        const testing::Reply served = testing::get(port, QUrl(phones.address(2)).path().toLatin1() + own);
        QCOMPARE(served.status, 200);
        QCOMPARE(QImage::fromData(served.body, "PNG").size(), QSize(64, 64));
        QCOMPARE(testing::get(port, QUrl(phones.address(0)).path().toLatin1() + own).status, 404);
        QVERIFY(phones.setOn(false));

        remote::RaceBoardLink link;
        remote::Server server(link);
        QVERIFY(server.start(QHostAddress::LocalHost, 0));
        server.pairing().open();
        const QByteArray session =
            testing::post(server.port(), "/api/pair",
                          R"({"secret":")" + server.pairing().secret().toLatin1() + R"("})")
                .session();
        const QJsonArray teams =
            QJsonDocument::fromJson(testing::get(server.port(), "/api/state", session).body)["teams"]
                .toArray();
        const QByteArray onThePhone = teams[2][u("picture")].toString().toLatin1();
        QCOMPARE(onThePhone, "/api/picture/" + own.mid(8));
        QCOMPARE(teams[0][u("picture")].toString(), QString());
        QCOMPARE(testing::get(server.port(), onThePhone, session).body, served.body);
        QCOMPARE(testing::get(server.port(), onThePhone).status, 403);
        board::extensions::setTeamLook(2, {}, {});
        QCOMPARE(testing::get(server.port(), onThePhone, session).status, 404);
    }

    // The operator's phone runs the quiz as the desk does, with its session only, and sees it in its view.
    void theOperatorsPhone() {
        quiz::addToPhone();
        remote::RaceBoardLink link;
        remote::Server server(link);
        QVERIFY(server.start(QHostAddress::LocalHost, 0));
        const quint16 port = server.port();
        server.pairing().open();
        const QByteArray session =
            testing::post(port, "/api/pair",
                          R"({"secret":")" + server.pairing().secret().toLatin1() + R"("})")
                .session();
        QVERIFY(!session.isEmpty());

        QCOMPARE(testing::post(port, "/api/part/quiz/timer", {}).status, 403);
        QCOMPARE(Quiz::instance().timer().state(), quiz::AnswerTimer::State::Hidden);
        QCOMPARE(testing::post(port, "/api/part/quiz/length", R"({"seconds":601})", session).status, 400);
        QCOMPARE(testing::post(port, "/api/part/quiz/length", R"({"seconds":"x"})", session).status, 400);
        QCOMPARE(testing::post(port, "/api/part/quiz/length", R"({"seconds":45})", session).status, 200);
        QCOMPARE(testing::post(port, "/api/part/quiz/explode", {}, session).status, 404);
        QCOMPARE(testing::post(port, "/api/part/other/timer", {}, session).status, 404);
        QCOMPARE(testing::post(port, "/api/part/quiz/timer", {}, session).status, 200);
        QCOMPARE(Quiz::instance().timer().state(), quiz::AnswerTimer::State::Running);
        QCOMPARE(testing::post(port, "/api/part/quiz/buzzers", {}, session).status, 200);
        QCOMPARE(testing::post(port, "/api/part/quiz/correct", {}, session).text(),
                 u("먼저 누른 팀이 없습니다."));
        Quiz::instance().press(1, quiz::Source::Key);

        const QJsonObject view = QJsonDocument::fromJson(testing::get(port, "/api/state", session).body)
                                     .object()[u("parts")]
                                     .toObject()[u("quiz")]
                                     .toObject();
        QCOMPARE(view[u("timer")].toString(), u("paused"));
        QCOMPARE(view[u("length")].toInt(), 45);
        QCOMPARE(view[u("buzzers")].toString(), u("won"));
        QCOMPARE(view[u("winner")].toString(), u("소망"));
        QCOMPARE(testing::post(port, "/api/part/quiz/correct", {}, session).text(), u("소망 팀 정답!"));
        quiz::removeFromPhone();
    }

    // Phones whose browsers ask for English, while the program speaks Korean: a team's buzzer page hears
    // its state and its press's answer in English, beside a Korean phone of the same team, and the
    // operator's phone its quiz answers; what the press and the actions do stays the program's.
    void phonesThatSpeakEnglish() {
        const QByteArray english = "Accept-Language: en-US,en;q=0.9\r\n";
        quiz::PhoneBuzzers& phones = Quiz::instance().phoneBuzzers();
        phones.setListenAddress(QHostAddress::LocalHost);
        QVERIFY(phones.setOn(true));
        const quint16 port = phones.server().port();
        const QByteArray team = QUrl(phones.address(2)).path().toLatin1();
        const auto pressIn = [&](const QByteArray& language) {
            return testing::sendRaw(port,
                                    testing::httpRequest(port, "POST", team + "press", {}, {}, language));
        };
        const auto statusOf = [](const testing::PushListener& page) {
            return page.heard.isEmpty()
                       ? QString()
                       : QJsonDocument::fromJson(page.heard.last().toUtf8())[u("status")].toString();
        };
        testing::PushListener englishPage, koreanPage;
        QVERIFY(englishPage.open(port, {}, team + "push", {}, english));
        QVERIFY(koreanPage.open(port, {}, team + "push", u("127.0.0.2")));
        QTRY_COMPARE(statusOf(englishPage), u("The buzzers are closed"));
        QTRY_COMPARE(statusOf(koreanPage), u("버저가 닫혀 있습니다"));
        QCOMPARE(pressIn(english).text(), u("The buzzers are not open yet"));
        keyOnTheBoard(Qt::Key_F9);
        QTRY_COMPARE(statusOf(englishPage), u("Buzz now!"));
        QCOMPARE(pressIn(english).text(), u("You were first! Answer now"));
        QCOMPARE(Quiz::instance().round().winner(), 2);
        QVERIFY2(Quiz::instance().lastSaid().contains(u("먼저 눌렀습니다")),
                 qPrintable(Quiz::instance().lastSaid()));
        QTRY_COMPARE(statusOf(koreanPage), u("먼저 눌렀습니다! 답하세요"));
        QTRY_COMPARE(statusOf(englishPage), u("You were first! Answer now"));
        QVERIFY(phones.setOn(false));

        quiz::addToPhone();
        remote::RaceBoardLink link;
        remote::Server server(link);
        QVERIFY(server.start(QHostAddress::LocalHost, 0));
        server.pairing().open();
        const auto ask = [&](const QByteArray& path, const QByteArray& body, const QByteArray& session) {
            return testing::sendRaw(
                server.port(), testing::httpRequest(server.port(), "POST", path, body, session, english));
        };
        const QByteArray session =
            ask("/api/pair", R"({"secret":")" + server.pairing().secret().toLatin1() + R"("})", {}).session();
        QCOMPARE(ask("/api/part/quiz/length", R"({"seconds":45})", session).text(), u("Timer length: 45 s"));
        QCOMPARE(ask("/api/part/quiz/length", R"({"seconds":601})", session).text(),
                 u("The timer can be 1 to 600 seconds long."));
        QCOMPARE(ask("/api/part/quiz/explode", {}, session).text(),
                 u("No such request. Nothing was changed."));
        QCOMPARE(Quiz::instance().timer().length(), 45);
        quiz::removeFromPhone();
    }

    // The audience view shows the timer and the team that pressed first, as the board does.
    void theAudienceSeesWhatTheBoardShows() {
        quiz::addToAudience();
        const auto seen = [] { return remote::Audience::viewOf(board::operations::view()); };
        QCOMPARE(seen().timer, QString());
        keyOnTheBoard(Qt::Key_F7);
        QCOMPARE(seen().timer, u("30"));
        wait(25500);
        QVERIFY(seen().timerMarked);
        Quiz::instance().openBuzzers();
        Quiz::instance().press(1, quiz::Source::Key);
        QCOMPARE(seen().buzzed, u("소망"));
        QVERIFY(!remote::toJson(seen()).contains("pending"));
        quiz::removeFromAudience();
        QCOMPARE(seen().timer, QString());
    }

    // In English, run from the desk: its part and what it says, the board's face, each team's key. What the
    // quiz said is worded when it is read, so a reply in another language (a phone's) reads it in its own.
    // Every button of the desk shows its whole caption at the size the desk opens at.
    void theQuizInEnglish() {
        const testing::InLanguage english("en");
        keyOnTheBoard(Qt::Key_F2);
        QTRY_VERIFY(deskPart());
        const auto button = [](const char* name) { return deskPart()->findChild<QAbstractButton*>(u(name)); };
        // The teams' rows are made again as they change: the ones they replace go at the next deletions.
        const auto label = [](const char* name) {
            testing::flushDeletes();
            return deskPart()->findChild<QLabel*>(u(name))->text();
        };
        const QString hope = Quiz::teamOf(1).name;
        button("teamBuzzers")->click();
        QCOMPARE(label("timerState"), u("Timer: off"));
        QCOMPARE(label("buzzerState"), u("Buzzers: closed"));
        QCOMPARE(label("key1"), u("No key"));

        button("timerStartPause")->click();
        QCOMPARE(label("timerState"), u("Timer: 30 s left"));
        QCOMPARE(label("quizSaid"), u("Timer of 30 seconds started."));
        button("buzzersOpen")->click();
        QCOMPARE(button("buzzersOpen")->text(), u("Close buzzers (F9)"));
        QCOMPARE(label("buzzerState"), u("Buzzers: open"));
        Quiz::instance().press(1, quiz::Source::Key);
        QCOMPARE(label("quizSaid"), hope + u(" buzzed first!"));
        QCOMPARE(label("buzzerState"), u("Buzzers: the first team answers"));
        QCOMPARE(label("timerState"), u("Timer: paused at 30 s"));
        button("wrong")->click();
        QCOMPARE(deskPart()->pressesShown().last(),
                 u("✗ ") + hope + u(" (wrong, locked out of this question)"));
        QCOMPARE(label("quizSaid"), hope + u(": wrong answer. The other teams may buzz."));
        {
            const platform::language::Speaking korean(u("ko"));
            QCOMPARE(Quiz::instance().lastSaid(), hope + u(" 팀 오답: 다른 팀이 누를 수 있습니다."));
        }
        QCOMPARE(Quiz::instance().lastSaid(), hope + u(": wrong answer. The other teams may buzz."));

        deskPart()->assignKey(0);
        QCOMPARE(label("key1"), u("Press a key (Esc: cancel)"));
        QTest::keyClick(desk::current(), Qt::Key_F5);
        QCOMPARE(label("quizSaid"), u("The program uses this key: it cannot be a buzzer."));
        deskPart()->assignKey(0);
        QTest::keyClick(desk::current(), Qt::Key_C);
        QCOMPARE(label("quizSaid"), Quiz::teamOf(0).name + u(": buzzer key set."));

        for (const QAbstractButton* b : desk::current()->findChildren<QAbstractButton*>()) {
            if (!b->isVisible())
                continue;
            QVERIFY2(!testing::hasHangul(b->text()), qPrintable(b->text()));
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                                                         .arg(b->text())
                                                                         .arg(b->width())
                                                                         .arg(b->sizeHint().width())));
        }
        wait(30000);
        QCOMPARE(face()->timerText(), u("Time's up!"));
        QCOMPARE(label("timerState"), u("Timer: time's up!"));
        QCOMPARE(label("quizSaid"), u("Time's up!"));
    }
};

QTEST_MAIN(QuizTest)
#include "test_quiz.moc"
