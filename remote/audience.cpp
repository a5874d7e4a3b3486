// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "audience.h"

#include "audience_poster.h"
#include "board/extensions.h"
#include "lan_address.h"
#include "platform/contrast.h"
#include "platform/dialogs.h"
#include "team_thumbnails.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace remote {

namespace ops = board::operations;

Audience& Audience::instance() {
    // Never destroyed before the end: it stops when the program ends, before the application object goes.
    static Audience* audience = new Audience;
    return *audience;
}

Audience::Audience() {
    // Viewers coming and going reach the operator's controls through the same signal as on, off
    // and renewal.
    connect(&service_, &AudienceService::viewersChanged, this, &Audience::changed);
}

AudienceView Audience::viewOf(const ops::View& board) {
    AudienceView view;
    // The view is rebuilt from the board's own view. Each team's text colour is chosen to read on
    // its bar colour, weighed against black.
    view.open = board.loaded;
    for (const ops::Team& team : board.teams)
        view.teams.append({team.slot, team.caption, team.barColour.name(), team.shown, team.bar,
                           platform::readableOn(team.barColour, Qt::black).name(),
                           thumbnailOf(team.slot, team.picture)});
    view.maxScore = board.maxScore;
    view.racing = board.racing;
    view.celebrating = board.celebrating;
    for (const ops::Int16 slot : board.celebrated)
        view.celebrated.append(slot);
    // Additions come from the single instance, so this static function still applies them. They
    // run in the order they were added, so a later one can overwrite what an earlier one filled.
    for (const auto& [name, add] : instance().additions_)
        add(view);
    return view;
}

void Audience::addToView(const QString& name, std::function<void(AudienceView&)> add) {
    // Removing first means a name added again replaces its earlier addition and moves to the end
    // of the order.
    removeFromView(name);
    additions_.append({name, std::move(add)});
    refresh();
}

void Audience::removeFromView(const QString& name) {
    // Only an actual removal republishes, so removing an unknown name sends nothing.
    if (additions_.removeIf([&](const auto& entry) { return entry.first == name; }) > 0)
        refresh();
}

void Audience::refresh() {
    // While off, nothing is built or sent.
    if (isOn())
        service_.publish(viewOf(ops::view()));
}

void Audience::attach() {
    board::extensions::Extension audience;
    // The F8 key is registered only once a board has loaded, through the extension's callback.
    audience.loaded = [] {
        board::extensions::addKey(QKeySequence(Qt::Key_F8), [] { instance().togglePoster(); });
    };
    board::extensions::attach(QStringLiteral("audience"), std::move(audience));
    // Every change the room can see goes to the viewers; the board's other news (pending points, the
    // record) has no place in their view.
    static const QMetaObject::Connection told =
        board::listen(&instance(), [](const ops::View& view, board::Changes what) {
            constexpr auto seen = board::Change::Loaded | board::Change::Teams | board::Change::Scores |
                                  board::Change::Bars | board::Change::Settings | board::Change::Race |
                                  board::Change::Celebration;
            if (instance().isOn() && (what & seen))
                instance().service_.publish(viewOf(view));
        });
    Q_UNUSED(told);
    static const QMetaObject::Connection ending =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &instance(), [] { instance().setOn(false); });
    Q_UNUSED(ending);
}

void Audience::detach() {
    instance().setOn(false);
    board::extensions::detach(QStringLiteral("audience"));
}

bool Audience::setOn(bool on) {
    // Turning on while already on keeps the current token and address, so links already shown keep
    // working.
    if (on == isOn())
        return true;
    if (!on) {
        if (poster_)
            poster_->close();
        service_.stop();
        host_.clear();
        token_.clear();
        emit changed();
        return true;
    }
    // Each time it is turned on, the token is new, so a link from before it was turned off stays
    // dead.
    token_ = freshToken();
    const std::optional<quint16> port = service_.start(listenAddress_, preferredPort, token_);
    // On failure the token is cleared and the host is never set, so address() stays "" and isOn()
    // stays false.
    if (!port) {
        token_.clear();
        platform::Dialogs::current().MsgBox(
            tr("관객 화면을 켤 수 없습니다. 네트워크 포트를 열지 못했습니다."));
        return false;
    }
    // shownAddress also sets reachable_. host_ becomes "<address>:<port>", with the port actually
    // bound, which may differ from preferredPort.
    host_ = QStringLiteral("%1:%2").arg(shownAddress(listenAddress_, &reachable_).toString()).arg(*port);
    // The current board is published at once, so the first viewer to join sees it rather than an
    // empty view.
    service_.publish(viewOf(ops::view()));
    emit changed();
    return true;
}

void Audience::renew() {
    // Renewing while off does nothing: there is no address to replace.
    if (!isOn())
        return;
    token_ = freshToken();
    service_.renew(token_);
    emit changed();
}

QString Audience::address() const {
    // The overlay's address appends "overlay" after the token's slash, which the server answers
    // with overlay.html.
    return isOn() ? QStringLiteral("http://%1/%2/").arg(host_, token_) : QString();
}

QString Audience::overlayAddress() const {
    return isOn() ? address() + QStringLiteral("overlay") : QString();
}

AudiencePoster* Audience::poster() const {
    return poster_;
}

void Audience::togglePoster() {
    // poster_ is a QPointer, and the poster deletes itself on close, so after Escape it is null
    // and the next F8 makes a new one.
    if (poster_) {
        poster_->close();
        return;
    }
    QWidget* board = board::extensions::window();
    // No poster is shown without a board window, or when the view cannot be turned on (a message
    // has already been shown).
    if (!board || !setOn(true))
        return;
    poster_ = new AudiencePoster(board, *this);
}

} // namespace remote
