// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The teams' buzzers over the loopback, without a round and without a screen: what a team's address serves
// and refuses (a refusal presses nothing), presses reaching the program in order, each team's pages hearing
// their own team alone, addresses that end, the pages the operator sees, and each page in its phone's
// language.
#include "page_texts.h"
#include "quiz/buzzer_server.h"
#include "remote_client.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using testing::Reply;

namespace {

QByteArray tokenA() {
    return QByteArrayLiteral("a8Jf3kQ0zP7wX2mN");
}
QByteArray tokenB() {
    return QByteArrayLiteral("Vt5yR1cL9bH4sD6e");
}
QByteArray oldTokenA() {
    return QByteArrayLiteral("oLd0ToKeNoFaAa11");
}

// Each team's picture as the board's side makes it: team 0's, and team 3's.
remote::TeamPicture pictureOf(int slot) {
    return remote::TeamPicture::of(slot,
                                   QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, char('a' + slot)));
}

QList<quiz::BuzzerTeam> teams(const QByteArray& a = tokenA(), const QByteArray& b = tokenB()) {
    QList<quiz::BuzzerTeam> all;
    if (!a.isEmpty())
        all << quiz::BuzzerTeam{0, QString::fromLatin1(a), QStringLiteral("<b>믿음</b>"),
                                QStringLiteral("#ffc080"), pictureOf(0)};
    if (!b.isEmpty())
        all << quiz::BuzzerTeam{3, QString::fromLatin1(b), QStringLiteral("소망"), QStringLiteral("#80ff80"),
                                pictureOf(3)};
    return all;
}

QByteArray pictureAt(int slot) {
    return "picture/" + pictureOf(slot).name.toLatin1();
}

QByteArray at(const QByteArray& token, const QByteArray& file = {}) {
    return "/b/" + token + "/" + file;
}

bool hasHangul(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'가' && c <= u'힣'; });
}

// The slots of the pages the server lists.
QList<int> slotsOf(const QList<quiz::PhoneBuzzer>& phones) {
    QList<int> bySlot;
    for (const quiz::PhoneBuzzer& phone : phones)
        bySlot << phone.slot;
    return bySlot;
}

} // namespace

class BuzzerServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quiz::BuzzerServer> server;
    QList<int> pressed;
    quint16 port = 0;

    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port); }
    // The headers of a request from the team's page as the browser sends it.
    QByteArray fromThePage() const { return "Host: " + host() + "\r\nOrigin: http://" + host() + "\r\n"; }
    QByteArray press(const QByteArray& token) const {
        return "POST " + at(token, "press") + " HTTP/1.1\r\n" + fromThePage() + "Content-Length: 0\r\n\r\n";
    }

private slots:
    void init() {
        server = std::make_unique<quiz::BuzzerServer>();
        // The first QR codes of the evening, then new ones for team A: its first address is an old one.
        server->setTeams(teams(oldTokenA()));
        server->setTeams(teams());
        pressed.clear();
        server->onPress = [this](int slot) {
            pressed << slot;
            if (slot == 3)
                return quiz::PressAnswer{409, QStringLiteral("이미 다른 팀이 눌렀습니다")};
            return quiz::PressAnswer{200, QStringLiteral("%1번 팀이 눌렀습니다").arg(slot)};
        };
        QVERIFY(server->listen(QHostAddress::LocalHost, 0));
        port = server->port();
    }
    void cleanup() { server.reset(); }

    // What each address answers; `head` is the request's headers with {host} for the server's own. Only a
    // press from the team's own page reaches the program: every refusal presses nothing and says why in
    // Korean.
    void whatAnAddressAnswers_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("reaches");
        QTest::addColumn<QByteArray>("shows"); // in the answer's body

        const QByteArray ours = "Host: {host}\r\n";
        const QByteArray page = "Host: {host}\r\nOrigin: http://{host}\r\n";
        const QByteArray upgrade =
            "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
        const QList<int> none;
        // The page names its team, escaped: a team's name is never markup.
        QTest::newRow("the page") << QByteArray("GET") << at(tokenA()) << ours << QByteArray() << 200 << none
                                  << QByteArray("&lt;b&gt;믿음&lt;/b&gt;");
        QTest::newRow("its script") << QByteArray("GET") << at(tokenA(), "buzzer.js") << ours << QByteArray()
                                    << 200 << none << QByteArray("pointerdown");
        QTest::newRow("its style") << QByteArray("GET") << at(tokenB(), "buzzer.css") << ours << QByteArray()
                                   << 200 << none << QByteArray("#buzzer");
        QTest::newRow("its icon") << QByteArray("GET") << at(tokenB(), "icon.png") << ours << QByteArray()
                                  << 200 << none << QByteArray("PNG");
        QTest::newRow("its words' script") << QByteArray("GET") << at(tokenA(), "texts.js") << ours
                                           << QByteArray() << 200 << none << QByteArray("texts.json");
        QTest::newRow("its words") << QByteArray("GET") << at(tokenB(), "texts.json") << ours << QByteArray()
                                   << 200 << none << QByteArray("{}");
        QTest::newRow("its words under an old token") << QByteArray("GET") << at(oldTokenA(), "texts.json")
                                                      << ours << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("a POST to its words") << QByteArray("POST") << at(tokenA(), "texts.json") << page
                                             << QByteArray() << 405 << none << QByteArray();
        // A team's picture under its own address only; looking at it changes nothing.
        QTest::newRow("its picture") << QByteArray("GET") << at(tokenA(), pictureAt(0)) << ours
                                     << QByteArray() << 200 << none << pictureOf(0).png;
        QTest::newRow("another team's picture") << QByteArray("GET") << at(tokenA(), pictureAt(3)) << ours
                                                << QByteArray() << 404 << none << QByteArray("QR");
        QTest::newRow("a made-up picture")
            << QByteArray("GET") << at(tokenB(), "picture/3-0000000000000000.png") << ours << QByteArray()
            << 404 << none << QByteArray();
        QTest::newRow("no picture's name") << QByteArray("GET") << at(tokenB(), "picture/") << ours
                                           << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("a picture under an old token") << QByteArray("GET") << at(oldTokenA(), pictureAt(0))
                                                      << ours << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("a POST to its picture") << QByteArray("POST") << at(tokenB(), pictureAt(3)) << page
                                               << QByteArray() << 405 << none << QByteArray();
        QTest::newRow("a press") << QByteArray("POST") << at(tokenA(), "press") << page << QByteArray() << 200
                                 << QList<int>{0} << QByteArray("0번 팀이 눌렀습니다");
        QTest::newRow("a press answered otherwise")
            << QByteArray("POST") << at(tokenB(), "press") << page << QByteArray() << 409 << QList<int>{3}
            << QByteArray("이미 다른 팀이 눌렀습니다");

        QTest::newRow("an unknown token") << QByteArray("GET") << at("0000000000000000") << ours
                                          << QByteArray() << 404 << none << QByteArray("QR");
        QTest::newRow("a press of an unknown token")
            << QByteArray("POST") << at("0000000000000000", "press") << page << QByteArray() << 404 << none
            << QByteArray("QR");
        QTest::newRow("half a token") << QByteArray("POST") << at(tokenA().left(8), "press") << page
                                      << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("a token and more") << QByteArray("POST") << at(tokenA() + "x", "press") << page
                                          << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("the old token's page")
            << QByteArray("GET") << at(oldTokenA()) << ours << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("the old token's press") << QByteArray("POST") << at(oldTokenA(), "press") << page
                                               << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("the old token's push")
            << QByteArray("GET") << at(oldTokenA(), "push") << page + upgrade << QByteArray() << 404 << none
            << QByteArray();
        QTest::newRow("no token") << QByteArray("GET") << QByteArray("/b//") << ours << QByteArray() << 404
                                  << none << QByteArray();
        QTest::newRow("the token without its slash")
            << QByteArray("GET") << "/b/" + tokenA() << ours << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("outside the buzzers")
            << QByteArray("GET") << QByteArray("/") << ours << QByteArray() << 404 << none << QByteArray();
        QTest::newRow("another file") << QByteArray("GET") << at(tokenA(), "state") << ours << QByteArray()
                                      << 404 << none << QByteArray();

        QTest::newRow("a press by GET") << QByteArray("GET") << at(tokenA(), "press") << page << QByteArray()
                                        << 405 << none << QByteArray();
        QTest::newRow("a press by PUT") << QByteArray("PUT") << at(tokenA(), "press") << page << QByteArray()
                                        << 405 << none << QByteArray();
        QTest::newRow("a POST to the page")
            << QByteArray("POST") << at(tokenA()) << page << QByteArray() << 405 << none << QByteArray();
        QTest::newRow("a press without an origin") << QByteArray("POST") << at(tokenA(), "press") << ours
                                                   << QByteArray() << 403 << none << QByteArray();
        QTest::newRow("a press from another site")
            << QByteArray("POST") << at(tokenA(), "press") << ours + "Origin: http://quiz.invalid\r\n"
            << QByteArray() << 403 << none << QByteArray();
        QTest::newRow("a press from another port")
            << QByteArray("POST") << at(tokenA(), "press") << ours + "Origin: http://127.0.0.1:1\r\n"
            << QByteArray() << 403 << none << QByteArray();
        QTest::newRow("a name that points here")
            << QByteArray("POST") << at(tokenA(), "press")
            << QByteArray("Host: buzzer.invalid:{port}\r\nOrigin: http://buzzer.invalid:{port}\r\n")
            << QByteArray() << 403 << none << QByteArray();
        QTest::newRow("no host") << QByteArray("GET") << at(tokenA()) << QByteArray() << QByteArray() << 403
                                 << none << QByteArray();
        QTest::newRow("a press with a body") << QByteArray("POST") << at(tokenA(), "press") << page
                                             << QByteArray(R"({"team":3})") << 400 << none << QByteArray();
        QTest::newRow("a push from another site")
            << QByteArray("GET") << at(tokenA(), "push") << ours + "Origin: http://quiz.invalid\r\n" + upgrade
            << QByteArray() << 403 << none << QByteArray();
        QTest::newRow("a push that is no WebSocket") << QByteArray("GET") << at(tokenA(), "push") << page
                                                     << QByteArray() << 400 << none << QByteArray();
        QTest::newRow("an oversized press") << QByteArray("POST") << at(tokenA(), "press") << page
                                            << QByteArray(2000, 'x') << 413 << none << QByteArray();
    }
    void whatAnAddressAnswers() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QList<int>, reaches);
        QFETCH(QByteArray, shows);
        head.replace("{host}", host()).replace("{port}", QByteArray::number(port));
        const QByteArray length = body.isEmpty() && method != "POST"
                                      ? QByteArray()
                                      : "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        const Reply reply =
            testing::sendRaw(port, method + ' ' + path + " HTTP/1.1\r\n" + head + length + "\r\n" + body);
        QCOMPARE(reply.status, status);
        QCOMPARE(pressed, reaches);
        QVERIFY2(reply.body.contains(shows), reply.body.left(200).constData());
        const QByteArray policy = reply.headers.value("content-security-policy");
        QVERIFY(policy.contains("script-src 'self'"));
        QVERIFY(!policy.contains("unsafe-inline"));
        QCOMPARE(reply.headers.value("x-frame-options"), QByteArray("DENY"));
        if (status >= 400)
            QVERIFY2(hasHangul(reply.text()), reply.body.constData());
    }

    // A phone that opens an old QR code reads why in its browser, not a line of JSON.
    void anOldAddressOpenedInABrowser() {
        const Reply reply = testing::sendRaw(port, "GET " + at(oldTokenA()) + " HTTP/1.1\r\nHost: " + host() +
                                                       "\r\nAccept: text/html\r\n\r\n");
        QCOMPARE(reply.status, 404);
        QVERIFY(reply.headers.value("content-type").startsWith("text/html"));
        QVERIFY(QString::fromUtf8(reply.body).contains(QStringLiteral("진행자에게 새 QR 코드를 받으세요")));
    }

    void aPressWithNobodyToTakeIt() {
        server->onPress = nullptr;
        const Reply reply = testing::sendRaw(port, press(tokenA()));
        QCOMPARE(reply.status, 503);
        QVERIFY(hasHangul(reply.text()));
    }

    // Presses of both teams, sent 10 ms apart on connections of their own, reach the program in the order
    // they were sent, each with its own team's slot. (Presses that arrive in the same instant on different
    // connections have no order but the system's; under Wine it differs from Linux's.)
    void pressesReachTheProgramInTheOrderSent() {
        const QList<QByteArray> order = {tokenB(), tokenA(), tokenA(), tokenB(), tokenA(), tokenB()};
        std::vector<std::unique_ptr<QTcpSocket>> phones;
        for (qsizetype i = 0; i < order.size(); ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QVERIFY(socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(i + 2))));
            socket->connectToHost(QStringLiteral("127.0.0.1"), port);
            QVERIFY(socket->waitForConnected(3000));
            phones.push_back(std::move(socket));
        }
        for (qsizetype i = 0; i < order.size(); ++i) {
            phones[static_cast<size_t>(i)]->write(press(order[i]));
            phones[static_cast<size_t>(i)]->flush();
            QTest::qWait(10);
        }
        QTRY_COMPARE(pressed, (QList<int>{3, 0, 0, 3, 0, 3}));
    }

    // What the program publishes for a team reaches that team's pages alone; a page that comes later hears
    // the newest at once.
    void eachTeamHearsItsOwn() {
        testing::PushListener a1, a2, b;
        QVERIFY(a1.open(port, {}, at(tokenA(), "push")));
        QVERIFY(a2.open(port, {}, at(tokenA(), "push"), QStringLiteral("127.0.0.2")));
        QVERIFY(b.open(port, {}, at(tokenB(), "push"), QStringLiteral("127.0.0.3")));
        server->publish(0, R"({"state":"open"})");
        server->publish(3, R"({"state":"closed"})");
        server->publish(0, R"({"state":"first"})");
        QTRY_COMPARE(a1.heard, (QStringList{R"({"state":"open"})", R"({"state":"first"})"}));
        QTRY_COMPARE(a2.heard, a1.heard);
        QTRY_COMPARE(b.heard, QStringList{R"({"state":"closed"})"});

        testing::PushListener late;
        QVERIFY(late.open(port, {}, at(tokenB(), "push"), QStringLiteral("127.0.0.4")));
        QTRY_COMPARE(late.heard, QStringList{R"({"state":"closed"})"});
        server->publish(3, R"({"state":"locked"})");
        QTRY_COMPARE(late.heard.size(), 2);
        QTRY_COMPARE(b.heard.last(), QStringLiteral(R"({"state":"locked"})"));
        QCOMPARE(a1.heard.size(), 2);
    }

    // Each page speaks its phone's language, whatever the program speaks: its own words (a table of them,
    // empty for Korean), its title, what the program publishes for it and the answer to its press. Two
    // phones of one team may speak two languages.
    void eachPageInItsPhonesLanguage() {
        const QByteArray english = "Accept-Language: en-US,en;q=0.9\r\n";
        const auto getIn = [&](const QByteArray& path, const QByteArray& language) {
            return testing::sendRaw(port, "GET " + path + " HTTP/1.1\r\nHost: " + host() + "\r\n" + language +
                                              "\r\n");
        };
        const Reply table = getIn(at(tokenA(), "texts.json"), english);
        QCOMPARE(table.headers.value("content-language"), QByteArray("en"));
        QCOMPARE(QJsonDocument::fromJson(table.body)[QStringLiteral("연결이 끊겼습니다 — 다시 연결하는 중")]
                     .toString(),
                 QStringLiteral("Connection lost — reconnecting"));
        QCOMPARE(getIn(at(tokenA(), "texts.json"), "Accept-Language: ko\r\n").body, QByteArray("{}"));
        QCOMPARE(getIn(at(tokenA(), "texts.json"), {}).body, QByteArray("{}"));
        const QString page = QString::fromUtf8(getIn(at(tokenB()), english).body);
        QVERIFY2(page.contains(QStringLiteral("<html lang=\"en\">")) &&
                     page.contains(QStringLiteral("<title>Buzzer for 소망</title>")),
                 qPrintable(page));
        const QString koreanPage = QString::fromUtf8(getIn(at(tokenB()), {}).body);
        QVERIFY(koreanPage.contains(QStringLiteral("<html lang=\"ko\">")) &&
                koreanPage.contains(QStringLiteral("<title>소망 버저</title>")));

        // The program's words for the team, one text of the program standing for them, made in each
        // page's language.
        testing::PushListener englishPage, koreanPage2;
        QVERIFY(englishPage.open(port, {}, at(tokenA(), "push"), {}, english));
        QVERIFY(koreanPage2.open(port, {}, at(tokenA(), "push"), QStringLiteral("127.0.0.2")));
        QTRY_COMPARE(server->phones().size(), 2);
        server->publish(0, [] { return QCoreApplication::translate("quiz::BuzzerServer", "버저").toUtf8(); });
        QTRY_COMPARE(englishPage.heard, QStringList{QStringLiteral("Buzzer")});
        QTRY_COMPARE(koreanPage2.heard, QStringList{QStringLiteral("버저")});
        // A page that comes later hears it in its own language; nothing is sent again when nothing changed.
        testing::PushListener late;
        QVERIFY(late.open(port, {}, at(tokenA(), "push"), QStringLiteral("127.0.0.3"), english));
        QTRY_COMPARE(late.heard, QStringList{QStringLiteral("Buzzer")});
        server->publish(0, [] { return QCoreApplication::translate("quiz::BuzzerServer", "버저").toUtf8(); });
        QTest::qWait(50);
        QCOMPARE(englishPage.heard.size(), 1);

        server->onPress = [](int) {
            return quiz::PressAnswer{
                409, QCoreApplication::translate("quiz::BuzzerServer", "지금은 버저를 받지 않습니다.")};
        };
        const Reply answered =
            testing::sendRaw(port, "POST " + at(tokenA(), "press") + " HTTP/1.1\r\n" + fromThePage() +
                                       english + "Content-Length: 0\r\n\r\n");
        QCOMPARE(answered.text(), QStringLiteral("The buzzers are not taking presses now."));
        QCOMPARE(testing::sendRaw(port, press(tokenA())).text(),
                 QStringLiteral("지금은 버저를 받지 않습니다."));
        // Its refusals too, an old address's page in a browser included.
        const Reply old = getIn(at(oldTokenA()), english + "Accept: text/html\r\n");
        QCOMPARE(old.status, 404);
        QVERIFY2(old.body.contains("lang=\"en\"") && old.body.contains("Ask the host for a new QR code."),
                 old.body.constData());
    }

    // Every Korean text of the buzzer's page is marked and in the program's list of them.
    void everyKoreanTextOfThePageIsInItsTable() {
        const Reply table =
            testing::sendRaw(port, "GET " + at(tokenA(), "texts.json") + " HTTP/1.1\r\nHost: " + host() +
                                       "\r\nAccept-Language: en\r\n\r\n");
        testing::verifyPageInStepWithTable(
            {QStringLiteral(":/buzzer/buzzer.html"), QStringLiteral(":/buzzer/buzzer.js")},
            QJsonDocument::fromJson(table.body).object());
        QVERIFY(
            testing::get(port, at(tokenA()))
                .body.contains("<script src=\"texts.js\" defer></script>\n<script src=\"buzzer.js\" defer>"));
    }

    // New QR codes: a team whose token changed, or that is gone, loses its pages at once with the code that
    // tells the page its address will not come back; the other team's pages go on hearing.
    void pagesOfAnEndedAddress_data() {
        QTest::addColumn<QByteArray>("newA"); // empty: the team is gone
        QTest::addColumn<QByteArray>("newB");
        QTest::addColumn<bool>("aEnds");
        QTest::addColumn<bool>("bEnds");
        QTest::newRow("A's token renewed") << QByteArray("n3wT0kenF0rTeamA") << tokenB() << true << false;
        QTest::newRow("B gone") << tokenA() << QByteArray() << false << true;
        QTest::newRow("the tokens swapped") << tokenB() << tokenA() << true << true;
        QTest::newRow("nothing changed") << tokenA() << tokenB() << false << false;
    }
    void pagesOfAnEndedAddress() {
        QFETCH(QByteArray, newA);
        QFETCH(QByteArray, newB);
        QFETCH(bool, aEnds);
        QFETCH(bool, bEnds);
        testing::PushListener a, b;
        QVERIFY(a.open(port, {}, at(tokenA(), "push")));
        QVERIFY(b.open(port, {}, at(tokenB(), "push"), QStringLiteral("127.0.0.2")));
        QTRY_COMPARE(server->phones().size(), 2);

        server->setTeams(teams(newA, newB));
        if (aEnds || bEnds)
            QTRY_COMPARE(server->phones().size(), 2 - int{aEnds} - int{bEnds});
        QTRY_COMPARE(a.isConnected(), !aEnds);
        QTRY_COMPARE(b.isConnected(), !bEnds);
        QCOMPARE(a.closeCode(), aEnds ? int{quiz::BuzzerServer::addressEnded} : 0);
        QCOMPARE(b.closeCode(), bEnds ? int{quiz::BuzzerServer::addressEnded} : 0);
        server->publish(0, "{}");
        server->publish(3, "{}");
        QTRY_COMPARE(a.heard.size(), aEnds ? 0 : 1);
        QTRY_COMPARE(b.heard.size(), bEnds ? 0 : 1);
        // An address answers as long as some team holds its token, and presses for that team.
        const auto pressOf = [&](const QByteArray& token) {
            return token == newA ? 200 : token == newB ? 409 : 404;
        };
        for (const QByteArray& token : {tokenA(), tokenB(), QByteArray("n3wT0kenF0rTeamA")}) {
            QCOMPARE(testing::get(port, at(token)).status, pressOf(token) == 404 ? 404 : 200);
            QCOMPARE(testing::sendRaw(port, press(token)).status, pressOf(token));
        }
    }

    // The operator's list: every page by slot with its round trip, told when one comes or goes, and empty
    // once the server is closed.
    void thePagesTheOperatorSees() {
        QSignalSpy changed(server.get(), &quiz::BuzzerServer::phonesChanged);
        testing::PushListener b, a1;
        auto a2 = std::make_unique<testing::PushListener>();
        QVERIFY(b.open(port, {}, at(tokenB(), "push")));
        QVERIFY(a1.open(port, {}, at(tokenA(), "push"), QStringLiteral("127.0.0.2")));
        QVERIFY(a2->open(port, {}, at(tokenA(), "push"), QStringLiteral("127.0.0.3")));
        QTRY_COMPARE(slotsOf(server->phones()), (QList<int>{0, 0, 3}));
        // Each page is pinged as it comes: its round trip is known at once.
        const auto measured = [this] {
            const QList<quiz::PhoneBuzzer> phones = server->phones();
            return std::all_of(phones.cbegin(), phones.cend(),
                               [](quiz::PhoneBuzzer p) { return p.roundTripMs >= 0; });
        };
        QTRY_VERIFY(measured());
        QVERIFY2(changed.count() >= 6, QByteArray::number(changed.count()));

        const auto before = changed.count();
        a2.reset();
        QTRY_COMPARE(slotsOf(server->phones()), (QList<int>{0, 3}));
        QVERIFY(changed.count() > before);

        server->close();
        QVERIFY(!server->isListening());
        QVERIFY(server->phones().isEmpty());
        QTRY_VERIFY(!a1.isConnected());
        QTRY_VERIFY(!b.isConnected());
        QCOMPARE(testing::get(port, at(tokenA())).status, 0);
    }

    // A flood from one address is refused and presses nothing, while another address is served. Pressed
    // until the first refusal: where one press takes longer (Wine), fewer of them fall in one second.
    void aFloodIsItsSendersAlone() {
        int refused = 0, answered = 0;
        for (int i = 0; refused == 0 && i < 5 * quiz::BuzzerServer::maxRequestsPerSecond; ++i) {
            const int status = testing::sendRaw(port, press(tokenA()), QStringLiteral("127.0.0.5")).status;
            refused += status == 429;
            answered += status == 200;
        }
        QCOMPARE(refused, 1);
        QVERIFY(answered >= quiz::BuzzerServer::maxRequestsPerSecond);
        QCOMPARE(pressed.size(), answered);
        QCOMPARE(testing::sendRaw(port, press(tokenB()), QStringLiteral("127.0.0.6")).status, 409);
        QCOMPARE(pressed.last(), 3);
    }

    // Connections held open by one address: past the cap its own idle ones give way, so it cannot crowd
    // out a team's phone, and its own new request is still answered.
    void connectionsHeldByOneAddress() {
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < quiz::BuzzerServer::maxConnectionsPerAddress + 3; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QVERIFY(socket->bind(QHostAddress(QStringLiteral("127.0.0.7"))));
            socket->connectToHost(QStringLiteral("127.0.0.1"), port);
            QVERIFY(socket->waitForConnected(3000));
            held.push_back(std::move(socket));
        }
        QTRY_COMPARE(
            std::count_if(held.begin(), held.end(),
                          [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; }),
            qsizetype{quiz::BuzzerServer::maxConnectionsPerAddress});
        QCOMPARE(testing::sendRaw(port, press(tokenA()), QStringLiteral("127.0.0.8")).status, 200);
        QCOMPARE(testing::sendRaw(port, press(tokenA()), QStringLiteral("127.0.0.7")).status, 200);
        QCOMPARE(pressed, (QList<int>{0, 0}));
    }
};

QTEST_GUILESS_MAIN(BuzzerServerTest)
#include "test_buzzer_server.moc"
