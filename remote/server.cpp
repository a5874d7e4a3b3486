// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "server.h"

#include "page_texts.h"
#include "platform/language.h"
#include "remote_log.h"
#include "speaking.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcRemote, "scoreboard.remote", QtWarningMsg)

namespace remote {

namespace {

constexpr int requestTimeoutMs = 5000;
// The type of every JSON answer. Each is sent as UTF-8.
QByteArray json() {
    return QByteArrayLiteral("application/json; charset=utf-8");
}

// Only status 200 puts the text under "message"; every other status puts it under "error". For
// example, message(403, t) gives {"error":t}. extra carries headers such as pair()'s Set-Cookie.
QByteArray message(int status, const QString& text, const http::Headers& extra = {}) {
    const QString key = status == 200 ? QStringLiteral("message") : QStringLiteral("error");
    return http::response(status, json(),
                          QJsonDocument(QJsonObject{{key, text}}).toJson(QJsonDocument::Compact), extra);
}

QByteArray forbidden() {
    return message(403, QCoreApplication::translate("remote::Server",
                                                    "이 휴대폰은 연결되어 있지 않습니다. 노트북에서 휴대폰 "
                                                    "연결 창을 열고 다시 연결하세요."));
}

// The client's last wrong try, or a try after it: say what it got wrong, and what to do now.
QByteArray shutOut(bool bySecret) {
    if (bySecret)
        return message(403, QCoreApplication::translate(
                                "remote::Server", "QR 코드의 연결 정보가 %1번 맞지 않아서 이 기기로는 더 "
                                                  "연결할 수 없습니다. 노트북에서 휴대폰 연결 창을 다시 "
                                                  "열고 QR 코드를 다시 찍으세요.")
                                .arg(Pairing::maxWrongPerClient));
    return message(403, QCoreApplication::translate(
                            "remote::Server", "번호가 %1번 틀려서 이 기기로는 더 연결할 수 없습니다. "
                                              "노트북에서 휴대폰 연결 창을 다시 열고 새 번호를 넣으세요.")
                            .arg(Pairing::maxWrongPerClient));
}

QByteArray notFound() {
    return message(404, QCoreApplication::translate("remote::Server", "그런 주소는 없습니다."));
}

QByteArray pageFile(const QString& name, const QByteArray& type) {
    // The page's files come from the Qt resource folder ":/remote/". A file missing from it is
    // answered 404, not an empty 200.
    QFile file(QStringLiteral(":/remote/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    return http::response(200, type, file.readAll());
}

// application/json itself, with parameters ("; charset=utf-8") or without: not every type whose name
// begins so (application/jsonp, application/json-seq).
bool isJson(const QByteArray& contentType) {
    // For example, "Application/JSON ; charset=utf-8" yields "application/json" after split, trim
    // and lower case, so it matches.
    return contentType.split(';').first().trimmed().toLower() == "application/json";
}

QString clientOf(const QTcpSocket* socket) {
    // A client is known by its peer address alone, so every connection from one host shares one
    // budget and one per-address cap.
    return socket->peerAddress().toString();
}

} // namespace

Server::Server(BoardLink& board, QObject* parent) : QObject(parent), board_(board) {
    connect(&tcp_, &QTcpServer::newConnection, this, &Server::acceptConnections);
    // The queue of accepted but unclaimed connections is held to the same cap as open connections.
    tcp_.setMaxPendingConnections(maxConnections);
}

Server::~Server() {
    stop();
}

bool Server::start(const QHostAddress& address, quint16 port) {
    if (tcp_.isListening())
        return true;
    // The clock restarts and both budgets are emptied together, so no budget holds times measured
    // by an earlier clock.
    clock_.start();
    phoneBudget_.clear();
    strangerBudgets_.clear();
    return tcp_.listen(address, port);
}

// Stops listening and pairing, ends the session, and aborts every push channel and every socket
// that is a direct child of the server. deleteLater() is used because this may run while one of
// those sockets is still signalling.
void Server::stop() {
    tcp_.close();
    pairing_.close();
    pairing_.endSession();
    phones_.abortAll();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
        socket->abort();
        socket->deleteLater();
    }
    connections_.clear();
}

bool Server::hasSession(const http::Request& request) const {
    // The "session" cookie, read as Latin-1, must match the pairing's current session.
    return pairing_.isSession(QString::fromLatin1(request.cookie("session")));
}

// The paired phone spends its own budget, whoever else floods; a stranger spends its address's.
bool Server::withinBudget(const http::Request& request, const QString& client) {
    if (hasSession(request))
        return phoneBudget_.take(QStringLiteral("session"), clock_.elapsed());
    return strangerBudgets_.take(client, clock_.elapsed());
}

bool Server::makeRoomFor(const QString& address) {
    // Dead, unconnected and push sockets leave the list first. Push sockets are held by the hub,
    // not counted as request connections.
    connections_.removeIf([](const QPointer<QTcpSocket>& socket) {
        return !socket || socket->state() == QAbstractSocket::UnconnectedState ||
               socket->property("webSocket").toBool();
    });
    const auto drop = [this](qsizetype i) {
        QTcpSocket* socket = connections_.takeAt(i);
        socket->abort();
        socket->deleteLater();
    };
    QList<Connection> open;
    QList<Connection> ofAddress;
    QList<qsizetype> ofAddressAt;
    for (qsizetype i = 0; i < connections_.size(); ++i) {
        // The second field is true while no answer has been written on that connection.
        const Connection c{clientOf(connections_[i]), !connections_[i]->property("answered").toBool()};
        open << c;
        if (c.address == address) {
            ofAddress << c;
            ofAddressAt << i;
        }
    }
    if (ofAddress.size() >= maxConnectionsPerAddress) {
        const qsizetype i = connectionToDrop(ofAddress);
        // A negative index means none may be dropped, so the new connection is refused.
        if (i < 0)
            return false;
        // ofAddressAt maps the chosen index in ofAddress back to connections_. open loses the same
        // index, so it stays parallel to connections_ for the global check. For example, with 16
        // open, 8 of them from address A, a new connection from A drops one of A's. That leaves
        // 15, so the global cap then drops nothing.
        drop(ofAddressAt[i]);
        open.removeAt(ofAddressAt[i]);
    }
    if (open.size() >= maxConnections) {
        const qsizetype i = connectionToDrop(open);
        if (i < 0)
            return false;
        drop(i);
    }
    return true;
}

void Server::acceptConnections() {
    // Drains every pending connection in one go. A refused one is aborted, and the rest are
    // appended in arrival order.
    while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
        if (!makeRoomFor(clientOf(socket))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connections_ << socket;
        http::adoptRequestConnection(socket, this, requestTimeoutMs, "webSocket",
                                     [this, socket] { readRequest(socket); });
    }
}

// The request is only peeked at until it is whole.
void Server::readRequest(QTcpSocket* socket) {
    // Once answered, anything more the client sends is read and thrown away.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    http::Request request;
    const http::Parse parsed = http::parseArrived(*socket, request);
    // Nothing is taken from the socket until the request is whole, so the next readyRead parses it
    // again from the start.
    if (parsed == http::Parse::Incomplete)
        return;
    // Everything said from here, the board's words too, is in the language the request asks for.
    const platform::language::Speaking speaking(http::languageOf(parsed, request, *socket));
    QByteArray reply;
    switch (parsed) {
    case http::Parse::Incomplete:
        return;
    case http::Parse::TooLarge:
        reply = message(413, tr("요청이 너무 큽니다. 아무것도 바꾸지 않았습니다."));
        break;
    case http::Parse::Malformed:
        reply = message(400, tr("요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다."));
        break;
    case http::Parse::Complete:
        // Only whole requests spend budget: oversized and malformed ones are refused without
        // counting.
        if (!withinBudget(request, clientOf(socket))) {
            reply = message(429, tr("요청이 너무 많습니다. 잠시 뒤에 다시 하세요."));
            break;
        }
        answer(socket, request);
        return;
    }
    // Logs the status line only: the reply up to its first carriage return.
    qCInfo(lcRemote).noquote() << clientOf(socket) << "refused:" << reply.left(reply.indexOf('\r'));
    // Marked answered so later bytes are drained by the check at the top. disconnectFromHost()
    // closes only after the reply is written out.
    socket->setProperty("answered", true);
    socket->readAll();
    socket->write(reply);
    socket->disconnectFromHost();
}

void Server::answer(QTcpSocket* socket, const http::Request& request) {
    // The phone's language is noted before anything else, so a push this request causes speaks the
    // language it just asked for.
    noteLanguage(request);
    // The upgrade needs all of these at once. Otherwise the request goes to route(), where a GET
    // of /api/events is answered 403.
    if (request.path == "/api/events" && PushChannel::isUpgrade(request) &&
        http::hostIsOurs(request, tcp_.serverPort()) && http::originIsOurs(request) && hasSession(request)) {
        socket->readAll();
        acceptPhone(socket, request);
        return;
    }
    socket->setProperty("answered", true);
    socket->readAll();
    const QByteArray reply = route(request, clientOf(socket));
    qCDebug(lcRemote).noquote() << clientOf(socket) << request.method << request.path
                                << reply.left(reply.indexOf('\r'));
    socket->write(reply);
    socket->disconnectFromHost();
}

QByteArray Server::route(const http::Request& request, const QString& client) {
    // Only the address the phone was given: a name that merely points here is refused.
    if (!http::hostIsOurs(request, tcp_.serverPort()))
        return message(403, tr("주소가 맞지 않습니다. 노트북 화면에 나온 주소로 여세요."));
    if (request.method == "GET") {
        if (request.path == "/")
            return pageFile(QStringLiteral("index.html"), "text/html; charset=utf-8");
        if (request.path == "/app.js")
            return pageFile(QStringLiteral("app.js"), "text/javascript; charset=utf-8");
        if (request.path == "/texts.js")
            return textsScriptResponse();
        if (request.path == "/texts.json")
            return textsResponse(phonePageTexts(), http::languageOf(request));
        if (request.path == "/app.css")
            return pageFile(QStringLiteral("app.css"), "text/css; charset=utf-8");
        if (request.path == "/icon.png")
            return pageFile(QStringLiteral("icon.png"), "image/png");
        if (request.path == "/api/state") {
            if (!hasSession(request))
                return forbidden();
            // The state is made in the request's language, which readRequest() set before
            // answering.
            return http::response(200, json(), toJson(board_.view()));
        }
        if (request.path == "/api/events")
            return forbidden();
        // A team's picture, as the rest of the board: to the paired phone only, and only a picture the
        // board shows now.
        if (request.path.startsWith("/api/picture/")) {
            if (!hasSession(request))
                return forbidden();
            // mid(13) drops "/api/picture/", which is 13 characters: "/api/picture/3-ab.png" asks
            // for "3-ab.png". A name that is not found falls through to 404.
            if (const auto png = pictureNamed(board_.view().teams, request.path.mid(13)))
                return pictureResponse(*png);
        }
        return notFound();
    }
    // Past the GET branch, only a POST under /api/ can do anything.
    if (request.method != "POST" || !request.path.startsWith("/api/"))
        return notFound();
    // Another site's page in the phone's browser cannot send this: it may not set this type without
    // asking first, and the page never answers such a question. A change must name the page's origin,
    // as every browser does: a request without one did not come from the page.
    if (!http::originIsOurs(request) || !isJson(request.header("content-type")))
        return message(403, tr("이 페이지에서 보낸 요청이 아닙니다. 아무것도 바꾸지 않았습니다."));
    // Pairing is the only POST that works without the session. act() checks the session for every
    // other one.
    if (request.path == "/api/pair")
        return pair(request, client);
    return act(request);
}

QByteArray Server::pair(const http::Request& request, const QString& client) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    Pairing::Outcome outcome = Pairing::Outcome::Wrong;
    // A secret wins when the body holds both a secret and a code. The code is trimmed first. A
    // body with neither, while pairing is open, gets 400 and is not counted as a wrong try.
    const bool bySecret = body.value(QStringLiteral("secret")).isString();
    if (bySecret)
        outcome = pairing_.trySecret(body.value(QStringLiteral("secret")).toString(), client);
    else if (body.value(QStringLiteral("code")).isString())
        outcome = pairing_.tryCode(body.value(QStringLiteral("code")).toString().trimmed(), client);
    else if (pairing_.isOpen())
        return message(400, tr("연결 번호를 넣으세요."));
    else
        outcome = Pairing::Outcome::Closed;

    switch (outcome) {
    case Pairing::Outcome::Paired: {
        // The phone paired before loses its way in at once (1008: policy).
        phones_.closeAllBut(pairing_.session(), PushChannel::policyViolation, "replaced");
        qCInfo(lcRemote).noquote() << client << "paired";
        // A new phone: its language is what it asked for now.
        phoneLanguage_ = http::languageOf(request);
        // Listeners of paired() run in the program's language, not the phone's.
        asTheProgram([this] { emit paired(); });
        // HttpOnly keeps the page's script from reading the cookie. SameSite=Strict keeps other
        // sites' requests from carrying it.
        const QByteArray cookie =
            "session=" + pairing_.session().toLatin1() + "; Path=/; HttpOnly; SameSite=Strict";
        return message(200, tr("연결되었습니다."), {{"Set-Cookie", cookie}});
    }
    case Pairing::Outcome::Wrong:
        // A wrong try that leaves pairing closed used up the allowance for all clients together.
        if (!pairing_.isOpen()) {
            qCInfo(lcRemote).noquote() << client << "the last wrong try: pairing closed";
            asTheProgram([this] { emit pairingClosed(); });
            return message(403, tr("틀린 연결 시도가 모두 %1번이어서 연결 창을 닫았습니다. "
                                   "노트북에서 휴대폰 연결 창을 다시 여세요.")
                                    .arg(Pairing::maxWrongInAll));
        }
        // Zero left means this was the client's last wrong try.
        if (pairing_.wrongLeft(client) <= 0)
            return shutOut(bySecret);
        if (bySecret)
            return message(403, tr("QR 코드의 연결 정보가 맞지 않습니다. 노트북 화면의 QR 코드를 "
                                   "다시 찍으세요. %1번 더 틀리면 이 기기로는 연결할 수 없습니다.")
                                    .arg(pairing_.wrongLeft(client)));
        return message(403, tr("번호가 맞지 않습니다. %1번 더 틀리면 이 기기로는 연결할 수 없습니다.")
                                .arg(pairing_.wrongLeft(client)));
    case Pairing::Outcome::ShutOut:
        return shutOut(bySecret);
    case Pairing::Outcome::Closed:
        break;
    }
    return message(403, tr("지금은 연결할 수 없습니다. 노트북에서 휴대폰 연결 창을 열고 다시 하세요."));
}

QByteArray Server::act(const http::Request& request) {
    static const QList<QByteArray> actions = {"/api/points", "/api/start", "/api/winner",
                                              "/api/save",   "/api/undo",  "/api/redo"};
    // For example, "/api/part/name/action" splits into five pieces, with the name at 3 and the
    // action at 4.
    const QList<QByteArray> partPath = request.path.split('/'); // "", "api", "part", name, action
    const bool isPart =
        partPath.size() == 5 && partPath[2] == "part" && !partPath[3].isEmpty() && !partPath[4].isEmpty();
    // Unknown paths get 404 before the session check, so a client without the session still learns
    // they do not exist.
    if (!actions.contains(request.path) && !isPart)
        return notFound();
    if (!hasSession(request))
        return forbidden();
    Answer answer;
    if (isPart) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
        // A part may be sent with no body, which gives it an empty object. A body that is sent
        // must be a JSON object.
        if (!request.body.isEmpty() && (error.error != QJsonParseError::NoError || !document.isObject()))
            return message(400, tr("요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다."));
        answer = board_.part(QString::fromLatin1(partPath[3]), QString::fromLatin1(partPath[4]),
                             document.object());
    } else if (request.path == "/api/points") {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
        const QJsonObject body = document.object();
        const QJsonValue team = body.value(QStringLiteral("team"));
        const QJsonValue points = body.value(QStringLiteral("points"));
        if (error.error != QJsonParseError::NoError || !document.isObject() || !team.isDouble() ||
            !points.isString())
            return message(400, tr("요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다."));
        const double slot = team.toDouble();
        answer = board_.givePoints(
            slot >= 0 && slot < 100 && slot == static_cast<int>(slot) ? static_cast<int>(slot) : -1,
            points.toString());
    } else if (request.path == "/api/start") {
        answer = board_.startRace();
    } else if (request.path == "/api/winner") {
        answer = board_.celebrate();
    } else if (request.path == "/api/undo") {
        answer = board_.takeBack();
    } else if (request.path == "/api/redo") {
        answer = board_.giveBack();
    } else {
        // The actions list was checked above, so the only path left here is /api/save.
        answer = board_.save();
    }
    // The board's status decides the key: "message" for 200 and "error" for anything else.
    return message(answer.status, answer.message);
}

// From here the connection is a push channel of the paired phone, no more a request.
void Server::acceptPhone(QTcpSocket* socket, const http::Request& upgrade) {
    // The "webSocket" mark makes makeRoomFor() drop this socket from its count. Disconnecting from
    // the server stops readRequest() from seeing its frames.
    socket->setProperty("webSocket", true);
    disconnect(socket, nullptr, this, nullptr);
    const QList<PushChannel*> pages = phones_.channels();
    // At the cap, the first channel in the hub's list is closed for the new one.
    if (pages.size() >= maxPhonePages)
        pages.first()->close(PushChannel::policyViolation, "too many pages");
    // The newest state first, so the page that joins hears where the board is now.
    phones_.publish(phoneView());
    phones_.add(new PushChannel(socket, upgrade, pairing_.session(), &phones_));
}

void Server::boardChanged() {
    // With no page listening, the view is not built at all.
    if (phones_.count() == 0)
        return;
    // A page whose session ended (replaced, or the remote stopped) hears nothing more.
    phones_.closeAllBut(pairing_.session(), PushChannel::policyViolation, "replaced");
    phones_.publish(phoneView());
}

// A browser names its languages on every request; a request that names none (not a browser's) leaves
// the phone's as it was.
void Server::noteLanguage(const http::Request& request) {
    // A stranger's request never changes the paired phone's language.
    if (request.headers.contains("accept-language") && hasSession(request))
        phoneLanguage_ = http::languageOf(request);
}

QByteArray Server::phoneView() const {
    // The Speaking lasts until the function returns, so toJson() builds the board's words in the
    // phone's language. Until a phone pairs, that language is empty.
    const platform::language::Speaking speaking(phoneLanguage_);
    return toJson(board_.view());
}

} // namespace remote
