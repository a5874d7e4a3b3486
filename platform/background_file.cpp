// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "background_file.h"

#include "files.h"

#include <vector>

namespace platform {

namespace {

// Every background file of the program, for the one moment that must wait for them all.
std::mutex everyFileMutex;
std::vector<BackgroundFile*>& everyFile() {
    static std::vector<BackgroundFile*> files;
    return files;
}

} // namespace

BackgroundFile::BackgroundFile() : thread_([this] { run(); }) {
    const std::lock_guard lock(everyFileMutex);
    everyFile().push_back(this);
}

BackgroundFile::~BackgroundFile() {
    {
        const std::lock_guard lock(everyFileMutex);
        std::erase(everyFile(), this);
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundFile::replace(const QString& path, const QByteArray& bytes, bool removeIfFailed) {
    {
        const std::lock_guard lock(mutex_);
        next_ = Job{path, bytes, removeIfFailed};
    }
    changed_.notify_all();
}

QString BackgroundFile::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !next_ && !busy_; });
    return failure_;
}

void BackgroundFile::waitUntilAllWritten() {
    const std::lock_guard lock(everyFileMutex);
    for (BackgroundFile* file : everyFile())
        file->waitUntilWritten();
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
        lock.unlock();
        const WriteResult written = replaceFile(job.path, job.bytes);
        if (!written.ok && job.removeIfFailed)
            removeFile(job.path);
        lock.lock();
        busy_ = false;
        failure_ = written.ok ? QString() : written.reason.isEmpty() ? QStringLiteral("?") : written.reason;
        changed_.notify_all();
    }
}

} // namespace platform
