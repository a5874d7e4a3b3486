// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

class QIODevice;

// A team's picture as the operator gives it: a PNG, JPEG, GIF or BMP file (or a picture from the
// clipboard), read no larger than the window that shows it needs, never decoded whole into memory when
// it is large (a JPEG is read at a reduced size; a picture in another format whose whole decoding would
// take too much is refused), the first frame of an animation. Then cropped to a square.
namespace looks {

// The longest side of a picture as read: what the cropping window shows, and more than a kept picture
// needs.
inline constexpr int readSide = 1024;
// The most pixels decoded in one piece (48 MB at four bytes a pixel): a phone's photo as a PNG of
// 4000 x 3000 still reads; a picture of 20,000 x 20,000 is refused with the reason.
inline constexpr qint64 decodedPixelsLimit = qint64{12} * 1000 * 1000;
// The largest file read: a picture file beyond it is no picture of a team.
inline constexpr qint64 pictureFileLimit = qint64{64} * 1024 * 1024;

struct PictureRead {
    QImage image;    // at most readSide on its longest side; null when refused
    QString refusal; // why not, in the operator's words; "" when read
};

PictureRead readPicture(const QString& path);
PictureRead readPicture(QIODevice* device);
// A picture that is in memory already (the clipboard's), reduced the same way.
PictureRead reducedPicture(const QImage& image);

// The square of a picture around `centre` (a share of its width and height, 0.5 / 0.5 the middle, moved
// back inside where the square would leave the picture), as it is kept (team_looks.h).
QImage squareAround(const QImage& image, QPointF centre);

} // namespace looks
