// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "background_file.h"

#include "files.h"
#include "write_troubles.h"
#include "writes_at_end.h"

namespace platform {

// The worker thread starts in this initializer list and may run at once; it only waits on changed_
// until replace() hands it a job or the destructor sets stopping_.
BackgroundFile::BackgroundFile(QString name, std::function<QString(const QString&)> trouble,
                               Category category)
    : name_(std::move(name)), trouble_(std::move(trouble)), category_(category), thread_([this] { run(); }) {
    // The end's callback gets only the bounded wait, which gives up after the bound instead of
    // blocking indefinitely; its lambda captures this, so the destructor withdraws it first.
    atEnd_ = finishBeforeTheEnd(name_,
                                [this](std::chrono::milliseconds bound) { return waitUntilWritten(bound); });
}

BackgroundFile::~BackgroundFile() {
    forgetAtTheEnd(atEnd_);
    {
        const std::lock_guard lock(mutex_);
        // The worker stops only when stopping_ is set and no job is waiting: a job handed over
        // just before destruction is still written before join() returns.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundFile::replace(const QString& path, const QByteArray& bytes, bool removeIfFailed) {
    {
        const std::lock_guard lock(mutex_);
        // Overwrites any job not yet taken, so only the newest content is written; a job already
        // taken (busy_) finishes untouched.
        next_ = Job{path, bytes, removeIfFailed};
    }
    changed_.notify_all();
}

QString BackgroundFile::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    // Both conditions matter: next_ is empty while a taken job is still being written, and busy_
    // covers that stretch.
    changed_.wait(lock, [this] { return !next_ && !busy_; });
    return failure_;
}

bool BackgroundFile::waitUntilWritten(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return !next_ && !busy_; });
}

QString BackgroundFile::lastFailure() {
    const std::lock_guard lock(mutex_);
    return failure_;
}

void BackgroundFile::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_ || stopping_; });
        if (!next_)
            return;
        const Job job = std::move(*next_);
        next_.reset();
        busy_ = true;
        // Unlocked during the disk write so replace() and lastFailure() never wait for it.
        lock.unlock();
        const WriteResult written = replaceFile(job.path, job.bytes);
        if (!written.ok && job.removeIfFailed)
            removeFile(job.path);
        // An empty reason becomes "?" because an empty failure_ means success to every caller.
        const QString failure = written.ok                 ? QString()
                                : written.reason.isEmpty() ? QStringLiteral("?")
                                                           : written.reason;
        if (failure.isEmpty())
            WriteTroubles::instance().succeeded(name_);
        else
            WriteTroubles::instance().failed(name_, trouble_ ? trouble_(failure) : failure, category_());
        // busy_ and failure_ change together under the lock before the notify, so a waiter never
        // sees a finished write without its result.
        lock.lock();
        busy_ = false;
        failure_ = failure;
        changed_.notify_all();
    }
}

} // namespace platform
