// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "board/operations.h"
#include "buzzer_server.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>

namespace quiz {

class Quiz;

// The teams' phones as buzzers, as the operator turns them on ("버저", off at every start): each team in
// play gets an address of its own with a secret token (its QR code on the operator's window); a phone
// that opens it is that team's buzzer and nothing else. Each page is told what its team may do now, and
// a press goes to the round like a key's, in the order the program received it. Renewing gives every
// team a new address and ends the old ones at once; turning them off ends every page.
class PhoneBuzzers final : public QObject {
    Q_OBJECT
public:
    explicit PhoneBuzzers(Quiz& quiz);

    bool isOn() const { return server_.isListening(); }
    // Whether they could be turned on (a port to listen on).
    bool setOn(bool on);
    void renew();
    // "http://<address>:<port>/b/<token>/" of a team in play; "" while off.
    QString address(int slot) const;
    // Whether the shown addresses are ones phones on the network can reach.
    bool reachable() const { return reachable_; }
    // The phones holding a buzzer now, with their round trips.
    QList<PhoneBuzzer> phones() const { return server_.phones(); }

    // What a team's page is told: its name and colour, whether it may press now, in words (in the language
    // the program speaks while it is asked: each page hears its own).
    QByteArray stateOf(int slot) const;

    // Where to listen: every IPv4 address, so the teams' phones reach it. Tests listen on the loopback.
    void setListenAddress(const QHostAddress& address) { listenAddress_ = address; }
    BuzzerServer& server() { return server_; }
    static constexpr quint16 preferredPort = 8644;

signals:
    // Turned on or off, new addresses, phones coming and going or their round trips.
    void changed();

private:
    void follow();
    QByteArray stateOf(const board::operations::Team& team) const;
    PressAnswer pressed(int slot);

    Quiz& quiz_;
    BuzzerServer server_;
    QHash<int, QString> tokens_; // by slot, while on
    QHostAddress listenAddress_ = QHostAddress::AnyIPv4;
    QString host_; // "<address>:<port>" while on
    bool reachable_ = true;
};

} // namespace quiz
