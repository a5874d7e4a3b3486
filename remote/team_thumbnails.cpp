// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "team_thumbnails.h"

#include <QBuffer>
#include <map>
#include <utility>

namespace remote {

namespace {

QByteArray pngOf(const QImage& picture) {
    const QImage small =
        picture.width() > thumbnailSide || picture.height() > thumbnailSide
            ? picture.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!small.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

TeamPicture thumbnailOf(int slot, const QImage& picture) {
    if (picture.isNull())
        return {};
    // By the picture's own key: a copy of a picture shares it, a changed picture has a new one. A few
    // teams' pictures at a time, so the cache starts afresh rather than grow past a board's worth.
    static std::map<std::pair<qint64, int>, TeamPicture> made;
    const std::pair<qint64, int> key{picture.cacheKey(), slot};
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    if (made.size() >= 64)
        made.clear();
    TeamPicture thumbnail = TeamPicture::of(slot, pngOf(picture));
    made.emplace(key, thumbnail);
    return thumbnail;
}

} // namespace remote
