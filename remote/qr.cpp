// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "qr.h"

#include <qrencode.h>

#include <memory>

namespace remote {

QImage qrImage(const QByteArray& text) {
    // The unique_ptr frees the code through QRcode_free on every return. Version 0 lets the
    // library choose the smallest version that fits, at error correction M in 8-bit mode.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return {};
    constexpr int quiet = 4;
    const int width = code->width;
    // The quiet zone adds four modules on each side: a 25-module code makes a 33-pixel image.
    QImage image(width + 2 * quiet, width + 2 * quiet, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Index 0 of the colour table is white, so the whole image starts blank.
    image.fill(0);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1)
                image.setPixel(x + quiet, y + quiet, 1);
    return image;
}

QPixmap qrPixmap(const QString& text, int side) {
    const QImage image = qrImage(text.toUtf8());
    if (image.isNull())
        return {};
    // Scaling uses whole numbers only: a 33-pixel image in 260 pixels is scaled by 7, giving 231
    // pixels. qMax keeps a scale of 1 when the image is already wider than side.
    const int scale = qMax(1, side / image.width());
    return QPixmap::fromImage(image.scaled(image.width() * scale, image.height() * scale, Qt::KeepAspectRatio,
                                           Qt::FastTransformation));
}

} // namespace remote
