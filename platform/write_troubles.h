// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QString>
#include <map>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// What the program writes by itself while play goes on (the kept game, the evening's table, the pictures of
// the races) is written by threads of their own, and play never waits for them. When such a file cannot be
// written, the operator must still hear of it, once rather than at every failed try, and the log must
// have it: the writers tell it here from their threads, and the board tells the operator.
namespace platform {

class WriteTroubles final : public QObject {
    Q_OBJECT
public:
    // Lives on the application's thread, whichever thread asks for it first.
    static WriteTroubles& instance();

    // From any thread: what the program could not write, in words for the operator ("kind" names the
    // file, so that its next success clears it); logged as a warning of the writer's category.
    void failed(const QString& kind, const QString& text, const QLoggingCategory& category);
    void succeeded(const QString& kind);

    // The trouble to tell now, the newest of the files still failing; "" when every file is written.
    QString current() const;

signals:
    // On the application's thread, after current() changed.
    void changed();

private:
    WriteTroubles();
    void tell();

    mutable QMutex lock_;
    std::map<QString, QString> failing_; // kind -> what to say
    QString newest_;                     // the kind that failed last, while it still fails
};

} // namespace platform
