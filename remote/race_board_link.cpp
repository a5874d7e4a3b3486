// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The phone drives the board through the board's operations, as a press on the laptop would. What the
// board cannot do while it is busy is refused, so a race or a celebration under way is never disturbed
// from the phone. The operation runs in the program's language; what the board says of it is made in the
// language the answer is made in, the phone's.
#include "race_board_link.h"

#include "phone_parts.h"
#include "speaking.h"
#include "team_thumbnails.h"

#include "board/operations.h"
#include "board/said.h"

namespace remote {

namespace ops = board::operations;

namespace {

// The board says what happened; the phone hears it with the status that fits it.
int statusOf(ops::Busy busy) {
    return busy == ops::Busy::NotLoaded ? 503 : 409;
}

} // namespace

BoardView RaceBoardLink::view() const {
    return viewOf(ops::view());
}

BoardView RaceBoardLink::viewOf(const ops::View& board) {
    BoardView view;
    view.loaded = board.loaded;
    for (const ops::Team& team : board.teams)
        view.teams.append({team.slot, team.name, team.score, team.pending, team.colour.name(),
                           team.pending ? ops::signedPoints(team.pending) : QString(),
                           thumbnailOf(team.slot, team.picture)});
    view.maxScore = board.maxScore;
    view.racing = board.racing;
    view.celebrating = board.celebrating;
    view.busy = board.busy != ops::Busy::No;
    view.status = ops::boardState(board);
    view.named = !board.boardName.isEmpty();
    const game::Evening& evening = board.evening;
    const QList<game::Evening::Event>& events = evening.events();
    for (qsizetype i = events.size() - 1; i >= 0 && view.awards.size() < awardsShown; --i) {
        if (events[i].kind != game::Evening::Event::Kind::Award)
            continue;
        const int award = static_cast<int>(i);
        view.awards.append({ops::recordLine(evening, award), evening.isTakenBack(award)});
    }
    view.parts = PhoneParts::instance().views();
    view.canTakeBack = evening.toTakeBack().has_value();
    view.canGiveBack = evening.toGiveBack().has_value();
    return view;
}

Answer RaceBoardLink::givePoints(int slot, const QString& points) {
    const ops::Points given = asTheProgram([&] { return ops::givePoints(slot, points, ops::Hand::Phone); });
    using Outcome = ops::Points::Outcome;
    switch (given.outcome) {
    case Outcome::Busy:
        return {statusOf(given.busy), ops::said(given, points)};
    case Outcome::NoSuchTeam:
        return {404, ops::said(given, points)};
    case Outcome::OutOfRange:
    case Outcome::NotANumber:
    case Outcome::TooMany:
        return {400, ops::said(given, points)};
    case Outcome::Added:
        break;
    }
    return {200, ops::said(given, points)};
}

Answer RaceBoardLink::startRace() {
    const ops::Race race = asTheProgram([] { return ops::startRace(); });
    return {race.outcome == ops::Race::Outcome::Busy ? statusOf(race.busy) : 200, ops::said(race)};
}

Answer RaceBoardLink::celebrate() {
    const ops::Celebration celebration = asTheProgram([] { return ops::celebrate(); });
    return {celebration.outcome == ops::Celebration::Outcome::Busy ? statusOf(celebration.busy) : 200,
            ops::said(celebration)};
}

Answer RaceBoardLink::save() {
    const ops::Saved saved = asTheProgram([] { return ops::save(); });
    switch (saved.outcome) {
    case ops::Saved::Outcome::Busy:
        return {statusOf(saved.busy), ops::said(saved)};
    case ops::Saved::Outcome::NeedsName:
    case ops::Saved::Outcome::Cancelled:
        return {409, ops::said(saved)};
    case ops::Saved::Outcome::Failed:
        return {500, ops::said(saved)};
    case ops::Saved::Outcome::Saved:
        break;
    }
    return {200, ops::said(saved)};
}

namespace {

Answer undone(const ops::Undo& undo) {
    switch (undo.outcome) {
    case ops::Undo::Outcome::Busy:
        return {statusOf(undo.busy), ops::said(undo)};
    case ops::Undo::Outcome::Nothing:
    case ops::Undo::Outcome::TooMany:
        return {409, ops::said(undo)};
    case ops::Undo::Outcome::Done:
        break;
    }
    return {200, ops::said(undo)};
}

} // namespace

Answer RaceBoardLink::takeBack() {
    return undone(asTheProgram([] { return ops::takeBack(ops::Hand::Phone); }));
}

Answer RaceBoardLink::giveBack() {
    return undone(asTheProgram([] { return ops::giveBack(ops::Hand::Phone); }));
}

Answer RaceBoardLink::part(const QString& name, const QString& action, const QJsonObject& body) {
    return PhoneParts::instance().act(name, action, body);
}

} // namespace remote
