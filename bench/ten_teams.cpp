// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "ten_teams.h"

#include "game/module1.h"

namespace bench {

void startTenTeams(platform::Int16 runSpeed) {
    game::Module1& g = game::state();
    g.Team_Count = 10;
    for (int i = 0; i < 10; ++i) {
        g.Team_Name(i) = QStringLiteral("팀 %1").arg(i + 1);
        g.Team_Score(i) = 40 * i;
    }
    g.Max_Score = 500;
    g.Run_Speed = runSpeed;
}

} // namespace bench
