// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "picture_reader.h"

#include "system_pictures.h"
#include "team_looks.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace looks {

namespace {

const QByteArrayList& formats() {
    static const QByteArrayList known = {"png", "jpeg", "jpg", "gif", "bmp"};
    return known;
}

QString notAPicture() {
    return QCoreApplication::translate(
        "looks::pictures",
        "그림 파일이 아니거나 읽을 수 없는 그림입니다.\nPNG, JPEG, GIF, BMP 그림을 고르세요.");
}

QString tooLarge(QSize size) {
    return QCoreApplication::translate("looks::pictures",
                                       "그림이 너무 큽니다 (%1 x %2 픽셀).\n"
                                       "4000 x 3000 픽셀쯤으로 줄인 그림이나 JPEG 사진을 고르세요.")
        .arg(size.width())
        .arg(size.height());
}

QSize within(QSize size, int side) {
    return size.width() <= side && size.height() <= side ? size
                                                         : size.scaled(side, side, Qt::KeepAspectRatio);
}

// A JPEG that Qt here cannot read (the Qt built for Windows has no JPEG reader) through the system's own
// decoder, which scales it while reading; only a JPEG, so no other format reaches a second decoder.
PictureRead readJpegWithSystem(QIODevice* device) {
    if (!device->seek(0))
        return {{}, notAPicture()};
    const QByteArray bytes = device->read(pictureFileLimit);
    if (!bytes.startsWith("\xff\xd8\xff"))
        return {{}, notAPicture()};
    const SystemPicture read = readWithSystem(bytes, readSide, decodedPixelsLimit);
    if (!read.size.isValid())
        return {{}, notAPicture()};
    if (read.image.isNull())
        return {{},
                qint64{read.size.width()} * read.size.height() > decodedPixelsLimit ? tooLarge(read.size)
                                                                                    : notAPicture()};
    return reducedPicture(read.image);
}

} // namespace

PictureRead readPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("looks::pictures", "그림 파일을 열 수 없습니다.\n\n(%1)")
                    .arg(file.errorString())};
    if (file.size() > pictureFileLimit)
        return {{},
                QCoreApplication::translate("looks::pictures",
                                            "그림 파일이 너무 큽니다 (%1 MB).\n더 작은 그림을 고르세요.")
                    .arg(file.size() >> 20)};
    return readPicture(&file);
}

PictureRead readPicture(QIODevice* device) {
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return readJpegWithSystem(device);
    if (!formats().contains(reader.format().toLower()))
        return {{}, notAPicture()};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {{}, notAPicture()};
    const QSize wanted = within(size, readSide);
    // Only JPEG is decoded smaller (libjpeg scales while decoding); Qt's other readers take a scaled
    // size too, but decode the whole picture first.
    const QByteArray format = reader.format().toLower();
    const bool readSmaller = format == "jpeg" || format == "jpg";
    // libjpeg reduces by an eighth at most, so a JPEG is decoded at a sixty-fourth of its pixels or more.
    const qint64 decodedPixels = qint64{size.width()} * size.height() / (readSmaller ? 64 : 1);
    if (decodedPixels > decodedPixelsLimit)
        return {{}, tooLarge(size)};
    if (readSmaller && wanted != size)
        reader.setScaledSize(wanted);
    QImage image;
    // The first frame of an animation; a file cut short gives what could be read, or nothing.
    if (!reader.read(&image) || image.isNull())
        return {{}, notAPicture()};
    return reducedPicture(image);
}

PictureRead reducedPicture(const QImage& image) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {{}, notAPicture()};
    const QSize wanted = within(image.size(), readSide);
    QImage reduced = wanted == image.size()
                         ? image
                         : image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {reduced.convertToFormat(reduced.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32),
            {}};
}

QImage squareAround(const QImage& image, QPointF centre) {
    if (image.isNull())
        return {};
    const int side = std::min(image.width(), image.height());
    const auto place = [side](double share, int length) {
        const int left = static_cast<int>(std::lround(share * length - side / 2.0));
        return std::clamp(left, 0, length - side);
    };
    return keptPicture(
        image.copy(place(centre.x(), image.width()), place(centre.y(), image.height()), side, side));
}

} // namespace looks
