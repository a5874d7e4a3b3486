// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "push_hub.h"

#include "remote_log.h"

namespace remote {

PushHub::PushHub(QObject* parent) : QObject(parent) {
    heartbeat_.setInterval(heartbeatMs);
    connect(&heartbeat_, &QTimer::timeout, this, &PushHub::beat);
}

PushHub::~PushHub() {
    abortAll();
}

// Reparenting makes the hub delete the channel. A newcomer gets the last frame at once when
// anything was published. The heartbeat starts with the first listener.
void PushHub::add(PushChannel* channel) {
    channel->setParent(this);
    channels_ << channel;
    connect(channel, &PushChannel::closed, this, [this, channel] { forget(channel); });
    if (!framed_.isEmpty())
        channel->send(framed_);
    if (!heartbeat_.isActive())
        heartbeat_.start();
    emit countChanged(count());
}

void PushHub::publish(const QByteArray& text) {
    // An unchanged state is neither framed nor sent again.
    if (text == latest_)
        return;
    latest_ = text;
    // Opcode 1 makes this a text frame.
    framed_ = PushChannel::frame(1, text);
    // One frame shared by every listener: the sockets keep a reference to it, not a copy each.
    for (const QPointer<PushChannel>& channel : std::as_const(channels_))
        if (channel)
            channel->send(framed_);
}

void PushHub::closeOwner(const QString& owner, quint16 code, const QByteArray& reason) {
    for (PushChannel* channel : channels())
        if (channel->owner() == owner)
            channel->close(code, reason);
}

void PushHub::closeAllBut(const QString& owner, quint16 code, const QByteArray& reason) {
    for (PushChannel* channel : channels())
        if (channel->owner() != owner)
            channel->close(code, reason);
}

void PushHub::abortAll() {
    // The loop walks the copy from channels(). abort() emits closed() at once, and forget() then
    // edits channels_ while the loop is still running.
    for (PushChannel* channel : channels())
        channel->abort();
}

int PushHub::count() const {
    return static_cast<int>(channels().size());
}

QList<PushChannel*> PushHub::channels() const {
    QList<PushChannel*> open;
    // A QPointer turns null once its channel is deleted, so only living channels are listed and
    // counted.
    for (const QPointer<PushChannel>& channel : channels_)
        if (channel)
            open << channel;
    return open;
}

void PushHub::setHeartbeat(int intervalMs, int deadAfter) {
    heartbeat_.setInterval(intervalMs);
    deadAfterMs_ = deadAfter;
}

void PushHub::beat() {
    const qint64 now = PushChannel::clockMs();
    for (PushChannel* channel : channels()) {
        // Worked through with the defaults (beat 10000, dead after 20000): a page last heard at 0
        // is pinged at 10000 and again at 20000, since 20000 is not more than 20000. It is aborted
        // at 30000.
        if (now - channel->lastHeard() > deadAfterMs_) {
            qCInfo(lcRemote).noquote()
                << channel->peerAddress() << "silent for" << now - channel->lastHeard() << "ms: ended";
            channel->abort();
        } else
            channel->ping();
    }
}

void PushHub::forget(PushChannel* channel) {
    // Null entries are swept out along with this channel. Deletion waits for the event loop
    // because forget runs inside the channel's own closed() signal.
    channels_.removeIf([channel](const QPointer<PushChannel>& c) { return !c || c == channel; });
    channel->deleteLater();
    // The timer stops with the last listener; add() starts it again.
    if (channels_.isEmpty())
        heartbeat_.stop();
    emit countChanged(count());
}

} // namespace remote
