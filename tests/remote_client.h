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
#include <QPair>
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

// A page's side of the push, as a browser opens it: a WebSocket handshake on a fresh connection, then every
// text frame the program sends, collected in `heard` as it arrives. Like a browser it answers the
// program's pings and its closing frame by itself, unless told not to (a page gone, a page that hangs).
class PushListener {
public:
    // Whether the program switched protocols with the right accept key. `extraHeaders` are whole lines
    // ("Accept-Language: en\r\n").
    bool open(quint16 port, const QByteArray& cookie, const QByteArray& path = "/api/events",
              const QString& from = {}, const QByteArray& extraHeaders = {}) {
        const QByteArray key = "dGhlIHNhbXBsZSBub25jZQ==";
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        if (!from.isEmpty() && !socket_.bind(QHostAddress(from)))
            return false;
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket_.waitForConnected(3000))
            return false;
        socket_.write("GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                      (cookie.isEmpty() ? QByteArray() : "\r\nCookie: " + cookie) +
                      "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                      "Sec-WebSocket-Key: " +
                      key + "\r\n" + extraHeaders + "\r\n");
        QElapsedTimer clock;
        clock.start();
        while (!buffer_.contains("\r\n\r\n") && clock.elapsed() < 3000 &&
               socket_.state() == QAbstractSocket::ConnectedState) {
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
    bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // A frame as a client sends it (masked, final); the bits can be set otherwise to make a bad one.
    static QByteArray clientFrame(quint8 opcode, const QByteArray& payload, bool final = true,
                                  bool masked = true, quint8 reserved = 0) {
        QByteArray out;
        out.append(static_cast<char>((final ? 0x80 : 0) | (reserved << 4) | opcode));
        const auto size = payload.size();
        const char maskBit = masked ? static_cast<char>(0x80) : static_cast<char>(0);
        if (size < 126) {
            out.append(static_cast<char>(maskBit | static_cast<char>(size)));
        } else {
            out.append(static_cast<char>(maskBit | 126));
            out.append(static_cast<char>((size >> 8) & 0xFF));
            out.append(static_cast<char>(size & 0xFF));
        }
        const QByteArray mask = "\x01\x02\x03\x04";
        if (masked)
            out += mask;
        for (qsizetype i = 0; i < payload.size(); ++i)
            out.append(masked ? static_cast<char>(payload[i] ^ mask[i % 4]) : payload[i]);
        return out;
    }
    void sendFrame(quint8 opcode, const QByteArray& payload) { sendRaw(clientFrame(opcode, payload)); }
    void sendRaw(const QByteArray& bytes) {
        socket_.write(bytes);
        socket_.flush();
    }
    // Stops reading, as a page that hangs: what the program sends stays in the network's buffers.
    void stopReading() {
        reading_ = false;
        socket_.setReadBufferSize(1);
    }
    void readAgain() {
        reading_ = true;
        socket_.setReadBufferSize(0);
        readFrames();
    }
    // The closing code of the program's closing frame; 0 before it came.
    int closeCode() const {
        for (const auto& [opcode, payload] : controls)
            if (opcode == 8 && payload.size() >= 2)
                return (static_cast<quint8>(payload[0]) << 8) | static_cast<quint8>(payload[1]);
        return 0;
    }

    QStringList heard;
    QList<QPair<int, QByteArray>> controls; // close, ping and pong frames with their payloads, in order
    bool answersPings = true;
    bool answersClosing = true;

private:
    void readFrames() {
        if (!reading_)
            return;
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
                if (buffer_.size() < 10)
                    return;
                length = 0;
                for (int i = 2; i < 10; ++i)
                    length = (length << 8) | static_cast<quint8>(buffer_[i]);
                at = 10;
            }
            if (buffer_.size() < at + length)
                return;
            const QByteArray payload = buffer_.mid(at, length);
            buffer_.remove(0, at + length);
            if (opcode == 1) {
                heard << QString::fromUtf8(payload);
                continue;
            }
            controls << qMakePair(static_cast<int>(opcode), payload);
            if (opcode == 9 && answersPings && !closed_)
                sendFrame(10, payload);
            if (opcode == 8) {
                if (answersClosing && !closed_)
                    sendFrame(8, payload.left(2));
                closed_ = true;
            }
        }
    }

    QTcpSocket socket_;
    QByteArray buffer_;
    bool closed_ = false;
    bool reading_ = true;
};

} // namespace testing
