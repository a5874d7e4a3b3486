// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "keeper.h"

#include "platform/background_file.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcGame, "scoreboard.game", QtWarningMsg)

namespace game {

namespace {
// A kept game is a few hundred bytes, some hundred kilobytes with the teams' pictures; reading stops far
// beyond that.
constexpr qint64 keptGameLimit = qint64{8} * 1024 * 1024;

QString keptGamePath() {
    return platform::programFile(QString::fromLatin1(keptGameFileName));
}

// The disk's time is not play's: the kept game is written by a thread of its own. One for the program,
// whatever keeper is in use, so that no write is ever lost between two.
platform::BackgroundFile& keptGameFile() {
    static platform::BackgroundFile file(QStringLiteral("kept game"), notKept, lcGame);
    return file;
}
} // namespace

// The board file holds the game after a save; what the operator loses while the game can't be kept is
// what comes after it.
QString notKept(const QString& reason) {
    return QCoreApplication::translate(
               "game", "진행 중인 경기를 따로 보관하지 못하고 있습니다.\n"
                       "프로그램이 갑자기 끝나면 지금부터 준 점수는 남지 않으니, 자주 저장하십시오.\n\n(%1)")
        .arg(reason);
}

Keeper& keeper() {
    static Keeper one;
    return one;
}

QMap<QByteArray, QByteArray>& keptSettings() {
    static QMap<QByteArray, QByteArray> settings;
    return settings;
}

QMap<QByteArray, QByteArray>& keptAttachments() {
    static QMap<QByteArray, QByteArray> attachments;
    return attachments;
}

void Keeper::noted(const Pending& pending) {
    if (!lastPath_.isEmpty())
        keep(pending, lastUnsaved_);
}

void Keeper::changed(const Pending& pending) {
    keep(pending, std::nullopt);
}

// The operator waits for the save anyway: the kept game is marked before the save is told complete.
QString Keeper::saved(const Pending& pending) {
    keep(pending, false);
    return waitUntilKept();
}

void Keeper::boardStarted(Pending& pending) {
    const std::optional<KeptGame> resumed = std::exchange(resuming_, std::nullopt);
    // Continued only when the board started is the game resumed: a board chosen from the list after
    // "예" starts afresh, without the kept game's pending points, and a new evening.
    if (resumed && sameBoard(resumed->state, state())) {
        for (int i = 0; i < state().Team_Count; ++i)
            pending(i) = resumed->pending(i);
        evening() = resumed->evening;
        // A kept game of an earlier version has no evening, and one from a bad disk a name that is none:
        // its record goes on under a fresh name.
        evening().renameUnlessValid(Evening::now());
        keep(pending, true);
        return;
    }
    evening().begin(Evening::now());
    keep(pending, false);
}

std::optional<KeptGame> Keeper::unsavedGame() const {
    keptGameFile().waitUntilWritten();
    const std::optional<QByteArray> bytes = platform::readFile(keptGamePath(), keptGameLimit);
    if (!bytes)
        return std::nullopt;
    std::optional<KeptGame> game = readKeptGame(*bytes);
    if (!game || !game->unsaved)
        return std::nullopt;
    return game;
}

void Keeper::resume(const KeptGame& game) {
    state() = game.state;
    keptSettings() = game.settings;
    keptAttachments() = game.attachments;
    resuming_ = game;
}

void Keeper::discard() {
    keptGameFile().waitUntilWritten();
    resuming_.reset();
    platform::removeFile(keptGamePath());
    lastGame_.clear();
}

QString Keeper::failure() const {
    return keptGameFile().lastFailure();
}

QString Keeper::waitUntilKept() {
    return keptGameFile().waitUntilWritten();
}

// A change that cannot be kept leaves the game kept before it: older, but the best there is. A save or a
// new board that cannot be kept takes the earlier kept game away instead, so that it can never come back
// over a board saved later and be saved over it. A write that failed is tried again at the next change.
void Keeper::keep(const Pending& pending, std::optional<bool> mark) {
    const QString path = keptGamePath();
    const QByteArray game =
        writeKeptGame({state(), pending, false, evening(), keptSettings(), keptAttachments()});
    const bool unsaved = mark.value_or(true);
    if (path == lastPath_ && game == lastGame_ && (!mark || *mark == lastUnsaved_) && failure().isEmpty())
        return;
    keptGameFile().replace(
        path,
        unsaved ? writeKeptGame({state(), pending, true, evening(), keptSettings(), keptAttachments()})
                : game,
        !unsaved);
    lastPath_ = path;
    lastGame_ = game;
    lastUnsaved_ = unsaved;
}

} // namespace game
