// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// A phone's side of the remote for tests and the benchmark: plain HTTP requests over the loopback, each
// waited for within a bounded time.
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>

namespace testing {

struct Reply {
    int status = 0;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QString text() const {
        const QJsonObject o = QJsonDocument::fromJson(body).object();
        return o.value(QStringLiteral("message")).toString() + o.value(QStringLiteral("error")).toString();
    }
    // "session=..." from Set-Cookie, ready for a Cookie header.
    QByteArray session() const { return headers.value("set-cookie").split(';').first(); }
};

// Sends the bytes as they are and reads the answer until the server closes the connection (3 s at most).
// `from` is the loopback address the request comes from (127.0.0.2, ...: another client on the network).
inline Reply sendRaw(quint16 port, const QByteArray& bytes, const QString& from = {}) {
    QTcpSocket socket;
    if (!from.isEmpty() && !socket.bind(QHostAddress(from)))
        return {};
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    Reply reply;
    if (!socket.waitForConnected(3000))
        return reply;
    socket.write(bytes);
    QByteArray all;
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 3000) {
        QTest::qWait(1);
        all += socket.readAll();
    }
    all += socket.readAll();
    const qsizetype headEnd = all.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return reply;
    const QList<QByteArray> lines = all.left(headEnd).split('\n');
    reply.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        reply.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    reply.body = all.mid(headEnd + 4);
    return reply;
}

// A request as the page sends it: a POST names the page's origin and the JSON type, as browsers do.
inline QByteArray httpRequest(quint16 port, const QByteArray& method, const QByteArray& path,
                              const QByteArray& body = {}, const QByteArray& cookie = {},
                              const QByteArray& extraHeaders = {}) {
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    QByteArray out = method + ' ' + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!cookie.isEmpty())
        out += "Cookie: " + cookie + "\r\n";
    if (method == "POST")
        out += "Origin: http://" + host +
               "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n";
    return out + extraHeaders + "\r\n" + body;
}

inline Reply get(quint16 port, const QByteArray& path, const QByteArray& cookie = {},
                 const QString& from = {}) {
    return sendRaw(port, httpRequest(port, "GET", path, {}, cookie), from);
}

inline Reply post(quint16 port, const QByteArray& path, const QByteArray& body, const QByteArray& cookie = {},
                  const QString& from = {}) {
    return sendRaw(port, httpRequest(port, "POST", path, body, cookie), from);
}

// The phone's side of the push, as the page opens it: a WebSocket handshake on a fresh connection, then
// every text frame the program sends, collected in `heard` as it arrives.
class PushListener {
public:
    // Whether the program switched protocols with the right accept key.
    bool open(quint16 port, const QByteArray& cookie) {
        const QByteArray key = "dGhlIHNhbXBsZSBub25jZQ==";
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket_.waitForConnected(3000))
            return false;
        socket_.write("GET /api/events HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                      "\r\nCookie: " + cookie +
                      "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                      "Sec-WebSocket-Key: " +
                      key + "\r\n\r\n");
        QElapsedTimer clock;
        clock.start();
        while (!buffer_.contains("\r\n\r\n") && clock.elapsed() < 3000) {
            QTest::qWait(1);
            buffer_ += socket_.readAll();
        }
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        const QByteArray head = buffer_.left(headEnd);
        buffer_.remove(0, headEnd + 4);
        // The accept key of this key, as RFC 6455 gives it.
        if (headEnd < 0 || !head.startsWith("HTTP/1.1 101") ||
            !head.contains("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="))
            return false;
        QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { readFrames(); });
        readFrames();
        return true;
    }
    bool isOpen() const { return socket_.state() == QAbstractSocket::ConnectedState && !closed_; }
    // A masked frame, as a client sends it.
    void sendFrame(quint8 opcode, const QByteArray& payload) {
        QByteArray out;
        out.append(static_cast<char>(0x80 | opcode));
        out.append(static_cast<char>(0x80 | payload.size()));
        const QByteArray mask = "\x01\x02\x03\x04";
        out += mask;
        for (qsizetype i = 0; i < payload.size(); ++i)
            out.append(static_cast<char>(payload[i] ^ mask[i % 4]));
        socket_.write(out);
    }

    QStringList heard;
    QList<QByteArray> controls; // close and pong payloads, in order

private:
    void readFrames() {
        buffer_ += socket_.readAll();
        while (buffer_.size() >= 2) {
            const auto opcode = static_cast<quint8>(buffer_[0]) & 0x0F;
            qsizetype length = static_cast<quint8>(buffer_[1]) & 0x7F, at = 2;
            if (length == 126) {
                if (buffer_.size() < 4)
                    return;
                length = (static_cast<quint8>(buffer_[2]) << 8) | static_cast<quint8>(buffer_[3]);
                at = 4;
            } else if (length == 127) {
                return; // the board is never that large
            }
            if (buffer_.size() < at + length)
                return;
            const QByteArray payload = buffer_.mid(at, length);
            buffer_.remove(0, at + length);
            if (opcode == 1)
                heard << QString::fromUtf8(payload);
            else
                controls << payload;
            if (opcode == 8)
                closed_ = true;
        }
    }

    QTcpSocket socket_;
    QByteArray buffer_;
    bool closed_ = false;
};

} // namespace testing
