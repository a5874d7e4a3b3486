// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QColor>

// How well one colour reads on another, as the web's accessibility guidelines measure it: the ratio of
// the two relative luminances, each plus 0.05, from 1 (the same) to 21 (black on white). A washed-out
// projector lowers every ratio, so a text stays at 4.5 : 1 or more.
namespace platform {

inline constexpr double readableContrast = 4.5;

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The text colour for a background: the preferred one when it reads at 4.5 : 1 on it, else black or
// white, whichever reads better (one of them always reaches 4.58 : 1). On the board's designed row
// colours black reads at 6.4 : 1 or more, so the designed black text stays.
QColor readableOn(const QColor& background, const QColor& preferred);

// A colour as a text of its own on a ground (a team's name in its colour on a dark window): the colour
// itself when it reads at 4.5 : 1 there, else mixed with white (on a dark ground) or black (on a light one)
// just enough to, so it still looks like itself.
QColor legibleOn(const QColor& colour, const QColor& ground);

} // namespace platform
