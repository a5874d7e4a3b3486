// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "team_pictures.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace remote {

// What the phone sees of the board. The page shows what it is sent: the colours and the words come from
// the program, so the phone, the desk and the board never disagree.
struct TeamView {
    int slot = 0;
    QString name;
    qint32 score = 0;
    qint32 pending = 0;
    QString colour;      // "#ffc080"
    QString pendingText; // "+30", "-5"; "" when nothing is pending
    TeamPicture picture; // served to the paired phone at /api/picture/<name>
};

// One award of the evening, as the phone lists it.
struct AwardView {
    QString text; // the line as every hand shows it
    bool takenBack = false;
};

struct BoardView {
    bool loaded = false;
    QList<TeamView> teams;
    qint32 maxScore = 0;
    bool racing = false;
    bool celebrating = false;
    bool busy = false;       // the board takes no operation now
    QString status;          // what the board is doing, in words
    bool named = false;      // the board has a name, so the phone may save it
    QList<AwardView> awards; // the evening's newest first, the newest few
    bool canTakeBack = false;
    bool canGiveBack = false;
    // What rooms beside the board show on the phone (the quiz), by the name of each: the page shows a
    // part it knows, and sends its actions to /api/part/<name>/<action>.
    QJsonObject parts;
};

QByteArray toJson(const BoardView& view);

// The answer to one thing the phone asked: an HTTP status and a message for the operator, in the
// language the program speaks while it answers (the phone's: platform::language::Speaking).
struct Answer {
    int status = 200;
    QString message;
};

// What the phone may do to the board. Each action runs the board's own operation, as the press on the
// laptop would, or refuses with a clear answer and changes nothing. The server knows the board only
// through this (race_board_link.h links the race board; tests link a fake).
class BoardLink {
public:
    BoardLink() = default;
    virtual ~BoardLink() = default;
    BoardLink(const BoardLink&) = delete;
    BoardLink& operator=(const BoardLink&) = delete;
    virtual BoardView view() const = 0;
    virtual Answer givePoints(int slot, const QString& points) = 0;
    virtual Answer startRace() = 0;
    virtual Answer celebrate() = 0;
    virtual Answer save() = 0;
    virtual Answer takeBack() = 0;
    virtual Answer giveBack() = 0;
    // An action of a part of the phone's view that a room beside the board added; a part or action that
    // is not there: 404.
    virtual Answer part(const QString& name, const QString& action, const QJsonObject& body);
};

} // namespace remote
