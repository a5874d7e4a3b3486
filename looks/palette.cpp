// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "palette.h"

#include "platform/contrast.h"

#include <QCoreApplication>
#include <cmath>

namespace looks {

// The names are the program's texts, made when the palette is asked for: in the language spoken then.
const std::array<PaletteColour, 12>& palette() {
    struct Named {
        QColor colour;
        const char* name;
    };
    static const std::array<Named, 12> colours = {{
        {QColor(0x14, 0x24, 0x6b), QT_TRANSLATE_NOOP("looks::palette", "남색")},
        {QColor(0x7d, 0x15, 0x38), QT_TRANSLATE_NOOP("looks::palette", "자주")},
        {QColor(0x70, 0x30, 0xb8), QT_TRANSLATE_NOOP("looks::palette", "보라")},
        {QColor(0x18, 0x73, 0x3a), QT_TRANSLATE_NOOP("looks::palette", "초록")},
        {QColor(0xe0, 0x26, 0x1d), QT_TRANSLATE_NOOP("looks::palette", "빨강")},
        {QColor(0x2f, 0x86, 0xf0), QT_TRANSLATE_NOOP("looks::palette", "파랑")},
        {QColor(0xf0, 0x7a, 0x1a), QT_TRANSLATE_NOOP("looks::palette", "주황")},
        {QColor(0x27, 0xbd, 0xb0), QT_TRANSLATE_NOOP("looks::palette", "청록")},
        {QColor(0xf7, 0xa3, 0xcc), QT_TRANSLATE_NOOP("looks::palette", "분홍")},
        {QColor(0x95, 0xd6, 0xf5), QT_TRANSLATE_NOOP("looks::palette", "하늘")},
        {QColor(0xb2, 0xef, 0x4a), QT_TRANSLATE_NOOP("looks::palette", "연두")},
        {QColor(0xff, 0xf2, 0x7a), QT_TRANSLATE_NOOP("looks::palette", "노랑")},
    }};
    // One a thread, so that a name made for one thread's language is never read by another.
    thread_local std::array<PaletteColour, 12> named;
    for (std::size_t i = 0; i < colours.size(); ++i)
        named[i] = {colours[i].colour, QCoreApplication::translate("looks::palette", colours[i].name)};
    return named;
}

double lightness(const QColor& colour) {
    const double y = platform::relativeLuminance(colour);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

} // namespace looks
