// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "admission.h"

#include <QRandomGenerator>

namespace remote {

namespace {
constexpr qint64 second = 1000;
}

// Fills two 32-bit words from the system generator and hex-encodes their eight bytes as they lie
// in memory, so every token is 16 hex digits long.
QString freshToken() {
    quint32 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

bool RequestBudgets::take(const QString& client, qint64 now) {
    auto found = windows_.find(client);
    if (found == windows_.end()) {
        if (windows_.size() >= maxClients_)
            windows_.removeIf([now](const auto& entry) { return now - entry.value().start >= second; });
        if (windows_.size() >= maxClients_)
            return false;
        found = windows_.insert(client, {now, 0});
    }
    Window& window = found.value();
    // The window restarts at this request rather than at a fixed boundary.
    if (now - window.start >= second)
        window = {now, 0};
    // Refused requests still count: with 20 a second, the 21st and every later one fail until the
    // window restarts.
    return ++window.count <= perSecond_;
}

qsizetype connectionToDrop(const QList<Connection>& connections) {
    QHash<QString, int> held;
    for (const Connection& c : connections)
        ++held[c.address];
    qsizetype chosen = -1;
    int most = 0;
    for (qsizetype i = 0; i < connections.size(); ++i) {
        const Connection& c = connections[i];
        // Strictly more: among addresses holding as many, the one whose idle connection came first.
        if (c.idle && held.value(c.address) > most) {
            most = held.value(c.address);
            chosen = i;
        }
    }
    return chosen;
}

} // namespace remote
