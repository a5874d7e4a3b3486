// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "palette.h"

#include "platform/contrast.h"

#include <cmath>

namespace looks {

const std::array<PaletteColour, 12>& palette() {
    static const std::array<PaletteColour, 12> colours = {{
        {QColor(0x14, 0x24, 0x6b), QStringLiteral("남색")},
        {QColor(0x7d, 0x15, 0x38), QStringLiteral("자주")},
        {QColor(0x70, 0x30, 0xb8), QStringLiteral("보라")},
        {QColor(0x18, 0x73, 0x3a), QStringLiteral("초록")},
        {QColor(0xe0, 0x26, 0x1d), QStringLiteral("빨강")},
        {QColor(0x2f, 0x86, 0xf0), QStringLiteral("파랑")},
        {QColor(0xf0, 0x7a, 0x1a), QStringLiteral("주황")},
        {QColor(0x27, 0xbd, 0xb0), QStringLiteral("청록")},
        {QColor(0xf7, 0xa3, 0xcc), QStringLiteral("분홍")},
        {QColor(0x95, 0xd6, 0xf5), QStringLiteral("하늘")},
        {QColor(0xb2, 0xef, 0x4a), QStringLiteral("연두")},
        {QColor(0xff, 0xf2, 0x7a), QStringLiteral("노랑")},
    }};
    return colours;
}

double lightness(const QColor& colour) {
    const double y = platform::relativeLuminance(colour);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

} // namespace looks
