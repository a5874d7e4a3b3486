// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "remote.h"

#include "board/announcer.h"
#include "board/extensions.h"
#include "panel.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QNetworkInterface>

namespace remote {

namespace {

bool isPrivateNetwork(const QHostAddress& address) {
    for (const char* subnet : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"})
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(subnet))))
            return true;
    return false;
}

// The address a phone on the same network reaches this machine at: a private IPv4 address of a working
// interface, or none.
QHostAddress lanAddress() {
    QHostAddress found;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLinkLocal())
                continue;
            if (isPrivateNetwork(address))
                return address;
            if (found.isNull())
                found = address;
        }
    }
    return found;
}

} // namespace

Remote& Remote::instance() {
    // Never destroyed: it stops when the program ends, before the application object goes.
    static Remote* remote = new Remote;
    return *remote;
}

Remote::Remote() : server_(link_) {
    connect(&server_, &Server::paired, this, &Remote::closePairing);
    connect(&server_, &Server::pairingClosed, this, &Remote::closePairing);
}

void Remote::attach() {
    const auto toggle = [] {
        if (instance().panel())
            instance().closePairing();
        else
            instance().openPairing();
    };
    board::extensions::Extension remote;
    remote.loaded = [toggle] {
        board::extensions::addKey(QKeySequence(Qt::Key_F3), toggle);
        board::extensions::onSettingsStripRightPress(
            [] { instance().openPairing(); },
            QStringLiteral("오른쪽 단추로 누르거나 F3 키를 누르면 휴대폰 리모컨 연결 창이 열립니다"));
    };
    remote.unloading = [] { instance().stop(); };
    board::extensions::attach(QStringLiteral("remote"), std::move(remote));
    static const QMetaObject::Connection told = pushTheBoard(instance().server());
    Q_UNUSED(told);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &instance(), &Remote::stop, Qt::UniqueConnection);
}

void Remote::detach() {
    instance().stop();
    board::extensions::detach(QStringLiteral("remote"));
}

QMetaObject::Connection Remote::pushTheBoard(Server& server) {
    // The phone shows everything but the bars' ticks in a race.
    return board::listen(&server, [&server](const board::operations::View&, board::Changes what) {
        if (what & ~board::Changes(board::Change::Bars))
            server.boardChanged();
    });
}

bool Remote::listen() {
    if (server_.isListening())
        return true;
    return server_.start(listenAddress_, preferredPort) || server_.start(listenAddress_, 0);
}

void Remote::openPairing() {
    QWidget* board = board::extensions::window();
    if (!board)
        return;
    if (!listen()) {
        platform::Dialogs::current().MsgBox(
            QStringLiteral("휴대폰 리모컨을 켤 수 없습니다. 네트워크 포트를 열지 못했습니다."));
        return;
    }
    QHostAddress shown = listenAddress_;
    bool reachable = true;
    if (shown == QHostAddress(QHostAddress::AnyIPv4)) {
        shown = lanAddress();
        reachable = !shown.isNull();
        if (!reachable)
            shown = QHostAddress::LocalHost;
    }
    address_ = QStringLiteral("http://%1:%2/").arg(shown.toString()).arg(server_.port());
    if (panel_) {
        disconnect(panel_, nullptr, this, nullptr);
        panel_->close();
    }
    server_.pairing().open();
    panel_ = new PairingPanel(board, address_, address_ + QStringLiteral("#k=") + server_.pairing().secret(),
                              server_.pairing().code(), reachable);
    connect(panel_, &PairingPanel::finished, this, [this] {
        panel_ = nullptr;
        closePairing();
    });
}

// With no phone paired there is nothing left to listen for.
void Remote::closePairing() {
    server_.pairing().close();
    if (panel_)
        panel_->close();
    panel_ = nullptr;
    if (server_.pairing().session().isEmpty())
        server_.stopListening();
}

void Remote::stop() {
    closePairing();
    server_.stop();
    address_.clear();
}

} // namespace remote
