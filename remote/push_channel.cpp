// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "push_channel.h"

#include "remote_log.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <chrono>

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

QByteArray pingPayload(quint32 number) {
    return QByteArray::number(number);
}

} // namespace

qint64 PushChannel::clockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

PushChannel::PushChannel(QTcpSocket* socket, const http::Request& upgrade, QString owner, QObject* parent)
    : QObject(parent), socket_(socket), owner_(std::move(owner)), lastHeard_(clockMs()) {
    socket->setParent(this);
    // The page's frames are small; more than a few of them waiting unread is no page.
    socket->setReadBufferSize(4 * (maxIncomingPayload + 14));
    socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Accept: " +
                  acceptOf(upgrade.header("sec-websocket-key")) + "\r\n\r\n");
    connect(socket, &QTcpSocket::readyRead, this, &PushChannel::readFrames);
    connect(socket, &QTcpSocket::bytesWritten, this, &PushChannel::sendHeldBack);
    connect(socket, &QTcpSocket::disconnected, this, &PushChannel::ended);
    closeWait_.setSingleShot(true);
    closeWait_.setInterval(closeWaitMs);
    connect(&closeWait_, &QTimer::timeout, this, &PushChannel::abort);
}

PushChannel::~PushChannel() {
    if (QTcpSocket* socket = socket_.data())
        socket->abort();
}

// The socket read once, and only while the channel is open: GCC at -O3 (the release builds) takes a guarded
// pointer read twice for one that may have become null in between (-Wnull-dereference).
QTcpSocket* PushChannel::openSocket() const {
    QTcpSocket* socket = socket_.data();
    return socket && socket->state() == QAbstractSocket::ConnectedState && !closing_ ? socket : nullptr;
}

QString PushChannel::peerAddress() const {
    const QTcpSocket* socket = socket_.data();
    return socket ? socket->peerAddress().toString() : QString();
}

bool PushChannel::isOpen() const {
    return openSocket() != nullptr;
}

qint64 PushChannel::backlog() const {
    const QTcpSocket* socket = socket_.data();
    return socket ? socket->bytesToWrite() : 0;
}

void PushChannel::send(const QByteArray& framed) {
    QTcpSocket* socket = openSocket();
    if (!socket)
        return;
    if (socket->bytesToWrite() > maxBacklog) {
        heldBack_ = framed;
        return;
    }
    heldBack_.clear();
    socket->write(framed);
}

// The reader caught up: the newest state it missed, once.
void PushChannel::sendHeldBack() {
    QTcpSocket* socket = openSocket();
    if (heldBack_.isEmpty() || !socket || socket->bytesToWrite() > maxBacklog)
        return;
    socket->write(std::exchange(heldBack_, {}));
}

void PushChannel::ping() {
    QTcpSocket* socket = openSocket();
    if (!socket)
        return;
    // A ping is sent even to a reader behind: it is a few bytes, and its answer is what says the page
    // lives.
    pingSentAt_ = clockMs();
    socket->write(frame(Ping, pingPayload(++pingNumber_)));
}

void PushChannel::close(quint16 code, const QByteArray& reason) {
    QTcpSocket* socket = openSocket();
    if (!socket)
        return;
    closing_ = true;
    heldBack_.clear();
    socket->write(frame(Close, closePayload(code, reason)));
    closeWait_.start();
}

void PushChannel::abort() {
    closing_ = true;
    if (QTcpSocket* socket = socket_)
        socket->abort();
    ended();
}

void PushChannel::ended() {
    if (ended_)
        return;
    ended_ = true;
    closeWait_.stop();
    emit closed();
}

// A frame the page may not send: the closing code says why, and nothing of it is acted on.
void PushChannel::refuse(quint16 code, const QByteArray& reason) {
    qCInfo(lcRemote).noquote() << peerAddress() << "push refused" << code << reason;
    buffer_.clear();
    if (isOpen())
        close(code, reason);
    else
        abort();
}

// What is wrong with a frame from its first two bytes, if anything: a page sends only whole, masked
// control frames of a small payload.
std::optional<PushChannel::Refusal> PushChannel::refusalOf(quint8 first, quint8 second) {
    const quint8 opcode = first & 0x0F;
    if (first & 0x70)
        return Refusal{protocolError, "reserved bits"};
    if (!(second & 0x80))
        return Refusal{protocolError, "unmasked"};
    if (opcode == Text || opcode == Binary || opcode == Continuation)
        return Refusal{unsupportedData, "the page only listens"};
    if (opcode != Close && opcode != Ping && opcode != Pong)
        return Refusal{protocolError, "unknown opcode"};
    if (!(first & 0x80))
        return Refusal{protocolError, "fragmented control frame"};
    if ((second & 0x7F) > maxIncomingPayload)
        return Refusal{tooBig, "too large"};
    return std::nullopt;
}

// Frames from the page are masked (it is a client) and never fragmented; only control frames are
// expected. A frame split across reads waits in the buffer until it is whole.
void PushChannel::readFrames() {
    QTcpSocket* socket = socket_.data();
    if (!socket)
        return;
    buffer_ += socket->readAll();
    while (buffer_.size() >= 2) {
        const auto first = static_cast<quint8>(buffer_[0]), second = static_cast<quint8>(buffer_[1]);
        const quint8 opcode = first & 0x0F;
        const qsizetype length = second & 0x7F;
        if (const std::optional<Refusal> wrong = refusalOf(first, second)) {
            refuse(wrong->code, wrong->reason);
            return;
        }
        if (buffer_.size() < 2 + 4 + length)
            return;
        const QByteArray mask = buffer_.mid(2, 4);
        QByteArray payload = buffer_.mid(6, length);
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
        buffer_.remove(0, 6 + length);
        lastHeard_ = clockMs();
        if (closing_ && opcode != Close)
            continue;
        if (opcode == Ping) {
            socket->write(frame(Pong, payload));
        } else if (opcode == Pong) {
            if (pingSentAt_ >= 0 && payload == pingPayload(pingNumber_)) {
                roundTrip_ = lastHeard_ - pingSentAt_;
                pingSentAt_ = -1;
            }
        } else {
            if (payload.size() == 1) {
                refuse(protocolError, "bad closing frame");
                return;
            }
            // Our own closing answered: the handshake is done. Theirs: answered with its code, then done.
            if (!closing_) {
                closing_ = true;
                socket->write(frame(Close, payload.left(2)));
            }
            closeWait_.stop();
            socket->disconnectFromHost();
            return;
        }
    }
}

} // namespace remote
