// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The phone remote on the race board: the entry rules, the race, the celebration and the save through the
// board's operations; the laptop's own entry box left alone; the push of the laptop's changes; and how the
// operator turns it on and off. (The server alone, without a board, is tested in test_remote_server.)
#include "board/said.h"
#include "board_builders.h"
#include "desk/desk.h"
#include "remote/pairing.h"
#include "remote/race_board_link.h"
#include "remote/remote.h"
#include "remote/server.h"
#include "remote_client.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using testing::get;
using testing::post;
using testing::Reply;
using testing::board_play::screen;

namespace {

// What a refused request must leave alone.
struct Snapshot {
    QList<qint32> pending, scores;
    qint32 max;
    bool racing, celebrating;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    Snapshot s{{}, {}, game::state().Max_Score, screen().Timer1->Enabled(), screen().Timer2->Enabled()};
    for (int i = 0; i < 3; ++i) {
        s.pending << screen().Add_Score(i);
        s.scores << game::state().Team_Score(i);
    }
    return s;
}

} // namespace

class RemoteTest : public testing::GuiTest {
    Q_OBJECT

    std::unique_ptr<remote::RaceBoardLink> link;
    std::unique_ptr<remote::Server> server;
    quint16 port = 0;

    QByteArray pairPhone() {
        server->pairing().open();
        const Reply reply =
            post(port, "/api/pair", R"({"secret":")" + server->pairing().secret().toLatin1() + R"("})");
        return reply.session();
    }

    // Scores 0, 480 and 100 of 500, racing fast.
    void setUp() override {
        testing::board_play::startTeams({0, 480, 100}, 500, 5);
        testing::board_play::showBoard();
        link = std::make_unique<remote::RaceBoardLink>();
        server = std::make_unique<remote::Server>(*link);
        remote::Remote::pushTheBoard(*server);
        QVERIFY(server->start(QHostAddress::LocalHost, 0));
        port = server->port();
    }
    void tearDown() override {
        server.reset();
        link.reset();
        testing::unloadScreens();
    }

private slots:

    void requestsWithoutTheSessionChangeNothing_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("cookie");
        const QByteArray points = R"({"team":0,"points":"30"})";
        for (const QByteArray& cookie :
             {QByteArray(), QByteArray("session="), QByteArray("session=0123abcd")}) {
            QTest::newRow("points " + cookie) << QByteArray("/api/points") << points << cookie;
            QTest::newRow("start " + cookie) << QByteArray("/api/start") << QByteArray("{}") << cookie;
            QTest::newRow("winner " + cookie) << QByteArray("/api/winner") << QByteArray("{}") << cookie;
            QTest::newRow("save " + cookie) << QByteArray("/api/save") << QByteArray("{}") << cookie;
        }
    }
    void requestsWithoutTheSessionChangeNothing() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, cookie);
        game::state().Save_Name = QStringLiteral("퀴즈");
        screen().Add_Score(1) = 7;
        pairPhone(); // a phone is paired: only its session counts
        const Snapshot before = snapshot();
        const Reply reply = post(port, path, body, cookie);
        QCOMPARE(reply.status, 403);
        QVERIFY(reply.text().contains(QStringLiteral("연결되어 있지 않습니다")));
        QCOMPARE(snapshot(), before);
        QVERIFY(!QFile::exists(env->folder() + QStringLiteral("/퀴즈.scr")));
        QVERIFY(env->sound.played.isEmpty());
    }

    // The entry box's own rules: the same conversion and the same raising of the maximum.
    void entryRulesThroughTheRemote_data() {
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("maxScore");
        QTest::newRow("12.5 adds 12") << 0 << "12.5" << 200 << 12 << 500;
        QTest::newRow("13.5 adds 14") << 0 << "13.5" << 200 << 14 << 500;
        QTest::newRow("negative takes away") << 2 << "-10" << 200 << -10 << 500;
        QTest::newRow("32767 adds 32767") << 0 << "32767" << 200 << 32767 << 32867;
        QTest::newRow("32768 adds nothing") << 0 << "32768" << 400 << 0 << 500;
        QTest::newRow("passing the maximum raises it") << 1 << "30" << 200 << 30 << 610;
        QTest::newRow("reaching it does not") << 1 << "20" << 200 << 20 << 500;
    }
    void entryRulesThroughTheRemote() {
        QFETCH(int, team);
        QFETCH(QString, points);
        QFETCH(int, status);
        QFETCH(int, pending);
        QFETCH(int, maxScore);
        const QByteArray session = pairPhone();
        const Reply reply =
            post(port, "/api/points", QJsonDocument(QJsonObject{{"team", team}, {"points", points}}).toJson(),
                 session);
        QCOMPARE(reply.status, status);
        QCOMPARE(screen().Add_Score(team), pending);
        QCOMPARE(game::state().Max_Score, maxScore);
        QCOMPARE(screen().Text4->Text(), QString::number(maxScore));
        QVERIFY(!screen().Text1->isVisible());
    }

    // The laptop's entry box, open for a name, is as it was after the phone gave points: the phone never
    // goes through it.
    void thePhoneLeavesTheLaptopsEntryBoxAlone() {
        const QByteArray session = pairPhone();
        QTest::mouseClick(screen().Team_CMD(2), Qt::RightButton);
        screen().Text1->setText(QStringLiteral("새 이름"));
        QCOMPARE(post(port, "/api/points", R"({"team":0,"points":"4"})", session).status, 200);
        QCOMPARE(screen().Add_Score(0), 4);
        QVERIFY(screen().Text1->isVisible());
        QCOMPARE(screen().Text1->Text(), QStringLiteral("새 이름"));
        QTest::keyClick(screen().Text1, Qt::Key_Return);
        QCOMPARE(game::state().Team_Name(2), QStringLiteral("새 이름"));
        QCOMPARE(screen().Add_Score(0), 4);
    }

    void startRunsTheRaceAndThePhoneWaitsUntilItEnds() {
        const QByteArray session = pairPhone();
        const Reply nothing = post(port, "/api/start", "{}", session);
        QCOMPARE(nothing.status, 200);
        QVERIFY(nothing.text().contains(QStringLiteral("더할 점수가 없어서")));
        QVERIFY(!screen().Timer1->Enabled());

        QCOMPARE(post(port, "/api/points", R"({"team":2,"points":"50"})", session).status, 200);
        QCOMPARE(post(port, "/api/start", "{}", session).status, 200);
        QVERIFY(screen().Timer1->Enabled());
        QCOMPARE(env->sound.played.size(), 1);
        for (const char* path : {"/api/start", "/api/winner", "/api/save"}) {
            const Reply busy = post(port, path, "{}", session);
            QCOMPARE(busy.status, 409);
            QVERIFY(busy.text().contains(QStringLiteral("경주가 진행 중")));
        }
        QCOMPARE(post(port, "/api/points", R"({"team":0,"points":"5"})", session).status, 409);
        QCOMPARE(screen().Add_Score(0), 0);
        QCOMPARE(env->sound.played.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!screen().Timer1->Enabled(), 10000);
        QCOMPARE(game::state().Team_Score(2), 150);

        QCOMPARE(post(port, "/api/winner", "{}", session).status, 200);
        QVERIFY(screen().Timer2->Enabled());
        QCOMPARE(screen().Winner, 1);
        QCOMPARE(post(port, "/api/start", "{}", session).status, 409);
        QTRY_VERIFY_WITH_TIMEOUT(!screen().Timer2->Enabled(), 5000);
    }

    void saveOnlyWhenTheBoardHasAName() {
        const QByteArray session = pairPhone();
        QCOMPARE(post(port, "/api/points", R"({"team":1,"points":"7"})", session).status, 200);
        const Reply unnamed = post(port, "/api/save", "{}", session);
        QCOMPARE(unnamed.status, 409);
        QVERIFY(unnamed.text().contains(QStringLiteral("노트북에서")));
        QVERIFY(env->dialogs.prompts.isEmpty());

        game::state().Save_Name = QStringLiteral("퀴즈");
        const Reply saved = post(port, "/api/save", "{}", session);
        QCOMPARE(saved.status, 200);
        QVERIFY(env->dialogs.prompts.isEmpty());
        QVERIFY(env->dialogs.messages.isEmpty());
        QFile file(env->folder() + QStringLiteral("/퀴즈.scr"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(";487"));
        QCOMPARE(screen().Add_Score(1), 7);
    }

    void thePhoneHearsTheLaptopsChanges() {
        const QByteArray session = pairPhone();
        testing::PushListener phone;
        QVERIFY(phone.open(port, session));
        QStringList& heard = phone.heard;
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, 3000);
        QTest::mouseClick(screen().Team_CMD(0), Qt::LeftButton);
        QTest::keyClick(screen().Text1, '9');
        QTest::keyClick(screen().Text1, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, 500);
        QCOMPARE(QJsonDocument::fromJson(heard.last().toUtf8())["teams"][0]["pending"].toInt(), 9);

        // Replaced: the first phone's channel closes.
        server->pairing().open();
        QCOMPARE(
            post(port, "/api/pair", R"({"code":")" + server->pairing().code().toLatin1() + R"("})").status,
            200);
        QTRY_VERIFY_WITH_TIMEOUT(!phone.isOpen(), 3000);
    }

    // An award from the phone shows on the operator's window and on the phone's other page as the board
    // tells it: the desk shows it by the time the phone has its answer, and no timer asks for it.
    void anAwardFromThePhoneReachesTheDeskAndAnotherPage() {
        const QByteArray session = pairPhone();
        testing::PushListener otherPage;
        QVERIFY(otherPage.open(port, session));
        QTRY_COMPARE_WITH_TIMEOUT(otherPage.heard.size(), 1, 3000);
        desk::Desk desk;
        QCOMPARE(post(port, "/api/points", R"({"team":1,"points":"25"})", session).status, 200);
        QCOMPARE(desk.findChild<QLabel*>(QStringLiteral("pending2"))->text(), QStringLiteral("+25"));
        QTRY_COMPARE_WITH_TIMEOUT(otherPage.heard.size(), 2, 3000);
        QCOMPARE(
            QJsonDocument::fromJson(otherPage.heard.last().toUtf8())["teams"][1]["pendingText"].toString(),
            QStringLiteral("+25"));
        QVERIFY(desk.findChildren<QTimer*>().isEmpty());
        QVERIFY(server->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).isEmpty());
    }

    // Points from a phone whose browser asks for English: the board's change happens in the program's
    // language, so the operator's window, which writes its words as the board tells it, stays in it;
    // only the answer is the phone's.
    void anEnglishPhoneLeavesTheDeskInTheProgramsLanguage() {
        const QByteArray session = pairPhone();
        desk::Desk desk;
        const Reply reply = testing::sendRaw(
            port, testing::httpRequest(port, "POST", "/api/points", R"({"team":1,"points":"25"})", session,
                                       "Accept-Language: en-US,en;q=0.9\r\n"));
        QCOMPARE(reply.status, 200);
        QCOMPARE(desk.findChild<QLabel*>(QStringLiteral("pending2"))->text(), QStringLiteral("+25"));
        namespace ops = board::operations;
        QCOMPARE(desk.findChild<QLabel*>(QStringLiteral("status"))->text(), ops::boardState(ops::view()));
        const auto* record = desk.findChild<QListWidget*>(QStringLiteral("record"));
        const game::Evening& evening = ops::evening();
        QVERIFY(!evening.events().isEmpty());
        QCOMPARE(record->item(0)->text(),
                 ops::recordLine(evening, static_cast<int>(evening.events().size() - 1)));
    }

    // "12\n" is no number on the phone, as it is none in the board's entry box.
    void aLineBreakIsNoNumber() {
        const QByteArray session = pairPhone();
        const Reply reply = post(port, "/api/points", R"({"team":0,"points":"12\n"})", session);
        QCOMPARE(reply.status, 400);
        QVERIFY(reply.text().contains(QStringLiteral("숫자가 아닙니다")));
        QCOMPARE(screen().Add_Score(0), 0);
    }

    // Off at every start; the settings strip opens pairing; the panel closes with pairing; leaving the
    // board ends the remote.
    void theOperatorTurnsItOnOnTheSettingsStrip() {
        remote::Remote& r = remote::Remote::instance();
        testing::unloadScreens();
        remote::Remote::attach();
        r.setListenAddress(QHostAddress::LocalHost);
        testing::board_play::showBoard();
        QVERIFY(!r.server().isListening());
        QVERIFY(screen().Frame2->toolTip().contains(QStringLiteral("휴대폰 리모컨")));

        QTest::mouseClick(screen().Frame2, Qt::RightButton);
        QVERIFY(r.server().isListening());
        // Read once: the panel is a guarded pointer, and the compiler cannot know that two reads agree.
        const remote::PairingPanel* panel = r.panel();
        QVERIFY(panel != nullptr);
        QVERIFY(panel->isVisible());
        QVERIFY(r.server().pairing().isOpen());
        const auto* address = panel->findChild<QLabel*>(QStringLiteral("address"));
        const auto* qrCode = panel->findChild<QLabel*>(QStringLiteral("qrCode"));
        QVERIFY(address != nullptr && qrCode != nullptr);
        QCOMPARE(address->text(), r.address());
        QVERIFY(r.address().startsWith(QStringLiteral("http://127.0.0.1:")));
        QVERIFY(!qrCode->pixmap().isNull());

        // Closing the panel closes pairing; with no phone paired, nothing listens any more.
        QTest::keyClick(screen().window.get(), Qt::Key_F3);
        QTRY_VERIFY(!r.panel());
        QVERIFY(!r.server().pairing().isOpen());
        QVERIFY(!r.server().isListening());

        // Wrong codes from all over close the panel; the last still gets its answer.
        QTest::keyClick(screen().window.get(), Qt::Key_F3);
        const QByteArray wrong =
            r.server().pairing().code() == QStringLiteral("000000") ? "111111" : "000000";
        Reply last;
        for (int client = 0; client < remote::Pairing::maxWrongInAll / remote::Pairing::maxWrongPerClient;
             ++client)
            for (int i = 0; i < remote::Pairing::maxWrongPerClient; ++i)
                last = post(r.server().port(), "/api/pair", R"({"code":")" + wrong + R"("})", {},
                            QStringLiteral("127.0.0.%1").arg(client + 2));
        QVERIFY(last.text().contains(QStringLiteral("연결 창을 닫았습니다")));
        QTRY_VERIFY(!r.panel());
        QVERIFY(!r.server().isListening());

        // Pairing closes the panel.
        QTest::keyClick(screen().window.get(), Qt::Key_F3);
        QVERIFY(r.panel());
        const quint16 remotePort = r.server().port();
        QCOMPARE(
            post(remotePort, "/api/pair", R"({"code":")" + r.server().pairing().code().toLatin1() + R"("})")
                .status,
            200);
        QTRY_VERIFY(!r.panel());
        QVERIFY(r.server().isListening());

        screen().Command1_Click(board::CommandBar::Back);
        QVERIFY(!r.server().isListening());
        QCOMPARE(get(remotePort, "/").status, 0);
        remote::Remote::detach();
    }
};

QTEST_MAIN(RemoteTest)
#include "test_remote.moc"
