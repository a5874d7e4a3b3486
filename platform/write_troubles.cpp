// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "write_troubles.h"

#include <QCoreApplication>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcPlatform, "scoreboard.platform", QtWarningMsg)

namespace platform {

WriteTroubles::WriteTroubles() {
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

WriteTroubles& WriteTroubles::instance() {
    static WriteTroubles* troubles = new WriteTroubles; // never destroyed: writers may tell it to the last
    return *troubles;
}

void WriteTroubles::failed(const QString& kind, const QString& text, const QLoggingCategory& category) {
    qCWarning(category).noquote() << text;
    {
        const QMutexLocker locker(&lock_);
        // The same trouble again is no news: the operator heard it already.
        const auto known = failing_.find(kind);
        if (known != failing_.end() && known->second == text)
            return;
        failing_[kind] = text;
        newest_ = kind;
    }
    tell();
}

void WriteTroubles::succeeded(const QString& kind) {
    {
        const QMutexLocker locker(&lock_);
        if (failing_.erase(kind) == 0)
            return;
        if (newest_ == kind)
            newest_ = failing_.empty() ? QString() : failing_.begin()->first;
    }
    tell();
}

QString WriteTroubles::current() const {
    const QMutexLocker locker(&lock_);
    const auto newest = failing_.find(newest_);
    return newest == failing_.end() ? QString() : newest->second;
}

void WriteTroubles::tell() {
    // A writer still busy while the application object goes tells nobody: there is no one to tell.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(this, &WriteTroubles::changed, Qt::QueuedConnection);
}

} // namespace platform
