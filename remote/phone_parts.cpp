// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "phone_parts.h"

namespace remote {

// A function-local static is built on the first call and is shared by every caller for the rest of
// the program.
PhoneParts& PhoneParts::instance() {
    static PhoneParts parts;
    return parts;
}

void PhoneParts::add(const QString& name, PhonePart part) {
    // Removing first keeps each name at most once. A replaced part moves to the end, and changed()
    // may then be emitted twice.
    remove(name);
    parts_.append({name, std::move(part)});
    emit changed();
}

void PhoneParts::remove(const QString& name) {
    if (parts_.removeIf([&](const auto& entry) { return entry.first == name; }) > 0)
        emit changed();
}

QJsonObject PhoneParts::views() const {
    QJsonObject views;
    for (const auto& [name, part] : parts_)
        if (part.view)
            views.insert(name, part.view());
    return views;
}

Answer PhoneParts::act(const QString& name, const QString& action, const QJsonObject& body) const {
    // The first part with the name and an act function answers. A name with no such part gets 404.
    for (const auto& [partName, part] : parts_)
        if (partName == name && part.act)
            return part.act(action, body);
    return {404, tr("그런 요청은 없습니다. 아무것도 바꾸지 않았습니다.")};
}

} // namespace remote
