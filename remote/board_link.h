// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace remote {

// What the phone sees of the board.
struct TeamView {
    int slot = 0;
    QString name;
    qint32 score = 0;
    qint32 pending = 0;
};

// One award of the evening, as the phone lists it.
struct AwardView {
    QString at; // "19:31"
    int round = 1;
    QString team;
    qint32 points = 0;
    QString hand; // "노트북", "휴대폰", "운영자 창"
    bool takenBack = false;
    bool raced = false; // a race has run since: its points are in the score
};

struct BoardView {
    bool loaded = false;
    QList<TeamView> teams;
    qint32 maxScore = 0;
    bool racing = false;
    bool celebrating = false;
    bool named = false;      // the board has a name, so the phone may save it
    QList<AwardView> awards; // the evening's newest first, the newest few
    bool canTakeBack = false;
    bool canGiveBack = false;
};

QByteArray toJson(const BoardView& view);

// The answer to one thing the phone asked: an HTTP status and a message in Korean for the operator.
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
};

} // namespace remote
