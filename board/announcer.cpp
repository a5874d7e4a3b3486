// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "announcer.h"

#include "extensions.h"
#include "game/keeper.h"
#include "main.h"
#include "platform/write_troubles.h"

#include <QEvent>

Q_LOGGING_CATEGORY(lcBoard, "scoreboard.board", QtWarningMsg)

namespace board {

namespace {

bool sameTeams(const QList<operations::Team>& a, const QList<operations::Team>& b,
               bool (*same)(const operations::Team&, const operations::Team&)) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

} // namespace

Changes changesBetween(const operations::View& before, const operations::View& after) {
    using T = operations::Team;
    Changes what;
    if (before.loaded != after.loaded)
        what |= Change::Loaded;
    if (!sameTeams(before.teams, after.teams, [](const T& a, const T& b) {
            return a.slot == b.slot && a.name == b.name && a.colour == b.colour && a.picture == b.picture;
        }))
        what |= Change::Teams;
    if (!sameTeams(before.teams, after.teams, [](const T& a, const T& b) { return a.score == b.score; }))
        what |= Change::Scores;
    if (!sameTeams(before.teams, after.teams, [](const T& a, const T& b) { return a.pending == b.pending; }))
        what |= Change::Pending;
    if (!sameTeams(before.teams, after.teams, [](const T& a, const T& b) {
            return a.caption == b.caption && a.shown == b.shown && a.barColour == b.barColour &&
                   a.bar == b.bar;
        }))
        what |= Change::Bars;
    if (before.maxScore != after.maxScore || before.runSpeed != after.runSpeed)
        what |= Change::Settings;
    if (before.racing != after.racing)
        what |= Change::Race;
    if (before.celebrating != after.celebrating || before.celebrated != after.celebrated)
        what |= Change::Celebration;
    if (before.busy != after.busy)
        what |= Change::Busy;
    if (before.boardName != after.boardName)
        what |= Change::BoardName;
    if (before.trouble != after.trouble)
        what |= Change::Trouble;
    return what;
}

Announcer& Announcer::instance() {
    static Announcer* announcer = new Announcer; // never destroyed: the board it tells of lives as long
    return *announcer;
}

Announcer::Announcer() {
    // Every line of the evening's record is news: the record's one listener is the board, which tells
    // everyone.
    game::Evening::setListener([](const game::Evening::Event&) { instance().announce(); });
    connect(&platform::WriteTroubles::instance(), &platform::WriteTroubles::changed, this,
            &Announcer::announce);
    // A file that cannot be written is the board's news too: its note says it once, where the operator
    // looks.
    connect(this, &Announcer::changed, this, [](const operations::View& view, Changes what) {
        if (what.testFlag(Change::Trouble) && !view.trouble.isEmpty())
            extensions::showNote(view.trouble);
    });
}

void Announcer::announce() {
    if (held_ > 0) {
        owed_ = true;
        return;
    }
    owed_ = false;
    operations::View now = operations::view();
    Changes what = changesBetween(last_, now);
    if (now.evening.name() != lastEveningName_ || now.evening.events().size() != lastEveningSize_)
        what |= Change::Log;
    if (!what)
        return;
    if (what.testFlag(Change::Loaded))
        watchTheWindow();
    // What was told is settled before anyone hears it: a listener that makes the board change again is
    // told that change on its own. The record is not kept here: holding a share of it would make its
    // next line copy it whole.
    last_ = now;
    last_.evening = {};
    lastEveningName_ = now.evening.name();
    lastEveningSize_ = now.evening.events().size();
    qCDebug(lcBoard) << "told" << what;
    emit changed(now, what);
}

void main::tell() {
    Announcer::instance().announce();
}

void main::gameChanged() {
    game::keeper().changed(Add_Score);
    tell();
}

// A modal box of the program blocks the board's window while it is open: the window hears of it, and
// that is when the board stops taking its hands' operations (and starts again).
void Announcer::watchTheWindow() {
    QObject* window = main::instance().window.get();
    if (window == watchedWindow_)
        return;
    watchedWindow_ = window;
    if (window)
        window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ &&
        (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked))
        announce();
    return false;
}

} // namespace board
