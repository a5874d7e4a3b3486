// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "picture_memory.h"

#include "looks/picture_reader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A /proc/self/status field in kB, -1 where there is none (not Linux).
long long statusKb(const char* field) {
    // Reads the whole status file and takes the first space-separated token after the field name,
    // e.g. "VmRSS:   123456 kB" gives 123456; -1 if the file cannot be opened or the field is
    // absent.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Writing 5 to clear_refs sets the peak back to what is resident now.
void resetPeak() {
    // If the file cannot be opened nothing is written, and VmHWM stays the highest resident size
    // of the whole run so far.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void measure(const char* what, const QString& path) {
    // The order matters: reset the peak, take the current size, read and crop, then take the peak,
    // so the difference is the growth during reading and cropping only; kept is still alive when
    // the peak is read.
    resetPeak();
    const long long before = statusKb("VmRSS:");
    const looks::PictureRead read = looks::readPicture(path);
    const QImage kept = looks::squareAround(read.image, {0.5, 0.5});
    const long long peak = statusKb("VmHWM:");
    // Either value is -1 when /proc is missing, which makes the difference meaningless.
    if (before < 0 || peak < 0) {
        std::printf("  %-34s (no /proc here)\n", what);
        return;
    }
    // Sizes are in kB and divided by 1024 for MB, e.g. before 102,400 and peak 512,000 print 400.0
    // MB above 100.0 MB; a null image prints "refused".
    std::printf("  %-34s %7.1f MB above the %6.1f MB before; %s\n", what,
                static_cast<double>(peak - before) / 1024.0, static_cast<double>(before) / 1024.0,
                read.image.isNull() ? "refused"
                                    : qPrintable(QStringLiteral("read at %1 x %2, kept at %3 x %3")
                                                     .arg(read.image.width())
                                                     .arg(read.image.height())
                                                     .arg(kept.width())));
}

} // namespace

void measurePictureMemory() {
    QTemporaryDir folder;
    const QString jpeg = folder.filePath(QStringLiteral("photo.jpg"));
    const QString png = folder.filePath(QStringLiteral("photo.png"));
    {
        // The braces free this 8000 x 6000 image (192,000,000 bytes at four per pixel) before any
        // measurement starts.
        QImage photo(8000, 6000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        photo.save(jpeg, "JPEG", 85);
        photo.scaled(4000, 3000).save(png, "PNG");
    }
    // A GIF built in memory: a header, then the same frame bytes repeated 1000 times, closed by
    // the ';' written below.
    QByteArray gif = QByteArrayLiteral("GIF89a") + QByteArray::fromHex("01000100800000000000ffffff");
    for (int i = 0; i < 1000; ++i)
        gif += QByteArray::fromHex("21f9040000000000") + QByteArray::fromHex("2c000000000100010000") +
               QByteArray::fromHex("0202440100");
    QFile gifFile(folder.filePath(QStringLiteral("frames.gif")));
    if (gifFile.open(QIODevice::WriteOnly))
        gifFile.write(gif + ';');
    // Closing flushes the bytes to disk before measure() opens the file by name.
    gifFile.close();
    std::printf("a team's picture read and cropped, peak memory:\n");
    measure("PNG 20000 x 20000", QStringLiteral(HUGE_PICTURE));
    measure("JPEG 8000 x 6000", jpeg);
    measure("PNG 4000 x 3000", png);
    measure("GIF of 1000 frames", gifFile.fileName());
}
