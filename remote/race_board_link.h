// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "board/operations.h"
#include "board_link.h"

namespace remote {

// The race board of this program, through its operations: each answer says what the board did or why it
// did nothing, in the language spoken while it answers.
class RaceBoardLink final : public BoardLink {
public:
    BoardView view() const override;
    Answer givePoints(int slot, const QString& points) override;
    Answer startRace() override;
    Answer celebrate() override;
    Answer save() override;
    Answer takeBack() override;
    Answer giveBack() override;
    // The parts other rooms added to the phone (phone_parts.h).
    Answer part(const QString& name, const QString& action, const QJsonObject& body) override;

    // What the phone shows of the board as the board told it.
    static BoardView viewOf(const board::operations::View& board);

    // The awards the phone lists, the newest first.
    static constexpr int awardsShown = 30;
};

} // namespace remote
