// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The teams' looks without a screen: text that reads on any bar colour, the palette told apart in grey,
// the looks file written and read (hand-written and broken lines included), and pictures as the operator
// gives them, the bad ones too.
#include "in_language.h"
#include "looks/palette.h"
#include "looks/picture_reader.h"
#include "looks/team_looks.h"
#include "platform/contrast.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using looks::BoardLooks;
using looks::TeamLook;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

looks::PictureRead readBytes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return looks::readPicture(&buffer);
}

// An animation of `frames` frames of one pixel each: what a GIF of a thousand frames costs to read.
QByteArray animatedGif(int frames) {
    QByteArray gif = QByteArrayLiteral("GIF89a");
    gif += QByteArray::fromHex("01000100"
                               "80"
                               "0000"
                               "000000"
                               "ffffff");
    gif += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" +
           QByteArray::fromHex("03010000"
                               "00");
    for (int i = 0; i < frames; ++i) {
        gif += QByteArray::fromHex("21f904"
                                   "000a00"
                                   "00"
                                   "00"); // a tenth of a second each
        gif += QByteArray::fromHex("2c"
                                   "00000000"
                                   "01000100"
                                   "00"); // one pixel
        gif += QByteArray::fromHex("02"
                                   "02"
                                   "4401"
                                   "00"); // its LZW data
    }
    return gif + ';';
}

const QColor boardGround(57, 181, 74); // the grass every bar stands on

} // namespace

class LooksRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The number on a bar and the name on its button read at 4.5 : 1 or more whatever the colour: every
    // colour of the palette, the designed row colours (on which the designed black text stays) and the
    // extremes of the colour dialog. A bar keeps its black edge against the grass whatever its colour.
    void textReadsOnEveryColour_data() {
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("designedBlackStays");
        for (const looks::PaletteColour& colour : looks::palette())
            QTest::newRow(qPrintable(colour.name)) << colour.colour << false;
        for (const QColor& designed : {QColor(255, 192, 128), QColor(128, 255, 128), QColor(255, 255, 128),
                                       QColor(128, 128, 255), QColor(255, 128, 255)})
            QTest::newRow(qPrintable(QStringLiteral("designed ") + designed.name())) << designed << true;
        const QColor extremes[] = {Qt::black,
                                   Qt::white,
                                   Qt::red,
                                   Qt::green,
                                   Qt::blue,
                                   Qt::cyan,
                                   Qt::magenta,
                                   Qt::yellow,
                                   QColor(118, 118, 118),
                                   QColor(119, 119, 119),
                                   boardGround,
                                   QColor(0, 0, 128),
                                   QColor(255, 0, 128)};
        for (const QColor& extreme : extremes)
            QTest::newRow(qPrintable(QStringLiteral("dialog ") + extreme.name())) << extreme << false;
    }
    void textReadsOnEveryColour() {
        QFETCH(QColor, back);
        QFETCH(bool, designedBlackStays);
        const QColor text = platform::readableOn(back, Qt::black);
        QVERIFY2(platform::contrastRatio(back, text) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(text.name(), back.name())
                                .arg(platform::contrastRatio(back, text))));
        if (designedBlackStays)
            QCOMPARE(text, QColor(Qt::black));
        QVERIFY(platform::contrastRatio(Qt::black, boardGround) >= 3.0);
        // A name in its colour on the desk's dark ground stays legible, and still its colour where it can.
        const QColor ground(24, 28, 34);
        QVERIFY(platform::contrastRatio(platform::legibleOn(back, ground), ground) >= 4.5);
    }

    // Twelve colours, each five or more units of lightness (CIE L*) from every other: told apart on a
    // grey or washed-out projector. The deep navy is the darkest.
    void paletteApartInLightness() {
        const auto& palette = looks::palette();
        QCOMPARE(palette.size(), std::size_t{12});
        for (std::size_t i = 0; i < palette.size(); ++i)
            for (std::size_t j = i + 1; j < palette.size(); ++j)
                QVERIFY2(std::abs(looks::lightness(palette[i].colour) -
                                  looks::lightness(palette[j].colour)) >= 5.0,
                         qPrintable(palette[i].name + u'/' + palette[j].name));
        QCOMPARE(palette.front().name, QStringLiteral("남색"));
        QVERIFY(looks::lightness(palette.front().colour) < 20);
    }

    // The palette's names in English, plain colour names; in Korean again once the program speaks Korean:
    // a name is made when the palette is asked for.
    void paletteInEnglish() {
        {
            const testing::InLanguage english("en");
            QStringList names;
            for (const looks::PaletteColour& colour : looks::palette())
                names << colour.name;
            QCOMPARE(
                names,
                (QStringList{QStringLiteral("Navy"), QStringLiteral("Burgundy"), QStringLiteral("Purple"),
                             QStringLiteral("Green"), QStringLiteral("Red"), QStringLiteral("Blue"),
                             QStringLiteral("Orange"), QStringLiteral("Teal"), QStringLiteral("Pink"),
                             QStringLiteral("Sky blue"), QStringLiteral("Lime"), QStringLiteral("Yellow")}));
        }
        QCOMPARE(looks::palette().front().name, QStringLiteral("남색"));
    }

    // Written and read back as itself: colours, square pictures (with and without transparency), teams
    // without a look; a board without looks is the first line only.
    void looksFileRoundTrip() {
        BoardLooks written;
        written[1] = {QColor(0x14, 0x24, 0x6b), looks::keptPicture(filled(400, 300, Qt::red))};
        QImage clear(64, 64, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        written[4].picture = looks::keptPicture(clear);
        written[9].colour = QColor(255, 242, 122);
        const QByteArray bytes = looks::writeLooks(written);
        QVERIFY(bytes.startsWith("scoreboard looks 1\r\ncolour;1;#14246b\r\npicture;1;"));
        const std::optional<BoardLooks> read = looks::readLooks(bytes);
        QVERIFY(read);
        QVERIFY(*read == written);
        QCOMPARE(written[1].picture.size(), QSize(looks::pictureSide, looks::pictureSide));
        QCOMPARE(looks::writeLooks(BoardLooks{}), QByteArray("scoreboard looks 1\r\n"));
        QVERIFY(looks::isEmpty(*looks::readLooks("scoreboard looks 1\r\n")));
        QCOMPARE(looks::looksFileName(QStringLiteral("저녁")), QStringLiteral("저녁.scr.looks"));
    }

    // A file from a bad disk or written by hand: each line that does not read is left out, the rest read.
    void looksFileBadLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isLooks");
        QTest::addColumn<QString>("slot2Colour"); // "" when none
        const QByteArray head = "scoreboard looks 1\r\n";
        const QByteArray good = "colour;2;#102030\r\n";
        QTest::newRow("another file") << QByteArray("3;500;50\r\n") << false << QString();
        QTest::newRow("empty") << QByteArray() << false << QString();
        QTest::newRow("good") << head + good << true << QStringLiteral("#102030");
        QTest::newRow("LF only") << QByteArray("scoreboard looks 1\r\ncolour;2;#102030\n") << true
                                 << QStringLiteral("#102030");
        QTest::newRow("slot 10") << head + "colour;10;#102030\r\n" << true << QString();
        QTest::newRow("slot -1") << head + "colour;-1;#102030\r\n" << true << QString();
        QTest::newRow("a name") << head + "colour;red;#102030\r\n" << true << QString();
        QTest::newRow("colour by name") << head + "colour;2;red\r\n" << true << QString();
        QTest::newRow("short colour") << head + "colour;2;#fff\r\n" << true << QString();
        QTest::newRow("not hex") << head + "colour;2;#gg0000\r\n" << true << QString();
        QTest::newRow("sign in hex") << head + "colour;2;#+12345\r\n" << true << QString();
        QTest::newRow("no fields") << head + "colour\r\n;;\r\n" + good << true << QStringLiteral("#102030");
        QTest::newRow("bad picture, good colour")
            << head + "picture;2;%%%\r\npicture;3;" + QByteArray("not a png").toBase64() + "\r\n" + good
            << true << QStringLiteral("#102030");
        QTest::newRow("cut short") << head + "colour;2;#1020" << true << QString();
    }
    void looksFileBadLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isLooks);
        QFETCH(QString, slot2Colour);
        const std::optional<BoardLooks> read = looks::readLooks(bytes);
        QCOMPARE(read.has_value(), isLooks);
        if (!read)
            return;
        QCOMPARE((*read)[2].colour.isValid() ? (*read)[2].colour.name() : QString(), slot2Colour);
        for (const TeamLook& look : *read)
            QVERIFY(look.picture.isNull());
    }

    // A picture line whose PNG says it is large is not decoded: written by hand, it cannot make the reader
    // take the memory of a large picture.
    void looksFilePictureSizeChecked() {
        const QByteArray big = encoded(filled(4000, 10, Qt::blue), "PNG").toBase64();
        const QByteArray small = encoded(filled(200, 100, Qt::blue), "PNG").toBase64();
        const std::optional<BoardLooks> read =
            looks::readLooks("scoreboard looks 1\r\npicture;0;" + big + "\r\npicture;1;" + small + "\r\n");
        QVERIFY(read);
        QVERIFY((*read)[0].picture.isNull());
        QCOMPARE((*read)[1].picture.size(), QSize(100, 100));
    }

    // Pictures as the operator gives them, read no larger than needed: refused with the reason in Korean,
    // or reduced.
    void pictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");      // as read; invalid when refused
        QTest::addColumn<QString>("refusal"); // a part of the reason
        const QByteArray png = encoded(filled(400, 300, Qt::red), "PNG");
        QTest::newRow("png") << png << QSize(400, 300) << QString();
        // From a file: the Qt built for Windows writes no JPEG (and reads one through the system).
        QFile photo(QStringLiteral(PHOTO_JPEG));
        QVERIFY(photo.open(QIODevice::ReadOnly));
        QTest::newRow("jpeg of a phone") << photo.readAll() << QSize(1024, 768) << QString();
        QTest::newRow("wide png") << encoded(filled(3000, 1000, Qt::red), "PNG") << QSize(1024, 341)
                                  << QString();
        QTest::newRow("bmp") << encoded(filled(40, 30, Qt::blue), "BMP") << QSize(40, 30) << QString();
        QTest::newRow("gif of a thousand frames") << animatedGif(1000) << QSize(1, 1) << QString();
        QTest::newRow("not a picture")
            << QByteArray("3;500;50\r\n") << QSize() << QStringLiteral("그림 파일이 아니");
        QTest::newRow("empty") << QByteArray() << QSize() << QStringLiteral("그림 파일이 아니");
        QTest::newRow("a png's first bytes")
            << png.first(40) << QSize() << QStringLiteral("그림 파일이 아니");
        QTest::newRow("svg") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>")
                             << QSize() << QStringLiteral("그림 파일이 아니");
    }
    void pictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, refusal);
        const looks::PictureRead read = readBytes(bytes);
        QCOMPARE(read.image.isNull() ? QSize() : read.image.size(), size);
        QVERIFY(read.refusal.contains(refusal));
        QCOMPARE(read.refusal.isEmpty(), size.isValid());
    }

    // A PNG of 20,000 x 20,000 pixels (1.6 GB decoded) is refused from its header, saying its size; a PNG
    // cut short anywhere is refused or gives what could be read, never more than was asked.
    void hugeAndCutShortPictures() {
        const looks::PictureRead huge = looks::readPicture(QStringLiteral(HUGE_PICTURE));
        QVERIFY(huge.image.isNull());
        QVERIFY2(huge.refusal.contains(QStringLiteral("20000 x 20000")), qPrintable(huge.refusal));
        const QByteArray png = encoded(filled(600, 400, Qt::red), "PNG");
        for (qsizetype cut = 0; cut < png.size(); cut += 7) {
            const looks::PictureRead read = readBytes(png.first(cut));
            QVERIFY(read.image.isNull() != read.refusal.isEmpty());
            QVERIFY(read.image.isNull() || read.image.size() == QSize(600, 400));
        }
        const looks::PictureRead missing = looks::readPicture(QStringLiteral("/nonexistent/x.png"));
        QVERIFY(missing.refusal.contains(QStringLiteral("열 수 없습니다")));
    }

    // A picture refused in English says why in English, whatever the reason.
    void refusedInEnglish_data() {
        QTest::addColumn<QString>("path"); // the file read; "" reads the bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // how the reason begins
        QTest::newRow("not a picture")
            << QString() << QByteArray("3;500;50\r\n")
            << QStringLiteral("This is not a picture file, or the picture cannot be "
                              "read.\nChoose a PNG, JPEG, GIF or BMP picture.");
        QTest::newRow("20,000 x 20,000 pixels")
            << QStringLiteral(HUGE_PICTURE) << QByteArray()
            << QStringLiteral(
                   "The picture is too large (20000 x 20000 pixels).\nChoose a picture made smaller");
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/x.png") << QByteArray()
                                      << QStringLiteral("The picture file cannot be opened.\n\n(");
    }
    void refusedInEnglish() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        const testing::InLanguage english("en");
        const looks::PictureRead read = path.isEmpty() ? readBytes(bytes) : looks::readPicture(path);
        QVERIFY(read.image.isNull());
        QVERIFY2(read.refusal.startsWith(refusal), qPrintable(read.refusal));
        QVERIFY2(!testing::hasHangul(read.refusal), qPrintable(read.refusal));
    }

    // The square kept: around the middle, or where the operator moved it, never leaving the picture.
    void squareAroundWhereMoved() {
        QImage image = filled(400, 200, Qt::white);
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 200; ++y)
                image.setPixelColor(x, y, Qt::red); // the left half red
        QCOMPARE(looks::squareAround(image, {0.5, 0.5}).size(), QSize(128, 128));
        QCOMPARE(looks::squareAround(image, {0.0, 0.5}).pixelColor(120, 64), QColor(Qt::red));
        QCOMPARE(looks::squareAround(image, {1.0, 0.5}).pixelColor(8, 64), QColor(Qt::white));
        QCOMPARE(looks::squareAround(image, {-3.0, 9.0}).pixelColor(120, 64), QColor(Qt::red));
        QVERIFY(looks::squareAround(QImage(), {0.5, 0.5}).isNull());
    }
};

QTEST_GUILESS_MAIN(LooksRulesTest)
#include "test_looks_rules.moc"
