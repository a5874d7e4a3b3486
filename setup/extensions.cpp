// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "extensions.h"

#include "FRMlogo.h"

#include <utility>
#include <vector>

namespace setup::extensions {

namespace {

std::vector<std::pair<QString, Extension>>& attached() {
    static std::vector<std::pair<QString, Extension>> list;
    return list;
}

// Every extension attached, in the order attached, of a copy of the list: one may attach or detach others
// while it is told.
template <typename Event, typename... Args> void tellAll(Event Extension::*event, const Args&... args) {
    const auto list = attached();
    for (const auto& [name, extension] : list)
        if (extension.*event)
            (extension.*event)(args...);
}

} // namespace

void attach(const QString& name, Extension extension) {
    for (auto& [attachedName, existing] : attached())
        if (attachedName == name) {
            existing = std::move(extension);
            return;
        }
    attached().emplace_back(name, std::move(extension));
}

void detach(const QString& name) {
    std::erase_if(attached(), [&](const auto& entry) { return entry.first == name; });
}

QWidget* window() {
    return FRMlogo::instance().window.get();
}

QString boxCaption(int box) {
    const FRMlogo& screen = FRMlogo::instance();
    if (!screen.isLoaded() || box < 0 || box >= teamBoxes)
        return {};
    return screen.Team(box)->Caption();
}

bool gameLoaded() {
    return FRMlogo::instance().Data_Loaded;
}

void screenLoaded() {
    tellAll(&Extension::loaded);
}

void gameChosen(Source source) {
    tellAll(&Extension::gameChosen, source);
}

void starting(const std::optional<QList<int>>& packedBoxes) {
    tellAll(&Extension::starting, packedBoxes);
}

void boardDeleted(const QString& boardName) {
    tellAll(&Extension::boardDeleted, boardName);
}

} // namespace setup::extensions
