// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "remote/admission.h"
#include "remote/http.h"
#include "remote/push_hub.h"
#include "remote/team_pictures.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <optional>

class QTcpSocket;

namespace quiz {

// A team with a buzzer. Its token is the secret part of the team's address (/b/<token>/): it goes into
// the address as given, so it should be URL-safe (letters, digits, '-', '_'). colour is "#rrggbb". Its
// picture is served at /b/<token>/picture/<name>, to that address only.
struct BuzzerTeam {
    int slot = 0;
    QString token;
    QString name;
    QString colour;
    remote::TeamPicture picture;
};

// What a press is answered with: the HTTP status and the words the page shows, in the page's language
// (onPress is called while the program speaks it: platform::language::Speaking).
struct PressAnswer {
    int status = 200;
    QString message;
};

// One buzzer page that is connected now; its round trip in milliseconds, -1 until it has answered a ping.
struct PhoneBuzzer {
    int slot = 0;
    int roundTripMs = -1;
};

// The teams' phones as buzzers: each team's address serves a page with one big button, kept live by the
// push, and a press on it comes back here. It knows nothing of the round: what a page shows is handed to
// publish() as JSON text, and what a press means is onPress's to say.
//
// Anyone on the network reaches the port, so every address begins with a team's token and nothing is
// served without one; a page can only press for its own team. It runs on the thread it was made on.
//
// Each page speaks its phone's language (the Accept-Language of its requests): the page's own words come
// from a table of them (texts.json), and what the program says, each in the page's language.
class BuzzerServer final : public QObject {
    Q_OBJECT
public:
    explicit BuzzerServer(QObject* parent = nullptr);
    ~BuzzerServer() override;

    bool listen(const QHostAddress& address, quint16 port);
    // Ends every page (they try again by themselves, as after a dropped Wi-Fi) and stops listening.
    void close();
    bool isListening() const { return tcp_.isListening(); }
    quint16 port() const { return tcp_.serverPort(); }

    // The teams that have a buzzer. A team whose token changed or that is gone: its pages are ended at
    // once with addressEnded, and its old address answers 404 from then on.
    void setTeams(const QList<BuzzerTeam>& teams);
    // What one team's pages show now, in each page's language: `state` is asked once for every language the
    // program speaks, while the program speaks it, and each page is sent its own, as soon as it can take
    // it, as is a page that connects later. Nothing is sent to a page when it is what it was sent last.
    void publish(int slot, const std::function<QByteArray()>& state);
    // The same words in every language.
    void publish(int slot, const QByteArray& state);
    // A press from a page of the team, called at once on this thread in the order the presses arrived;
    // its answer goes back to the page, and is made in the page's language. Unset: the press is answered
    // 503.
    std::function<PressAnswer(int slot)> onPress;

    // The pages connected now, by slot and in the order they came within a slot.
    QList<PhoneBuzzer> phones() const;

    // How often pages are pinged and how long a silent one is kept (remote::PushHub's defaults otherwise).
    void setHeartbeat(int intervalMs, int deadAfterMs) { hub_.setHeartbeat(intervalMs, deadAfterMs); }

    // The closing code that tells a page its address will not come back (4000 to 4999 are for private
    // use; 4404 reads as "not found" to whoever looks at it in the browser).
    static constexpr quint16 addressEnded = 4404;

    // A team's phones, and the reloads of a page that linger: past this many pages of one team the
    // oldest gives way.
    static constexpr int maxPagesPerTeam = 8;
    // Requests in one second from one address, and how many addresses are counted at once.
    static constexpr int maxRequestsPerSecond = 20;
    static constexpr int maxCountedAddresses = 256;
    // Requests under way at once, and of one address; past either an idle connection gives way (the
    // flooding address's first), and only when none is idle is the new one refused. Pages are not
    // counted here: maxPagesPerTeam bounds them.
    static constexpr int maxConnections = 64;
    static constexpr int maxConnectionsPerAddress = 8;

signals:
    // A page came or went, or a page's round trip was measured.
    void phonesChanged();

private:
    struct Page {
        QPointer<remote::PushChannel> channel;
        int slot = 0;
        QString token;
        std::optional<qint64> roundTrip;
        QString language;
    };

    void acceptConnections();
    bool makeRoomFor(const QString& address);
    void readRequest(QTcpSocket* socket);
    void reply(QTcpSocket* socket, const QByteArray& response);
    QByteArray route(const remote::http::Request& request, const BuzzerTeam* team, const QByteArray& file);
    QByteArray press(const remote::http::Request& request, const BuzzerTeam& team);
    void acceptPage(QTcpSocket* socket, const remote::http::Request& upgrade, const BuzzerTeam& team);
    void noteRoundTrip(const remote::PushChannel* channel);
    void forget(const remote::PushChannel* channel);
    const BuzzerTeam* teamOf(const QByteArray& token) const;

    QTcpServer tcp_;
    remote::PushHub hub_;
    QList<BuzzerTeam> teams_;
    QHash<int, QHash<QString, QByteArray>> latest_; // by slot, then by language
    QList<Page> pages_;                             // in the order they came
    QElapsedTimer clock_;
    remote::RequestBudgets budgets_{maxRequestsPerSecond, maxCountedAddresses};
    QList<QPointer<QTcpSocket>> connections_; // requests under way, in the order they arrived
};

} // namespace quiz

// Two integers: a list of them is moved as bytes.
Q_DECLARE_TYPEINFO(quiz::PhoneBuzzer, Q_PRIMITIVE_TYPE);
