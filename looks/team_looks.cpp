// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "team_looks.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>
#include <algorithm>
#include <cctype>

namespace looks {

namespace {

// readLooks accepts only bytes that begin with this line followed by CR LF.
QByteArray signature() {
    return QByteArrayLiteral("scoreboard looks 1");
}

QByteArray lineEnd() {
    return QByteArrayLiteral("\r\n");
}

// "#rrggbb" exactly: a colour written by hand as "red" or "#fff" is not one of ours.
std::optional<QColor> colourOf(QByteArrayView text) {
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    if (!std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    bool ok = false;
    // Always parses here, since exactly six hex digits were checked above. Example: "#14246b"
    // gives 0x14246b, and the OR makes it fully opaque.
    const uint rgb = text.sliced(1).toByteArray().toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xff000000u);
}

// A picture line's PNG, decoded only when its header says it is small: a file written by hand cannot make
// the reader decode a large picture.
QImage pictureOf(QByteArrayView base64) {
    // Checked before decoding the base64, so an oversized line costs no memory.
    if (base64.size() > looksFileLimit)
        return {};
    const auto png =
        QByteArray::fromBase64Encoding(base64.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    // AbortOnBase64DecodingErrors makes a stray character fail the whole line instead of decoding
    // part of it.
    if (!png)
        return {};
    QByteArray bytes = *png;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    // Only the PNG header has been read so far. Anything over 256 (twice pictureSide) on a side is
    // refused before its pixels are decoded.
    if (!size.isValid() || size.width() > 2 * pictureSide || size.height() > 2 * pictureSide)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    // Made square and at most pictureSide whatever the file held, so a hand-edited line cannot
    // bring in an odd shape.
    return keptPicture(image);
}

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace

bool isEmpty(const BoardLooks& looks) {
    return std::all_of(looks.begin(), looks.end(), [](const TeamLook& look) { return look.isEmpty(); });
}

// Example: 200 x 120 gives a 120 square cut from x 40, left at full size because it is under 128.
// 300 x 400 gives a 300 square from y 50, scaled down to 128.
QImage keptPicture(const QImage& picture) {
    if (picture.isNull())
        return {};
    const int side = std::min(picture.width(), picture.height());
    QImage square = picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    if (side > pictureSide)
        square = square.scaled(pictureSide, pictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return square.convertToFormat(square.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QByteArray writeLooks(const BoardLooks& looks) {
    QByteArray bytes = signature() + lineEnd();
    // A look with no valid colour and no picture writes no line, so an empty BoardLooks gives only
    // the signature line. The slot is always one digit, as readLooks demands.
    for (int slot = 0; slot < teamCount; ++slot) {
        const TeamLook& look = looks[static_cast<std::size_t>(slot)];
        const QByteArray number = QByteArray::number(slot);
        if (look.colour.isValid())
            bytes += QByteArrayLiteral("colour;") + number + ';' + look.colour.name().toLatin1() + lineEnd();
        if (!look.picture.isNull())
            bytes +=
                QByteArrayLiteral("picture;") + number + ';' + pngOf(look.picture).toBase64() + lineEnd();
    }
    return bytes;
}

std::optional<BoardLooks> readLooks(QByteArrayView bytes) {
    if (!bytes.startsWith(signature() + lineEnd()))
        return std::nullopt;
    BoardLooks looks;
    // Splitting on '\n' and trimming each line also accepts LF-only files and removes the '\r' of
    // CR LF.
    const QList<QByteArray> lines = bytes.sliced(signature().size() + 2).toByteArray().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        const qsizetype first = trimmed.indexOf(';');
        const qsizetype second = trimmed.indexOf(';', first + 1);
        // Lines without two ';' are skipped; this includes blank lines. The value keeps everything
        // after the second ';'.
        if (first < 0 || second < 0)
            continue;
        const QByteArrayView key = QByteArrayView(trimmed).first(first);
        const QByteArrayView slotText = QByteArrayView(trimmed).sliced(first + 1, second - first - 1);
        const QByteArrayView value = QByteArrayView(trimmed).sliced(second + 1);
        // The slot must be a single digit, which maps onto the ten places of the array.
        if (slotText.size() != 1 || slotText[0] < '0' || slotText[0] > '9')
            continue;
        // A later line for the same slot and key overrides an earlier one. A picture line that
        // does not decode leaves the slot with no picture, even if an earlier line gave one.
        // Unknown keys change nothing.
        TeamLook& look = looks[static_cast<std::size_t>(slotText[0] - '0')];
        if (key == "colour") {
            if (const std::optional<QColor> colour = colourOf(value))
                look.colour = *colour;
        } else if (key == "picture") {
            look.picture = pictureOf(value);
        }
    }
    return looks;
}

QString looksFileName(const QString& boardName) {
    return boardName + QStringLiteral(".scr.looks");
}

} // namespace looks
