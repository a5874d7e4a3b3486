// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace remote {

// The text as a QR code: black modules on white with the four-module quiet zone, one pixel per module
// (scale it without smoothing). A null image when the text does not fit in a QR code.
QImage qrImage(const QByteArray& text);

// The text as a QR code of whole modules, as large as fits in `side` pixels: one scaled by fractions
// blurs and a camera reads it worse. A null pixmap when the text does not fit.
QPixmap qrPixmap(const QString& text, int side);

} // namespace remote
