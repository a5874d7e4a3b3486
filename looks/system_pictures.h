// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The system's own decoder where Qt's readers here lack one: the Qt built for Windows has no JPEG reader,
// so there a JPEG (a phone's photo, the picture a team brings most) is read through the Windows Imaging
// Component, scaled while it is read. Elsewhere there is none: Qt reads every format itself.
namespace looks {

struct SystemPicture {
    QSize size;   // the picture's own size, as its header says; invalid when the system cannot read it
    QImage image; // at most `side` on its longest side; null when not read (or, with a size, not decoded)
};

// Decodes only pictures of at most `pixelsLimit` pixels; a larger one is answered with its size alone.
SystemPicture readWithSystem(const QByteArray& bytes, int side, qint64 pixelsLimit);

} // namespace looks
