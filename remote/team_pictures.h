// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace remote {

// A team's picture as the pages fetch it: a small PNG (made on the board's side, team_thumbnails.h) and
// the name it is asked for by. The name comes from the team's slot and the bytes themselves, so a new
// picture is a new name: a browser may keep a picture as long as it likes, and never shows an old one.
struct TeamPicture {
    QString name;   // "3-1a2b3c4d5e6f7a8b.png"; "" when the team has no picture
    QByteArray png; // "" when the team has no picture

    // The picture of the team in this slot, named by its bytes; none when there are no bytes.
    static TeamPicture of(int slot, const QByteArray& png);
    bool isNull() const { return name.isEmpty(); }
    // Whether this is the picture asked for by this name: no name finds a team without one.
    bool isNamed(QByteArrayView asked) const;
    bool operator==(const TeamPicture&) const = default;
};

// The address of a team's picture under `folder` ("picture/" beside the page), "" when it has none.
QString pictureAddress(const TeamPicture& picture, const QString& folder);

// The PNG of the team among `teams` whose picture has this name: a name the page was not given finds
// nothing. Each team's `picture` is a TeamPicture.
template <typename Team>
std::optional<QByteArray> pictureNamed(const QList<Team>& teams, QByteArrayView name) {
    for (const Team& team : teams)
        if (team.picture.isNamed(name))
            return team.picture.png;
    return std::nullopt;
}

// The answer that serves a picture: a PNG, kept by the browser for a year, since its name changes with it.
QByteArray pictureResponse(const QByteArray& png);

} // namespace remote
