// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "push_channel.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace remote {

// Everyone who listens to one push (the paired phone's pages; the audience): each is sent the newest state
// as soon as it can take it, made into a frame once for all of them. A listener that stops reading holds
// back at most one state (push_channel.h); one that stops answering the heartbeat (a phone gone from the
// Wi-Fi, a page that stopped reading) is ended after deadAfterMs. The hub lives on one thread and is used
// from it alone.
class PushHub final : public QObject {
    Q_OBJECT
public:
    explicit PushHub(QObject* parent = nullptr);
    ~PushHub() override;

    // Takes a channel (and owns it): it is sent the newest state at once.
    void add(PushChannel* channel);
    // The state every listener shows now. Nothing is sent when it is the state sent last.
    void publish(const QByteArray& text);
    const QByteArray& latest() const { return latest_; }

    // Ends every listener of an owner, or every other one's, with the closing code given.
    void closeOwner(const QString& owner, quint16 code, const QByteArray& reason);
    void closeAllBut(const QString& owner, quint16 code, const QByteArray& reason);
    // Ends every listener at once.
    void abortAll();

    int count() const;
    QList<PushChannel*> channels() const;

    // How often the listeners are pinged, and how long one may stay silent before it is ended: a phone
    // that left the Wi-Fi is noticed within deadAfterMs + heartbeatMs.
    void setHeartbeat(int intervalMs, int deadAfterMs);
    static constexpr int heartbeatMs = 10000;
    static constexpr int deadAfterMs = 20000;

signals:
    void countChanged(int count);

private:
    void beat();
    void forget(PushChannel* channel);

    QList<QPointer<PushChannel>> channels_;
    QByteArray latest_; // the newest state, as text
    QByteArray framed_; // the same as a frame
    QTimer heartbeat_{this};
    int deadAfterMs_ = deadAfterMs;
};

} // namespace remote
