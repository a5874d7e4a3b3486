// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

// The teams' looks: each team's own colour and picture, kept beside its board in a file of their own, so
// the board file stays exactly as boards are written and read everywhere. By slot, as the board's rows.
//
//     scoreboard looks 1 CR LF        what the file is
//     colour;1;#14246b CR LF          slot 1's colour
//     picture;1;iVBORw0KGgo... CR LF  slot 1's picture: a square PNG, as base64
//
// Reading checks every line as the board files are checked: a line or field that does not read is left
// out, never fails the rest. Writing and reading are pure functions on bytes.
namespace looks {

inline constexpr int teamCount = 10;
// A picture is kept square, this many pixels on a side at most: sharp beside a name on a dense screen,
// small in the file and on a phone.
inline constexpr int pictureSide = 128;
// A looks file of ten pictures is some hundred kilobytes; reading stops far beyond that.
inline constexpr qint64 looksFileLimit = qint64{4} * 1024 * 1024;

struct TeamLook {
    QColor colour;  // invalid: the row's designed colour
    QImage picture; // null: none; square, at most pictureSide on a side
    bool isEmpty() const { return !colour.isValid() && picture.isNull(); }
    bool operator==(const TeamLook& other) const {
        return colour == other.colour && picture == other.picture;
    }
};

using BoardLooks = std::array<TeamLook, teamCount>;

bool isEmpty(const BoardLooks& looks);

QByteArray writeLooks(const BoardLooks& looks);
// Nothing when the bytes are not a looks file.
std::optional<BoardLooks> readLooks(QByteArrayView bytes);

// Its name beside the board file "<board>.scr": "<board>.scr.looks", which the saved-boards list never
// shows (it does not end in "scr").
QString looksFileName(const QString& boardName);

// A picture as it is kept: square (the middle of a picture that is not) and at most pictureSide.
QImage keptPicture(const QImage& picture);

} // namespace looks
