// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "record.h"

#include "board/announcer.h"
#include "board/extensions.h"
#include "board/said.h"
#include "game/evening.h"
#include "handout.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/write_troubles.h"
#include "platform/writes_at_end.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <optional>

Q_LOGGING_CATEGORY(lcRecord, "scoreboard.record", QtWarningMsg)

namespace record {

namespace {

using Event = game::Evening::Event;
namespace ops = board::operations;

// What the record tells the operator is in the program's language; the files' names are not.
struct Told {
    Q_DECLARE_TR_FUNCTIONS(record)
};

QString folder() {
    return platform::programFile(folderName());
}

// What the operator is told when a file of the record cannot be written, once until it can again.
void tellTrouble(const QString& kind, const QString& what, const QString& reason) {
    if (reason.isEmpty())
        platform::WriteTroubles::instance().succeeded(kind);
    else
        platform::WriteTroubles::instance().failed(
            kind, Told::tr("%1을(를) 쓰지 못했습니다. 경기는 그대로 계속됩니다. (%2)").arg(what, reason),
            lcRecord());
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
    bool waitUntilWritten(int ms) { return thread_.waitForDone(ms); }
    QString failure() {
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
        // A folder that cannot be made fails the write: the record is kept with the game all the same,
        // the operator hears of it once, and the next change tries again.
        QDir().mkpath(folder());
        const platform::WriteResult written =
            platform::replaceFile(folder() + u'/' + tableName(*evening), table(*evening));
        const QString failure = written.ok ? QString() : written.reason;
        tellTrouble(QStringLiteral("record table"), Told::tr("오늘의 기록 표(%1)").arg(tableName(*evening)),
                    failure);
        const QMutexLocker locker(&lock_);
        failure_ = failure;
    }

    QMutex lock_;
    std::optional<game::Evening> next_;
    bool queued_ = false;
    QString failure_;
    QThreadPool thread_;
};

TableWriter& tableWriter() {
    static TableWriter* writer = new TableWriter; // never destroyed: the end waits for it (writes_at_end.h)
    return *writer;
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

void writeTable(const game::Evening& evening) {
    if (game::Evening::isEveningName(evening.name()))
        tableWriter().write(evening);
}

// A taking back or giving back, in the words the operation said it in.
void tellUndone(const game::Evening& evening, const Event& e) {
    ops::Undo undo;
    undo.outcome = ops::Undo::Outcome::Done;
    undo.giving = e.kind == Event::Kind::GiveBack;
    undo.award = evening.events().value(e.award);
    undo.raced = game::Evening::racedBy(undo.award, e.round);
    board::extensions::showNote(ops::said(undo));
}

// The board as the room sees it now, the closing redraw of the race included, written in the background.
void pictureOfTheRace(const game::Evening& e) {
    QWidget* board = board::extensions::window();
    if (!board || !game::Evening::isEveningName(e.name()))
        return;
    const QImage picture = board->grab().toImage();
    const QString name = pictureName(e, e.races());
    const QString path = folder() + u'/' + name;
    QDir().mkpath(folder());
    pictureWriter().start([picture, path, name] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool encoded = picture.save(&buffer, "PNG");
        const platform::WriteResult written = encoded ? platform::replaceFile(path, bytes)
                                                      : platform::WriteResult{false, QStringLiteral("PNG")};
        const QString failure = written.ok ? QString() : written.reason;
        tellTrouble(QStringLiteral("race picture"), Told::tr("경주 사진(%1)").arg(name), failure);
        const QMutexLocker locker(&pictureFailure().lock);
        pictureFailure().reason = failure;
    });
}

// The record as the board announced it last: the events after these are news.
struct Seen {
    QString evening;
    qsizetype events = 0;
};

void told(const ops::View& view, board::Changes what, Seen& seen) {
    if (!what.testFlag(board::Change::Log))
        return;
    const game::Evening& evening = view.evening;
    const bool sameEvening = evening.name() == seen.evening && evening.events().size() >= seen.events;
    const qsizetype from = sameEvening ? seen.events : evening.events().size();
    seen = {evening.name(), evening.events().size()};
    writeTable(evening);
    for (qsizetype i = from; i < evening.events().size(); ++i) {
        const Event& e = evening.events()[i];
        if (e.kind == Event::Kind::TakeBack || e.kind == Event::Kind::GiveBack)
            tellUndone(evening, e);
        else if (e.kind == Event::Kind::Race)
            pictureOfTheRace(evening);
    }
}

QMetaObject::Connection& listening() {
    static QMetaObject::Connection connection;
    return connection;
}

// At most ms milliseconds (-1: as long as it takes).
bool finish(int ms) {
    QElapsedTimer clock;
    clock.start();
    const bool table = tableWriter().waitUntilWritten(ms);
    const int left = ms < 0 ? -1 : std::max(0, ms - static_cast<int>(clock.elapsed()));
    return pictureWriter().waitForDone(left) && table;
}

} // namespace

void attach() {
    static const int atEnd = platform::finishBeforeTheEnd(
        QStringLiteral("the evening's record"),
        [](std::chrono::milliseconds bound) { return finish(static_cast<int>(bound.count())); });
    Q_UNUSED(atEnd);
    QObject::disconnect(listening());
    listening() = board::listen(qApp, [seen = Seen{}](const ops::View& view, board::Changes what) mutable {
        told(view, what, seen);
    });
}

void detach() {
    QObject::disconnect(listening());
    waitUntilWritten();
}

QString waitUntilWritten() {
    finish(-1);
    const QString table = tableWriter().failure();
    const QMutexLocker locker(&pictureFailure().lock);
    return table.isEmpty() ? pictureFailure().reason : table;
}

} // namespace record
