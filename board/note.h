// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QLabel>
#include <QTimer>

namespace board {

// The board's small note: a short line at its top that leaves by itself, saying what was just taken back
// or given back, why a key of the board did nothing, or what the program could not write. Small and out
// of the rows' way, so the room's game goes on under it.
class Note final : public QLabel {
public:
    explicit Note(QWidget* board);
    void say(const QString& text);

    static constexpr int shownMs = 4000;

private:
    QTimer leave_;
};

} // namespace board
