// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "double_click.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace platform {

// Parented to the watched control, so the watcher is deleted along with it.
DoubleClickWatcher::DoubleClickWatcher(QWidget* watched, std::function<void()> onDoubleClick)
    : QObject(watched), onDoubleClick_(std::move(onDoubleClick)) {
    watched->installEventFilter(this);
}

bool DoubleClickWatcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Every other event passes through; a handled double-click is consumed, so the control itself
    // never sees it.
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    onDoubleClick_();
    return true;
}

} // namespace platform
