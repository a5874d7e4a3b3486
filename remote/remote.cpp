// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "remote.h"

#include "phone_parts.h"

#include "board/announcer.h"
#include "board/extensions.h"
#include "lan_address.h"
#include "panel.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace remote {

// Made on first call and kept behind a function-local static pointer, so every caller, including
// the lambdas in attach(), reaches the same remote.
Remote& Remote::instance() {
    // Never destroyed: it stops when the program ends, before the application object goes.
    static Remote* remote = new Remote;
    return *remote;
}

// link_ is declared before server_, so it is already built when server_ takes the reference. Both
// pairing signals end in closePairing(): a phone that paired, or pairing that closed itself, takes
// the panel away.
Remote::Remote() : server_(link_) {
    connect(&server_, &Server::paired, this, &Remote::closePairing);
    connect(&server_, &Server::pairingClosed, this, &Remote::closePairing);
}

void Remote::attach() {
    // F3 toggles: it closes pairing when a panel is showing and opens it otherwise. panel_ is a
    // QPointer, so a panel that has gone away reads as null here.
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
            tr("오른쪽 단추로 누르거나 F3 키를 누르면 휴대폰 리모컨 연결 창이 열립니다"));
    };
    remote.unloading = [] { instance().stop(); };
    board::extensions::attach(QStringLiteral("remote"), std::move(remote));
    // Function-local statics connect only on the first attach(), so attaching again after detach()
    // does not push the board twice.
    static const QMetaObject::Connection told = pushTheBoard(instance().server());
    Q_UNUSED(told);
    // What the rooms beside the board add to the phone is pushed as the board is.
    static const QMetaObject::Connection partsTold =
        QObject::connect(&PhoneParts::instance(), &PhoneParts::changed, &instance(),
                         [] { instance().server().boardChanged(); });
    Q_UNUSED(partsTold);
    // UniqueConnection keeps a second attach() from connecting stop() to the program's end a
    // second time.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &instance(), &Remote::stop, Qt::UniqueConnection);
}

void Remote::detach() {
    instance().stop();
    board::extensions::detach(QStringLiteral("remote"));
}

// A change made only of Bars masks to zero and is not pushed. Bars together with any other change
// still pushes.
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
    // Port 0 lets the system pick any free port when the preferred one is taken. A remote already
    // listening keeps the port it has.
    return server_.start(listenAddress_, preferredPort) || server_.start(listenAddress_, 0);
}

void Remote::openPairing() {
    QWidget* board = board::extensions::window();
    if (!board)
        return;
    if (!listen()) {
        platform::Dialogs::current().MsgBox(
            tr("휴대폰 리모컨을 켤 수 없습니다. 네트워크 포트를 열지 못했습니다."));
        return;
    }
    bool reachable = true;
    const QHostAddress shown = shownAddress(listenAddress_, &reachable);
    address_ = QStringLiteral("http://%1:%2/").arg(shown.toString()).arg(server_.port());
    // The old panel is disconnected before it closes, so its finished() cannot run closePairing()
    // and shut the pairing that is about to open.
    if (panel_) {
        disconnect(panel_, nullptr, this, nullptr);
        panel_->close();
    }
    // Pairing opens before the panel is built, so the secret and the code read below are the fresh
    // ones.
    server_.pairing().open();
    panel_ = new PairingPanel(board, address_, address_ + QStringLiteral("#k=") + server_.pairing().secret(),
                              server_.pairing().code(), reachable);
    // panel_ is cleared first, so closePairing() does not close the same panel a second time.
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
    // stopListening() closes only the listening socket, so a paired phone's connections stay open.
    if (server_.pairing().session().isEmpty())
        server_.stopListening();
}

void Remote::stop() {
    // closePairing() runs first; server_.stop() then ends the session, so no paired phone outlasts
    // stop().
    closePairing();
    server_.stop();
    address_.clear();
}

} // namespace remote
