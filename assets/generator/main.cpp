// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Draws every picture and the start sound of the scoreboard into one folder:
//     QT_QPA_PLATFORM=offscreen asset_generator OUTDIR
// The output is deterministic, so regenerating without changes to this program gives identical files.
#include "art.h"
#include "formats.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

using namespace gen;

namespace {

// Every check reports through this exception, which main turns into a message and exit code 1.
void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Reading every file back through Qt's own decoders proves that the application will see exactly
// the pixels we drew.
QList<QImage> decodeAll(const QByteArray& bytes, const char* format) {
    // The encoded bytes are read back from memory, so a file is written only after it passes its
    // check.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QList<QImage> images;
    // Reads every image of a multi-image file such as an ICO. A null image fails with Qt's reason.
    // Each image is converted to ARGB32 so pixels compare as plain QRgb values.
    do {
        QImage image = reader.read();
        if (image.isNull())
            fail(std::string("Qt cannot decode our ") + format + ": " + reader.errorString().toStdString());
        images << image.convertToFormat(QImage::Format_ARGB32);
    } while (reader.jumpToNextImage());
    return images;
}

void expectSame(const QImage& decoded, const std::function<QRgb(int, int)>& expected,
                const std::string& name) {
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x) {
            const QRgb got = decoded.pixel(x, y);
            const QRgb want = expected(x, y);
            // Where the expected pixel is fully transparent, only the decoded alpha must be 0,
            // since an invisible pixel's colour is not fixed. Everywhere else all 32 bits must
            // match.
            const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
            if (!same)
                fail(name + ": pixel " + std::to_string(x) + "," + std::to_string(y) +
                     " differs after decoding");
        }
}

void checkBmp(const QByteArray& bytes, const QImage& source, const std::string& name) {
    // Needs at least the 54 header bytes. Byte 28 is the low byte of the bit-count field: the
    // 14-byte file header plus 14 bytes into the info header.
    if (bytes.size() < 54 || bytes[28] != 24)
        fail(name + ": not a 24-bit bitmap");
    const QImage decoded = decodeAll(bytes, "bmp").constFirst();
    if (decoded.size() != source.size())
        fail(name + ": size changed");
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    // BMP keeps no alpha, so each expected pixel is the source colour forced opaque.
    expectSame(
        decoded, [&](int x, int y) { return rgb.pixel(x, y) | 0xFF000000u; }, name);
}

void checkIndexed(const QImage& decoded, const IndexedImage& image, const Palette16& palette, int transparent,
                  const std::string& name) {
    if (decoded.width() != image.width || decoded.height() != image.height)
        fail(name + ": size changed");
    expectSame(
        decoded,
        [&](int x, int y) -> QRgb {
            const int v = image.at(x, y);
            // Pixels equal to transparent expect alpha 0. Every other pixel expects its palette
            // colour, so palette entries must be opaque to match.
            return v == transparent ? 0u : palette[static_cast<std::size_t>(v)];
        },
        name);
}

// Both bounds are inclusive, matching QRect's right() and bottom(). Alpha is forced opaque before
// comparing with kFieldGreen.
void checkGreen(const QImage& image, QRect area, const std::string& name) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != kFieldGreen)
                fail(name + ": pixel " + std::to_string(x) + "," + std::to_string(y) +
                     " is not the field green");
}

// "runner.bmp" at scale 2 is "runner@2x.bmp", the name Qt looks for beside a picture.
QString denseName(const QString& file, int scale) {
    if (scale == 1)
        return file;
    // The suffix goes in before the last dot, so the file name needs one.
    const qsizetype dot = file.lastIndexOf('.');
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

void run(const QString& outDir) {
    QDir dir(outDir);
    // mkpath(".") creates the output folder together with any missing parents.
    if (!dir.mkpath("."))
        fail("cannot create " + outDir.toStdString());
    auto save = [&](const QString& file, const QByteArray& bytes) {
        writeFile(dir.filePath(file), bytes);
        std::printf("wrote %s (%lld bytes)\n", qPrintable(file), qlonglong{bytes.size()});
    };

    // QIcon takes icon@2x.ico beside icon.ico by itself and uses it where the ratio asks for it.
    for (int s : {1, 2}) {
        // Each ICO is decoded again and must give back as many images as were drawn, with every
        // pixel matching its palette colour.
        const QString name = denseName("icon.ico", s);
        const std::vector<IndexedImage> icons = drawIconPixelArt(s);
        const QByteArray ico = encodeIco4(icons, standardPalette());
        const QList<QImage> decodedIcons = decodeAll(ico, "ico");
        if (decodedIcons.size() != static_cast<qsizetype>(icons.size()))
            fail(name.toStdString() + ": image count changed");
        for (std::size_t i = 0; i < icons.size(); ++i)
            checkIndexed(decodedIcons[static_cast<qsizetype>(i)], icons[i], standardPalette(), kTransparent,
                         name.toStdString());
        save(name, ico);
    }

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage png = drawIconFullColour(size);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // PNG at compression level 9. These files are saved without a decode check.
        if (!png.save(&buffer, "PNG", 9))
            fail("cannot encode icon png");
        save(QString("icon-%1.png").arg(size), bytes);
    }

    // The command bar's faces, in Korean and in each other language of the program ("btn_start_en.bmp").
    const std::pair<const char*, QString> buttons[] = {
        {"btn_start.bmp", QStringLiteral("출발")},     {"btn_load.bmp", QStringLiteral("불러오기")},
        {"btn_save.bmp", QStringLiteral("저장하기")},  {"btn_winner.bmp", QStringLiteral("승리팀")},
        {"btn_start_en.bmp", QStringLiteral("Start")}, {"btn_load_en.bmp", QStringLiteral("Load")},
        {"btn_save_en.bmp", QStringLiteral("Save")},   {"btn_winner_en.bmp", QStringLiteral("Winner")},
    };
    // The eight labels at scales 1 and 2 give sixteen bitmaps, each checked after decoding.
    for (const auto& [file, label] : buttons)
        for (int scale : {1, 2}) {
            const QString name = denseName(file, scale);
            const QImage button = drawButton(label, scale);
            const QByteArray bytes = encodeBmp24(button);
            checkBmp(bytes, button, name.toStdString());
            save(name, bytes);
        }

    for (int s : {1, 2}) {
        const QString name = denseName("exit.gif", s);
        const IndexedImage exit = drawExitPixelArt(s);
        // Palette index 8 is the transparent colour. It goes both to the encoder and to the check,
        // so index 8 pixels must decode with alpha 0.
        const QByteArray gif = encodeGif89a(exit, exitPalette(), 8);
        checkIndexed(decodeAll(gif, "gif").constFirst(), exit, exitPalette(), 8, name.toStdString());
        save(name, gif);
    }

    // The hot spot is the fingertip, at the same place in logical pixels on either cursor.
    static const Palette16 blackWhite = {0xFF000000u, 0xFFFFFFFFu};
    for (int s : {1, 2}) {
        const QString name = denseName("hand.cur", s);
        const IndexedImage hand = drawHandCursor(s);
        // Index 0 is black, so the hot spot at (6·s, 0) must be on the dark outline. At s = 2 that
        // is (12, 0).
        if (hand.at(6 * s, 0) != 0)
            fail(name.toStdString() + ": the hot spot must sit on the fingertip outline");
        const QByteArray cur = encodeCur1(hand, 6 * s, 0);
        checkIndexed(decodeAll(cur, "cur").constFirst(), hand, blackWhite, kTransparent, name.toStdString());
        save(name, cur);
    }

    for (int s : {1, 2}) {
        const QString name = denseName("runner.bmp", s);
        const QImage runner = drawRunnerStrip(s);
        // 131 × 360 at scale 1 holds six frames of 60 rows each.
        if (runner.size() != QSize(131 * s, 360 * s))
            fail(name.toStdString() + ": wrong size");
        for (int frame = 0; frame < 6; ++frame) {
            // Each frame needs a 2-pixel field-green border: rows top..top+1 and top+58..top+59,
            // and columns 0..1 and 129..130, all scaled by s.
            const int top = frame * 60 * s;
            checkGreen(runner, QRect(0, top, 131 * s, 2 * s), name.toStdString());
            checkGreen(runner, QRect(0, top + 58 * s, 131 * s, 2 * s), name.toStdString());
            checkGreen(runner, QRect(0, top, 2 * s, 60 * s), name.toStdString());
            checkGreen(runner, QRect(129 * s, top, 2 * s, 60 * s), name.toStdString());
        }
        const QByteArray runnerBytes = encodeBmp24(runner);
        checkBmp(runnerBytes, runner, name.toStdString());
        save(name, runnerBytes);
    }

    const std::pair<const char*, BackgroundWords> backgrounds[] = {
        {"background.bmp", koreanWords()},
        {"background_en.bmp",
         {QStringLiteral("Go team!"),
          {QStringLiteral("Step by step, side by side,"),
           QStringLiteral("we run with smiles to the very end")}}},
    };
    for (const auto& [file, words] : backgrounds)
        for (int s : {1, 2}) {
            const QString name = denseName(file, s);
            const QImage background = drawBackground(s, words);
            if (background.size() != QSize(1024 * s, 768 * s))
                fail(name.toStdString() + ": wrong size");
            // Every row from 205 (scaled) down to the bottom must be entirely field green.
            checkGreen(background, QRect(0, 205 * s, 1024 * s, (768 - 205) * s), name.toStdString());
            const QByteArray backgroundBytes = encodeBmp24(background);
            checkBmp(backgroundBytes, background, name.toStdString());
            save(name, backgroundBytes);
        }

    for (int s : {1, 2}) {
        const QString name = denseName("logo.bmp", s);
        const QImage logo = drawLogo(s);
        const QByteArray logoBytes = encodeBmp24(logo);
        checkBmp(logoBytes, logo, name.toStdString());
        save(name, logoBytes);
    }

    // The sounds get no decode check. All four use kSampleRate.
    save("start.wav", encodeWavMono16(synthesiseStartSound(), kSampleRate));
    save("tick.wav", encodeWavMono16(synthesiseTickSound(), kSampleRate));
    save("timeup.wav", encodeWavMono16(synthesiseTimeUpSound(), kSampleRate));
    save("buzz.wav", encodeWavMono16(synthesiseBuzzSound(), kSampleRate));
}

} // namespace

int main(int argc, char** argv) {
    // The application object comes before anything else, because drawing text with QPainter needs
    // a QGuiApplication.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: QT_QPA_PLATFORM=offscreen %s OUTDIR\n", argv[0]);
        // Exit code 2 means wrong arguments, 1 means any failure inside run, and 0 means every
        // file was written.
        return 2;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
