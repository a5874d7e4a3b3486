// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "admission.h"
#include "audience_view.h"
#include "http.h"
#include "push_hub.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <optional>

class QTcpSocket;

namespace remote {

// The audience view's server: a page that shows the board as the room sees it, on the audience's phones,
// a second screen or a stream, kept live by the push. It is apart from the phone remote in everything: its
// own port, its own thread, its own budgets. It serves nothing but its pages and the push, and what it
// pushes is an AudienceView, which has no place for anything the room may not know. Every address it
// answers begins with the token the operator was shown; a renewed token ends the old one's viewers at once.
// It speaks the program's language, as the board does: its refusals and its pages' words (texts.json).
//
// It lives on a thread of its own (AudienceService moves it there), so that a hall of phones never takes
// the board's time; every function below runs on that thread.
class AudienceServer final : public QObject {
    Q_OBJECT
public:
    explicit AudienceServer(QObject* parent = nullptr);
    ~AudienceServer() override;

    bool listen(const QHostAddress& address, quint16 port);
    void close();
    quint16 port() const { return tcp_.serverPort(); }
    // The token every address begins with; a new one ends every viewer of the one before.
    void setToken(const QString& token);
    // What the viewers show now; sent to each as soon as it can take it.
    void publish(const AudienceView& view);
    PushHub& viewers() { return hub_; }

    // A crowd's budget, apart from the phone's: viewers at once, connections of one address (a phone
    // reloading keeps a few for a while), and requests a second of one address.
    static constexpr int maxViewers = 2000;
    static constexpr int maxConnectionsPerAddress = 8;
    static constexpr int maxRequestsPerSecond = 20;
    static constexpr int maxCountedAddresses = 4096;
    // During a race the board changes twenty times a second; a hall of phones is sent at most one view
    // in this many milliseconds, and the page glides between them. A race's start and end, and every other
    // change of what the page shows, go at once.
    static constexpr int minimumGapMs = 100;

signals:
    void viewersChanged(int viewers);

private:
    void acceptConnections();
    void readRequest(QTcpSocket* socket);
    QByteArray route(const http::Request& request) const;
    void forget(QTcpSocket* socket);
    void sendLatest();

    QTcpServer tcp_{this};
    PushHub hub_{this};
    QString token_;
    AudienceView latest_;
    QElapsedTimer clock_;
    qint64 lastSent_ = -minimumGapMs;
    QTimer gap_{this};
    RequestBudgets budgets_{maxRequestsPerSecond, maxCountedAddresses};
    QHash<QString, int> connectionsOf_; // open connections, requests and viewers, by address
    int connections_ = 0;
};

// The audience view's server on its own thread, driven from the program's: start, renew, stop, and the
// newest view handed over in microseconds, whatever the crowd.
class AudienceService final : public QObject {
    Q_OBJECT
public:
    AudienceService();
    ~AudienceService() override;
    AudienceService(const AudienceService&) = delete;
    AudienceService& operator=(const AudienceService&) = delete;

    // Listens on the port, or any free one when it is taken; the port, or nothing.
    std::optional<quint16> start(const QHostAddress& address, quint16 preferredPort, const QString& token);
    void renew(const QString& token);
    void stop();
    bool isRunning() const { return port_ != 0; }
    quint16 port() const { return port_; }
    void publish(const AudienceView& view);
    int viewers() const { return viewers_; }

signals:
    // On the program's thread.
    void viewersChanged(int viewers);

private:
    QThread thread_;
    AudienceServer* server_ = nullptr; // lives on thread_
    quint16 port_ = 0;
    std::atomic<int> viewers_{0};
};

} // namespace remote
