// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "extensions.h"

#include "FRMlogo.h"
#include "platform/named_list.h"

#include <utility>

namespace setup::extensions {

namespace {

// The list is a function-local static, so it is made on first use, by whichever call reaches it
// first, and it lasts as long as the program; attach and detach only change this one list.
platform::NamedList<Extension>& attached() {
    static platform::NamedList<Extension> list;
    return list;
}

// Every extension attached, in the order attached.
template <typename Event, typename... Args> void tellAll(Event Extension::*event, const Args&... args) {
    // An extension that leaves an event's callback empty is skipped for that event; the others get
    // the same arguments, in turn.
    for (const Extension& extension : attached().items())
        if (extension.*event)
            (extension.*event)(args...);
}

} // namespace

void attach(const QString& name, Extension extension) {
    attached().attach(name, std::move(extension));
}

void detach(const QString& name) {
    attached().detach(name);
}

QWidget* window() {
    return FRMlogo::instance().window.get();
}

QString boxCaption(int box) {
    const FRMlogo& screen = FRMlogo::instance();
    // The loaded check comes first: after Unload every Team field is null, so reading a caption
    // then would go through a null pointer.
    if (!screen.isLoaded() || box < 0 || box >= teamBoxes)
        return {};
    return screen.Team(box)->Caption();
}

bool gameLoaded() {
    // Data_Loaded is a working field, so it keeps its value after the window is unloaded until
    // Form_Load clears it on the next load.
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
