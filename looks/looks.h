// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "team_looks.h"

#include <QLoggingCategory>
#include <QObject>

Q_DECLARE_LOGGING_CATEGORY(lcLooks)

namespace looks {

// The teams' looks of this run: those the setup screen's boxes have (a box's look goes with its team when
// the start packs the ticked boxes into slots) and those of the game in play, by slot, which the board
// shows, every screen hears of (the board's view carries them), the kept game keeps and a save writes
// beside the board file. A saved board or the kept game brings its own; a board without them shows the
// designed colours. Never destroyed: the program's hooks call it until the end.
class Looks final : public QObject {
    Q_OBJECT
public:
    static Looks& instance();
    // Hangs the looks on the setup screen, the board and the desk.
    static void attach();

    const BoardLooks& boxes() const { return boxes_; }
    const BoardLooks& inPlay() const { return inPlay_; }
    // A box's look on the setup screen, 0 to 9.
    void setBoxLook(int box, const TeamLook& look);
    // A team's look in play, shown on the board at once and kept with the game.
    void setTeamLook(int slot, const TeamLook& look);

    // What a save writes beside the board file "<board>.scr"; a game without looks takes away a looks
    // file left there by an earlier board of that name. Why it could not, "" when it could.
    QString writeBeside(const QString& boardName) const;

signals:
    void changed();

private:
    Looks() = default;
    void screenLoaded();
    void gameChosen(bool fromKeptGame);
    void starting(const std::optional<QList<int>>& packedBoxes);
    void boardDeleted(const QString& boardName);
    void showOnBoard() const;
    void keepWithTheGame() const;

    BoardLooks boxes_;
    BoardLooks inPlay_;
};

} // namespace looks
