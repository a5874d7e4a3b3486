// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// The quiz on the operator's phone, a part of the remote's page: the answer timer (its number, start and
// pause, stop, its length), the buzzers (open and close, the team that pressed first, 정답 and 오답, the
// teams' phones on or off), each answered in the words the desk shows.
namespace quiz {

void addToPhone();
void removeFromPhone();

} // namespace quiz
