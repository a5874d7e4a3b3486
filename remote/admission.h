// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Who gets how much of the server: anyone on the network reaches it, so no one client may use up what
// the paired phone needs. Pure bookkeeping, told the time, so that its edges can be tested exactly.
namespace remote {

// Requests each client may make in one second. The paired phone's session is one client; everyone else
// is counted by address. A client's second starts with its first request in it.
class RequestBudgets {
public:
    RequestBudgets(int perSecond, int maxClients) : perSecond_(perSecond), maxClients_(maxClients) {}

    // Counts one request of the client at `now` (milliseconds from any fixed start); whether it is within
    // its budget. When as many clients as the table holds are counted in their current second, a new one
    // is refused until one of them has finished its second: the table never grows beyond its bound.
    bool take(const QString& client, qint64 now);
    void clear() { windows_.clear(); }

private:
    struct Window {
        qint64 start = 0;
        int count = 0;
    };
    int perSecond_;
    int maxClients_;
    QHash<QString, Window> windows_;
};

// The secret part of an address only those shown it can open (the audience view's, a team's buzzer):
// 64 random bits as 16 hex digits. No one guesses it, and it stays short enough to type from the board.
QString freshToken();

// One connection of the server, in the order they arrived: its client's address, and whether it has sent
// no whole request yet (idle: a slow or silent client, or one that has not begun).
struct Connection {
    QString address;
    bool idle = false;
};

// When a new connection would pass a cap, which open one gives way: the oldest idle connection of the
// address that holds the most connections, so one that floods loses its own first and a client with one
// or two connections (the phone) keeps them. -1 when none is idle.
qsizetype connectionToDrop(const QList<Connection>& connections);

} // namespace remote
