// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "operations.h"

#include "announcer.h"
#include "extensions.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "main.h"
#include "platform/control_kit.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/write_troubles.h"

#include <QApplication>
#include <algorithm>

namespace board::operations {

namespace {

// The board is one object for the program's whole life. Every operation works on the same working
// fields, loaded or not.
main& board() {
    return main::instance();
}

// Clamping keeps loops over rows inside the ten row controls. For example, a count of 12 gives 10
// and a negative count gives 0.
int teamsInPlay() {
    return std::clamp(static_cast<int>(game::state().Team_Count), 0, teamRows);
}

} // namespace

// The checks run in this order, so a running race reports Racing even when a dialog is also open.
// Only No lets an operation go on.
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
    view.busy = busy();
    view.evening = game::evening();
    view.trouble = platform::WriteTroubles::instance().current();
    // An unloaded board fills in only loaded, busy, evening and trouble. Teams and the fields
    // below stay as View constructs them.
    if (!view.loaded)
        return view;
    for (int i = 0; i < teamsInPlay(); ++i) {
        const platform::TextBox* bar = b.Team_Label(i);
        // The length the maximum score takes, as the board's redraw computes it.
        const double room =
            static_cast<double>(b.window->ScaleWidth()) - static_cast<double>(bar->Left()) - 2000;
        // The fill ratio is the bar's width over the room a maximum score takes. For example, a
        // room of 7360 with a bar 3680 wide gives 0.5. A room of zero or less gives 0 instead of a
        // division by it.
        view.teams.append({static_cast<Int16>(i), g.Team_Name(i), g.Team_Score(i), b.Add_Score(i),
                           extensions::teamColour(i), b.Team_CMD(i)->Caption(), bar->Text(), bar->BackColor(),
                           room > 0 ? static_cast<double>(bar->Width()) / room : 0.0,
                           extensions::teamPicture(i)});
    }
    view.maxScore = g.Max_Score;
    view.runSpeed = g.Run_Speed;
    view.racing = b.Timer1->Enabled();
    view.celebrating = b.Timer2->Enabled();
    // For example, Winner 3 with Winners {3, 7} gives {3, 7}, and Winner 3 with Winners {1} gives
    // {3}.
    if (view.celebrating)
        view.celebrated = b.Winners.contains(b.Winner) ? b.Winners : QList<Int16>{b.Winner};
    view.boardName = g.Save_Name;
    return view;
}

Points givePoints(int slot, const QString& typed, Hand hand) {
    const Announcer::Hold oneChange;
    Points result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    game::Module1& g = game::state();
    // Slots are checked against the teams in play, not the ten rows. So slot 6 in a five-team game
    // is NoSuchTeam.
    if (slot < 0 || slot >= teamsInPlay()) {
        result.outcome = Points::Outcome::NoSuchTeam;
        return result;
    }
    result.team = g.Team_Name(slot);
    const platform::ParsedInt16 parsed = platform::parseInt16(typed);
    // No points are added for either refusal. Text beyond the 16-bit range is OutOfRange, and any
    // other non-number is NotANumber.
    if (parsed.kind != platform::ParsedInt16::Kind::Number) {
        result.outcome = parsed.kind == platform::ParsedInt16::Kind::OutOfRange ? Points::Outcome::OutOfRange
                                                                                : Points::Outcome::NotANumber;
        return result;
    }
    // The maximum is read before the entry so that maxRaised can compare it afterwards.
    const Int32 maxBefore = g.Max_Score;
    main& b = board();
    // Only pending points that would leave 32 bits refuse a number the entry box takes.
    if (!b.enterPoints(static_cast<Int16>(slot), parsed.value, hand)) {
        result.outcome = Points::Outcome::TooMany;
        return result;
    }
    // Only an accepted entry reaches gameChanged, so refused points are neither kept nor
    // announced.
    b.gameChanged();
    result.outcome = Points::Outcome::Added;
    result.points = parsed.value;
    result.maxScore = g.Max_Score;
    result.maxRaised = g.Max_Score != maxBefore;
    return result;
}

bool openPointsEntry(int slot) {
    if (!board().isLoaded() || slot < 0 || slot >= teamsInPlay())
        return false;
    // Opens the entry box as a left press on the team's name button would, with no shift and no
    // position.
    board().Team_CMD_MouseDown(static_cast<Int16>(slot), platform::LeftButton, 0, 0, 0);
    return true;
}

Race startRace() {
    Race result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    board().Command1_Click(CommandBar::Start);
    // Whether a race began is read back from Timer1. When no team had pending points, the timer
    // stays off and NothingPending is returned.
    result.outcome = board().Timer1->Enabled() ? Race::Outcome::Started : Race::Outcome::NothingPending;
    return result;
}

Celebration celebrate() {
    Celebration result;
    result.busy = busy();
    if (result.busy != Busy::No)
        return result;
    board().Command1_Click(CommandBar::Winner);
    // Once not busy, the outcome is always Started. Timer2 is not read back.
    result.outcome = Celebration::Outcome::Started;
    return result;
}

namespace {

// Taking back and giving back differ only in the sign: the award's points leave or join the team's
// pending points.
Undo undo(Hand hand, bool giving) {
    const Announcer::Hold oneChange;
    Undo result;
    result.giving = giving;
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
    // For example, taking back an award of 15 turns pending 20 into 5, or pending 0 into -15.
    const Int32 change = giving ? result.award.points : -result.award.points;
    // A slot the board no longer plays, or pending points that would leave 32 bits: nothing changes.
    if (result.award.slot >= teamsInPlay() || !platform::skipOnError([&] {
            b.Add_Score(result.award.slot) = platform::add32(b.Add_Score(result.award.slot), change);
        })) {
        result.outcome = Undo::Outcome::TooMany;
        return result;
    }
    // The evening records the undo first. enterPoints with no value adds nothing, but raises the
    // maximum when the team's total passes it.
    if (giving) {
        e.gaveBack(*award, hand);
        // As the entry did: a total past the maximum raises it.
        b.enterPoints(result.award.slot, std::nullopt, hand);
    } else {
        e.tookBack(*award, hand);
    }
    b.gameChanged();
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
    // askAndSave may ask for a name. save below never asks: a board without a name returns
    // NeedsName.
    return board().askAndSave();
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

void keepTheGame() {
    // Notes the pending points whether or not the board is loaded. keepTheGameAsChanged below does
    // so only while it is loaded.
    game::keeper().noted(main::instance().Add_Score);
}

void keepTheGameAsChanged() {
    if (main::instance().isLoaded())
        game::keeper().changed(main::instance().Add_Score);
}

} // namespace board::operations
