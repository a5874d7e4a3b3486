// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "admission.h"
#include "board_link.h"
#include "http.h"
#include "pairing.h"
#include "push_channel.h"
#include "push_hub.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace remote {

// The phone's way in: a small HTTP server for the page and the phone's actions, and the WebSockets that
// push the board to the paired phone's pages whenever the board tells it changed (boardChanged()). It
// listens only between start() and stop().
//
// Every answer is one request on one connection. The page and its script are open to anyone who reaches
// the address (they hold nothing); pairing needs the QR secret or the code while pairing is open; every
// other request needs the paired phone's session cookie and gets 403 without it, and unknown ones 404.
//
// It speaks the phone's language, whatever the program speaks: each answer in the language its request
// asks for (Accept-Language), the page's own words in a table of them (texts.json), and the board pushed
// in the language the paired phone last asked for.
class Server final : public QObject {
    Q_OBJECT
public:
    explicit Server(BoardLink& board, QObject* parent = nullptr);
    ~Server() override;

    bool start(const QHostAddress& address, quint16 port);
    // Stops listening, drops every connection and the paired phone, and closes pairing.
    void stop();
    // Stops listening only: the requests under way are still answered.
    void stopListening() { tcp_.close(); }
    bool isListening() const { return tcp_.isListening(); }
    quint16 port() const { return tcp_.serverPort(); }
    Pairing& pairing() { return pairing_; }
    // The paired phone's pages listening to the push.
    PushHub& phones() { return phones_; }

    // The board changed what the phone shows: every page of the paired phone hears it now.
    void boardChanged();

    // A flood is cut off here: requests beyond this many in one second are refused, counted for the
    // paired phone's session on its own and for every other client by its address.
    static constexpr int maxRequestsPerSecond = 20;
    // Connections open at once, and of one address; past either, an idle connection gives way (the
    // flooding address's first), and only when none is idle is the new one refused.
    static constexpr int maxConnections = 16;
    static constexpr int maxConnectionsPerAddress = 8;
    // Addresses counted at once for the budgets of clients without the session.
    static constexpr int maxCountedClients = 256;
    // Pages of the paired phone listening at once (a page reloaded, a second tab): past this the oldest
    // gives way.
    static constexpr int maxPhonePages = 4;

signals:
    void paired();
    // Pairing closed itself: five wrong codes.
    void pairingClosed();

private:
    void acceptConnections();
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const http::Request& request);
    QByteArray route(const http::Request& request, const QString& client);
    QByteArray pair(const http::Request& request, const QString& client);
    QByteArray act(const http::Request& request);
    bool hasSession(const http::Request& request) const;
    bool withinBudget(const http::Request& request, const QString& client);
    // Makes room for a connection from this address, if a cap is reached; whether there is room.
    bool makeRoomFor(const QString& address);
    void acceptPhone(QTcpSocket* socket, const http::Request& upgrade);
    // The paired phone's language, from its requests; the board is pushed to its pages in it.
    void noteLanguage(const http::Request& request);
    QByteArray phoneView() const;

    BoardLink& board_;
    Pairing pairing_;
    QTcpServer tcp_;
    PushHub phones_;
    QElapsedTimer clock_;
    RequestBudgets phoneBudget_{maxRequestsPerSecond, 1};
    RequestBudgets strangerBudgets_{maxRequestsPerSecond, maxCountedClients};
    QList<QPointer<QTcpSocket>> connections_; // in the order they arrived
    QString phoneLanguage_;                   // "" until a phone paired: Korean
};

} // namespace remote
