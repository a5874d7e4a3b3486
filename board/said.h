// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "operations.h"

// What the board's operations came to, in the words the operator reads on any hand (the board's note,
// the phone, the operator's window): one text for each outcome, here and nowhere else, saying what
// happened or why nothing did. In the language the program speaks (Korean its own), or in the one a hand
// asks for (platform::language::Speaking around the call): each text is looked up when it is said. With them
// the few other words every hand shows alike: a team's points with their sign, a line of the evening's
// record, what the board is doing.
namespace board::operations {

QString said(Busy busy);
QString said(const Points& given, const QString& typed);
QString said(Race race);
QString said(Celebration celebration);
QString said(const Saved& saved);
QString said(const Undo& undo);
// A race that was started has ended.
QString raceEndedSaid();

// Points as an award shows them: "+30", "-5", "0".
QString signedPoints(Int32 points);
// One line of the evening's record as the hands list it, newest first: an award ("19:31:05  1회  소망 +30
// · 휴대폰", with " · 취소됨" once taken back), a taking back or giving back, the end of a race.
QString recordLine(const game::Evening& evening, int event);
// What the board is doing, in a few words: "경주 중", "축하 중", "최대점수 500".
QString boardState(const View& view);

} // namespace board::operations
