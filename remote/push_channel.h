// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "http.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;

namespace remote {

// The push to the paired phone: one WebSocket (RFC 6455) on which the program sends the board, as text,
// whenever it changes. The phone only listens: a message from it ends the channel; its pings are
// answered and its closing is returned. Small and of our own, so that the remote needs nothing but Qt
// Network on any system.
class PushChannel final : public QObject {
    Q_OBJECT
public:
    // Whether a request asks for a WebSocket as browsers ask: GET, Upgrade: websocket, Connection naming
    // Upgrade, version 13 and a key of 16 bytes in base64.
    static bool isUpgrade(const http::Request& request);
    // The Sec-WebSocket-Accept of a key.
    static QByteArray acceptOf(const QByteArray& key);
    // One frame from the server: final, unmasked, of the opcode given (1 text, 8 close, 10 pong).
    static QByteArray frame(quint8 opcode, const QByteArray& payload);

    // Answers the upgrade on the socket and owns the connection from then on.
    PushChannel(QTcpSocket* socket, const http::Request& upgrade, QString session, QObject* parent);
    ~PushChannel() override;

    const QString& session() const { return session_; }
    bool isOpen() const;
    void send(const QByteArray& text);
    // Says goodbye with a closing frame and closes; abort() drops the connection at once.
    void close(quint16 code, const QByteArray& reason);
    void abort();

    // The phone may only answer: anything larger than a control frame is not the phone's page.
    static constexpr qsizetype maxIncomingPayload = 125;

signals:
    void closed();

private:
    void readFrames();

    QPointer<QTcpSocket> socket_;
    QString session_;
    QByteArray buffer_;
    bool closing_ = false;
};

} // namespace remote
