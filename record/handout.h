// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "game/evening.h"

#include <QByteArray>
#include <QString>

// What the evening leaves the operator to hand out: the record as a CSV table a spreadsheet opens with its
// Korean intact, and a picture of the board after each race, in the folder "기록" of the program folder.
// The saved-boards list shows none of it: it lists only the program folder's own files.
namespace record {

// The folder, and the names of an evening's files in it: "2026-12-12_19-30-15.csv",
// "2026-12-12_19-30-15_경주01.png". They are the same in every language the program speaks: the record of
// an evening is found where it always was.
QString folderName();
QString tableName(const game::Evening& evening);
QString pictureName(const game::Evening& evening, int race);

// The record as a table: UTF-8 with a byte order mark (so that a Korean spreadsheet reads it as UTF-8),
// lines ending in CR LF, fields quoted where they must be (RFC 4180). One row an award, a taking back or
// a giving back, and after each race one row a team with its score and place. Its heads and words are
// in the language the program speaks (the teams' names as they were given), in Korean:
//
//     시각,회차,내용,팀 번호,팀 이름,점수,보낸 곳,비고
//     2026-12-12 19:31:05,1,점수,2,소망,30,노트북,취소됨
//     2026-12-12 19:31:20,1,취소,2,소망,-30,노트북,19:31:05에 준 점수
//     2026-12-12 19:35:00,1,경주 1 결과,1,믿음,130,,1위
//
// A text that a spreadsheet would take for a formula (a team named "=1+1") is written with a leading
// apostrophe, so that opening the file never runs what a team's name says.
QByteArray table(const game::Evening& evening);

} // namespace record
