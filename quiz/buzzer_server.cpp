// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "buzzer_server.h"

#include "platform/language.h"
#include "remote/page_texts.h"
#include "remote/push_channel.h"
#include "remote/speaking.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace quiz {

namespace http = remote::http;
using remote::PushChannel;

namespace {

// QT_LOGGING_RULES="scoreboard.quiz.buzzers.info=true": pages that came and went, and refusals.
Q_LOGGING_CATEGORY(lcBuzzers, "scoreboard.quiz.buzzers", QtWarningMsg)

constexpr int requestTimeoutMs = 5000;

QByteArray json() {
    return QByteArrayLiteral("application/json; charset=utf-8");
}

QByteArray jsonAnswer(int status, const QString& key, const QString& text) {
    return http::response(status, json(),
                          QJsonDocument(QJsonObject{{key, text}}).toJson(QJsonDocument::Compact));
}

QByteArray refusal(int status, const QString& text) {
    return jsonAnswer(status, QStringLiteral("error"), text);
}

// A phone that opens an old QR code gets a page it can read, not a line of JSON; the page's own script
// gets JSON.
QByteArray refusal(int status, const QString& text, const http::Request& request) {
    if (!request.header("accept").contains("text/html"))
        return refusal(status, text);
    const QString page =
        QStringLiteral("<!DOCTYPE html><html lang=\"%3\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>%2</title></head><body><p>%1</p></body></html>")
            .arg(text.toHtmlEscaped(),
                 QCoreApplication::translate("quiz::BuzzerServer", "버저").toHtmlEscaped(),
                 http::languageOf(request));
    return http::response(status, "text/html; charset=utf-8", page.toUtf8());
}

QString unknownAddress() {
    return QCoreApplication::translate("quiz::BuzzerServer",
                                       "이 버저 주소는 쓸 수 없습니다. 진행자에게 새 QR 코드를 받으세요.");
}

// The buzzer page's words (buzzer/), each exactly as the page writes it (remote/page_texts.h).
constexpr const char* buzzerPage[] = {
    // buzzer.html, whose title the server writes
    QT_TRANSLATE_NOOP("quiz::buzzerPage", "%1 버저"),
    QT_TRANSLATE_NOOP("quiz::buzzerPage", "연결하는 중…"),
    // buzzer.js
    QT_TRANSLATE_NOOP("quiz::buzzerPage",
                      "이 버저 주소는 더 쓸 수 없습니다. 진행자에게 새 QR 코드를 받으세요."),
    QT_TRANSLATE_NOOP("quiz::buzzerPage", "버저를 보내지 못했습니다 — 연결을 확인하세요"),
    QT_TRANSLATE_NOOP("quiz::buzzerPage", "연결이 끊겼습니다 — 다시 연결하는 중"),
};

const remote::PageTexts& buzzerPageTexts() {
    static const remote::PageTexts texts{"quiz::buzzerPage", buzzerPage};
    return texts;
}

// A page's state in its language; Korean's where the program has none in it.
const QByteArray& stateIn(const QHash<QString, QByteArray>& states, const QString& language) {
    static const QByteArray none;
    const auto found = states.constFind(language);
    if (found != states.cend())
        return found.value();
    const auto korean = states.constFind(QStringLiteral("ko"));
    return korean != states.cend() ? korean.value() : none;
}

QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/buzzer/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The team's name and colour are in the page itself, so that it shows whose buzzer it is before the first
// state arrives (and while the program is away). The colour is applied by the script: the page's policy
// allows no style written into it. Its language, and its title, which names the team, are the phone's.
QByteArray pageOf(const BuzzerTeam& team, const QString& language) {
    static const QRegularExpression colourPattern(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    const QString colour =
        colourPattern.match(team.colour).hasMatch() ? team.colour : QStringLiteral("#808080");
    QString page = QString::fromUtf8(resource(QStringLiteral("buzzer.html")));
    page.replace(QStringLiteral("{{language}}"), language.toHtmlEscaped());
    page.replace(QStringLiteral("{{colour}}"), colour);
    page.replace(QStringLiteral("{{title}}"),
                 platform::language::translate(language, buzzerPageTexts().context, "%1 버저")
                     .arg(team.name.toHtmlEscaped()));
    page.replace(QStringLiteral("{{name}}"), team.name.toHtmlEscaped());
    return http::response(200, "text/html; charset=utf-8", page.toUtf8());
}

// Every byte of the guess is looked at whatever differs first, so the time an answer takes says nothing of
// how much of a guessed token was right. Only the guess's own length shows, which its sender knows.
bool sameSecret(const QByteArray& guess, const QByteArray& secret) {
    unsigned differ = guess.size() == secret.size() ? 0U : 1U;
    for (qsizetype i = 0; i < guess.size(); ++i) {
        const char expected = secret.isEmpty() ? '\0' : secret[i % secret.size()];
        differ |= static_cast<unsigned>(static_cast<quint8>(guess[i]) ^ static_cast<quint8>(expected));
    }
    return differ == 0;
}

QString addressOf(const QTcpSocket* socket) {
    return socket->peerAddress().toString();
}

} // namespace

BuzzerServer::BuzzerServer(QObject* parent) : QObject(parent) {
    connect(&tcp_, &QTcpServer::newConnection, this, &BuzzerServer::acceptConnections);
    tcp_.setMaxPendingConnections(maxConnections);
    clock_.start();
}

BuzzerServer::~BuzzerServer() {
    // Whoever listens may be half gone by now; the pages end all the same.
    const QSignalBlocker quiet(this);
    close();
}

bool BuzzerServer::listen(const QHostAddress& address, quint16 port) {
    return tcp_.isListening() || tcp_.listen(address, port);
}

void BuzzerServer::close() {
    tcp_.close();
    hub_.abortAll();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
        socket->abort();
        socket->deleteLater();
    }
    connections_.clear();
    budgets_.clear();
}

void BuzzerServer::setTeams(const QList<BuzzerTeam>& teams) {
    const QList<BuzzerTeam> before = std::exchange(teams_, teams);
    const auto stays = [this](int slot, const QString& token) {
        return std::any_of(teams_.cbegin(), teams_.cend(),
                           [&](const BuzzerTeam& t) { return t.slot == slot && t.token == token; });
    };
    for (const Page& page : std::as_const(pages_))
        if (page.channel && !stays(page.slot, page.token))
            page.channel->close(addressEnded, "address ended");
    // A slot that is no team any more forgets what it showed: a team given the slot later starts afresh.
    for (const BuzzerTeam& old : before)
        if (std::none_of(teams_.cbegin(), teams_.cend(),
                         [&](const BuzzerTeam& t) { return t.slot == old.slot; }))
            latest_.remove(old.slot);
}

void BuzzerServer::publish(int slot, const std::function<QByteArray()>& state) {
    QHash<QString, QByteArray> states;
    for (const QString& language : platform::language::available()) {
        const platform::language::Speaking speaking(language);
        states.insert(language, state());
    }
    const QHash<QString, QByteArray> before = std::exchange(latest_[slot], states);
    QHash<QString, QByteArray> framed; // by language, made once for the pages that speak it
    for (const Page& page : std::as_const(pages_)) {
        if (!page.channel || page.slot != slot)
            continue;
        const QByteArray& now = stateIn(states, page.language);
        if (now == stateIn(before, page.language))
            continue;
        auto frame = framed.find(page.language);
        if (frame == framed.end())
            frame = framed.insert(page.language, PushChannel::frame(1, now));
        page.channel->send(frame.value());
    }
}

void BuzzerServer::publish(int slot, const QByteArray& state) {
    publish(slot, [&state] { return state; });
}

QList<PhoneBuzzer> BuzzerServer::phones() const {
    QList<PhoneBuzzer> phones;
    for (const Page& page : pages_)
        if (page.channel && page.channel->isOpen())
            phones << PhoneBuzzer{page.slot, page.roundTrip ? static_cast<int>(*page.roundTrip) : -1};
    std::stable_sort(phones.begin(), phones.end(),
                     [](PhoneBuzzer a, PhoneBuzzer b) { return a.slot < b.slot; });
    return phones;
}

bool BuzzerServer::makeRoomFor(const QString& address) {
    connections_.removeIf([](const QPointer<QTcpSocket>& socket) {
        return !socket || socket->state() == QAbstractSocket::UnconnectedState ||
               socket->property("page").toBool();
    });
    const auto drop = [this](qsizetype i) {
        QTcpSocket* socket = connections_.takeAt(i);
        socket->abort();
        socket->deleteLater();
    };
    QList<remote::Connection> open;
    QList<remote::Connection> ofAddress;
    QList<qsizetype> ofAddressAt;
    for (qsizetype i = 0; i < connections_.size(); ++i) {
        const remote::Connection c{addressOf(connections_[i]),
                                   !connections_[i]->property("answered").toBool()};
        open << c;
        if (c.address == address) {
            ofAddress << c;
            ofAddressAt << i;
        }
    }
    if (ofAddress.size() >= maxConnectionsPerAddress) {
        const qsizetype i = remote::connectionToDrop(ofAddress);
        if (i < 0)
            return false;
        drop(ofAddressAt[i]);
        open.removeAt(ofAddressAt[i]);
    }
    if (open.size() >= maxConnections) {
        const qsizetype i = remote::connectionToDrop(open);
        if (i < 0)
            return false;
        drop(i);
    }
    return true;
}

void BuzzerServer::acceptConnections() {
    while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
        if (!makeRoomFor(addressOf(socket))) {
            qCInfo(lcBuzzers).noquote() << addressOf(socket) << "too many connections, refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connections_ << socket;
        http::adoptRequestConnection(socket, this, requestTimeoutMs, "page",
                                     [this, socket] { readRequest(socket); });
    }
}

// The request is only peeked at until it is whole.
void BuzzerServer::readRequest(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    http::Request request;
    const http::Parse parsed = http::parseArrived(*socket, request);
    if (parsed == http::Parse::Incomplete)
        return;
    // Everything said from here, the press's answer too, is in the language the request asks for.
    const platform::language::Speaking speaking(http::languageOf(parsed, request, *socket));
    switch (parsed) {
    case http::Parse::Incomplete:
        return;
    case http::Parse::TooLarge:
        reply(socket, refusal(413, tr("요청이 너무 큽니다. 아무것도 바꾸지 않았습니다.")));
        return;
    case http::Parse::Malformed:
        reply(socket, refusal(400, tr("요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다.")));
        return;
    case http::Parse::Complete:
        break;
    }
    if (!budgets_.take(addressOf(socket), clock_.elapsed())) {
        reply(socket, refusal(429, tr("요청이 너무 많습니다. 잠시 뒤에 다시 누르세요.")));
        return;
    }
    // Only the address the phone was given: a name that merely points here is refused.
    if (!http::hostIsOurs(request, tcp_.serverPort())) {
        reply(socket, refusal(403, tr("주소가 맞지 않습니다. 진행자가 보여 준 QR 코드로 여세요."), request));
        return;
    }
    // /b/<token>/<file>: the token first, so that nothing under a wrong one says whether it exists.
    const QByteArray rest = request.path.startsWith("/b/") ? request.path.mid(3) : QByteArray();
    const qsizetype slash = rest.indexOf('/');
    const BuzzerTeam* team = slash > 0 ? teamOf(rest.left(slash)) : nullptr;
    if (!team) {
        reply(socket, refusal(404, unknownAddress(), request));
        return;
    }
    const QByteArray file = rest.mid(slash + 1);
    if (file == "push" && request.method == "GET" && PushChannel::isUpgrade(request) &&
        http::originIsOurs(request)) {
        socket->readAll();
        acceptPage(socket, request, *team);
        return;
    }
    reply(socket, route(request, team, file));
}

void BuzzerServer::reply(QTcpSocket* socket, const QByteArray& response) {
    if (!response.startsWith("HTTP/1.1 200"))
        qCInfo(lcBuzzers).noquote() << addressOf(socket)
                                    << "refused:" << response.left(response.indexOf('\r'));
    socket->setProperty("answered", true);
    // A press may have closed the server (onPress is the caller's): then there is no one left to answer.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->readAll();
    socket->write(response);
    socket->disconnectFromHost();
}

QByteArray BuzzerServer::route(const http::Request& request, const BuzzerTeam* team, const QByteArray& file) {
    if (file == "press")
        return press(request, *team);
    // The team's own picture, under its own address: another team's name is not found here.
    if (file.startsWith("picture/") && team->picture.isNamed(file.mid(8))) {
        if (request.method != "GET")
            return refusal(405, tr("팀 그림은 보기만 할 수 있습니다. 아무것도 바꾸지 않았습니다."));
        return remote::pictureResponse(team->picture.png);
    }
    struct Served {
        const char* file;
        const char* type;
    };
    static constexpr Served served[] = {{"", "text/html; charset=utf-8"},
                                        {"buzzer.js", "text/javascript; charset=utf-8"},
                                        {"buzzer.css", "text/css; charset=utf-8"},
                                        {"icon.png", "image/png"},
                                        {"texts.js", "text/javascript; charset=utf-8"},
                                        {"texts.json", "application/json; charset=utf-8"},
                                        {"push", nullptr}};
    const auto found =
        std::find_if(std::begin(served), std::end(served), [&](Served s) { return file == s.file; });
    if (found == std::end(served))
        return refusal(404, unknownAddress(), request);
    if (request.method != "GET")
        return refusal(405, tr("버저 화면은 버저를 누르는 것 말고는 아무것도 할 수 없습니다. 아무것도 "
                               "바꾸지 않았습니다."));
    if (!found->type) {
        // The push is a WebSocket opened by the page itself, which always names where it came from.
        if (!PushChannel::isUpgrade(request))
            return refusal(400, tr("버저 화면만 이 주소에 연결할 수 있습니다."));
        return refusal(403, tr("이 버저 화면에서 연 연결이 아닙니다."));
    }
    if (file.isEmpty())
        return pageOf(*team, http::languageOf(request));
    if (file == "texts.js")
        return remote::textsScriptResponse();
    if (file == "texts.json")
        return remote::textsResponse(buzzerPageTexts(), http::languageOf(request));
    return http::response(200, found->type, resource(QString::fromLatin1(found->file)));
}

QByteArray BuzzerServer::press(const http::Request& request, const BuzzerTeam& team) {
    if (request.method != "POST")
        return refusal(405, tr("버저는 화면의 버튼으로만 누를 수 있습니다. 아무것도 바꾸지 않았습니다."));
    // Another site's page in the phone's browser could send a bare POST here if it learnt the address;
    // browsers name the page a POST comes from, and only the buzzer's own page may press.
    if (!http::originIsOurs(request))
        return refusal(403, tr("이 버저 화면에서 누른 것이 아닙니다. 아무것도 바꾸지 않았습니다."));
    if (!request.body.isEmpty())
        return refusal(400, tr("요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다."));
    if (!onPress)
        return refusal(503, tr("지금은 버저를 받지 않습니다."));
    // onPress may change the teams: the slot is taken before it runs.
    const int slot = team.slot;
    const PressAnswer answer = onPress(slot);
    const int status = answer.status >= 200 && answer.status <= 599 ? answer.status : 500;
    return jsonAnswer(status, QStringLiteral("message"), answer.message);
}

// From here the connection is a page of the team, no more a request.
void BuzzerServer::acceptPage(QTcpSocket* socket, const http::Request& upgrade, const BuzzerTeam& team) {
    socket->setProperty("page", true);
    disconnect(socket, nullptr, this, nullptr);
    connections_.removeAll(QPointer<QTcpSocket>(socket));
    QList<PushChannel*> ofTeam;
    for (const Page& page : std::as_const(pages_))
        if (page.channel && page.channel->isOpen() && page.slot == team.slot)
            ofTeam << page.channel;
    if (ofTeam.size() >= maxPagesPerTeam)
        ofTeam.first()->close(PushChannel::policyViolation, "too many pages");

    auto* channel = new PushChannel(socket, upgrade, team.token, &hub_);
    pages_ << Page{channel, team.slot, team.token, std::nullopt, http::languageOf(upgrade)};
    connect(channel, &PushChannel::closed, this, [this, channel] { forget(channel); });
    // The pong is read by the channel on the socket's readyRead; this runs after it, connected later.
    connect(socket, &QTcpSocket::readyRead, channel, [this, channel] { noteRoundTrip(channel); });
    hub_.add(channel);
    if (const QByteArray latest = stateIn(latest_.value(team.slot), pages_.last().language);
        !latest.isEmpty())
        channel->send(PushChannel::frame(1, latest));
    // Pinged at once, so that the operator sees how far away the phone is as soon as it is there.
    channel->ping();
    qCInfo(lcBuzzers).noquote() << addressOf(socket) << "page of slot" << team.slot << "came";
    // The operator's window hears it, in the program's language, not the page's.
    remote::asTheProgram([this] { emit phonesChanged(); });
}

void BuzzerServer::noteRoundTrip(const PushChannel* channel) {
    for (Page& page : pages_)
        if (page.channel == channel && page.roundTrip != channel->roundTripMs()) {
            page.roundTrip = channel->roundTripMs();
            emit phonesChanged();
        }
}

void BuzzerServer::forget(const PushChannel* channel) {
    const qsizetype removed =
        pages_.removeIf([channel](const Page& page) { return !page.channel || page.channel == channel; });
    if (removed > 0)
        emit phonesChanged();
}

const BuzzerTeam* BuzzerServer::teamOf(const QByteArray& token) const {
    const BuzzerTeam* found = nullptr;
    for (const BuzzerTeam& team : teams_) {
        const bool same = sameSecret(token, team.token.toUtf8());
        if (same && !found && !team.token.isEmpty())
            found = &team;
    }
    return found;
}

} // namespace quiz
