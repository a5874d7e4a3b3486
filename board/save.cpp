// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Saving the board in play to its board file, asking for a board name the first time.
#include "extensions.h"
#include "main.h"

#include "game/board_file.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QCoreApplication>
#include <QStringList>

namespace board {

namespace {

QString refusedName() {
    return QCoreApplication::translate(
        "board", "이 이름으로는 저장할 수 없습니다.\n"
                 "점수판 이름에는 '/'나 '\\' 같은 폴더 구분 문자, '..', 제어 문자를 쓸 수 없습니다.\n"
                 "다시 저장하면서 다른 이름을 넣으세요.");
}

QString scoreTooLarge(const QString& team) {
    return QCoreApplication::translate(
               "board", "'%1' 팀의 점수와 아직 더하지 않은 점수를 합하면 너무 커서 저장할 수 없습니다.\n"
                        "저장하지 않았습니다. 전에 저장한 파일은 그대로 있습니다.")
        .arg(team);
}

QString writeFailed(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate(
               "board", "점수판을 저장하지 못했습니다: %1\n"
                        "프로그램 폴더에 쓸 수 없거나, 디스크가 가득 찼거나, 쓸 수 없는 이름입니다.\n"
                        "전에 저장한 파일은 그대로 있습니다.\n\n(%2)")
        .arg(fileName, reason);
}

QString namesChanged(const std::vector<game::NameChange>& changes) {
    QStringList lines;
    for (const game::NameChange& change : changes)
        lines << QStringLiteral("%1  →  %2").arg(change.name, change.stored);
    return QCoreApplication::translate(
               "board", "다음 팀 이름은 점수판 파일에 그대로 쓸 수 없어서 바꾸어 저장했습니다.\n\n") +
           lines.join(u'\n');
}

// What a save came to, with the one message it shows (none: nothing to show).
operations::Saved saveReport(operations::Saved::Outcome outcome, const QString& boardName,
                             const QString& message) {
    operations::Saved saved;
    saved.outcome = outcome;
    saved.boardName = boardName;
    if (!message.isEmpty())
        saved.messages << message;
    return saved;
}

} // namespace

// Cancel at the name prompt saves nothing: the operator said no, and saving anyway would replace the
// board saved under the empty name without asking. An empty answer confirmed with OK saves ".scr", the
// board with the empty name, as earlier files of that name expect. A save that fails writes nothing,
// says so, and keeps the earlier file; a name typed for it is forgotten, so the next save asks again.
void main::Save_Team() {
    askAndSave();
}

operations::Saved main::askAndSave() {
    game::Module1& g = game::state();
    platform::Dialogs& dialogs = platform::Dialogs::current();
    bool typedNow = false;
    if (g.Save_Name.isEmpty()) {
        const std::optional<QString> answer =
            dialogs.InputBoxOrCancel(QCoreApplication::translate("board", "저장할 이름을 넣으세요"),
                                     QCoreApplication::translate("board", "데이타 저장"), QString());
        if (!answer)
            return saveReport(operations::Saved::Outcome::Cancelled, {}, {});
        if (!game::isSafeBoardName(*answer)) {
            dialogs.MsgBox(refusedName());
            return saveReport(operations::Saved::Outcome::Failed, *answer, refusedName());
        }
        g.Save_Name = *answer;
        typedNow = true;
    }
    operations::Saved saved = saveUnderItsName();
    if (saved.outcome != operations::Saved::Outcome::Saved && typedNow)
        g.Save_Name.clear();
    for (const QString& message : saved.messages)
        dialogs.MsgBox(message);
    tell();
    return saved;
}

operations::Saved main::saveUnderItsName() {
    using Outcome = operations::Saved::Outcome;
    game::Module1& g = game::state();
    const game::BoardText text = game::writeBoard(g, Add_Score);
    if (text.overflowSlot)
        return saveReport(Outcome::Failed, g.Save_Name, scoreTooLarge(g.Team_Name(*text.overflowSlot)));
    const QString fileName = game::boardFileName(g.Save_Name);
    const platform::WriteResult written = platform::replaceFile(platform::programFile(fileName), text.bytes);
    if (!written.ok)
        return saveReport(Outcome::Failed, g.Save_Name, writeFailed(fileName, written.reason));
    const QString notKeptWhy = game::keeper().saved(Add_Score);
    // The names first, as they are news about what was written; the kept game's trouble after, as it is
    // about what comes next.
    operations::Saved saved = saveReport(Outcome::Saved, g.Save_Name, {});
    if (!text.changedNames.empty())
        saved.notes << namesChanged(text.changedNames);
    saved.notes << extensions::boardSaved();
    saved.messages = saved.notes;
    saved.messages << QCoreApplication::translate("board", "저장이 완료되었습니다.");
    if (!notKeptWhy.isEmpty()) {
        saved.notes << game::notKept(notKeptWhy);
        saved.messages << saved.notes.last();
    }
    return saved;
}

} // namespace board
