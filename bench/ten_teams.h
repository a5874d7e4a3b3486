// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "platform/arith.h"

namespace bench {

// The game every timing of the board starts from: ten teams named 팀 1 … 팀 10 at 0, 40, … 360 points,
// a maximum of 500 and the given running speed.
void startTenTeams(platform::Int16 runSpeed);

} // namespace bench
