// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "record.h"

#include "board/extensions.h"
#include "game/evening.h"
#include "handout.h"
#include "note.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <optional>

namespace record {

namespace {

using Event = game::Evening::Event;

QString folder() {
    return platform::programFile(folderName());
}

// The table: made from the newest record and written by a thread of its own, so an award late in a long
// evening costs the event loop no more than the first. A record handed over while an earlier one waits
// replaces it: only the newest table matters.
class TableWriter {
public:
    void write(const game::Evening& evening) {
        const QMutexLocker locker(&lock_);
        next_ = evening;
        if (!queued_) {
            queued_ = true;
            thread_.start([this] { run(); });
        }
    }
    QString waitUntilWritten() {
        thread_.waitForDone();
        const QMutexLocker locker(&lock_);
        return failure_;
    }

    TableWriter() { thread_.setMaxThreadCount(1); }

private:
    void run() {
        std::optional<game::Evening> evening;
        {
            const QMutexLocker locker(&lock_);
            evening.swap(next_);
            queued_ = false;
        }
        if (!evening)
            return;
        // A folder that cannot be made fails the write, which play never hears of: the record is kept
        // with the game all the same, and the next change tries again.
        QDir().mkpath(folder());
        const platform::WriteResult written =
            platform::replaceFile(folder() + u'/' + tableName(*evening), table(*evening));
        const QMutexLocker locker(&lock_);
        failure_ = written.ok ? QString() : written.reason;
    }

    QMutex lock_;
    std::optional<game::Evening> next_;
    bool queued_ = false;
    QString failure_;
    QThreadPool thread_;
};

TableWriter& tableWriter() {
    static TableWriter writer;
    return writer;
}

// The pictures: one thread, so they are written in the order the races ended.
QThreadPool& pictureWriter() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// Why the last picture could not be written, "" when it was: told by the picture thread.
struct PictureFailure {
    QMutex lock;
    QString reason;
};
PictureFailure& pictureFailure() {
    static PictureFailure failure;
    return failure;
}

QPointer<Note>& note() {
    static QPointer<Note> shown;
    return shown;
}

void writeTable() {
    if (!game::evening().name().isEmpty())
        tableWriter().write(game::evening());
}

QString pointsText(game::Int32 points) {
    return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

void tell(const Event& e) {
    QWidget* board = board::extensions::window();
    if (!board)
        return;
    if (!note())
        note() = new Note(board);
    const Event& award = game::evening().events()[e.award];
    const QString what = QStringLiteral("%1 %2점").arg(award.team, pointsText(award.points));
    if (e.kind == Event::Kind::TakeBack)
        note()->say(award.round < e.round
                        ? QStringLiteral("취소: %1 (경주한 점수라 다음 경주에서 돌아갑니다)").arg(what)
                        : QStringLiteral("취소: %1").arg(what));
    else
        note()->say(QStringLiteral("되살림: %1").arg(what));
}

void changed(const Event& e) {
    writeTable();
    if (e.kind == Event::Kind::TakeBack || e.kind == Event::Kind::GiveBack)
        tell(e);
}

// The board as the room sees it now, the closing redraw of the race included, written in the background.
void pictureOfTheRace() {
    QWidget* board = board::extensions::window();
    const game::Evening& e = game::evening();
    if (!board || e.name().isEmpty())
        return;
    const QImage picture = board->grab().toImage();
    const QString path = folder() + u'/' + pictureName(e, e.races());
    QDir().mkpath(folder());
    pictureWriter().start([picture, path] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool encoded = picture.save(&buffer, "PNG");
        const platform::WriteResult written = encoded ? platform::replaceFile(path, bytes)
                                                      : platform::WriteResult{false, QStringLiteral("PNG")};
        const QMutexLocker locker(&pictureFailure().lock);
        pictureFailure().reason = written.ok ? QString() : written.reason;
    });
}

} // namespace

void attach() {
    game::Evening::setListener(changed);
    board::extensions::Extension record;
    record.loaded = [] { writeTable(); };
    record.raceEnded = pictureOfTheRace;
    board::extensions::attach(QStringLiteral("record"), std::move(record));
}

void detach() {
    board::extensions::detach(QStringLiteral("record"));
    game::Evening::setListener(nullptr);
    waitUntilWritten();
}

QString waitUntilWritten() {
    const QString table = tableWriter().waitUntilWritten();
    pictureWriter().waitForDone();
    const QMutexLocker locker(&pictureFailure().lock);
    return table.isEmpty() ? pictureFailure().reason : table;
}

} // namespace record
