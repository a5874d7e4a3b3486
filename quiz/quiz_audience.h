// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// The quiz on the audience view, as the board shows it to the room: the answer timer's number and the
// team that pressed first. Nothing of the round the board does not show (who was listed, who is locked).
namespace quiz {

void addToAudience();
void removeFromAudience();

} // namespace quiz
