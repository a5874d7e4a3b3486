// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The phone remote's server without a board and without a screen: a fake board link records which
// operation a request reached. Pairing and sessions, every kind of refusal, the request reader's edges,
// the cookie, the budgets of requests and connections, the push to the phone, and the phone's language.
#include "page_texts.h"
#include "platform/language.h"
#include "remote/admission.h"
#include "remote/http.h"
#include "remote/page_texts.h"
#include "remote/pairing.h"
#include "remote/server.h"
#include "remote_client.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using testing::get;
using testing::post;
using testing::Reply;

namespace {

// What the server sees of a board: three teams, and a record of the operations that ran.
class FakeBoard final : public remote::BoardLink {
public:
    // The fake board's state, which the tests change between requests: three teams in slots 0 to
    // 2, with scores 0, 480 and 100, a maximum of 500, and a picture only on slot 1. Later tests
    // set a team's pending points, rename a team or remove the picture, and the server sees each
    // change the next time it asks for the view.
    remote::BoardView board = [] {
        remote::BoardView view;
        view.loaded = true;
        view.teams = {{0, QStringLiteral("믿음"), 0, 0, QStringLiteral("#ffc080"), {}, {}},
                      {1,
                       QStringLiteral("소망"),
                       480,
                       0,
                       QStringLiteral("#80ff80"),
                       {},
                       remote::TeamPicture::of(1, QByteArray("\x89PNG\r\n\x1a\n", 8) + "hope")},
                      {2, QStringLiteral("사랑"), 100, 0, QStringLiteral("#ffff80"), {}, {}}};
        view.maxScore = 500;
        view.named = true;
        return view;
    }();
    // One entry for each operation that reached the board, in order. Tests join it with commas and
    // compare it to the expected operation; an empty list means every request was refused before
    // it reached the board.
    QStringList ran;
    // What the board is doing, in the program's words: a text of the program with its English
    // translation stands for them, to see that the view is made in the phone's language.
    remote::BoardView view() const override {
        // Copies the board on every call, so a test's change to `board` shows in the next state or
        // push without any other step. The status goes through translate, so the server's choice
        // of language decides between the Korean text and "Connected.", as the English-phone test
        // checks.
        remote::BoardView shown = board;
        shown.status = QCoreApplication::translate("remote::Server", "연결되었습니다.");
        return shown;
    }
    // Records the slot and the points text as received. The server sends slot -1 for a team that
    // is not a whole, non-negative number, as the fractional and negative rows expect; the fake
    // board leaves it to the board to refuse such a slot.
    remote::Answer givePoints(int slot, const QString& points) override {
        ran << QStringLiteral("points %1 %2").arg(slot).arg(points);
        return {200, QStringLiteral("더했습니다.")};
    }
    // Each button action records a single word and answers 200, so a row's expected `ran` value
    // names the action directly.
    remote::Answer startRace() override { return did(QStringLiteral("start")); }
    remote::Answer celebrate() override { return did(QStringLiteral("winner")); }
    remote::Answer save() override { return did(QStringLiteral("save")); }
    remote::Answer takeBack() override { return did(QStringLiteral("undo")); }
    remote::Answer giveBack() override { return did(QStringLiteral("redo")); }

private:
    // Shared by the five actions that take no arguments: it logs the word and gives the same
    // success answer each time.
    remote::Answer did(const QString& what) {
        ran << what;
        return {200, QStringLiteral("했습니다.")};
    }
};

// Other clients on the network, as the loopback gives them: each its own address.
constexpr QLatin1StringView stranger("127.0.0.2");
// A second loopback address, so that one stranger's budget or connection cap can be told apart
// from another's.
constexpr QLatin1StringView otherStranger("127.0.0.3");

QByteArray wrongCode(const remote::Pairing& pairing) {
    // Gives a six-digit code that is sure to differ from the current one: "000000", or "111111"
    // when the current code happens to be "000000".
    return pairing.code() == QStringLiteral("000000") ? "111111" : "000000";
}

QByteArray codeBody(const QByteArray& code) {
    // Builds the pairing body by joining strings, with no JSON escaping, so the code passed in
    // must not contain quotes or backslashes.
    return R"({"code":")" + code + R"("})";
}

// Ends with CRLF so it can be appended as-is to a request head built by testing::httpRequest.
constexpr QByteArrayView englishPhone = "Accept-Language: en-US,en;q=0.9\r\n";

// Reads the "status" member of a state; a body that is not JSON or has no status gives an empty
// string, so the comparison fails rather than crashing.
QString statusIn(const QByteArray& state) {
    return QJsonDocument::fromJson(state)[QStringLiteral("status")].toString();
}

} // namespace

// Each test function gets a new fake board and a new server in init, so pairing state, budgets and
// open channels never carry over from one test to the next.
class RemoteServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBoard> board;
    // Built from *board in init; cleanup resets it before the board, so the board outlives the
    // server it was given.
    std::unique_ptr<remote::Server> server;
    // The port the system chose for this run, since init listens on port 0; data rows fill it in
    // for their "%2" marks.
    quint16 port = 0;

    // Opens pairing and pairs with the QR secret, then returns the Set-Cookie value
    // ("session=..."), which callers pass back as the Cookie. Pairing closes after one use, so
    // each call replaces any phone paired before it.
    QByteArray pairPhone() {
        server->pairing().open();
        return post(port, "/api/pair", R"({"secret":")" + server->pairing().secret().toLatin1() + R"("})")
            .session();
    }

private slots:
    // Port 0 asks the system for a free port, so parallel test runs do not clash; the real port is
    // read back after the server has started.
    void init() {
        board = std::make_unique<FakeBoard>();
        server = std::make_unique<remote::Server>(*board);
        QVERIFY(server->start(QHostAddress::LocalHost, 0));
        port = server->port();
    }
    // The server goes first because it was built from the board, which must not disappear under
    // it.
    void cleanup() {
        server.reset();
        board.reset();
    }

    // Two Pairing objects opened separately must get different secrets, and the code must be
    // exactly six ASCII digits with nothing around them.
    void pairingSecretIs128RandomBitsAndCodeSixDigits() {
        remote::Pairing a, b;
        a.open();
        b.open();
        QCOMPARE(a.secret().size(), 32);
        QVERIFY(a.secret() != b.secret());
        static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
        QVERIFY(sixDigits.match(a.code()).hasMatch());
    }

    // Goes through the whole life of a QR pairing: refused while closed, refused with a wrong
    // secret while open, accepted once with the right one, and then closed against a replay.
    void pairingWithTheSecretGivesAStrictHttpOnlySessionOnce() {
        // Closed until the operator opens it: even a well-formed secret gets nowhere.
        QCOMPARE(post(port, "/api/pair", R"({"secret":"00"})").status, 403);
        server->pairing().open();
        const QByteArray secret = server->pairing().secret().toLatin1();
        // A wrong secret while pairing is open is refused but does not close pairing, since the
        // right secret right after it still gets 200.
        QCOMPARE(post(port, "/api/pair", R"({"secret":"0123"})").status, 403);
        QSignalSpy paired(server.get(), &remote::Server::paired);
        const Reply reply = post(port, "/api/pair", R"({"secret":")" + secret + R"("})");
        QCOMPARE(reply.status, 200);
        QCOMPARE(paired.size(), 1);
        // The test client keeps header names in lower case, so the lookup uses "set-cookie"
        // whatever case the server sent.
        const QByteArray cookie = reply.headers.value("set-cookie");
        QVERIFY(cookie.contains("HttpOnly"));
        QVERIFY(cookie.contains("SameSite=Strict"));
        QVERIFY(!server->pairing().isOpen());
        // Replayed: pairing closed with the first use.
        const Reply replayed = post(port, "/api/pair", R"({"secret":")" + secret + R"("})");
        QCOMPARE(replayed.status, 403);
        // The replayed secret is refused with the same Korean reason a closed pairing gives, not
        // with a wrong-secret count.
        QVERIFY(replayed.text().contains(QStringLiteral("연결할 수 없습니다")));

        // The session from the pairing reply is enough to read the state; teams come back in slot
        // order, so index 1 is the team named 소망.
        const Reply state = get(port, "/api/state", reply.session());
        QCOMPARE(state.status, 200);
        const QJsonObject shown = QJsonDocument::fromJson(state.body).object();
        QCOMPARE(shown[QStringLiteral("teams")].toArray().size(), 3);
        QCOMPARE(shown[QStringLiteral("teams")][1][QStringLiteral("name")].toString(),
                 QStringLiteral("소망"));
        // Both a missing cookie and a made-up session of the right length are refused, so only the
        // session the server issued works.
        QCOMPARE(get(port, "/api/state").status, 403);
        QCOMPARE(get(port, "/api/state", "session=" + QByteArray(32, 'a')).status, 403);
    }

    // Pairs a first phone, then pairs again with the code, which must replace the first: the old
    // session loses both reads and actions, and no operation runs.
    void theCodePairsAndASecondPhoneReplacesTheFirst() {
        const QByteArray first = pairPhone();
        QCOMPARE(get(port, "/api/state", first).status, 200);
        server->pairing().open();
        // The code is sent with spaces around it, so the server must trim the code before
        // comparing it.
        const Reply second =
            post(port, "/api/pair", R"({"code":" )" + server->pairing().code().toLatin1() + R"( "})");
        QCOMPARE(second.status, 200);
        QCOMPARE(get(port, "/api/state", second.session()).status, 200);
        QCOMPARE(get(port, "/api/state", first).status, 403);
        // A points request with the replaced session is refused before reaching the board, which
        // the empty `ran` below confirms.
        QCOMPARE(post(port, "/api/points", R"({"team":0,"points":"5"})", first).status, 403);
        QVERIFY(board->ran.isEmpty());
    }

    // Wrong tries count against the client that sends them: five shut that client out, while the
    // operator's phone still pairs; twenty from anywhere close pairing.
    void wrongCodesCountPerClient_data() {
        // Both kinds of wrong try share one counter per client; `said` is the text the fifth wrong
        // try must contain, naming which kind was wrong.
        QTest::addColumn<QString>("kind"); // "code" or "secret"
        QTest::addColumn<QString>("said");
        QTest::newRow("codes") << "code" << QStringLiteral("번호가 5번 틀려서");
        QTest::newRow("QR secrets") << "secret" << QStringLiteral("QR 코드의 연결 정보가 5번 맞지 않아서");
    }
    // A stranger's wrong tries count down, lock that stranger out on the fifth, and leave pairing
    // open for the operator's phone at another address.
    void wrongCodesCountPerClient() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        server->pairing().open();
        const QByteArray wrong =
            kind.toLatin1() == "code" ? wrongCode(server->pairing()) : QByteArray(32, 'f');
        // Gives {"code":"..."} or {"secret":"..."} according to the row, so the same loop tests
        // both fields.
        const QByteArray body = '{' + ('"' + kind.toLatin1() + "\":\"" + wrong + "\"") + '}';
        QSignalSpy closed(server.get(), &remote::Server::pairingClosed);
        // The answer must say how many tries remain: after the first wrong try 5-1=4, down to 1
        // after the fourth.
        for (int i = 1; i <= 4; ++i) {
            const Reply reply = post(port, "/api/pair", body, {}, stranger);
            QCOMPARE(reply.status, 403);
            QVERIFY2(reply.text().contains(QStringLiteral("%1번 더 틀리면").arg(5 - i)),
                     qPrintable(reply.text()));
        }
        // The fifth wrong try must give the row's locked-out reason instead of a count.
        const Reply fifth = post(port, "/api/pair", body, {}, stranger);
        QVERIFY2(fifth.text().contains(said), qPrintable(fifth.text()));
        // Shut out: not even the right code is heard from there.
        QCOMPARE(post(port, "/api/pair", codeBody(server->pairing().code().toLatin1()), {}, stranger).status,
                 403);
        // One locked-out client neither closes pairing nor emits pairingClosed; only the total
        // limit does that.
        QVERIFY(server->pairing().isOpen());
        QCOMPARE(closed.size(), 0);
        // The operator's phone, elsewhere on the network, pairs.
        QCOMPARE(post(port, "/api/pair", codeBody(server->pairing().code().toLatin1())).status, 200);
    }

    // Spreads wrong codes over four clients, each stopping at the per-client limit, so that only
    // the total can close pairing.
    void twentyWrongCodesFromAnywhereClosePairing() {
        server->pairing().open();
        const QByteArray wrong = codeBody(wrongCode(server->pairing()));
        QSignalSpy closed(server.get(), &remote::Server::pairingClosed);
        const QStringList clients = {QStringLiteral("127.0.0.4"), QStringLiteral("127.0.0.5"),
                                     QStringLiteral("127.0.0.6"), QStringLiteral("127.0.0.7")};
        Reply last;
        for (const QString& client : clients)
            for (int i = 0; i < remote::Pairing::maxWrongPerClient; ++i)
                last = post(port, "/api/pair", wrong, {}, client);
        // Four clients at five wrong tries each reach the total of twenty exactly, so the last try
        // in the loop is the one that closes pairing.
        QCOMPARE(remote::Pairing::maxWrongPerClient * clients.size(), remote::Pairing::maxWrongInAll);
        QVERIFY2(last.text().contains(QStringLiteral("모두 20번")), qPrintable(last.text()));
        // Closing happens once, even though the clients tried in turn.
        QCOMPARE(closed.size(), 1);
        QVERIFY(!server->pairing().isOpen());
        // After the total closes pairing, even the right code from a client with no wrong tries is
        // refused.
        QCOMPARE(post(port, "/api/pair", codeBody(server->pairing().code().toLatin1())).status, 403);
    }

    // Each try is a client name and "right" or "wrong"; the expected outcomes are one letter per
    // try, so a row reads left to right as a short story.
    void pairingPerClient_data() {
        QTest::addColumn<QStringList>("tries"); // "client:code" with code "right" or "wrong"
        QTest::addColumn<QString>("outcomes");  // one letter a try: P paired, W wrong, S shut out, C closed
        QTest::newRow("right at once") << QStringList{"a:right"} << "P";
        QTest::newRow("four wrong, then right")
            << QStringList{"a:wrong", "a:wrong", "a:wrong", "a:wrong", "a:right"} << "WWWWP";
        // Client a's sixth try is right but comes after five wrong ones, so it gives S; client b
        // has no wrong tries and pairs.
        QTest::newRow("five wrong shut the client out")
            << QStringList{"a:wrong", "a:wrong", "a:wrong", "a:wrong", "a:wrong", "a:right", "b:right"}
            << "WWWWWSP";
        // A success closes pairing, so b's right code that follows gives C.
        QTest::newRow("paired closes pairing") << QStringList{"a:right", "b:right"} << "PC";
    }
    // Uses Pairing directly, without a server or a socket, to check the outcome of each try given
    // a code and a client name.
    void pairingPerClient() {
        QFETCH(QStringList, tries);
        QFETCH(QString, outcomes);
        remote::Pairing pairing;
        pairing.open();
        const QString right = pairing.code();
        // The same rule as wrongCode, applied to a Pairing object held on its own.
        const QString wrong =
            right == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        QString got;
        for (const QString& attempt : tries) {
            const QStringList parts = attempt.split(u':');
            // tryCode takes the code first and the client name second; the switch turns each
            // outcome into its letter.
            switch (pairing.tryCode(parts[1] == QStringLiteral("right") ? right : wrong, parts[0])) {
            case remote::Pairing::Outcome::Paired:
                got += u'P';
                break;
            case remote::Pairing::Outcome::Wrong:
                got += u'W';
                break;
            case remote::Pairing::Outcome::ShutOut:
                got += u'S';
                break;
            case remote::Pairing::Outcome::Closed:
                got += u'C';
                break;
            }
        }
        QCOMPARE(got, outcomes);
    }

    // Each request reaches the operation it names, or is refused with a Korean reason and reaches none.
    // "%1" is the paired phone's session cookie, "%2" the port.
    void requestsReachTheirOperationOrNone_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ran"); // the operation that ran, "" for none
        const QByteArray host = "Host: 127.0.0.1:%2\r\n";
        const QByteArray origin = "Origin: http://127.0.0.1:%2\r\n";
        // Builds a POST with Content-Length taken from the body, so rows that vary only headers
        // still send a body the reader can complete.
        const auto change = [&](const QByteArray& path, const QByteArray& body, const QByteArray& headers) {
            return "POST " + path + " HTTP/1.1\r\n" + host + headers +
                   "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        };
        // The headers a paired page sends: its own origin, its session and a JSON type. Rows that
        // leave one out show that this one alone is refused.
        const QByteArray page = origin + "Cookie: %1\r\nContent-Type: application/json\r\n";
        // Shorthand for a points request with the full set of page headers.
        const auto points = [&](const QByteArray& body) { return change("/api/points", body, page); };

        QTest::newRow("points") << points(R"({"team":0,"points":"30"})") << 200 << "points 0 30";
        QTest::newRow("start") << change("/api/start", "{}", page) << 200 << "start";
        QTest::newRow("winner") << change("/api/winner", "{}", page) << 200 << "winner";
        QTest::newRow("save") << change("/api/save", "{}", page) << 200 << "save";
        QTest::newRow("take back") << change("/api/undo", "{}", page) << 200 << "undo";
        QTest::newRow("give back") << change("/api/redo", "{}", page) << 200 << "redo";
        QTest::newRow("json with a charset")
            << change("/api/start", "{}",
                      origin + "Cookie: %1\r\nContent-Type: application/json; charset=utf-8\r\n")
            << 200 << "start";
        QTest::newRow("json in capitals")
            << change("/api/start", "{}", origin + "Cookie: %1\r\nContent-Type: Application/JSON\r\n") << 200
            << "start";
        // The query string is cut from the path before routing, so /api/start?x=1 still starts the
        // race.
        QTest::newRow("a query string") << change("/api/start?x=1", "{}", page) << 200 << "start";
        // The fake board decides which teams there are: the server passes what is no whole slot as none.
        QTest::newRow("fractional team") << points(R"({"team":0.5,"points":"5"})") << 200 << "points -1 5";
        QTest::newRow("negative team") << points(R"({"team":-1,"points":"5"})") << 200 << "points -1 5";

        // Four refusals for each of the six actions: no cookie, an empty session, an unknown
        // session and no Origin. Each must give 403 and run nothing.
        for (const char* path :
             {"/api/points", "/api/start", "/api/winner", "/api/save", "/api/undo", "/api/redo"}) {
            // Drops the first five characters, "/api/", so "/api/points" names its rows "points".
            const QByteArray name = QByteArray(path).mid(5);
            const QByteArray body = R"({"team":0,"points":"30"})";
            QTest::newRow(name + " without a session")
                << change(path, body, origin + "Content-Type: application/json\r\n") << 403 << "";
            QTest::newRow(name + " with an empty session")
                << change(path, body, origin + "Cookie: session=\r\nContent-Type: application/json\r\n")
                << 403 << "";
            QTest::newRow(name + " with another session")
                << change(path, body,
                          origin + "Cookie: session=0123abcd\r\nContent-Type: application/json\r\n")
                << 403 << "";
            QTest::newRow(name + " without an origin")
                << change(path, body, "Cookie: %1\r\nContent-Type: application/json\r\n") << 403 << "";
        }
        // Pairing needs an Origin header too, so another site's form cannot make pairing attempts.
        QTest::newRow("pair without an origin")
            << change("/api/pair", R"({"code":"123456"})", "Content-Type: application/json\r\n") << 403 << "";
        QTest::newRow("other origin")
            << change("/api/start", "{}",
                      "Origin: http://192.0.2.7\r\nCookie: %1\r\nContent-Type: application/json\r\n")
            << 403 << "";
        // The same host on another port is a different origin and is refused.
        QTest::newRow("origin of another port")
            << change("/api/start", "{}",
                      "Origin: http://127.0.0.1:1\r\nCookie: %1\r\nContent-Type: application/json\r\n")
            << 403 << "";
        // Types that merely begin with application/json, or look like it, are refused; only
        // application/json itself, with or without parameters and in any case, is taken.
        for (const char* type : {"application/jsonp", "application/json-seq", "text/plain",
                                 "application/x-json", "multipart/form-data"})
            QTest::newRow(QByteArray("type ") + type)
                << change("/api/start", "{}", origin + "Cookie: %1\r\nContent-Type: " + type + "\r\n") << 403
                << "";
        QTest::newRow("no type") << change("/api/start", "{}", origin + "Cookie: %1\r\n") << 403 << "";

        QTest::newRow("team as text") << points(R"({"team":"0","points":"5"})") << 400 << "";
        QTest::newRow("points as number") << points(R"({"team":0,"points":5})") << 400 << "";
        QTest::newRow("not json") << points("team=0&points=5") << 400 << "";
        QTest::newRow("json array") << points("[0,5]") << 400 << "";
        // A body of more than 2000 bytes goes over the reader's body limit and gives 413 before
        // any routing.
        QTest::newRow("body too large")
            << points(R"({"team":0,"points":"5","x":")" + QByteArray(2000, 'x') + R"("})") << 413 << "";
        // A 5000-byte header line goes over the head limit, so even a GET with a valid session
        // gives 413.
        QTest::newRow("head too large")
            << "GET /api/state HTTP/1.1\r\n" + host + "Cookie: %1\r\nX: " + QByteArray(5000, 'x') + "\r\n\r\n"
            << 413 << "";
        QTest::newRow("malformed line") << QByteArray("HELLO\r\n\r\n") << 400 << "";
        // Lines ending in LF alone are refused as malformed and not forgiven.
        QTest::newRow("bare line ends")
            << QByteArray("POST /api/start HTTP/1.1\nHost: 127.0.0.1:%2\n\n") << 400 << "";
        // A repeated header is refused, so the server never has to pick between two Cookie values.
        QTest::newRow("header twice")
            << "GET /api/state HTTP/1.1\r\n" + host + "Cookie: %1\r\nCookie: %1\r\n\r\n"
            << 400 << "";
        // Chunked bodies are not read at all, even when the request is otherwise a valid start.
        QTest::newRow("chunked") << "POST /api/start HTTP/1.1\r\n" + host + page +
                                        "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
                                 << 400 << "";
        QTest::newRow("unknown path") << "GET /etc/passwd HTTP/1.1\r\n" + host + "\r\n" << 404 << "";
        // A path that climbs up, or names a Qt resource path, must not reach the files built into
        // the program; both give 404.
        QTest::newRow("climbing path") << "GET /../app.js HTTP/1.1\r\n" + host + "\r\n" << 404 << "";
        QTest::newRow("resource path") << "GET /:/remote/app.js HTTP/1.1\r\n" + host + "\r\n" << 404 << "";
        QTest::newRow("unknown action") << change("/api/delete", "{}", page) << 404 << "";
        // /texts.json is readable with GET only; a POST to it is unknown.
        QTest::newRow("posting to the page's words") << change("/texts.json", "{}", page) << 404 << "";
        QTest::newRow("other method") << "PUT /api/start HTTP/1.1\r\n" + host + "Cookie: %1\r\n\r\n"
                                      << 404 << "";
        // Only the numeric loopback address is taken as the host, so a request by a host name,
        // even with a matching Origin, is refused; this row sets its own Content-Length.
        QTest::newRow("host by name")
            << QByteArray("POST /api/start HTTP/1.1\r\nHost: scoreboard.test:%2\r\nOrigin: "
                          "http://scoreboard.test:%2\r\n"
                          "Cookie: %1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}")
            << 403 << "";
        // The push channel's upgrade needs a session and an Origin like any other request; without
        // either the handshake is refused with 403.
        QTest::newRow("socket without session")
            << "GET /api/events HTTP/1.1\r\n" + host + origin +
                   "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"
            << 403 << "";
        QTest::newRow("socket without origin")
            << "GET /api/events HTTP/1.1\r\n" + host +
                   "Cookie: %1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"
            << 403 << "";
    }
    // Pairs a phone first, so each row meets a live session; after the answer, the same session
    // must still work, so a refused request never unpairs the phone.
    void requestsReachTheirOperationOrNone() {
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        QFETCH(QString, ran);
        const QByteArray session = pairPhone();
        // Both marks are replaced in every row, so a row that has neither stays unchanged.
        raw.replace("%1", session).replace("%2", QByteArray::number(port));
        const Reply reply = testing::sendRaw(port, raw);
        QCOMPARE(reply.status, status);
        // Every answer, refusals included, carries a text body.
        QVERIFY2(!reply.text().isEmpty(), "every answer says what happened, in Korean");
        QCOMPARE(board->ran.join(u','), ran);
        // The phone is still the phone.
        QCOMPARE(get(port, "/api/state", session).status, 200);
    }

    // A team's picture, like the rest of the board, is the paired phone's alone, and only one the board
    // shows now: named in the state when the team has one, and served as a PNG a browser may keep.
    void thePicturesOfTheTeams() {
        // The state names the picture of team 1 by its address under /api/picture/, built from the
        // picture's name; a team without a picture has an empty string.
        const QByteArray session = pairPhone();
        const QJsonArray teams =
            QJsonDocument::fromJson(get(port, "/api/state", session).body)["teams"].toArray();
        const QByteArray address = teams[1][QStringLiteral("picture")].toString().toLatin1();
        QCOMPARE(address, "/api/picture/" + board->board.teams[1].picture.name.toLatin1());
        QCOMPARE(teams[0][QStringLiteral("picture")].toString(), QString());

        // The picture is served as the same PNG bytes the board holds, with a cache header that
        // includes private.
        const Reply served = get(port, address, session);
        QCOMPARE(served.status, 200);
        QCOMPARE(served.headers.value("content-type"), QByteArray("image/png"));
        QCOMPARE(served.body, board->board.teams[1].picture.png);
        QVERIFY(served.headers.value("cache-control").contains("private"));

        // From another address without a session, the picture is refused with a reason, like the
        // rest of the board.
        const Reply fromAStranger = get(port, address, {}, QString(otherStranger));
        QCOMPARE(fromAStranger.status, 403);
        QVERIFY(!fromAStranger.text().isEmpty());
        QCOMPARE(get(port, address, "session=" + QByteArray(32, 'a')).status, 403);
        // An empty name, a well-formed name the board does not show, a valid name with an extra
        // character, and a climbing path all give 404.
        for (const QByteArray& unknown :
             {QByteArray("/api/picture/"), QByteArray("/api/picture/0-0000000000000000.png"), address + "x",
              QByteArray("/api/picture/../state")})
            QCOMPARE(get(port, unknown, session).status, 404);
        // Pictures are for GET only; a POST to a valid picture address is unknown.
        QCOMPARE(post(port, address, "{}", session).status, 404);
        // A picture the board no longer shows is gone with it.
        board->board.teams[1].picture = {};
        QCOMPARE(get(port, address, session).status, 404);
        QVERIFY(board->ran.isEmpty());
        // None of these picture requests ends the session or runs an operation.
        QCOMPARE(get(port, "/api/state", session).status, 200);
    }

    // The page's content policy allows only the page's own origin and no "unsafe" keyword, and the
    // same header comes with every answer, including a 404 for an unknown API path.
    void everyAnswerCarriesThePagePolicy() {
        const Reply page = get(port, "/");
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("/app.js"));
        const QByteArray policy = page.headers.value("content-security-policy");
        QVERIFY(policy.contains("default-src 'self'"));
        QVERIFY(!policy.contains("unsafe"));
        QCOMPARE(get(port, "/app.js").status, 200);
        QCOMPARE(get(port, "/api/nothing").headers.value("content-security-policy"), policy);
        // Everything the page links to is its own: the policy refuses nothing of it.
        const Reply icon = get(port, "/icon.png");
        QCOMPARE(icon.status, 200);
        QCOMPARE(icon.headers.value("content-type"), QByteArray("image/png"));
        QVERIFY(icon.body.startsWith("\x89PNG"));
        QVERIFY(!page.body.contains("data:"));
    }

    // Calls the request reader directly on raw bytes. Parse results are kept as int because the
    // test table holds plain columns; path and body are only looked at for complete requests.
    void theRequestReadersEdges_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("parse"); // http::Parse
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        using remote::http::maxBodyBytes;
        using remote::http::maxHeadBytes;
        // This start is 19 bytes long, which head() subtracts when it pads.
        const QByteArray start = "GET / HTTP/1.1\r\nX: ";
        // A head of exactly `size` bytes before its blank line.
        const auto head = [&](qsizetype size) {
            return start + QByteArray(size - start.size(), 'x') + "\r\n\r\n";
        };
        // The declared length and the body are given apart, so rows can make them disagree.
        const auto withBody = [](qsizetype length, const QByteArray& body) {
            return "POST /api/start HTTP/1.1\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n" +
                   body;
        };
        const int complete = int(remote::http::Parse::Complete),
                  incomplete = int(remote::http::Parse::Incomplete);
        const int tooLarge = int(remote::http::Parse::TooLarge),
                  malformed = int(remote::http::Parse::Malformed);
        QTest::newRow("head at its limit")
            << head(maxHeadBytes) << complete << QByteArray("/") << QByteArray();
        QTest::newRow("head one over") << head(maxHeadBytes + 1) << tooLarge << QByteArray() << QByteArray();
        // A head with no end that already holds more than the limit is too large at once; the
        // reader does not keep waiting for its blank line.
        QTest::newRow("head unfinished over")
            << start + QByteArray(maxHeadBytes, 'x') << tooLarge << QByteArray() << QByteArray();
        QTest::newRow("head unfinished")
            << QByteArray("GET / HTTP/1.1\r\nHost: a") << incomplete << QByteArray() << QByteArray();
        // A body of exactly the limit is accepted in full, and one byte more gives TooLarge, so
        // the body limit is inclusive too.
        QTest::newRow("body at its limit")
            << withBody(maxBodyBytes, QByteArray(maxBodyBytes, 'b')) << complete << QByteArray("/api/start")
            << QByteArray(maxBodyBytes, 'b');
        QTest::newRow("body one over") << withBody(maxBodyBytes + 1, QByteArray(maxBodyBytes + 1, 'b'))
                                       << tooLarge << QByteArray() << QByteArray();
        // Bytes after Content-Length are not part of this request: the body is the first two
        // bytes, "{}".
        QTest::newRow("length shorter than the body")
            << withBody(2, "{}xyz") << complete << QByteArray("/api/start") << QByteArray("{}");
        // A declared length longer than the bytes received means waiting for more data, not an
        // error.
        QTest::newRow("length longer than the body")
            << withBody(10, "{}") << incomplete << QByteArray() << QByteArray();
        // A negative length and one written as "1e2" are both malformed; the length must be plain
        // decimal digits.
        QTest::newRow("negative length") << withBody(-1, "") << malformed << QByteArray() << QByteArray();
        QTest::newRow("length no number") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1e2\r\n\r\n")
                                          << malformed << QByteArray() << QByteArray();
        QTest::newRow("bare LF line ends")
            << QByteArray("GET / HTTP/1.1\nHost: a\n\n") << malformed << QByteArray() << QByteArray();
        // A single bare LF among CRLF lines makes the whole head malformed, as does a bare CR
        // inside a value.
        QTest::newRow("one bare LF among CR LFs") << QByteArray("GET / HTTP/1.1\r\nHost: a\nX: b\r\n\r\n")
                                                  << malformed << QByteArray() << QByteArray();
        QTest::newRow("bare CR in a value") << QByteArray("GET / HTTP/1.1\r\nHost: a\rX: b\r\n\r\n")
                                            << malformed << QByteArray() << QByteArray();
        // Both the query and the fragment are removed from the path.
        QTest::newRow("query string") << QByteArray("GET /app.css?v=2#x HTTP/1.1\r\n\r\n") << complete
                                      << QByteArray("/app.css") << QByteArray();
        // A request line must have the method, the path and the HTTP version; a line with no
        // version, or a target in absolute form, is malformed.
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << malformed << QByteArray()
                                    << QByteArray();
        QTest::newRow("absolute form")
            << QByteArray("GET http://a/ HTTP/1.1\r\n\r\n") << malformed << QByteArray() << QByteArray();
    }
    void theRequestReadersEdges() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, parse);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        remote::http::Request request;
        QCOMPARE(int(remote::http::parse(bytes, request)), parse);
        if (parse == int(remote::http::Parse::Complete)) {
            QCOMPARE(request.path, path);
            QCOMPARE(request.body, body);
        }
    }

    // The cookie reader takes the exact name only: "sessions" and "xsession" do not count, the
    // first of two session cookies wins, a value may contain '=', and spaces around a pair are
    // ignored.
    void theCookie_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("session");
        QTest::newRow("alone") << QByteArray("session=abc") << QByteArray("abc");
        QTest::newRow("among others") << QByteArray("a=1; session=abc; b=2") << QByteArray("abc");
        QTest::newRow("empty") << QByteArray("session=") << QByteArray();
        QTest::newRow("longer name") << QByteArray("sessions=abc; xsession=d") << QByteArray();
        QTest::newRow("the first of two") << QByteArray("session=abc; session=def") << QByteArray("abc");
        QTest::newRow("value with =") << QByteArray("session=a=b") << QByteArray("a=b");
        QTest::newRow("spaces around") << QByteArray("  session=abc  ;x=1") << QByteArray("abc");
        QTest::newRow("none") << QByteArray() << QByteArray();
    }
    void theCookie() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, session);
        remote::http::Request request;
        // A null header stands for a request with no Cookie header at all, which is different from
        // an empty one.
        if (!header.isNull())
            request.headers.insert("cookie", header);
        QCOMPARE(request.cookie("session"), session);
    }

    // Each request is a client name and a time in milliseconds; the result is y or n for each
    // request, in the order given.
    void requestBudgets_data() {
        QTest::addColumn<QStringList>("requests"); // "client@ms"
        QTest::addColumn<QString>("taken");        // one letter a request: y taken, n refused
        QStringList twentyOne;
        for (int i = 0; i < 21; ++i)
            twentyOne << QStringLiteral("a@%1").arg(i * 10);
        // Twenty-one requests 10 ms apart, from 0 to 200 ms, all fall in one second, so only the
        // twenty-first is refused.
        QTest::newRow("twenty a second, not twenty-one") << twentyOne << QString(20, u'y') + u'n';
        // a@999 is still in the same second as a@0 and is refused; a@1000 starts a new second and
        // is taken.
        QTest::newRow("a new second")
            << twentyOne + QStringList{"a@999", "a@1000"} << QString(20, u'y') + "nny";
        QStringList twoClients = twentyOne.mid(0, 20);
        twoClients << QStringLiteral("a@300") << QStringLiteral("b@300");
        // The twenty-first request from a is refused at 300 ms, while b at the same moment has its
        // own budget of twenty.
        QTest::newRow("each client its own") << twoClients << QString(20, u'y') + "ny";
        // The table holds three clients here: a fourth waits until one of them has finished its second.
        QTest::newRow("a full table")
            << QStringList{"a@0", "b@10", "c@20", "d@30", "d@1000", "d@1001"} << "yyynyy";
    }
    void requestBudgets() {
        QFETCH(QStringList, requests);
        QFETCH(QString, taken);
        // Twenty requests a second and a table of three clients, the numbers the rows above are
        // written for.
        remote::RequestBudgets budgets(20, 3);
        QString got;
        for (const QString& r : requests) {
            const QStringList parts = r.split(u'@');
            got += budgets.take(parts[0], parts[1].toLongLong()) ? u'y' : u'n';
        }
        QCOMPARE(got, taken);
    }

    // Each connection is an address and whether it is idle, in the order they came; `dropped` is
    // the index of the one to close, or -1 when none may be.
    void theConnectionThatGivesWay_data() {
        QTest::addColumn<QStringList>("connections"); // "address:idle|busy", in order of arrival
        QTest::addColumn<int>("dropped");
        // x has the most connections, three; its oldest is busy, so its oldest idle one, index 2,
        // gives way, and the phone's idle one at index 0 is kept.
        QTest::newRow("the flooder's oldest idle")
            << QStringList{"phone:idle", "x:busy", "x:idle", "x:idle", "y:idle"} << 2;
        // Busy connections are never dropped, so with none idle nothing gives way.
        QTest::newRow("none idle") << QStringList{"x:busy", "y:busy"} << -1;
        // x and y have two connections each, so no single address stands out and the oldest idle
        // one overall, index 1, is dropped.
        QTest::newRow("as many: the oldest idle") << QStringList{"x:busy", "y:idle", "x:idle", "y:busy"} << 1;
        // The phone's connection is the only idle one, so it is the one dropped.
        QTest::newRow("the phone only when it is all there is") << QStringList{"phone:idle", "x:busy"} << 0;
    }
    void theConnectionThatGivesWay() {
        QFETCH(QStringList, connections);
        QFETCH(int, dropped);
        QList<remote::Connection> open;
        for (const QString& c : connections)
            open.append({c.section(u':', 0, 0), c.section(u':', 1) == QStringLiteral("idle")});
        QCOMPARE(remote::connectionToDrop(open), qsizetype(dropped));
    }

    // Exactly the budget: twenty requests of a client in a second are answered, the twenty-first is not.
    void aFloodIsCutOffAtItsBudget() {
        int refused = 0, answered = 0;
        // One request more than the budget, all sent well within a second, so exactly one is
        // refused.
        for (int i = 0; i < remote::Server::maxRequestsPerSecond + 1; ++i) {
            const int status = get(port, "/app.css", {}, stranger).status;
            refused += status == 429;
            answered += status == 200;
        }
        QCOMPARE(answered, remote::Server::maxRequestsPerSecond);
        QCOMPARE(refused, 1);
    }

    // Strangers flood from their addresses: the paired phone, and anyone else, still have theirs.
    void thePhoneWorksWhileStrangersFlood() {
        const QByteArray session = pairPhone();
        for (int i = 0; i < remote::Server::maxRequestsPerSecond + 10; ++i)
            get(port, "/app.css", {}, stranger);
        QCOMPARE(get(port, "/app.css", {}, stranger).status, 429);
        QCOMPARE(post(port, "/api/points", R"({"team":1,"points":"7"})", session).status, 200);
        QCOMPARE(board->ran, QStringList{QStringLiteral("points 1 7")});
        QCOMPARE(get(port, "/app.css", {}, otherStranger).status, 200);
    }

    // Silent connections fill every place: the phone's request still gets in, and the flooder's own
    // oldest connection is what gives way.
    void silentConnectionsDoNotKeepThePhoneOut() {
        // Two addresses at the per-address cap together fill every place, as checked right after.
        const QByteArray session = pairPhone();
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (const QLatin1StringView from : {stranger, otherStranger})
            for (int i = 0; i < remote::Server::maxConnectionsPerAddress; ++i) {
                auto socket = std::make_unique<QTcpSocket>();
                // Binding to the stranger's loopback address makes the server count these
                // connections against that address.
                QVERIFY(socket->bind(QHostAddress(QString(from))));
                socket->connectToHost(QStringLiteral("127.0.0.1"), port);
                QVERIFY(socket->waitForConnected(3000));
                silent.push_back(std::move(socket));
            }
        // Gives the server's event loop time to accept every socket before the count is checked.
        QTest::qWait(50); // the server has taken them all
        // Two addresses times the per-address cap equal the server's total, so the server is full
        // before the phone posts.
        QCOMPARE(int(silent.size()), remote::Server::maxConnections);
        // The phone's POST still gets 200, so a full server makes room rather than turning the
        // request away.
        QCOMPARE(post(port, "/api/start", "{}", session).status, 200);
        QCOMPARE(board->ran, QStringList{QStringLiteral("start")});
        // The first stranger's oldest silent connection is the one that gave way.
        QTRY_COMPARE_WITH_TIMEOUT(silent[0]->state(), QAbstractSocket::UnconnectedState, 3000);
        // A flooding address at its own cap loses its own oldest to its newest; the other keeps its.
        std::vector<std::unique_ptr<QTcpSocket>> more;
        // Two new connections from the first stranger; the assertions below expect its
        // next-oldest, silent[1], to go, its newer ones and the newest to stay, and the other
        // stranger's first to stay.
        for (int i = 0; i < 2; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QVERIFY(socket->bind(QHostAddress(stranger)));
            socket->connectToHost(QStringLiteral("127.0.0.1"), port);
            QVERIFY(socket->waitForConnected(3000));
            more.push_back(std::move(socket));
        }
        QTRY_COMPARE_WITH_TIMEOUT(silent[1]->state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(silent[2]->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(silent[remote::Server::maxConnectionsPerAddress]->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(more.back()->state(), QAbstractSocket::ConnectedState);
    }

    // The board tells the server when it changed; every page of the paired phone hears it, and nothing
    // is sent when nothing changed. Pairing another phone ends the first one's pages.
    void thePhonesPagesHearTheBoardAndLoseItWhenReplaced() {
        // Two pages of one paired phone; each hears the current state once when it opens, before
        // any change.
        const QByteArray session = pairPhone();
        testing::PushListener phone, secondPage;
        QVERIFY(phone.open(port, session));
        QVERIFY(secondPage.open(port, session));
        QTRY_COMPARE_WITH_TIMEOUT(phone.heard.size(), 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(secondPage.heard.size(), 1, 3000);
        // Both pages are counted as the phone's channels.
        QCOMPARE(server->phones().count(), 2);
        board->board.teams[0].pending = 9;
        // A real change to pending points is pushed to both pages, and the new value shows in the
        // pushed JSON.
        server->boardChanged();
        QTRY_COMPARE_WITH_TIMEOUT(phone.heard.size(), 2, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(secondPage.heard.size(), 2, 3000);
        QCOMPARE(QJsonDocument::fromJson(phone.heard.last().toUtf8())["teams"][0]["pending"].toInt(), 9);
        // The colours come from the program.
        QCOMPARE(QJsonDocument::fromJson(phone.heard.last().toUtf8())["teams"][1]["colour"].toString(),
                 QStringLiteral("#80ff80"));
        // A second boardChanged with the same state sends nothing, so a page hears only actual
        // changes.
        server->boardChanged();
        QTest::qWait(100);
        QCOMPARE(phone.heard.size(), 2);

        // Pairing again with the code ends every page of the first phone with close code 1008,
        // which RFC 6455 uses for a policy violation, and leaves no channels.
        server->pairing().open();
        QCOMPARE(post(port, "/api/pair", codeBody(server->pairing().code().toLatin1())).status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(!phone.isConnected(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!secondPage.isConnected(), 3000);
        QCOMPARE(phone.closeCode(), 1008);
        QTRY_COMPARE(server->phones().count(), 0);
    }

    // What a page may send is what browsers send by themselves: the answer to a ping and the closing
    // handshake. Anything else is refused with the code that says why, acted on in no way, and the
    // channel ends; a frame split across reads is read whole.
    void thePushChannelRefusesWhatNoPageSends_data() {
        using L = testing::PushListener;
        // Each entry is written with a short wait before the next, so a split frame arrives in
        // several reads.
        QTest::addColumn<QList<QByteArray>>("sent"); // written one piece after the other
        QTest::addColumn<int>("closeCode");          // 0: stays open
        QTest::addColumn<QByteArray>("pong");        // the answer expected to a ping, if any
        // Opcode 9 is a ping and 10 a pong; the server must answer a ping with a pong carrying the
        // same payload, and take a pong quietly.
        QTest::newRow("a ping") << QList<QByteArray>{L::clientFrame(9, "hi")} << 0 << QByteArray("hi");
        QTest::newRow("a pong") << QList<QByteArray>{L::clientFrame(10, {})} << 0 << QByteArray();
        const QByteArray ping = L::clientFrame(9, "split");
        // A ping cut into pieces of 1, 3 and the rest must be put back together and answered once.
        QTest::newRow("a ping split across reads")
            << QList<QByteArray>{ping.left(1), ping.mid(1, 3), ping.mid(4)} << 0 << QByteArray("split");
        // A pong and a ping in one read must both be handled, the ping still answered.
        QTest::newRow("two frames in one read")
            << QList<QByteArray>{L::clientFrame(10, {}) + ping} << 0 << QByteArray("split");
        // A close frame with a status payload gets the normal close, 1000.
        QTest::newRow("closing") << QList<QByteArray>{L::clientFrame(8, QByteArray("\x03\xe8", 2))} << 1000
                                 << QByteArray();
        // Text, binary and continuation frames are data the page never sends; they close the
        // channel with 1003, the RFC 6455 code for data that cannot be accepted.
        QTest::newRow("a text message") << QList<QByteArray>{L::clientFrame(1, "{}")} << 1003 << QByteArray();
        QTest::newRow("a binary message")
            << QList<QByteArray>{L::clientFrame(2, "x")} << 1003 << QByteArray();
        QTest::newRow("a continuation") << QList<QByteArray>{L::clientFrame(0, "x")} << 1003 << QByteArray();
        // Per RFC 6455, control frames may not be fragmented and client frames must be masked; a
        // fragmented ping, an unmasked one, a set reserved bit or an unknown opcode all give 1002.
        QTest::newRow("a fragmented ping")
            << QList<QByteArray>{L::clientFrame(9, "x", false)} << 1002 << QByteArray();
        QTest::newRow("unmasked") << QList<QByteArray>{L::clientFrame(9, "x", true, false)} << 1002
                                  << QByteArray();
        QTest::newRow("a reserved bit")
            << QList<QByteArray>{L::clientFrame(9, "x", true, true, 4)} << 1002 << QByteArray();
        QTest::newRow("an unknown opcode")
            << QList<QByteArray>{L::clientFrame(11, "x")} << 1002 << QByteArray();
        // A control frame may carry at most 125 bytes, so a 126-byte ping is refused with 1009,
        // the too-large code.
        QTest::newRow("a control frame too large")
            << QList<QByteArray>{L::clientFrame(9, QByteArray(126, 'x'))} << 1009 << QByteArray();
        // A close payload must be empty or hold at least a two-byte code, so a one-byte one is a
        // protocol error.
        QTest::newRow("a closing frame of one byte")
            << QList<QByteArray>{L::clientFrame(8, "x")} << 1002 << QByteArray();
        // Only the head of this frame is sent; its declared length alone is enough for the server
        // to close with 1009 without waiting for a payload.
        QTest::newRow("malformed: a length beyond 64 KiB")
            << QList<QByteArray>{QByteArray("\x89\xff\x00\x00\x00\x00\x00\x10\x00\x00", 10)} << 1009
            << QByteArray();
    }
    // Opens a page, waits for its first state, then writes the pieces and checks for a pong, for
    // staying open or for the expected close code.
    void thePushChannelRefusesWhatNoPageSends() {
        QFETCH(QList<QByteArray>, sent);
        QFETCH(int, closeCode);
        QFETCH(QByteArray, pong);
        testing::PushListener phone;
        // A page that closed itself does not answer the program's closing frame, which is the answer to its
        // own.
        phone.answersClosing = closeCode != remote::PushChannel::normal;
        QVERIFY(phone.open(port, pairPhone()));
        QTRY_COMPARE_WITH_TIMEOUT(phone.heard.size(), 1, 3000);
        for (const QByteArray& piece : sent) {
            phone.sendRaw(piece);
            // A 20 ms pause between pieces makes the server read them separately.
            QTest::qWait(20);
        }
        if (!pong.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(phone.controls.contains(qMakePair(10, pong)), 3000);
        // Zero means the row's frames must leave the channel open: after 100 ms the page is still
        // open and still counted.
        if (closeCode == 0) {
            QTest::qWait(100);
            QVERIFY(phone.isOpen());
            QCOMPARE(server->phones().count(), 1);
        } else {
            // A real close: the program's closing frame with its code, answered, then the connection ends.
            QTRY_VERIFY_WITH_TIMEOUT(!phone.isConnected(), 3000);
            QCOMPARE(phone.closeCode(), closeCode);
            QTRY_COMPARE(server->phones().count(), 0);
        }
        // Nothing the page sends, accepted or refused, runs an operation on the board.
        QVERIFY(board->ran.isEmpty());
    }

    // The program's closing waits for the page's answer, and ends the connection when none comes.
    void aClosingNobodyAnswersStillEnds() {
        const QByteArray session = pairPhone();
        testing::PushListener page;
        page.answersClosing = false;
        QVERIFY(page.open(port, session));
        QTRY_COMPARE_WITH_TIMEOUT(page.heard.size(), 1, 3000);
        // The session cookie begins with "session=", eight characters, so mid(8) leaves the
        // session that owns the pages.
        server->phones().closeOwner(QString::fromLatin1(session.mid(8)), remote::PushChannel::normal, "bye");
        QTRY_COMPARE_WITH_TIMEOUT(page.closeCode(), 1000, 3000);
        // Just after the close frame the connection is still up: the server waits for an answer
        // before ending it.
        QVERIFY(page.isConnected());
        // The wait allows the server's close timeout plus two seconds of slack.
        QTRY_VERIFY_WITH_TIMEOUT(!page.isConnected(), remote::PushChannel::closeWaitMs + 2000);
        QCOMPARE(server->phones().count(), 0);
    }

    // A page that stops answering the heartbeat (a phone gone from the Wi-Fi, a page that hangs) is ended;
    // one that answers stays, and how long its answer takes is measured.
    void theHeartbeatEndsAPageThatIsGone() {
        // Small heartbeat values make the page that ignores pings fail within the three-second
        // waits below.
        server->phones().setHeartbeat(50, 300);
        const QByteArray session = pairPhone();
        testing::PushListener alive, gone;
        // This page never answers pings, so the heartbeat ends it while the other page, answering,
        // stays open.
        gone.answersPings = false;
        QVERIFY(alive.open(port, session));
        QVERIFY(gone.open(port, session));
        QTRY_COMPARE_WITH_TIMEOUT(server->phones().count(), 2, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!gone.isConnected(), 3000);
        QVERIFY(alive.isOpen());
        QCOMPARE(server->phones().count(), 1);
        // The page that answers pings leaves behind a measured round trip once a pong comes back.
        QTRY_VERIFY(server->phones().channels().first()->roundTripMs().has_value());
    }

    // A page that stops reading never makes the program hold more than its bound and one state, however
    // much the board changes meanwhile; when it reads again it hears the newest state.
    void aPageThatStopsReadingCostsItsBoundAtMost() {
        // Fills the channel of a page that has stopped reading and checks that what the server
        // holds for it never goes past its bound plus one state.
        const QByteArray session = pairPhone();
        testing::PushListener page;
        QVERIFY(page.open(port, session));
        QTRY_COMPARE_WITH_TIMEOUT(page.heard.size(), 1, 3000);
        page.stopReading();
        // 20000 Hangul characters at three UTF-8 bytes each make about 60000 bytes a state.
        const QString longName(20000, u'가'); // 60 kB a state
        qint64 mostHeld = 0, state = 0;
        for (int i = 0; i < 300; ++i) {
            // The index added to the name makes each of the 300 states different, so each
            // boardChanged has something to push.
            board->board.teams[0].name = longName + QString::number(i);
            server->boardChanged();
            // The size of the newest state, which the bound below allows on top of the backlog
            // limit, with a few bytes of slack.
            state = server->phones().latest().size();
            QTest::qWait(1);
            mostHeld = std::max(mostHeld, server->phones().channels().first()->backlog());
        }
        QVERIFY2(mostHeld <= remote::PushChannel::maxBacklog + state + 16,
                 qPrintable(QString::number(mostHeld)));
        // Once the page reads again it must end on the newest state, the one whose name ends in
        // 299, even if states in between were dropped.
        page.readAgain();
        const auto lastName = [&] {
            return page.heard.isEmpty()
                       ? QString()
                       : QJsonDocument::fromJson(page.heard.last().toUtf8())["teams"][0]["name"].toString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(lastName().endsWith(u"299"), 5000);
    }
    // The page's own words come from the program in the phone's language: their table for a phone that
    // asks for English, an empty one for a Korean phone or one that names no language, whose page stays
    // as it is written. Anyone may read it, as the page: it holds nothing of the board.
    void thePagesWordsInThePhonesLanguage_data() {
        // An empty value means no Accept-Language header; `language` is the expected
        // Content-Language of the answer.
        QTest::addColumn<QByteArray>("acceptLanguage"); // the header's value; none when empty
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("English") << QByteArray("en-US,en;q=0.9") << QByteArray("en");
        QTest::newRow("Korean") << QByteArray("ko") << QByteArray("ko");
        // The first language named wins: a phone that lists Korean before English gets Korean.
        QTest::newRow("Korean before English") << QByteArray("ko-KR,ko;q=0.9,en;q=0.8") << QByteArray("ko");
        QTest::newRow("none named") << QByteArray() << QByteArray("ko");
    }
    // Sent from a stranger without a session, since the words hold nothing of the board. A Korean
    // phone gets an empty table and keeps the page's own Korean text.
    void thePagesWordsInThePhonesLanguage() {
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(QByteArray, language);
        const QByteArray header =
            acceptLanguage.isEmpty() ? QByteArray() : "Accept-Language: " + acceptLanguage + "\r\n";
        const Reply reply = testing::sendRaw(
            port, testing::httpRequest(port, "GET", "/texts.json", {}, {}, header), stranger);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.headers.value("content-language"), language);
        const QJsonObject table = QJsonDocument::fromJson(reply.body).object();
        if (language == "ko") {
            QCOMPARE(table, QJsonObject());
            return;
        }
        // The English table has one entry per source text of the page, and none of its values
        // contains Hangul.
        QCOMPARE(table.size(), qsizetype(remote::phonePageTexts().sources.size()));
        for (auto it = table.begin(); it != table.end(); ++it)
            QVERIFY2(!testing::hasHangul(it.value().toString()), qPrintable(it.key()));
        // Keys are the Korean texts as written in the page, placeholders like %1 included.
        QCOMPARE(table[QStringLiteral("되돌리기")].toString(), QStringLiteral("Undo"));
        QCOMPARE(table[QStringLiteral("%1 팀이 먼저 눌렀습니다")].toString(),
                 QStringLiteral("%1 buzzed first"));
        QVERIFY(board->ran.isEmpty());
    }

    // Every Korean text of the page is marked and in the program's list of them, and the page loads the
    // script that puts them into its language before its own.
    void everyKoreanTextOfThePageIsInItsTable() {
        // Fetches the English table, then checks that every marked Korean text in the page and its
        // script has an entry.
        const QJsonObject table =
            QJsonDocument::fromJson(
                testing::sendRaw(port, testing::httpRequest(port, "GET", "/texts.json", {}, {},
                                                            englishPhone.toByteArray()))
                    .body)
                .object();
        testing::verifyPageInStepWithTable(
            {QStringLiteral(":/remote/index.html"), QStringLiteral(":/remote/app.js")}, table);
        const Reply page = get(port, "/");
        // Both scripts are deferred, and deferred scripts run in document order, so texts.js runs
        // before app.js.
        QVERIFY(
            page.body.contains("<script src=\"/texts.js\" defer></script>\n<script src=\"/app.js\" defer>"));
        const Reply script = get(port, "/texts.js");
        QCOMPARE(script.status, 200);
        QVERIFY(script.headers.value("content-type").startsWith("text/javascript"));
        // texts.js is served as JavaScript and refers to texts.json, the table it loads.
        QVERIFY(script.body.contains("texts.json"));
    }

    // A phone whose browser asks for English is answered in English while the program speaks Korean: the
    // server's own words, the board's, and the board pushed to its pages, in the language it asked for
    // last. A request that names no language is answered in Korean and leaves the push as it was.
    void anEnglishPhoneOnAKoreanBoard() {
        // The program itself speaks Korean before and after, so an English answer can only come
        // from the phone's header.
        QCOMPARE(platform::language::current(), QStringLiteral("ko"));
        const QByteArray english = englishPhone.toByteArray();
        server->pairing().open();
        // Pairs while asking for English, so the pairing answer is already in English.
        const Reply paired = testing::sendRaw(
            port, testing::httpRequest(port, "POST", "/api/pair",
                                       R"({"secret":")" + server->pairing().secret().toLatin1() + R"("})", {},
                                       english));
        QCOMPARE(paired.text(), QStringLiteral("Connected."));
        const QByteArray session = paired.session();
        QCOMPARE(statusIn(testing::sendRaw(
                              port, testing::httpRequest(port, "GET", "/api/state", {}, session, english))
                              .body),
                 QStringLiteral("Connected."));
        // The same session without a language header gets Korean: each answer follows its own
        // request.
        QCOMPARE(statusIn(get(port, "/api/state", session).body), QStringLiteral("연결되었습니다."));

        testing::PushListener page;
        QVERIFY(page.open(port, session));
        QTRY_COMPARE_WITH_TIMEOUT(page.heard.size(), 1, 3000);
        // The push follows the language the phone asked for last; the request without a language
        // above left it English.
        QCOMPARE(statusIn(page.heard.last().toUtf8()), QStringLiteral("Connected."));

        // Refusals too, even of a request too large to be read.
        const Reply noSuchPart = testing::sendRaw(
            port, testing::httpRequest(port, "POST", "/api/part/quiz/timer", "{}", session, english));
        QCOMPARE(noSuchPart.status, 404);
        QCOMPARE(noSuchPart.text(), QStringLiteral("No such request. Nothing was changed."));
        QCOMPARE(post(port, "/api/part/quiz/timer", "{}", session).text(),
                 QStringLiteral("그런 요청은 없습니다. 아무것도 바꾸지 않았습니다."));
        // A body of 2000 bytes goes over the limit, yet the head has been read, so the 413 answer
        // is still in English.
        const Reply tooLarge = testing::sendRaw(
            port, testing::httpRequest(port, "POST", "/api/start", QByteArray(2000, 'x'), session, english));
        QCOMPARE(tooLarge.status, 413);
        QCOMPARE(tooLarge.text(), QStringLiteral("The request is too large. Nothing was changed."));
        QVERIFY(board->ran.isEmpty());

        // The phone asks for Korean now: its pages hear the board in Korean.
        QCOMPARE(testing::sendRaw(port, testing::httpRequest(port, "GET", "/api/state", {}, session,
                                                             "Accept-Language: ko-KR,ko\r\n"))
                     .status,
                 200);
        board->board.teams[0].pending = 3;
        server->boardChanged();
        QTRY_COMPARE_WITH_TIMEOUT(page.heard.size(), 2, 3000);
        QCOMPARE(statusIn(page.heard.last().toUtf8()), QStringLiteral("연결되었습니다."));
        // None of this changed the program's own language.
        QCOMPARE(platform::language::current(), QStringLiteral("ko"));
    }

    // acceptOf is checked against the example key and answer from RFC 6455. The frame lengths show
    // the three length forms: 5 fits in the first length byte, 200 is over 125 and uses the
    // two-byte form, and 70000 is over 65535 and uses the eight-byte form.
    void theHandshakeAndItsFrames() {
        // RFC 6455's own example.
        QCOMPARE(remote::PushChannel::acceptOf("dGhlIHNhbXBsZSBub25jZQ=="),
                 QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
        QCOMPARE(remote::PushChannel::frame(1, "Hello"), QByteArray("\x81\x05Hello"));
        QCOMPARE(remote::PushChannel::frame(1, QByteArray(200, 'a')).left(4),
                 QByteArray("\x81\x7e\x00\xc8", 4));
        QCOMPARE(remote::PushChannel::frame(1, QByteArray(70000, 'a')).left(10),
                 QByteArray("\x81\x7f\x00\x00\x00\x00\x00\x01\x11\x70", 10));
    }
};

// Runs with a QCoreApplication and no windows, since the server and the fake board need no screen.
QTEST_GUILESS_MAIN(RemoteServerTest)
#include "test_remote_server.moc"
