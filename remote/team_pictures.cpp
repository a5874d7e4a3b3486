// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "team_pictures.h"

#include "http.h"

#include <QCryptographicHash>

namespace remote {

TeamPicture TeamPicture::of(int slot, const QByteArray& png) {
    if (png.isEmpty())
        return {};
    // Sixty-four bits of the bytes' hash: no two pictures of one evening share a name.
    const QByteArray hash = QCryptographicHash::hash(png, QCryptographicHash::Sha256).left(8).toHex();
    return {QStringLiteral("%1-%2.png").arg(slot).arg(QString::fromLatin1(hash)), png};
}

bool TeamPicture::isNamed(QByteArrayView asked) const {
    return !isNull() && asked == QByteArrayView(name.toLatin1());
}

QString pictureAddress(const TeamPicture& picture, const QString& folder) {
    return picture.isNull() ? QString() : folder + picture.name;
}

QByteArray pictureResponse(const QByteArray& png) {
    // Private: the address holds a token, and no cache between the phone and the program should keep it.
    return http::response(200, "image/png", png, {{"Cache-Control", "private, max-age=31536000, immutable"}});
}

} // namespace remote
