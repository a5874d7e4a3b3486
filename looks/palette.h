// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QColor>
#include <QString>
#include <array>

namespace looks {

struct PaletteColour {
    QColor colour;
    QString name; // as the operator reads it, in the language spoken when palette() was asked
};

// Twelve colours that stay apart on a washed-out projector: each differs from every other in lightness
// by five or more units of CIE L* (from a deep navy at 18 to a yellow at 94), so they are told apart in
// grey too, and in hue as far as twelve allow. Darkest first.
const std::array<PaletteColour, 12>& palette();

// CIE L*, 0 (black) to 100 (white): how light a colour looks.
double lightness(const QColor& colour);

} // namespace looks
