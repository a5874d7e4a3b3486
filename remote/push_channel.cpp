// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "push_channel.h"

#include <QCryptographicHash>
#include <QTcpSocket>

namespace remote {

namespace {

enum Opcode : quint8 { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

// The header names that must carry a token among comma-separated ones (Connection: keep-alive, Upgrade).
bool hasToken(const QByteArray& header, const QByteArray& token) {
    for (const QByteArray& part : header.split(','))
        if (part.trimmed().toLower() == token)
            return true;
    return false;
}

QByteArray closePayload(quint16 code, const QByteArray& reason) {
    QByteArray payload;
    payload.append(static_cast<char>(code >> 8));
    payload.append(static_cast<char>(code & 0xFF));
    return payload + reason.left(PushChannel::maxIncomingPayload - 2);
}

} // namespace

bool PushChannel::isUpgrade(const http::Request& request) {
    return request.method == "GET" && request.header("upgrade").toLower() == "websocket" &&
           hasToken(request.header("connection"), "upgrade") &&
           request.header("sec-websocket-version") == "13" &&
           QByteArray::fromBase64(request.header("sec-websocket-key")).size() == 16;
}

QByteArray PushChannel::acceptOf(const QByteArray& key) {
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
        .toBase64();
}

QByteArray PushChannel::frame(quint8 opcode, const QByteArray& payload) {
    QByteArray out;
    out.append(static_cast<char>(0x80 | opcode));
    const auto size = static_cast<quint64>(payload.size());
    if (size < 126) {
        out.append(static_cast<char>(size));
    } else if (size <= 0xFFFF) {
        out.append(static_cast<char>(126));
        for (int shift = 8; shift >= 0; shift -= 8)
            out.append(static_cast<char>((size >> shift) & 0xFF));
    } else {
        out.append(static_cast<char>(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(static_cast<char>((size >> shift) & 0xFF));
    }
    return out + payload;
}

PushChannel::PushChannel(QTcpSocket* socket, const http::Request& upgrade, QString session, QObject* parent)
    : QObject(parent), socket_(socket), session_(std::move(session)) {
    socket->setParent(this);
    // The phone's frames are small; more than a few of them waiting unread is no phone.
    socket->setReadBufferSize(4 * (maxIncomingPayload + 14));
    socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Accept: " +
                  acceptOf(upgrade.header("sec-websocket-key")) + "\r\n\r\n");
    connect(socket, &QTcpSocket::readyRead, this, &PushChannel::readFrames);
    connect(socket, &QTcpSocket::disconnected, this, &PushChannel::closed);
}

PushChannel::~PushChannel() {
    if (socket_)
        socket_->abort();
}

bool PushChannel::isOpen() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState && !closing_;
}

void PushChannel::send(const QByteArray& text) {
    if (isOpen())
        socket_->write(frame(Text, text));
}

void PushChannel::close(quint16 code, const QByteArray& reason) {
    if (!isOpen())
        return;
    closing_ = true;
    // Read once: GCC at -O3 (the Windows release build) takes a guarded pointer read twice for one that
    // may have become null in between (-Wnull-dereference).
    QTcpSocket* socket = socket_;
    socket->write(frame(Close, closePayload(code, reason)));
    socket->disconnectFromHost();
}

void PushChannel::abort() {
    closing_ = true;
    if (socket_)
        socket_->abort();
    emit closed();
}

// Frames from the phone are masked (it is a client) and never fragmented; only control frames are
// expected. Anything else ends the channel: the page never sends it.
void PushChannel::readFrames() {
    if (!socket_)
        return;
    buffer_ += socket_->readAll();
    while (buffer_.size() >= 2) {
        const auto first = static_cast<quint8>(buffer_[0]), second = static_cast<quint8>(buffer_[1]);
        const quint8 opcode = first & 0x0F;
        const qsizetype length = second & 0x7F;
        const bool masked = (second & 0x80) != 0;
        if (!(first & 0x80) || (first & 0x70) || !masked || length > maxIncomingPayload ||
            (opcode != Close && opcode != Ping && opcode != Pong)) {
            abort();
            return;
        }
        if (buffer_.size() < 2 + 4 + length)
            return;
        const QByteArray mask = buffer_.mid(2, 4);
        QByteArray payload = buffer_.mid(6, length);
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
        buffer_.remove(0, 6 + length);
        if (opcode == Ping && isOpen()) {
            socket_->write(frame(Pong, payload));
        } else if (opcode == Close) {
            if (isOpen()) {
                closing_ = true;
                socket_->write(frame(Close, payload.left(2)));
            }
            socket_->disconnectFromHost();
            return;
        }
    }
}

} // namespace remote
