// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "writes_at_end.h"

#include "write_troubles.h"

#include <QElapsedTimer>
#include <map>
#include <mutex>

namespace platform {

namespace {

// The registry that every thread shares. The mutex guards both fields. Ids only grow from 1, so
// the map's order by id is the order of registration.
struct Writers {
    std::mutex mutex;
    int nextId = 1;
    std::map<int, std::pair<QString, FinishWriting>> byId; // in the order registered
};

Writers& writers() {
    static Writers* all = new Writers; // never destroyed: a writer may forget itself at static destruction
    return *all;
}

} // namespace

// Each call takes a fresh id, so a forgotten id is not handed out again.
int finishBeforeTheEnd(const QString& name, FinishWriting finish) {
    Writers& w = writers();
    const std::lock_guard lock(w.mutex);
    const int id = w.nextId++;
    w.byId.emplace(id, std::make_pair(name, std::move(finish)));
    return id;
}

// An id that was never given, or one already forgotten, erases nothing.
void forgetAtTheEnd(int id) {
    Writers& w = writers();
    const std::lock_guard lock(w.mutex);
    w.byId.erase(id);
}

QStringList finishWrites(std::chrono::milliseconds bound) {
    // The writers are copied under the lock and called without it, so a finish function may
    // register or forget writers without deadlocking on the non-recursive std::mutex.
    std::vector<std::pair<QString, FinishWriting>> copy;
    {
        Writers& w = writers();
        const std::lock_guard lock(w.mutex);
        for (const auto& [id, writer] : w.byId)
            copy.push_back(writer);
    }
    QElapsedTimer clock;
    clock.start();
    QStringList unfinished;
    for (const auto& [name, finish] : copy) {
        // One budget is shared by all writers. With a bound of 4000, a first writer that takes
        // 3000 leaves 1000 for the next. Later writers get 0 but are still called, so one that has
        // already finished can still answer true.
        const auto left =
            std::max(bound - std::chrono::milliseconds(clock.elapsed()), std::chrono::milliseconds(0));
        if (!finish(left)) {
            unfinished << name;
            qCWarning(lcPlatform).noquote() << "still writing at the end:" << name;
        }
    }
    return unfinished;
}

} // namespace platform
