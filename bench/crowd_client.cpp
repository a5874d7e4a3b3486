// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "crowd_client.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

long long now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The integer after `key` in a message, cheaply: a viewer of a crowd must not take longer than a phone.
std::optional<long long> numberAfter(const QByteArray& text, const QByteArray& key) {
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return std::nullopt;
    qsizetype i = at + key.size();
    long long value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        any = true;
    }
    return any ? std::optional<long long>(value) : std::nullopt;
}

struct Crowd;

// One viewer: the handshake, then the server's frames; it answers pings as a browser does.
struct Viewer {
    QTcpSocket socket;
    QByteArray buffer;
    bool open = false;
    bool heard = false;
    long long lastMax = -1;
    bool racing = false;
    int starts = 0;
};

struct Crowd {
    std::vector<std::unique_ptr<Viewer>> viewers;
    int ready = 0;
    bool announcedReady = false;
    std::map<long long, int> maxHeard; // maximum score -> viewers that heard it
    std::map<int, int> startsHeard;    // race -> viewers that heard it begin

    void heard(Viewer& v, const QByteArray& text) {
        if (!v.heard) {
            v.heard = true;
            if (++ready == static_cast<int>(viewers.size()) && !announcedReady) {
                announcedReady = true;
                std::printf("ready\n");
                std::fflush(stdout);
            }
        }
        if (const auto max = numberAfter(text, "\"max\":"); max && *max != v.lastMax) {
            v.lastMax = *max;
            if (++maxHeard[*max] == static_cast<int>(viewers.size())) {
                std::printf("max %lld %lld\n", *max, now());
                std::fflush(stdout);
            }
        }
        const bool racing = text.contains("\"racing\":true");
        if (racing && !v.racing) {
            const int race = ++v.starts;
            if (++startsHeard[race] == static_cast<int>(viewers.size())) {
                std::printf("start %d %lld\n", race, now());
                std::fflush(stdout);
            }
        }
        v.racing = racing;
    }

    void read(Viewer& v) {
        v.buffer += v.socket.readAll();
        if (!v.open) {
            const qsizetype end = v.buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            v.open = v.buffer.startsWith("HTTP/1.1 101");
            v.buffer.remove(0, end + 4);
        }
        while (v.buffer.size() >= 2) {
            const int opcode = static_cast<quint8>(v.buffer[0]) & 0x0F;
            qsizetype length = static_cast<quint8>(v.buffer[1]) & 0x7F, at = 2;
            if (length == 126) {
                if (v.buffer.size() < 4)
                    return;
                length = (static_cast<quint8>(v.buffer[2]) << 8) | static_cast<quint8>(v.buffer[3]);
                at = 4;
            } else if (length == 127) {
                if (v.buffer.size() < 10)
                    return;
                length = 0;
                for (int i = 2; i < 10; ++i)
                    length = (length << 8) | static_cast<quint8>(v.buffer[i]);
                at = 10;
            }
            if (v.buffer.size() < at + length)
                return;
            const QByteArray payload = v.buffer.mid(at, length);
            v.buffer.remove(0, at + length);
            if (opcode == 1) {
                heard(v, payload);
            } else if (opcode == 9) {
                // A pong, masked as a client's frames are (with a mask of zeros).
                QByteArray pong;
                pong.append(static_cast<char>(0x8A));
                pong.append(static_cast<char>(0x80 | payload.size()));
                pong.append(QByteArray(4, '\0'));
                v.socket.write(pong + payload);
            }
        }
    }
};

} // namespace

int runCrowdClient(int argc, char* argv[]) {
    // The crowd stands for the hall's phones, which do their reading on their own processors: here it
    // takes what the program leaves over.
    [[maybe_unused]] const int niceness = ::nice(10);
    QCoreApplication app(argc, argv);
    if (argc < 6)
        return 2;
    const auto port = static_cast<quint16>(QByteArray(argv[2]).toUInt());
    const QByteArray path = argv[3];
    const int count = QByteArray(argv[4]).toInt();
    const bool stall = QByteArray(argv[5]) == "stall";
    Crowd crowd;
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    for (int i = 0; i < count; ++i) {
        auto viewer = std::make_unique<Viewer>();
        const int address = i / 4;
        viewer->socket.bind(
            QHostAddress(QStringLiteral("127.2.%1.%2").arg(address / 250).arg(address % 250 + 1)));
        viewer->socket.connectToHost(QHostAddress::LocalHost, port);
        Viewer* v = viewer.get();
        Crowd* all = &crowd;
        QObject::connect(&v->socket, &QTcpSocket::connected, &v->socket, [v, path, host] {
            v->socket.write("GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                            "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
        });
        if (stall) {
            // It reads the answer to its upgrade and its first state, then nothing more, ever.
            QObject::connect(&v->socket, &QTcpSocket::readyRead, &v->socket, [v, all] {
                if (v->heard)
                    return;
                all->read(*v);
                if (v->heard)
                    v->socket.setReadBufferSize(1);
            });
        } else {
            QObject::connect(&v->socket, &QTcpSocket::readyRead, &v->socket, [v, all] { all->read(*v); });
        }
        crowd.viewers.push_back(std::move(viewer));
        // A few at a time, as a hall arrives: the server's queue of new connections is not a flood.
        if (i % 50 == 49)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return QCoreApplication::exec();
}
