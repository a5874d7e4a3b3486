// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// One award with its record, as the entry box's Enter or the desk's field makes it: the pending points,
// the raised maximum when passed, the record's new line, the kept game and the table handed over to the
// threads that write them. Measured late in a long evening (the record and the table grow with it), in a
// scratch program folder on the disk a program folder would be on. Goal: at most 1 ms, median.
#include "award_cost.h"

#include "board/main.h"
#include "board/operations.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "platform/program.h"
#include "record/record.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

void measureAwardCost(QScreen* screen) {
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/record-XXXXXX"));
    platform::setProgramFolderForTesting(folder.path());
    game::Module1& g = game::state();
    g = game::Module1{};
    g.Team_Count = 10;
    for (int i = 0; i < 10; ++i)
        g.Team_Name(i) = QStringLiteral("팀 %1").arg(i + 1);
    g.Max_Score = 30000;
    g.Run_Speed = 50;
    record::attach();
    board::main& b = board::main::instance();
    b.Show();
    b.window->setScreen(screen);
    QCoreApplication::processEvents();
    game::keeper().boardStarted(b.Add_Score);

    // An evening already long: 300 awards before the ones timed.
    constexpr int before = 300, timed = 200;
    for (int i = 0; i < before; ++i)
        board::operations::givePoints(i % 10, QStringLiteral("5"), board::operations::Hand::Laptop);
    record::waitUntilWritten();
    game::Keeper::waitUntilKept();
    std::vector<double> costs;
    QElapsedTimer clock;
    for (int i = 0; i < timed; ++i) {
        clock.start();
        board::operations::givePoints(i % 10, QStringLiteral("7"), board::operations::Hand::Desk);
        costs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // The disk's time is not the event loop's: let the writers finish between awards, as an operator's
        // pause between two awards does.
        record::waitUntilWritten();
        game::Keeper::waitUntilKept();
    }
    std::sort(costs.begin(), costs.end());
    std::printf("one award with its record, %d to %d awards into the evening, 10 teams: %.3f ms of the event "
                "loop, median (worst %.3f ms)   goal <= 1 ms\n",
                before, before + timed, costs[costs.size() / 2], costs.back());
    b.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    record::detach();
    platform::setProgramFolderForTesting(QString());
}
