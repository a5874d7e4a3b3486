// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "audience_server.h"

#include "page_texts.h"
#include "platform/language.h"
#include "platform/open_files.h"
#include "remote_log.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

namespace remote {

namespace {

// A connection that has not become a viewer within this time is aborted, whether it is still
// sending or already answered.
constexpr int requestTimeoutMs = 5000;

// Every refusal has a JSON body {"error": text} with the given status.
QByteArray refusal(int status, const QString& text) {
    return http::response(
        status, "application/json; charset=utf-8",
        QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Compact));
}

QByteArray notFound() {
    return refusal(404, QCoreApplication::translate(
                            "remote::AudienceServer",
                            "그런 주소는 없습니다. 진행자가 보여 준 주소나 QR 코드로 다시 여세요."));
}

// Page files come from the program's resources under :/audience/. A file that cannot be opened is
// answered as not found.
QByteArray pageFile(const QString& name, const QByteArray& type) {
    QFile file(QStringLiteral(":/audience/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    return http::response(200, type, file.readAll());
}

QString addressOf(const QTcpSocket* socket) {
    return socket->peerAddress().toString();
}

} // namespace

AudienceServer::AudienceServer(QObject* parent) : QObject(parent) {
    connect(&tcp_, &QTcpServer::newConnection, this, &AudienceServer::acceptConnections);
    connect(&hub_, &PushHub::countChanged, this, &AudienceServer::viewersChanged);
    // Sets the cap on connections waiting to be accepted.
    tcp_.setMaxPendingConnections(64);
    // lastSent_ starts at −100, so the first publish, at elapsed ≥ 0, is already a full gap after
    // it and goes at once.
    clock_.start();
    // The gap timer fires once, sending whatever view is latest by then.
    gap_.setSingleShot(true);
    connect(&gap_, &QTimer::timeout, this, &AudienceServer::sendLatest);
}

AudienceServer::~AudienceServer() {
    close();
}

bool AudienceServer::listen(const QHostAddress& address, quint16 port) {
    // Already listening counts as success and keeps the current port.
    return tcp_.isListening() || tcp_.listen(address, port);
}

// Listening stops, every channel is aborted, and every socket still a direct child (a request not
// yet answered or closed) is aborted. Budgets start empty for the next start.
void AudienceServer::close() {
    tcp_.close();
    hub_.abortAll();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        socket->abort();
    budgets_.clear();
}

void AudienceServer::setToken(const QString& token) {
    // Renewal closes every channel opened under the old token. Setting the first token, or the
    // same one again, closes none.
    if (!token_.isEmpty() && token != token_)
        hub_.closeOwner(token_, PushChannel::policyViolation, "renewed");
    token_ = token;
}

void AudienceServer::publish(const AudienceView& view) {
    // Only the bars' numbers and lengths may wait for the gap: a start, an end, a celebration, a name go
    // at once.
    const bool onlyBars = view.open == latest_.open && view.racing == latest_.racing &&
                          view.celebrating == latest_.celebrating &&
                          view.teams.size() == latest_.teams.size() && view.maxScore == latest_.maxScore;
    // The newest view is kept even when it waits, so a delayed send carries the latest one, not
    // the one that started the wait.
    latest_ = view;
    if (onlyBars && clock_.elapsed() - lastSent_ < minimumGapMs) {
        // The timer starts only once, for what is left of the gap: sent at 1000 and published at
        // 1030, it fires 70 ms later. Views in between only replace latest_.
        if (!gap_.isActive())
            gap_.start(static_cast<int>(minimumGapMs - (clock_.elapsed() - lastSent_)));
        return;
    }
    sendLatest();
}

void AudienceServer::sendLatest() {
    // A send now makes a pending delayed one redundant.
    gap_.stop();
    // The time is recorded even with no viewers, so the gap holds from this moment either way.
    lastSent_ = clock_.elapsed();
    // A view nobody watches is not made into text: a race's ticks cost nothing while the hall is empty.
    if (hub_.count() > 0)
        hub_.publish(toJson(latest_));
}

// A new connection is counted against its address; past the cap, or past the crowd's, it is refused at once
// and nothing of it is read.
void AudienceServer::acceptConnections() {
    // One newConnection signal may stand for several connections, so every pending one is taken.
    while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
        const QString address = addressOf(socket);
        // The caps are 2064 connections in all and 8 per address. A refused socket is aborted and
        // deleted without being counted, so forget never sees it.
        if (connections_ >= maxViewers + 64 || connectionsOf_.value(address) >= maxConnectionsPerAddress) {
            qCDebug(lcRemote).noquote() << address << "audience: too many connections, refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++connections_;
        ++connectionsOf_[address];
        // As a child, close() finds and aborts it. The address is kept on the socket for forget to
        // count it down.
        socket->setParent(this);
        socket->setProperty("address", address);
        // The read buffer stops at the largest request accepted, so a client sending more cannot
        // grow it further.
        socket->setReadBufferSize(http::maxRequestBytes);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        // Timed against the socket, the check never runs once the socket is deleted.
        QTimer::singleShot(requestTimeoutMs, socket, [socket] {
            if (!socket->property("viewer").toBool())
                socket->abort();
        });
    }
}

void AudienceServer::forget(QTcpSocket* socket) {
    // Both a disconnection and a channel's end lead here. The mark makes the counts go down once
    // per socket.
    if (socket->property("forgotten").toBool())
        return;
    socket->setProperty("forgotten", true);
    const QString address = socket->property("address").toString();
    --connections_;
    // An address is removed at zero, so the table holds only addresses with connections open.
    if (--connectionsOf_[address] <= 0)
        connectionsOf_.remove(address);
    socket->deleteLater();
}

void AudienceServer::readRequest(QTcpSocket* socket) {
    // After the answer, anything more the client sends is read and thrown away while the
    // connection closes.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    http::Request request;
    QByteArray reply;
    switch (http::parseArrived(*socket, request)) {
    case http::Parse::Incomplete:
        // Not yet a whole request: readyRead brings more bytes and the parse starts again.
        return;
    case http::Parse::TooLarge:
        reply = refusal(413, tr("요청이 너무 큽니다."));
        break;
    case http::Parse::Malformed:
        reply = refusal(400, tr("요청을 읽을 수 없습니다."));
        break;
    case http::Parse::Complete:
        // Only a whole request counts against its address's budget; an oversized or unreadable one
        // is refused without it.
        if (!budgets_.take(addressOf(socket), clock_.elapsed())) {
            reply = refusal(429, tr("요청이 너무 많습니다. 잠시 뒤에 다시 여세요."));
            break;
        }
        if (request.path == "/" + token_.toLatin1() + "/events" && !token_.isEmpty() &&
            PushChannel::isUpgrade(request) && http::hostIsOurs(request, tcp_.serverPort()) &&
            request.header("origin") == "http://" + request.header("host")) {
            if (hub_.count() >= maxViewers) {
                reply = refusal(503, tr("보는 사람이 너무 많습니다. 잠시 뒤에 다시 여세요."));
                break;
            }
            // Marked as a viewer, the socket outlives the request timeout. Its readyRead goes to
            // the channel alone from here.
            socket->readAll();
            socket->setProperty("viewer", true);
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            // The newest view first, so the viewer who joins sees the board as it is now.
            if (hub_.count() == 0)
                hub_.publish(toJson(latest_));
            auto* channel = new PushChannel(socket, request, token_, &hub_);
            // The channel owns the socket now; the address is free again when the channel ends.
            connect(channel, &PushChannel::closed, this, [this, socket] { forget(socket); });
            hub_.add(channel);
            return;
        }
        reply = route(request);
        break;
    }
    // Other requests get one answer per connection: the rest is discarded, the reply written, and
    // the socket closed once it has been sent.
    socket->setProperty("answered", true);
    socket->readAll();
    socket->write(reply);
    socket->disconnectFromHost();
}

QByteArray AudienceServer::route(const http::Request& request) const {
    // A wrong Host is refused before the method or the token is looked at.
    if (!http::hostIsOurs(request, tcp_.serverPort()))
        return refusal(403, tr("주소가 맞지 않습니다. 진행자가 보여 준 주소로 여세요."));
    if (request.method != "GET")
        return refusal(405, tr("관객 화면은 보기만 할 수 있습니다. 아무것도 바꾸지 않았습니다."));
    const QByteArray prefix = "/" + token_.toLatin1() + "/";
    // With no token set, every path is not found.
    if (token_.isEmpty() || !request.path.startsWith(prefix))
        return notFound();
    // What follows the token's prefix names the file: "/<token>/" gives "", which is the page
    // itself.
    const QByteArray file = request.path.mid(prefix.size());
    if (file.isEmpty())
        return pageFile(QStringLiteral("audience.html"), "text/html; charset=utf-8");
    if (file == "overlay")
        return pageFile(QStringLiteral("overlay.html"), "text/html; charset=utf-8");
    if (file == "audience.js")
        return pageFile(QStringLiteral("audience.js"), "text/javascript; charset=utf-8");
    if (file == "audience.css")
        return pageFile(QStringLiteral("audience.css"), "text/css; charset=utf-8");
    if (file == "texts.js")
        return textsScriptResponse();
    // The room's view speaks the program's language, whatever each phone in the hall speaks: what the
    // board shows (a team's name, the timer's words) is in it too.
    if (file == "texts.json")
        return textsResponse(audiencePageTexts(), platform::language::current());
    if (file == "icon.png")
        return pageFile(QStringLiteral("icon.png"), "image/png");
    // Only a picture of the view the viewers were last sent: an old picture's name is not found.
    if (file.startsWith("picture/"))
        if (const auto png = pictureNamed(latest_.teams, file.mid(8)))
            return pictureResponse(*png);
    return notFound();
}

AudienceService::AudienceService() {
    thread_.setObjectName(QStringLiteral("audience"));
    // The server has no parent so it can move to the thread. It is deleted there once the thread
    // finishes.
    server_ = new AudienceServer;
    server_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, server_, &QObject::deleteLater);
    // The board's thread comes first: a hall of phones waits a little rather than the race.
    connect(&thread_, &QThread::started, server_, [] { platform::lowerThisThreadsPriority(); });
    // The count arrives from the server's thread, queued, and is kept atomic for viewers().
    connect(server_, &AudienceServer::viewersChanged, this, [this](int viewers) {
        viewers_ = viewers;
        emit viewersChanged(viewers);
    });
    thread_.start();
}

AudienceService::~AudienceService() {
    // The server is closed before the thread stops, then waited for, so the server is deleted
    // before this object goes.
    stop();
    thread_.quit();
    thread_.wait();
}

std::optional<quint16> AudienceService::start(const QHostAddress& address, quint16 preferredPort,
                                              const QString& token) {
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server_,
        [&] {
            server_->setToken(token);
            if (server_->listen(address, preferredPort) || server_->listen(address, 0))
                port = server_->port();
        },
        Qt::BlockingQueuedConnection);
    // A port of 0 means neither listen worked: nothing is returned and isRunning() stays false.
    port_ = port;
    return port ? std::optional<quint16>(port) : std::nullopt;
}

void AudienceService::renew(const QString& token) {
    // Blocking: when this returns, the old token's viewers are already being closed, before
    // Audience announces the change.
    QMetaObject::invokeMethod(
        server_, [this, token] { server_->setToken(token); }, Qt::BlockingQueuedConnection);
}

void AudienceService::stop() {
    // Stopping while stopped does not touch the server's thread.
    if (!port_)
        return;
    port_ = 0;
    QMetaObject::invokeMethod(
        server_, [this] { server_->close(); }, Qt::BlockingQueuedConnection);
}

void AudienceService::publish(const AudienceView& view) {
    // Queued without waiting: the view is copied into the call, and the board goes on while the
    // server sends.
    QMetaObject::invokeMethod(
        server_, [server = server_, view] { server->publish(view); }, Qt::QueuedConnection);
}

} // namespace remote
