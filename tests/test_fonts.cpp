// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The two designed faces come out as a face the system has, one that draws Hangul: never a face the
// toolkit falls back to on its own (under Wine that was a handwriting one).
#include "platform/fonts.h"

#include <QFontInfo>
#include <QRawFont>
#include <QTest>

using platform::Face;

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void eachFaceIsOneTheSystemHas_data() {
        QTest::addColumn<Face>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("굴림, the entry box") << Face::Gulim << 24.0 << true;
        QTest::newRow("굴림, a caption") << Face::Gulim << 9.0 << false;
        QTest::newRow("HY견고딕, a team name") << Face::HYGyeonGothic << 21.75 << false;
    }
    void eachFaceIsOneTheSystemHas() {
        QFETCH(Face, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        const QFont font = platform::font(face, points, bold);
        QCOMPARE(QFontInfo(font).family(), font.family());
        const QRawFont drawn = QRawFont::fromFont(font);
        for (const char32_t c : U"점수판 견고딕")
            if (c != U' ' && c != 0)
                QVERIFY2(drawn.supportsCharacter(c), qPrintable(font.family()));
    }
};

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
