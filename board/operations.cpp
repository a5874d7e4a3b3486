// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "operations.h"

#include "game/keeper.h"
#include "game/module1.h"
#include "main.h"
#include "platform/control_kit.h"
#include "platform/convert.h"
#include "platform/failure.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>

namespace board::operations {

namespace {

main& board() {
    return main::instance();
}

int teamsInPlay() {
    return std::clamp(static_cast<int>(game::state().Team_Count), 0, teamRows);
}

// Longer than any number the entry box takes ("-32768.4999..." is read whole, but no operator types 20
// digits): the text is refused before it is converted.
constexpr qsizetype longestPoints = 20;

// Why typed points convert to no 16-bit number: a number out of range, or no number at all.
Points::Outcome whyNotPoints(const QString& typed) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$)"));
    return typed.size() <= longestPoints && number.match(typed).hasMatch() ? Points::Outcome::OutOfRange
                                                                           : Points::Outcome::NotANumber;
}

} // namespace

Busy busy() {
    main& b = board();
    if (!b.isLoaded())
        return Busy::NotLoaded;
    if (b.Timer1->Enabled())
        return Busy::Racing;
    if (b.Timer2->Enabled())
        return Busy::Celebrating;
    if (QApplication::activeModalWidget())
        return Busy::DialogOpen;
    return Busy::No;
}

View view() {
    main& b = board();
    const game::Module1& g = game::state();
    View view;
    view.loaded = b.isLoaded();
    if (!view.loaded)
        return view;
    for (int i = 0; i < teamsInPlay(); ++i)
        view.teams.append({static_cast<Int16>(i), g.Team_Name(i), g.Team_Score(i), b.Add_Score(i)});
    view.maxScore = g.Max_Score;
    view.runSpeed = g.Run_Speed;
    view.racing = b.Timer1->Enabled();
    view.celebrating = b.Timer2->Enabled();
    view.boardName = g.Save_Name;
    return view;
}

Points givePoints(int slot, const QString& typed, Hand hand) {
    Points result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    game::Module1& g = game::state();
    if (slot < 0 || slot >= teamsInPlay()) {
        result.outcome = Points::Outcome::NoSuchTeam;
        return result;
    }
    result.team = g.Team_Name(slot);
    std::optional<Int16> value;
    if (typed.size() <= longestPoints)
        platform::skipOnError([&] { value = platform::textToInt16(typed); });
    if (!value) {
        result.outcome = whyNotPoints(typed);
        return result;
    }
    const Int32 maxBefore = g.Max_Score;
    main& b = board();
    // Only pending points that would leave 32 bits refuse a number the entry box takes.
    if (!b.enterPoints(static_cast<Int16>(slot), value, hand)) {
        result.outcome = Points::Outcome::TooMany;
        return result;
    }
    game::keeper().changed(b.Add_Score);
    result.outcome = Points::Outcome::Added;
    result.points = *value;
    result.maxScore = g.Max_Score;
    result.maxRaised = g.Max_Score != maxBefore;
    return result;
}

bool openPointsEntry(int slot) {
    if (!board().isLoaded() || slot < 0 || slot >= teamsInPlay())
        return false;
    board().Team_CMD_MouseDown(static_cast<Int16>(slot), platform::LeftButton, 0, 0, 0);
    return true;
}

Race startRace() {
    if (busy() != Busy::No)
        return Race::Busy;
    board().Command1_Click(CommandBar::Start);
    return board().Timer1->Enabled() ? Race::Started : Race::NothingPending;
}

Celebration celebrate() {
    if (busy() != Busy::No)
        return Celebration::Busy;
    board().Command1_Click(CommandBar::Winner);
    return Celebration::Started;
}

namespace {

// Taking back and giving back differ only in the sign: the award's points leave or join the team's
// pending points.
Undo undo(Hand hand, bool giving) {
    Undo result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    game::Evening& e = game::evening();
    const std::optional<int> award = giving ? e.toGiveBack() : e.toTakeBack();
    if (!award) {
        result.outcome = Undo::Outcome::Nothing;
        return result;
    }
    result.award = e.events()[*award];
    result.raced = e.wasRaced(*award);
    main& b = board();
    const Int32 change = giving ? result.award.points : -result.award.points;
    // A slot the board no longer plays, or pending points that would leave 32 bits: nothing changes.
    if (result.award.slot >= teamsInPlay() || !platform::skipOnError([&] {
            b.Add_Score(result.award.slot) = platform::add32(b.Add_Score(result.award.slot), change);
        })) {
        result.outcome = Undo::Outcome::TooMany;
        return result;
    }
    if (giving) {
        e.gaveBack(*award, hand);
        // As the entry did: a total past the maximum raises it.
        b.enterPoints(result.award.slot, std::nullopt, hand);
    } else {
        e.tookBack(*award, hand);
    }
    game::keeper().changed(b.Add_Score);
    result.outcome = Undo::Outcome::Done;
    return result;
}

} // namespace

Undo takeBack(Hand hand) {
    return undo(hand, false);
}

Undo giveBack(Hand hand) {
    return undo(hand, true);
}

const game::Evening& evening() {
    return game::evening();
}

bool entryBoxOpen() {
    return board().isLoaded() && board().Text1->isVisible();
}

Saved pressSave() {
    Saved result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    board().Command1_Click(CommandBar::Save);
    return board().lastSave;
}

Saved save() {
    Saved result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    result.boardName = game::state().Save_Name;
    if (result.boardName.isEmpty()) {
        result.outcome = Saved::Outcome::NeedsName;
        return result;
    }
    return board().saveUnderItsName();
}

} // namespace board::operations
