// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "look_window.h"
#include "team_looks.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QGridLayout;

namespace looks {

// Each team with its look, small (its colour with its picture on it, its name) and "꾸미기", which opens
// the team's window. Told what the teams are; the teams' looks are the program's (Looks), by box on the
// setup screen and by slot on the board.
class TeamLooksList final : public QWidget {
    Q_OBJECT
public:
    struct Team {
        int index = 0; // the box or the slot
        QString name;
        QColor designed; // the row's own colour
        TeamLook look;
    };
    TeamLooksList(QWidget* parent, std::function<void(int index, const TeamLook&)> apply);

    void show(const QList<Team>& teams);
    // "꾸미기" of a team: its window, over this list's window (one at a time).
    LookWindow* openLook(int index);
    LookWindow* openWindow() const { return window_.data(); }

private:
    QGridLayout* grid_ = nullptr;
    QList<Team> teams_;
    std::function<void(int, const TeamLook&)> apply_;
    QPointer<LookWindow> window_;
};

// A team's look as a small square: its colour, with its picture on it.
QPixmap lookSwatch(const TeamLook& look, const QColor& designed, int side, qreal ratio);

} // namespace looks
