// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "team_looks_list.h"

#include "look_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPainter>
#include <QPushButton>
#include <utility>

namespace looks {

// The pixmap has side x ratio device pixels but is drawn in logical units. Example: side 28 at
// ratio 2 is 56 x 56 pixels. The picture is inset 3 on each side, so the colour shows as a frame
// around it, and a one-pixel black border outlines the whole swatch.
QPixmap lookSwatch(const TeamLook& look, const QColor& designed, int side, qreal ratio) {
    QPixmap swatch(QSize(side, side) * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(look.colour.isValid() ? look.colour : designed);
    QPainter p(&swatch);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!look.picture.isNull())
        p.drawImage(QRect(3, 3, side - 6, side - 6), look.picture);
    p.setPen(Qt::black);
    p.drawRect(0, 0, side - 1, side - 1);
    return swatch;
}

// apply_ receives the team's index, a box or a slot as the caller chose, together with the look
// the window applies.
TeamLooksList::TeamLooksList(QWidget* parent, std::function<void(int, const TeamLook&)> apply)
    : QWidget(parent), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("teamLooks"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
}

// teams_ is kept so that openLook can find a team by its index. Every row is rebuilt from scratch:
// each old item and its widget is deleted first.
void TeamLooksList::show(const QList<Team>& teams) {
    teams_ = teams;
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < teams.size(); ++row) {
        const Team& team = teams[row];
        auto* swatch = new QLabel(this);
        swatch->setPixmap(lookSwatch(team.look, team.designed, 28, devicePixelRatioF()));
        auto* name = new QLabel(team.name, this);
        auto* open = new QPushButton(tr("꾸미기"), this);
        open->setObjectName(QStringLiteral("look%1").arg(team.index));
        // Without this, pressing Enter in the list's window could press the first row's button.
        open->setAutoDefault(false);
        // The lambda captures the team's index, not the row, so the button opens the right team
        // even if rows shift.
        connect(open, &QPushButton::clicked, this, [this, index = team.index] { openLook(index); });
        grid_->addWidget(swatch, row, 0);
        grid_->addWidget(name, row, 1);
        grid_->addWidget(open, row, 2);
    }
    grid_->setColumnStretch(1, 1);
}

// Only teams from the last show can be opened; any other index returns nullptr. Any open window is
// closed first, so one team's look is edited at a time.
LookWindow* TeamLooksList::openLook(int index) {
    for (const Team& team : std::as_const(teams_)) {
        if (team.index != index)
            continue;
        if (LookWindow* old = window_.data())
            old->close();
        // The new window is owned by the list's top-level window, and its changes go straight
        // through apply_ with this team's index.
        auto* window = new LookWindow(this->window(), team.name, team.designed, team.look,
                                      [this, index](const TeamLook& look) { apply_(index, look); });
        window_ = window;
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    return nullptr;
}

} // namespace looks
