// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The winner celebration: the leaders' runners run in place for 5 cycles of 6 ticks of Timer2 while their
// bars take the colours of bars 1, 2, 3, 4, 5, 0, 1, ... in turn; the 31st tick redraws the board.
#include "main.h"

#include "game/module1.h"
#include "platform/failure.h"

namespace board {

using platform::skipOnError;

void main::Win_Score() {
    const game::Module1& g = game::state();
    // Only a positive score leads; with no positive score the leader of the previous celebration is
    // celebrated again. Winner is the lowest slot among the leaders.
    Int32 Best = 0;
    for (long long i = 0; i <= static_cast<long long>(g.Team_Count) - 1; ++i) {
        skipOnError([&] {
            if (g.Team_Score(i) > Best) {
                Best = g.Team_Score(i);
                Winner = platform::to16(i);
            }
        });
    }
    // A tie at the top is no win of the lowest slot: every team with the highest score is celebrated.
    Winners = {Winner};
    for (long long i = Winner + 1; Best > 0 && i <= static_cast<long long>(g.Team_Count) - 1; ++i)
        skipOnError([&] {
            if (g.Team_Score(i) == Best)
                Winners.append(platform::to16(i));
        });
    // Shared with the race: a celebration started during a race restarts the race's cycle as well.
    Tick = 0;
    skipOnError([&] { Timer2->setInterval(g.Run_Speed); });
    skipOnError([&] { Timer2->setEnabled(true); });
    tell();
}

void main::Timer2_Timer() {
    if (Flash_Left < 1) {
        Flash_Left = celebrationCycles;
        skipOnError([&] { Timer2->setEnabled(false); });
        // The closing redraw wipes the runner frames; the bars keep the last colour they were given.
        skipOnError([&] { Set_Board(); });
        tell();
        return;
    }
    const QList<Int16> celebrated = Winners.contains(Winner) ? Winners : QList<Int16>{Winner};
    if (Tick == lastTickOfCycle)
        skipOnError([&] { Flash_Left = platform::sub16(Flash_Left, 1); });
    for (const Int16 w : celebrated)
        skipOnError([&] { Running(w); });
    skipOnError([&] { advanceTick(); });
    // Bars 0 to 5 always exist, played or not; a leader copies its own colour when Tick is its slot. The
    // colour is read once, so leaders tied at the top flash in unison.
    QColor colour;
    if (skipOnError([&] { colour = Team_Label(Tick)->BackColor(); }))
        for (const Int16 w : celebrated)
            skipOnError([&] { Team_Label(w)->setBackColor(colour); });
    tell();
}

} // namespace board
