// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "audience_server.h"
#include "board/announcer.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <functional>

namespace remote {

class AudiencePoster;

// The audience view, as the operator turns it on and off: off at every start; on, it serves the board as
// the room sees it at an address with a fresh token (audience_server.h), which the remote panel, the
// operator's window and, large, the board itself (F8) show with its QR code. The operator may renew the
// address: the old link stops working at once. It stays on from one board to the next, until turned off
// or the program ends, so the hall need not scan again between games.
class Audience final : public QObject {
    Q_OBJECT
public:
    static Audience& instance();

    // F8 on the board; the board's views to the viewers; the end with the program. Detaching (tests) turns
    // it off and takes them away.
    static void attach();
    static void detach();

    bool isOn() const { return service_.isRunning(); }
    // Whether it could be turned on (a port to listen on).
    bool setOn(bool on);
    // A fresh token: every viewer of the old address is ended, and the old address answers no more.
    void renew();
    // "http://<address>:<port>/<token>/", and the overlay's for a stream; "" while off.
    QString address() const;
    QString overlayAddress() const;
    // Whether the shown address is one phones on the network can reach.
    bool reachable() const { return reachable_; }
    int viewers() const { return service_.viewers(); }

    // F8: the address's QR code large on the board, for the room to scan (turning the view on first);
    // F8 again, or Escape, takes it away.
    void togglePoster();
    AudiencePoster* poster() const;

    // Where to listen: every IPv4 address, so the hall's phones reach it. Tests listen on the loopback.
    void setListenAddress(const QHostAddress& address) { listenAddress_ = address; }
    AudienceService& service() { return service_; }

    static constexpr quint16 preferredPort = 8643;

    // What the room may know of the board's view, with what the rooms beside the board add to it (the
    // quiz's timer), each of which can only fill what the room may see.
    static AudienceView viewOf(const board::operations::View& board);
    void addToView(const QString& name, std::function<void(AudienceView&)> add);
    void removeFromView(const QString& name);
    // What one of them adds changed: the viewers hear it now.
    void refresh();

signals:
    // Turned on or off, a new address, viewers coming and going.
    void changed();

private:
    Audience();

    AudienceService service_;
    QHostAddress listenAddress_ = QHostAddress::AnyIPv4;
    QString host_; // "<address>:<port>" while on
    QString token_;
    bool reachable_ = true;
    QPointer<AudiencePoster> poster_;
    QList<std::pair<QString, std::function<void(AudienceView&)>>> additions_;
};

} // namespace remote
