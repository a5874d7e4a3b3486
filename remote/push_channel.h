// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "http.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>

class QTcpSocket;

namespace remote {

// One listener of the push: a WebSocket (RFC 6455, the server's side) on which the program sends what a
// page shows, as text, whenever it changes. The page only listens. What it may send is what browsers send
// by themselves: the answer to a ping and the closing handshake; anything else (a message, a fragment, a
// frame unmasked, too large or with reserved bits) is refused with the closing code that says why, and
// the channel ends. Small and of our own, so that the remote needs nothing but Qt Network on any system.
//
// A page that stops reading never grows the program's memory: while more than maxBacklog bytes wait for
// it, a new state replaces the one held back instead of joining the queue, and it gets the newest state
// when it reads again (or the heartbeat ends it, push_hub.h).
class PushChannel final : public QObject {
    Q_OBJECT
public:
    // Whether a request asks for a WebSocket as browsers ask: GET, Upgrade: websocket, Connection naming
    // Upgrade, version 13 and a key of 16 bytes in base64.
    static bool isUpgrade(const http::Request& request);
    // The Sec-WebSocket-Accept of a key.
    static QByteArray acceptOf(const QByteArray& key);
    // One frame from the server: final, unmasked, of the opcode given (1 text, 8 close, 9 ping, 10 pong).
    static QByteArray frame(quint8 opcode, const QByteArray& payload);

    // Answers the upgrade on the socket and owns the connection from then on. `owner` says whose it is
    // (the paired phone's session, a viewer's address), so that it can be ended with its owner.
    PushChannel(QTcpSocket* socket, const http::Request& upgrade, QString owner, QObject* parent);
    ~PushChannel() override;

    const QString& owner() const { return owner_; }
    QString peerAddress() const;
    bool isOpen() const;
    // Sends a text frame made by frame(): at once when the reader keeps up, else the newest one waits.
    void send(const QByteArray& framed);
    // Bytes waiting for the reader, in the program.
    qint64 backlog() const;

    // The heartbeat: a ping, whose answer tells that the page is still there and how long the way there
    // and back takes. When the page was last heard from, in clockMs().
    void ping();
    qint64 lastHeard() const { return lastHeard_; }
    // A monotonic clock in milliseconds.
    static qint64 clockMs();
    std::optional<qint64> roundTripMs() const { return roundTrip_; }

    // Says goodbye with a closing frame and waits for the page's, at most closeWaitMs; abort() drops the
    // connection at once. Either way closed() is emitted once.
    void close(quint16 code, const QByteArray& reason);
    void abort();

    // The page may only answer: anything larger than a control frame is not the page.
    static constexpr qsizetype maxIncomingPayload = 125;
    // A page further behind than this hears only the newest state.
    static constexpr qint64 maxBacklog = qint64{64} * 1024;
    static constexpr int closeWaitMs = 3000;

    // Closing codes (RFC 6455, 7.4.1).
    static constexpr quint16 normal = 1000, protocolError = 1002, unsupportedData = 1003,
                             policyViolation = 1008, tooBig = 1009;

signals:
    void closed();

private:
    struct Refusal {
        quint16 code;
        const char* reason;
    };
    static std::optional<Refusal> refusalOf(quint8 first, quint8 second);
    QTcpSocket* openSocket() const;
    void readFrames();
    void sendHeldBack();
    void refuse(quint16 code, const QByteArray& reason);
    void ended();

    QPointer<QTcpSocket> socket_;
    QString owner_;
    QByteArray buffer_;
    QByteArray heldBack_; // the newest frame, while the reader is behind
    bool closing_ = false;
    bool ended_ = false;
    qint64 lastHeard_ = 0;
    qint64 pingSentAt_ = -1;
    quint32 pingNumber_ = 0;
    std::optional<qint64> roundTrip_;
    QTimer closeWait_{this};
};

} // namespace remote
