// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "board_link.h"

#include <QJsonObject>
#include <QObject>
#include <functional>

namespace remote {

// A part of the phone's page that a room beside the board adds (the quiz's timer and buzzers): what it
// shows, as JSON the page reads, and what its buttons do, each answered like the board's own actions.
struct PhonePart {
    std::function<QJsonObject()> view;
    std::function<Answer(const QString& action, const QJsonObject& body)> act;
};

// The parts added, by name; adding under a name added already replaces that part.
class PhoneParts final : public QObject {
    Q_OBJECT
public:
    static PhoneParts& instance();
    void add(const QString& name, PhonePart part);
    void remove(const QString& name);
    QJsonObject views() const;
    // A part shows something new.
    void tell() { emit changed(); }
    Answer act(const QString& name, const QString& action, const QJsonObject& body) const;

signals:
    // A part shows something new: the phone hears it now.
    void changed();

private:
    PhoneParts() = default;
    QList<std::pair<QString, PhonePart>> parts_;
};

} // namespace remote
