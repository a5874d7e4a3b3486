// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "team_pictures.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace remote {

// What the room may know of the board: what the projector shows, and nothing more. There is no place here
// for pending points, the pairing or the evening's record: what is not in this value cannot be sent.
struct AudienceTeam {
    int slot = 0;
    QString name;       // as the board's button shows it
    QString colour;     // the bar's colour as the board shows it now, "#rrggbb"
    QString shown;      // the number on the bar now (counting up during a race)
    double bar = 0;     // the bar's length now, as a share of the length the maximum score takes
    QString textColour; // the number's colour where it stands inside the bar: "#000000" or "#ffffff"
    // The team's picture as the board shows it, small; the page asks for it at "picture/<name>" beside
    // itself, and only its name goes into the JSON.
    TeamPicture picture;
    bool operator==(const AudienceTeam&) const = default;
};

struct AudienceView {
    bool open = false; // a board is on the projector
    QList<AudienceTeam> teams;
    qint32 maxScore = 0;
    bool racing = false;
    bool celebrating = false;
    QList<int> celebrated; // the slots of the leaders while they are celebrated
    // The quiz as the board shows it: the answer timer's text ("30", "시간 종료!", "" when it is not shown),
    // whether its last seconds are marked, and the team that pressed its buzzer first ("" when none).
    QString timer;
    bool timerMarked = false;
    QString buzzed;
    bool operator==(const AudienceView&) const = default;
};

QByteArray toJson(const AudienceView& view);

} // namespace remote
