// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "kept_game.h"

#include "board_file.h"
#include "platform/convert.h"
#include "platform/failure.h"

#include <QList>
#include <QUrl>
#include <algorithm>

namespace game {

namespace {

// The first line every kept game must begin with; readKeptGame returns nothing for bytes that do
// not start with it followed by CR LF.
QByteArray signature() {
    return QByteArrayLiteral("scoreboard kept game 1");
}
QByteArray lineEnd() {
    return QByteArrayLiteral("\r\n");
}
// A line end straight after another is the blank line that closes the kept game's own lines; the
// board's bytes follow it.
QByteArray ownLinesEnd() {
    return QByteArrayLiteral("\r\n\r\n");
}

QByteArray ascii(long long number) {
    return platform::numberText(number).toLatin1();
}

// Team_Count is clamped to 0..boardFileTeams before it bounds a loop over slots: a count of -3
// gives 0, so no pending fields are written and no names or scores are compared.
int teamsOf(const Module1& state) {
    return std::clamp<int>(state.Team_Count, 0, boardFileTeams);
}

} // namespace

QByteArray writeKeptGame(const KeptGame& game) {
    // Built before the other lines: "pending", then a ';' and each in-play team's points, so three
    // teams with 20, 0 and -5 give "pending;20;0;-5".
    QByteArray pending = QByteArrayLiteral("pending");
    for (int i = 0; i < teamsOf(game.state); ++i)
        pending += ';' + ascii(game.pending(i));
    QByteArray bytes = signature() + lineEnd();
    bytes += QByteArrayLiteral("unsaved;") + (game.unsaved ? '1' : '0') + lineEnd();
    bytes += QByteArrayLiteral("board;") + QUrl::toPercentEncoding(game.state.Save_Name) + lineEnd();
    bytes += pending + lineEnd();
    for (const QByteArray& line : game.evening.lines())
        bytes += line + lineEnd();
    // Settings whose name fails isSettingName or whose value is over settingValueLimit are left
    // out, so every setting written passes the reader's own checks; percent-encoding keeps a ';'
    // or line end in a value from splitting its line.
    for (auto it = game.settings.cbegin(); it != game.settings.cend(); ++it)
        if (isSettingName(it.key()) && it.value().size() <= settingValueLimit)
            bytes +=
                QByteArrayLiteral("setting;") + it.key() + ';' + it.value().toPercentEncoding() + lineEnd();
    // Attachments follow the same name rule and a size cap; base64 keeps binary bytes on one line
    // without ';'.
    for (auto it = game.attachments.cbegin(); it != game.attachments.cend(); ++it)
        if (isSettingName(it.key()) && it.value().size() <= attachmentLimit)
            bytes += QByteArrayLiteral("attachment;") + it.key() + ';' + it.value().toBase64() + lineEnd();
    // This extra line end, after the last line's own, forms the CR LF CR LF that readKeptGame
    // searches for.
    bytes += lineEnd();
    // The raced scores: with no points pending the writer never meets a sum beyond 32 bits.
    return bytes + writeBoard(game.state, Pending{}).bytes;
}

std::optional<KeptGame> readKeptGame(QByteArrayView bytes) {
    // Only the first blank line counts as the split; without one, or without the signature line,
    // the bytes are not a kept game.
    const qsizetype end = bytes.indexOf(ownLinesEnd());
    if (end < 0 || !bytes.startsWith(signature() + lineEnd()))
        return std::nullopt;
    KeptGame game;
    // The board is read from everything after the separator; readBoard's own result is not checked
    // here.
    readBoard(bytes.sliced(end + ownLinesEnd().size()), game.state);
    // Split on '\n' alone, so each line keeps its trailing '\r'; the loop below removes it with
    // trimmed(), and Evening::fromLines gets the same lines.
    const QList<QByteArray> lines = bytes.first(end).toByteArray().split('\n');
    game.evening = Evening::fromLines(lines);
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        const QByteArray& key = fields.first();
        if (key == "unsaved") {
            // Any value but "1", including a missing field, reads as not unsaved.
            game.unsaved = fields.value(1) == "1";
        } else if (key == "board") {
            game.state.Save_Name = QUrl::fromPercentEncoding(fields.value(1));
        } else if (key == "setting" && fields.size() == 3 && isSettingName(fields[1]) &&
                   game.settings.size() < settingsLimit) {
            const QByteArray value = QByteArray::fromPercentEncoding(fields[2]);
            if (value.size() <= settingValueLimit)
                game.settings.insert(fields[1], value);
        } else if (key == "attachment" && fields.size() == 3 && isSettingName(fields[1]) &&
                   game.attachments.size() < attachmentsLimit &&
                   fields[2].size() <= (attachmentLimit + 2) / 3 * 4) {
            // With AbortOnBase64DecodingErrors, malformed text gives no value and the attachment
            // is skipped.
            const auto value =
                QByteArray::fromBase64Encoding(fields[2], QByteArray::AbortOnBase64DecodingErrors);
            if (value)
                game.attachments.insert(fields[1], *value);
        } else if (key == "pending") {
            // Points begin at field 1; reading stops at the last field or at teamSlots, and each
            // field is converted inside its own skipOnError call.
            for (int i = 0; i + 1 < fields.size() && i < teamSlots; ++i)
                platform::skipOnError(
                    [&] { game.pending(i) = platform::textToInt32(QString::fromLatin1(fields[i + 1])); });
        }
    }
    return game;
}

bool isSettingName(QByteArrayView name) {
    // One to 32 bytes, each a lowercase ASCII letter, a digit or '-': "answer-seconds" passes,
    // "Answer" fails on its capital and "" fails on emptiness.
    return !name.isEmpty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool sameBoard(const Module1& a, const Module1& b) {
    if (a.Team_Count != b.Team_Count || a.Max_Score != b.Max_Score || a.Run_Speed != b.Run_Speed ||
        a.Save_Name != b.Save_Name)
        return false;
    // Team_Count is already known to be equal here, so a's clamped count bounds both records;
    // slots past it are never compared.
    for (int i = 0; i < teamsOf(a); ++i) {
        if (a.Team_Name(i) != b.Team_Name(i) || a.Team_Score(i) != b.Team_Score(i))
            return false;
    }
    return true;
}

} // namespace game
