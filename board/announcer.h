// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "operations.h"

#include <QFlags>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcBoard)

// The board tells what happened: every change of what a screen can show (scores, pending points, names,
// the teams in play, the maximum and the speed, a race's start, ticks and end, a celebration, a dialog
// opening and closing on the laptop, every line of the evening's record, a file that could not be
// written) is announced once, as it happens, as the board's whole view with the parts that changed. Any
// number of screens listen (the operator's window, the phone's push, the record folder); none asks.
namespace board {

// The parts of the view that changed; a listener that shows less looks only at its parts.
enum class Change : unsigned {
    Loaded = 1u << 0,      // the board opened or closed
    Teams = 1u << 1,       // the teams in play, their names or colours
    Scores = 1u << 2,      // the scores as raced
    Pending = 1u << 3,     // the pending points
    Bars = 1u << 4,        // what the rows show the room: every tick of a race or a celebration
    Settings = 1u << 5,    // the maximum score or the running speed
    Race = 1u << 6,        // a race started or ended
    Celebration = 1u << 7, // a celebration started or ended
    Busy = 1u << 8,        // whether the board takes an operation now, and why not
    BoardName = 1u << 9,   // the name it saves under
    Log = 1u << 10,        // a line of the evening's record, or a new evening
    Trouble = 1u << 11,    // a file the program keeps could not be written, or can be again
};
Q_DECLARE_FLAGS(Changes, Change)
Q_DECLARE_OPERATORS_FOR_FLAGS(Changes)

// What changed from one view to the next.
Changes changesBetween(const operations::View& before, const operations::View& after);

class Announcer final : public QObject {
    Q_OBJECT
public:
    static Announcer& instance();

    // Called by the board wherever what a screen shows may have changed: works out what did and tells
    // every listener once. Nothing is told when nothing changed, so a second call for one change costs
    // a comparison and no listener hears it twice.
    void announce();

    // While one is held, what changes is told once, when the last is let go: one entry that logs an
    // award and raises the maximum is one piece of news, not two.
    class Hold {
    public:
        Hold() { ++instance().held_; }
        ~Hold() {
            if (--instance().held_ == 0 && instance().owed_)
                instance().announce();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

signals:
    void changed(const board::operations::View& view, board::Changes what);

private:
    Announcer();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchTheWindow();

    operations::View last_; // what was told last, without its evening (see announce())
    QString lastEveningName_;
    qsizetype lastEveningSize_ = -1;
    QPointer<QObject> watchedWindow_;
    int held_ = 0;
    bool owed_ = false; // something may have changed while held
};

// The listener added in one line: `board::listen(this, [this](const View& v, Changes what) { ... })`.
template <class Context, class Listener> QMetaObject::Connection listen(Context* context, Listener listener) {
    return QObject::connect(&Announcer::instance(), &Announcer::changed, context, std::move(listener));
}

} // namespace board
