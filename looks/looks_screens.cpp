// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "looks_screens.h"

#include "looks.h"
#include "team_looks_list.h"

#include "board/announcer.h"
#include "board/main_ui.h"
#include "desk/desk.h"
#include "setup/extensions.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace looks {

namespace {

// One pointer kept for the whole run. QPointer turns null once the list is destroyed (its window
// deletes itself on close), so a later openSetupLooks builds a fresh window instead of reusing a
// dead one.
QPointer<TeamLooksList>& setupList() {
    static QPointer<TeamLooksList> list;
    return list;
}

// One entry for each box 0 to 9, in box order, whether or not the box is ticked. Each entry
// carries the box's caption, its designed row colour and the look the box holds now.
QList<TeamLooksList::Team> boxTeams() {
    QList<TeamLooksList::Team> teams;
    for (int box = 0; box < teamCount; ++box)
        teams.append({box, setup::extensions::boxCaption(box), board::designedRowColour(box),
                      Looks::instance().boxes()[static_cast<std::size_t>(box)]});
    return teams;
}

// A team whose slot lies outside 0 to 9 is left out, because the looks array is indexed by slot
// and has only ten places.
QList<TeamLooksList::Team> teamsInPlay(const board::operations::View& view) {
    QList<TeamLooksList::Team> teams;
    for (const board::operations::Team& team : view.teams)
        if (team.slot >= 0 && team.slot < teamCount)
            teams.append({team.slot, team.name, board::designedRowColour(team.slot),
                          Looks::instance().inPlay()[static_cast<std::size_t>(team.slot)]});
    return teams;
}

} // namespace

// With no setup screen there is nowhere to hang the window, so nothing opens.
void openSetupLooks() {
    QWidget* screen = setup::extensions::window();
    if (!screen)
        return;
    // While a window is already open it is refreshed and brought to the front, so F12 never stacks
    // a second one.
    if (TeamLooksList* open = setupList().data()) {
        open->show(boxTeams());
        open->window()->raise();
        open->window()->activateWindow();
        return;
    }
    // A Tool window owned by the setup screen, so it goes away with the screen.
    auto* window = new QWidget(screen, Qt::Tool);
    window->setObjectName(QStringLiteral("setupLooks"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("looks", "팀 꾸미기"));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(
        new QLabel(QCoreApplication::translate(
                       "looks", "팀마다 색과 사진을 고릅니다. 시작하면 고른 팀에 그대로 갑니다."),
                   window));
    auto* list = new TeamLooksList(
        window, [](int box, const TeamLook& look) { Looks::instance().setBoxLook(box, look); });
    layout->addWidget(list);
    // Recorded before the connection below, so setupLooksList answers as soon as the window
    // exists.
    setupList() = list;
    // The list is the context of the connection, so the connection ends when the list is deleted
    // with its window.
    QObject::connect(&Looks::instance(), &Looks::changed, list, [list] { list->show(boxTeams()); });
    list->show(boxTeams());
    window->adjustSize();
    // Beside the setup screen, not over its boxes: the operator reads the captions on both.
    const QRect screenFrame = screen->frameGeometry();
    // Example: a screen frame whose right edge is at x 800 puts the window's left edge at 812,
    // level with the screen's top.
    window->move(screenFrame.right() + 12, screenFrame.top());
    window->show();
}

TeamLooksList* setupLooksList() {
    return setupList().data();
}

void addToSetupScreen() {
    setup::extensions::attach(
        QStringLiteral("looks-window"),
        {[] {
             QWidget* screen = setup::extensions::window();
             if (!screen)
                 return;
             // The shortcut is application-wide, so F12 works from any of the program's windows
             // while the setup screen lives. Its parent is the screen, so it is destroyed with the
             // screen.
             auto* key = new QShortcut(QKeySequence(Qt::Key_F12), screen);
             key->setContext(Qt::ApplicationShortcut);
             QObject::connect(key, &QShortcut::activated, screen, [] { openSetupLooks(); });
             screen->setToolTip(QCoreApplication::translate("looks", "F12: 팀 꾸미기 (팀마다 색과 사진)"));
         },
         {},
         {},
         {}});
}

QWidget* makeDeskPart(QWidget* desk) {
    auto* part = new QWidget(desk);
    part->setObjectName(QStringLiteral("looksPart"));
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* fold = new QPushButton(QCoreApplication::translate("looks", "팀 꾸미기 (색과 사진) ▾"), part);
    fold->setObjectName(QStringLiteral("looksFold"));
    fold->setCheckable(true);
    auto* list = new TeamLooksList(
        part, [](int slot, const TeamLook& look) { Looks::instance().setTeamLook(slot, look); });
    // Folded at first; the checkable button shows and hides the list through toggled.
    list->setVisible(false);
    QObject::connect(fold, &QPushButton::toggled, list, &QWidget::setVisible);
    layout->addWidget(fold);
    layout->addWidget(list);
    const auto refresh = [list] { list->show(teamsInPlay(board::operations::view())); };
    // Rebuilt only when the board reports a change to its teams; other board changes leave the
    // rows as they are.
    board::listen(list, [list](const board::operations::View& view, board::Changes what) {
        if (what & board::Change::Teams)
            list->show(teamsInPlay(view));
    });
    // A change of look does not come through the board's changes, so the list also rebuilds on
    // Looks::changed. It reads the board's current view because the signal carries none.
    QObject::connect(&Looks::instance(), &Looks::changed, list, refresh);
    refresh();
    return part;
}

void addToDesk() {
    // Registers the factory under "looks"; the desk calls makeDeskPart with itself as the parent.
    desk::addPart(QStringLiteral("looks"), makeDeskPart);
}

} // namespace looks
