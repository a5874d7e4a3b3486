// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The two designed faces come out as a face the system has, one that draws Hangul: never a face the
// toolkit falls back to on its own (under Wine that was a handwriting one).
#include "platform/fonts.h"

#include <QFontDatabase>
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
        // The face drawn is the face asked for, not a fallback. fontconfig names a face in the locale's
        // language (나눔고딕 under ko_KR): then the face asked for by that name is the very same font file.
        const QString drawnFamily = QFontInfo(font).family();
        if (drawnFamily != font.family()) {
            QFont byDrawnName = font;
            byDrawnName.setFamily(drawnFamily);
            QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));
            QCOMPARE(QRawFont::fromFont(byDrawnName).fontTable("name"),
                     QRawFont::fromFont(font).fontTable("name"));
        }
        const QRawFont drawn = QRawFont::fromFont(font);
        for (const char32_t c : U"점수판 견고딕")
            if (c != U' ' && c != 0)
                QVERIFY2(drawn.supportsCharacter(c), qPrintable(font.family()));
    }
};

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
