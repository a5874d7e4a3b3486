// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "team_pictures.h"

#include <QImage>

namespace remote {

// The side of a picture the pages are sent: a phone shows it at about a bar's height, so a hall of
// phones fetches a few kilobytes a team.
inline constexpr int thumbnailSide = 64;

// A team's picture for the pages: at most thumbnailSide square, as a PNG, named by its bytes; none for a
// null picture. A picture already made is not made again (the board's view is read twenty times a second
// in a race), so this is for the program's own thread only.
TeamPicture thumbnailOf(int slot, const QImage& picture);

} // namespace remote
