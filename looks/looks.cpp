// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "looks.h"

#include "board/extensions.h"
#include "board/operations.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "platform/files.h"
#include "platform/program.h"
#include "setup/extensions.h"

// Warnings about writing the looks file go to this category.
Q_LOGGING_CATEGORY(lcLooks, "scoreboard.looks")

namespace looks {

namespace {
// The key under which the looks are held among the kept game's attachments, giving an
// "attachment;looks;..." line.
constexpr char keptName[] = "looks";

// A missing or unreadable file, or one over looksFileLimit, gives nothing; otherwise the file's
// bytes are parsed by readLooks.
std::optional<BoardLooks> readBeside(const QString& boardName) {
    const std::optional<QByteArray> bytes =
        platform::readFile(platform::programFile(looksFileName(boardName)), looksFileLimit);
    return bytes ? readLooks(*bytes) : std::nullopt;
}
} // namespace

Looks& Looks::instance() {
    // The one instance is allocated once and never freed, so the references the callbacks below
    // capture stay valid for the whole run.
    static auto* one = new Looks;
    return *one;
}

void Looks::attach() {
    Looks& looks = instance();
    setup::extensions::attach(QStringLiteral("looks"),
                              {[&looks] { looks.screenLoaded(); },
                               [&looks](setup::extensions::Source source) {
                                   looks.gameChosen(source == setup::extensions::Source::KeptGame);
                               },
                               [&looks](const std::optional<QList<int>>& packed) { looks.starting(packed); },
                               [&looks](const QString& name) { looks.boardDeleted(name); }});
    // After a save, the board calls this third callback; it writes the looks beside the board
    // named by Save_Name and returns a message, empty when all went well.
    board::extensions::attach(QStringLiteral("looks"),
                              {{}, {}, [&looks] { return looks.writeBeside(game::state().Save_Name); }});
}

void Looks::setBoxLook(int box, const TeamLook& look) {
    // Only the setup screen's boxes change here; the board and the kept game are untouched, and an
    // out-of-range box is ignored.
    if (box < 0 || box >= teamCount)
        return;
    boxes_[static_cast<std::size_t>(box)] = look;
    emit changed();
}

void Looks::setTeamLook(int slot, const TeamLook& look) {
    if (slot < 0 || slot >= teamCount)
        return;
    inPlay_[static_cast<std::size_t>(slot)] = look;
    board::extensions::setTeamLook(slot, look.colour, look.picture);
    // The kept attachment is updated before the game is kept as changed, so the looks are already
    // in place for that step.
    keepWithTheGame();
    board::operations::keepTheGameAsChanged();
    emit changed();
}

// A fresh setup screen offers the designed colours, as its boxes offer their first captions.
void Looks::screenLoaded() {
    boxes_ = {};
    emit changed();
}

// Slot i of a loaded board is in box i.
void Looks::gameChosen(bool fromKeptGame) {
    std::optional<BoardLooks> chosen;
    if (fromKeptGame) {
        const QByteArray kept = game::keptAttachments().value(keptName);
        // No attachment gives no looks, as does one that readLooks cannot parse; either way the
        // boxes fall back to defaults.
        chosen = kept.isEmpty() ? std::nullopt : readLooks(kept);
    } else {
        chosen = readBeside(game::state().Save_Name);
    }
    boxes_ = chosen.value_or(BoardLooks{});
    emit changed();
}

void Looks::starting(const std::optional<QList<int>>& packedBoxes) {
    inPlay_ = {};
    // With no packing the boxes go into slots as they stand; otherwise slot i takes box
    // packedBoxes[i], so [2, 0] gives slot 0 box 2's look and slot 1 box 0's.
    if (!packedBoxes) {
        inPlay_ = boxes_;
    } else {
        for (int slot = 0; slot < packedBoxes->size() && slot < teamCount; ++slot) {
            const int box = packedBoxes->at(slot);
            // A box index out of range leaves that slot at the default look.
            if (box >= 0 && box < teamCount)
                inPlay_[static_cast<std::size_t>(slot)] = boxes_[static_cast<std::size_t>(box)];
        }
    }
    showOnBoard();
    keepWithTheGame();
    emit changed();
}

// Its looks go with the board: a new board of the same name must not find them.
void Looks::boardDeleted(const QString& boardName) {
    // The removal's result is not checked here; the boxes are cleared either way.
    platform::removeFile(platform::programFile(looksFileName(boardName)));
    boxes_ = {};
    emit changed();
}

QString Looks::writeBeside(const QString& boardName) const {
    const QString path = platform::programFile(looksFileName(boardName));
    // With no looks in play the file is removed rather than written; any outcome but Failed counts
    // as done.
    if (isEmpty(inPlay_)) {
        const platform::RemoveResult removed = platform::removeFile(path);
        if (removed.outcome != platform::Removal::Failed)
            return {};
        return tr("예전 팀 꾸미기 파일을 지우지 못했습니다: %1\n\n(%2)")
            .arg(looksFileName(boardName), removed.reason);
    }
    // The file is replaced as a whole; on failure a warning is logged and the operator is told.
    const platform::WriteResult written = platform::replaceFile(path, writeLooks(inPlay_));
    if (written.ok)
        return {};
    qCWarning(lcLooks) << "looks not written:" << written.reason;
    return tr("점수판은 저장했지만 팀 꾸미기(색과 사진)를 저장하지 못했습니다: %1\n\n(%2)")
        .arg(looksFileName(boardName), written.reason);
}

void Looks::showOnBoard() const {
    // Every slot is set, defaults included, so looks left on the board from an earlier game are
    // replaced.
    for (int slot = 0; slot < teamCount; ++slot) {
        const TeamLook& look = inPlay_[static_cast<std::size_t>(slot)];
        board::extensions::setTeamLook(slot, look.colour, look.picture);
    }
}

void Looks::keepWithTheGame() const {
    // An empty set of looks removes the attachment instead of keeping an empty one, so gameChosen
    // finds none.
    if (isEmpty(inPlay_))
        game::keptAttachments().remove(keptName);
    else
        game::keptAttachments().insert(keptName, writeLooks(inPlay_));
}

} // namespace looks
