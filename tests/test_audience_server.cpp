// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The audience view's server on its own thread, without a board and without a screen: what it serves and
// refuses, the push to its viewers, a renewed address, a crowd's budget kept apart from anyone else's, and
// the program's language.
#include "page_texts.h"
#include "platform/language.h"
#include "remote/audience_server.h"
#include "remote/page_texts.h"
#include "remote_client.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using testing::get;
using testing::post;
using testing::Reply;

namespace {

QString token() {
    return QStringLiteral("0123456789abcdef0123456789abcdef");
}

// What the board's side makes of a team's picture; the server only keeps and hands out the bytes.
QByteArray somePicture(char which = 'a') {
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, which);
}

// Team 0 has a picture, team 1 none.
remote::AudienceView someView(const QString& shown = QStringLiteral("120"), char picture = 'a') {
    remote::AudienceView view;
    view.open = true;
    view.teams = {{0, QStringLiteral("믿음"), QStringLiteral("#ffc080"), shown, 0.24,
                   QStringLiteral("#000000"), remote::TeamPicture::of(0, somePicture(picture))},
                  {1,
                   QStringLiteral("소망"),
                   QStringLiteral("#80ff80"),
                   QStringLiteral("0"),
                   0,
                   QStringLiteral("#000000"),
                   {}}};
    view.maxScore = 500;
    return view;
}

QJsonObject lastHeard(const testing::PushListener& viewer) {
    return viewer.heard.isEmpty() ? QJsonObject()
                                  : QJsonDocument::fromJson(viewer.heard.last().toUtf8()).object();
}

// The number a viewer last heard on a team's bar.
QString shownOf(const testing::PushListener& viewer, int team) {
    return lastHeard(viewer)[QStringLiteral("teams")]
        .toArray()
        .at(team)
        .toObject()[QStringLiteral("shown")]
        .toString();
}

} // namespace

class AudienceServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<remote::AudienceService> service;
    quint16 port = 0;

    QByteArray at(const QString& path) const {
        return QStringLiteral("/%1/%2").arg(token(), path).toLatin1();
    }

private slots:
    void init() {
        // Everything of the server lives on its own thread: a part left behind on the test's would say so.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("thread")));
        service = std::make_unique<remote::AudienceService>();
        const std::optional<quint16> started = service->start(QHostAddress::LocalHost, 0, token());
        QVERIFY(started);
        port = *started;
        service->publish(someView());
    }
    void cleanup() { service.reset(); }

    // Its pages under the token, and nothing else: a viewer can never pair, give, start or see what the
    // paired phone sees, and a request for any of it changes nothing.
    void whatItServesAndRefuses_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path"); // under the token unless it begins with "/"
        QTest::addColumn<int>("status");
        QTest::newRow("the page") << QByteArray("GET") << QString() << 200;
        QTest::newRow("the overlay") << QByteArray("GET") << QStringLiteral("overlay") << 200;
        QTest::newRow("its script") << QByteArray("GET") << QStringLiteral("audience.js") << 200;
        QTest::newRow("its style") << QByteArray("GET") << QStringLiteral("audience.css") << 200;
        QTest::newRow("its icon") << QByteArray("GET") << QStringLiteral("icon.png") << 200;
        QTest::newRow("its words' script") << QByteArray("GET") << QStringLiteral("texts.js") << 200;
        QTest::newRow("its words") << QByteArray("GET") << QStringLiteral("texts.json") << 200;
        QTest::newRow("its words, changed") << QByteArray("POST") << QStringLiteral("texts.json") << 405;
        QTest::newRow("something else") << QByteArray("GET") << QStringLiteral("secret") << 404;
        QTest::newRow("no token") << QByteArray("GET") << QStringLiteral("/") << 404;
        QTest::newRow("another token")
            << QByteArray("GET") << QStringLiteral("/00000000000000000000000000000000/") << 404;
        QTest::newRow("the phone's state") << QByteArray("GET") << QStringLiteral("/api/state") << 404;
        QTest::newRow("the phone's push") << QByteArray("GET") << QStringLiteral("/api/events") << 404;
        QTest::newRow("pairing") << QByteArray("POST") << QStringLiteral("/api/pair") << 405;
        QTest::newRow("giving points") << QByteArray("POST") << QStringLiteral("/api/points") << 405;
        QTest::newRow("starting a race") << QByteArray("POST") << QStringLiteral("/api/start") << 405;
        QTest::newRow("posting to the page") << QByteArray("POST") << QString() << 405;
    }
    void whatItServesAndRefuses() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        const QByteArray full = path.startsWith(u'/') ? path.toLatin1() : at(path);
        const Reply reply =
            method == "GET" ? get(port, full) : post(port, full, R"({"team":0,"points":"5"})");
        QCOMPARE(reply.status, status);
        if (status != 200)
            QVERIFY(!reply.text().isEmpty());
        else
            QVERIFY(reply.headers.value("content-security-policy").contains("default-src 'self'"));
    }

    // A team's picture is named in the view only when it has one, and by its bytes: a new picture is a new
    // address, served as a PNG a browser may keep; the old one's address, another team's and made-up
    // names are refused, and a refusal takes nothing away.
    void picturesOfTheViewItLastSent() {
        testing::PushListener viewer;
        QVERIFY(viewer.open(port, {}, at(QStringLiteral("events"))));
        // The view with the pictures may come after one sent before it reached the server's thread.
        const auto pictureOf = [&viewer](int team) {
            return lastHeard(viewer)[QStringLiteral("teams")][team][QStringLiteral("picture")].toString();
        };
        QTRY_COMPARE(pictureOf(0),
                     QStringLiteral("picture/") + remote::TeamPicture::of(0, somePicture()).name);
        const QJsonArray teams = lastHeard(viewer)[QStringLiteral("teams")].toArray();
        const QString first = teams[0][QStringLiteral("picture")].toString();
        QCOMPARE(teams[1][QStringLiteral("picture")].toString(), QString());
        QCOMPARE(teams[0][QStringLiteral("textColour")].toString(), QStringLiteral("#000000"));

        const Reply served = get(port, at(first));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.headers.value("content-type"), QByteArray("image/png"));
        QCOMPARE(served.body, somePicture());
        QVERIFY(served.headers.value("cache-control").contains("max-age=31536000"));
        QVERIFY(!served.headers.value("cache-control").contains("no-store"));

        service->publish(someView(QStringLiteral("120"), 'b'));
        QTRY_VERIFY(lastHeard(viewer)[QStringLiteral("teams")][0][QStringLiteral("picture")].toString() !=
                    first);
        const QString second =
            lastHeard(viewer)[QStringLiteral("teams")][0][QStringLiteral("picture")].toString();
        QVERIFY(second.startsWith(QStringLiteral("picture/0-")));
        QCOMPARE(get(port, at(second)).body, somePicture('b'));

        const QString otherSlot =
            QStringLiteral("picture/") + remote::TeamPicture::of(1, somePicture('b')).name;
        for (const QString& refused :
             {first, otherSlot, QStringLiteral("picture/"), QStringLiteral("picture/../audience.js"),
              second + QStringLiteral("x")}) {
            const Reply reply = get(port, at(refused));
            QCOMPARE(reply.status, 404);
            QVERIFY(!reply.text().isEmpty());
        }
        QCOMPARE(post(port, at(second), "{}").status, 405);
        QCOMPARE(
            get(port, QStringLiteral("/00000000000000000000000000000000/%1").arg(second).toLatin1()).status,
            404);
        QCOMPARE(get(port, at(second)).status, 200);
    }

    // Every viewer hears the view as it is when it joins and each change after; a renewed address ends
    // the old one's viewers at once, and the old address answers no more.
    void viewersHearTheBoardUntilTheAddressIsRenewed() {
        testing::PushListener first, second;
        QVERIFY(first.open(port, {}, at(QStringLiteral("events"))));
        QVERIFY(second.open(port, {}, at(QStringLiteral("events")), QStringLiteral("127.0.0.2")));
        QTRY_COMPARE(shownOf(first, 0), QStringLiteral("120"));
        QTRY_COMPARE(lastHeard(second)["max"].toInt(), 500);
        service->publish(someView(QStringLiteral("197")));
        QTRY_COMPARE(shownOf(first, 0), QStringLiteral("197"));
        QTRY_COMPARE(shownOf(second, 0), QStringLiteral("197"));
        QTRY_COMPARE(service->viewers(), 2);

        const QString renewed = QStringLiteral("fedcba9876543210fedcba9876543210");
        service->renew(renewed);
        QTRY_VERIFY(!first.isConnected());
        QTRY_VERIFY(!second.isConnected());
        QCOMPARE(first.closeCode(), 1008);
        QCOMPARE(get(port, at(QString())).status, 404);
        testing::PushListener stale;
        QVERIFY(!stale.open(port, {}, at(QStringLiteral("events"))));
        QCOMPARE(get(port, QStringLiteral("/%1/").arg(renewed).toLatin1()).status, 200);
        QTRY_COMPARE(service->viewers(), 0);
    }

    // One address holds a few connections at most, and a flood from it is cut off, while a viewer on
    // another address is still let in and served.
    void aStrangersFloodIsHisAlone() {
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < remote::AudienceServer::maxConnectionsPerAddress + 3; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QVERIFY(socket->bind(QHostAddress(QStringLiteral("127.0.0.3"))));
            socket->connectToHost(QStringLiteral("127.0.0.1"), port);
            QVERIFY(socket->waitForConnected(3000));
            held.push_back(std::move(socket));
        }
        // Past the cap the address's new connections are closed unanswered.
        QTRY_COMPARE_WITH_TIMEOUT(
            std::count_if(held.begin(), held.end(),
                          [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; }),
            remote::AudienceServer::maxConnectionsPerAddress, 3000);
        QCOMPARE(get(port, at(QString()), {}, QStringLiteral("127.0.0.3")).status, 0);
        QCOMPARE(get(port, at(QString()), {}, QStringLiteral("127.0.0.4")).status, 200);
        held.clear();
        // Its requests have a budget of their own a second.
        int refused = 0;
        for (int i = 0; i < remote::AudienceServer::maxRequestsPerSecond + 5; ++i)
            refused += get(port, at(QString()), {}, QStringLiteral("127.0.0.5")).status == 429;
        QVERIFY(refused >= 5);
        QCOMPARE(get(port, at(QString()), {}, QStringLiteral("127.0.0.6")).status, 200);
    }

    // The room's view speaks the program's language, whatever the viewer's browser asks for: its page's
    // words (an empty table in Korean, whose words are the page's own) and its refusals.
    void theProgramsLanguageWhateverTheViewerAsks_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("acceptLanguage"); // none when empty
        QTest::addColumn<QString>("refused");           // the answer to an address that is not there
        const QString english =
            QStringLiteral("No such address. Open the address or QR code the host showed again.");
        const QString korean =
            QStringLiteral("그런 주소는 없습니다. 진행자가 보여 준 주소나 QR 코드로 다시 여세요.");
        QTest::newRow("Korean to an English phone")
            << QStringLiteral("ko") << QByteArray("en-US,en;q=0.9") << korean;
        QTest::newRow("English to a Korean phone")
            << QStringLiteral("en") << QByteArray("ko-KR,ko") << english;
        QTest::newRow("English to a browser that names none")
            << QStringLiteral("en") << QByteArray() << english;
    }
    void theProgramsLanguageWhateverTheViewerAsks() {
        QFETCH(QString, program);
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(QString, refused);
        platform::language::use(program);
        const QByteArray header =
            acceptLanguage.isEmpty() ? QByteArray() : "Accept-Language: " + acceptLanguage + "\r\n";
        const Reply texts = testing::sendRaw(
            port, testing::httpRequest(port, "GET", at(QStringLiteral("texts.json")), {}, {}, header));
        const Reply missing = testing::sendRaw(
            port, testing::httpRequest(port, "GET", at(QStringLiteral("nothing")), {}, {}, header));
        platform::language::use(QStringLiteral("ko"));
        QCOMPARE(texts.status, 200);
        QCOMPARE(texts.headers.value("content-language"), program.toLatin1());
        const QJsonObject table = QJsonDocument::fromJson(texts.body).object();
        QCOMPARE(missing.text(), refused);
        if (program == u"ko") {
            QCOMPARE(table, QJsonObject());
            return;
        }
        QCOMPARE(table.size(), qsizetype(remote::audiencePageTexts().sources.size()));
        for (auto it = table.begin(); it != table.end(); ++it)
            QVERIFY2(!testing::hasHangul(it.value().toString()), qPrintable(it.key()));
        QCOMPARE(table[QStringLiteral("최대점수 %1")].toString(), QStringLiteral("Max score %1"));
    }

    // Every Korean text of the view and its overlay is marked and in the program's list of them, and both
    // load the script that puts them into the program's language before their own.
    void everyKoreanTextOfThePagesIsInTheirTable() {
        platform::language::use(QStringLiteral("en"));
        const QJsonObject table =
            QJsonDocument::fromJson(get(port, at(QStringLiteral("texts.json"))).body).object();
        platform::language::use(QStringLiteral("ko"));
        testing::verifyPageInStepWithTable({QStringLiteral(":/audience/audience.html"),
                                            QStringLiteral(":/audience/overlay.html"),
                                            QStringLiteral(":/audience/audience.js")},
                                           table);
        for (const QString& page : {QString(), QStringLiteral("overlay")})
            QVERIFY(get(port, at(page))
                        .body.contains(
                            "<script src=\"texts.js\" defer></script>\n<script src=\"audience.js\" defer>"));
    }

    // A hundred viewers all hear a change.
    void aHundredViewers() {
        std::vector<std::unique_ptr<testing::PushListener>> viewers;
        for (int i = 0; i < 100; ++i) {
            viewers.push_back(std::make_unique<testing::PushListener>());
            QVERIFY(viewers.back()->open(port, {}, at(QStringLiteral("events")),
                                         QStringLiteral("127.0.1.%1").arg(i / 4 + 1)));
        }
        QTRY_COMPARE(service->viewers(), 100);
        service->publish(someView(QStringLiteral("300")));
        for (const auto& viewer : viewers)
            QTRY_COMPARE(shownOf(*viewer, 0), QStringLiteral("300"));
    }
};

QTEST_GUILESS_MAIN(AudienceServerTest)
#include "test_audience_server.moc"
