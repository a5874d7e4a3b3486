// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The sound player's WAVE reader: the layouts sound programs write, converted to the speaker's rate and
// channels, and the files it refuses (the sound falls back to the system's beep then).
#include "platform/wav_clip.h"

#include <QTest>
#include <QtEndian>

// Registering the list type lets QTest data columns carry expected samples, so they can be fetched
// and compared whole with QCOMPARE.
Q_DECLARE_METATYPE(QList<qint16>)

namespace {

// A WAVE file: format tag, channels, rate, bits, the data's bytes; `data` claims `claimed` bytes when set.
QByteArray wav(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
               qint64 claimed = -1, bool extensible = false) {
    // WAVE fields are little-endian, so each value is written into a zeroed buffer of its exact
    // width, whatever the host's byte order.
    const auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    // Bytes per frame: two 16-bit channels give 2 * 16 / 8 = 4, and the byte rate after it is rate
    // * block; a 12-bit mono file truncates to 1.
    const quint16 block = static_cast<quint16>(channels * bits / 8);
    // An extensible header writes 0xFFFE as its tag and carries the real tag in the extension
    // appended below.
    QByteArray fmt = le16(extensible ? 0xFFFE : tag) + le16(channels) + le32(rate) + le32(rate * block) +
                     le16(block) + le16(bits);
    // The 22 extension bytes are the valid bits, a channel mask, then a 16-byte subformat whose
    // first two bytes are the real tag, padded with 14 filler bytes.
    if (extensible)
        fmt += le16(22) + le16(bits) + le32(3) + le16(tag) + QByteArray(14, 'x');
    // When `claimed` is set, the data chunk's size field states it instead of the real length, so
    // a header can promise more bytes than follow.
    const QByteArray body = "WAVEfmt " + le32(quint32(fmt.size())) + fmt + "data" +
                            le32(claimed < 0 ? quint32(data.size()) : quint32(claimed)) + data;
    // The RIFF size counts everything after its own 8-byte header, which is exactly the body.
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Each value becomes two little-endian bytes, the layout of 16-bit PCM data.
QByteArray int16s(std::initializer_list<qint16> values) {
    QByteArray out;
    for (qint16 v : values) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    }
    return out;
}

} // namespace

class WavClipTest : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<qint16>>("samples");
        // Each row gives a file, the rate and channels asked of the reader, and the interleaved
        // 16-bit samples it must return.
        const QByteArray four = int16s({0, 1000, -1000, 32767});
        QTest::newRow("16-bit mono as it is")
            << wav(1, 1, 22050, 16, four) << 22050 << 1 << QList<qint16>{0, 1000, -1000, 32766};
        QTest::newRow("mono to both sides")
            << wav(1, 1, 22050, 16, int16s({0, 1000})) << 22050 << 2 << QList<qint16>{0, 0, 1000, 1000};
        // Each frame's channels are averaged: (1000 + 3000) / 2 = 2000 and (-200 + 200) / 2 = 0.
        QTest::newRow("stereo to mono by the mean")
            << wav(1, 2, 8000, 16, int16s({1000, 3000, -200, 200})) << 8000 << 1 << QList<qint16>{2000, 0};
        QTest::newRow("six channels keep the first two")
            << wav(1, 6, 8000, 16, int16s({10, 20, 30, 40, 50, 60})) << 8000 << 2 << QList<qint16>{10, 20};
        QTest::newRow("8-bit, centred on 128") << wav(1, 1, 8000, 8, QByteArray("\x80\xff\x00", 3)) << 8000
                                               << 1 << QList<qint16>{0, 32511, -32767};
        // Bytes 00 00 80 make 0x800000, the most negative 24-bit value, giving -32767; 00 00 40 is
        // half scale, giving 16384.
        QTest::newRow("24-bit, its sign kept")
            << wav(1, 1, 8000, 24, QByteArray("\x00\x00\x80\x00\x00\x40", 6)) << 8000 << 1
            << QList<qint16>{-32767, 16384};
        QTest::newRow("32-bit integers")
            << wav(1, 1, 8000, 32, QByteArray("\x00\x00\x00\xc0", 4)) << 8000 << 1 << QList<qint16>{-16384};
        // 0.5 must map to half scale, 2.0 lies beyond full scale and clips to 32767, and NaN must
        // come out as 0.
        QByteArray floats(12, 0);
        qToLittleEndian(0.5F, floats.data());
        qToLittleEndian(2.0F, floats.data() + 4);
        qToLittleEndian(std::numeric_limits<float>::quiet_NaN(), floats.data() + 8);
        QTest::newRow("floats, clipped, no NaN")
            << wav(3, 1, 8000, 32, floats) << 8000 << 1 << QList<qint16>{16384, 32767, 0};
        QTest::newRow("the extensible header")
            << wav(3, 1, 8000, 32, floats.left(4), -1, true) << 8000 << 1 << QList<qint16>{16384};
        // Doubling the rate gives 0, then 500 halfway to the next frame, then 1000, and the last
        // frame repeated because nothing follows it.
        QTest::newRow("twice the rate, between the frames")
            << wav(1, 1, 8000, 16, int16s({0, 1000})) << 16000 << 1 << QList<qint16>{0, 500, 1000, 1000};
        // The claim of 0x7fffffff bytes must not be trusted past the end of the bytes actually
        // present.
        QTest::newRow("a data chunk that claims more than is there")
            << wav(1, 1, 8000, 16, int16s({7, 8}), 0x7fffffff) << 8000 << 1 << QList<qint16>{7, 8};
        QTest::newRow("no samples") << wav(1, 1, 8000, 16, {}) << 8000 << 1 << QList<qint16>{};
    }
    void read() {
        QFETCH(QByteArray, file);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QList<qint16>, samples);
        // Refusal is an empty optional.
        const std::optional<platform::WavClip> clip = platform::readWavClip(file, rate, channels);
        QVERIFY(clip);
        QCOMPARE(clip->channels, channels);
        QCOMPARE(clip->samples, samples);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray two = int16s({1, 2});
        QTest::newRow("not a RIFF file") << QByteArray("RIFX\x10\0\0\0WAVEfmt ", 16);
        QTest::newRow("cut short") << wav(1, 1, 8000, 16, two).left(10);
        QTest::newRow("compressed (ADPCM)") << wav(2, 1, 8000, 4, two);
        QTest::newRow("12-bit") << wav(1, 1, 8000, 12, two);
        QTest::newRow("64-bit floats") << wav(3, 1, 8000, 64, two);
        QTest::newRow("no channels") << wav(1, 0, 8000, 16, two);
        QTest::newRow("nine channels") << wav(1, 9, 8000, 16, two);
        QTest::newRow("a rate of 0") << wav(1, 1, 0, 16, two);
        // Renaming the chunk id leaves the reader only an unknown chunk to skip.
        QTest::newRow("no data chunk") << wav(1, 1, 8000, 16, two).replace("data", "junk");
        QTest::newRow("no format chunk") << wav(1, 1, 8000, 16, two).replace("fmt ", "junk");
    }
    void refused() {
        QFETCH(QByteArray, file);
        // Every refused file is asked for 44100 Hz stereo.
        QVERIFY(!platform::readWavClip(file, 44100, 2));
    }

    // A long file is cut at the limit: the reader never makes more than a few seconds of sound.
    void longSoundsAreCut() {
        // A minute of 8 kHz 16-bit mono: 8000 * 60 frames of 2 bytes each, far beyond the limit.
        const QByteArray minute(qsizetype(8000) * 60 * 2, '\x01');
        const std::optional<platform::WavClip> clip =
            platform::readWavClip(wav(1, 1, 8000, 16, minute), 8000, 1);
        QVERIFY(clip);
        QCOMPARE(clip->samples.size(), qsizetype(8000) * platform::wavClipLimitSeconds);
    }
};

// The reader needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(WavClipTest)
#include "test_wav_clip.moc"
