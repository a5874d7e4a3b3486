// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The audience view in a real browser: headless Chromium, driven by Selenium (tests/audience_browser.py),
// opens the view of the board running here on the offscreen platform, on a phone's screen, a TV's and as a
// stream's overlay, while the board gives points, races and vanishes for a moment. The script checks the
// page and everything it was sent; here the overlay's pictures are checked for a background of nothing.
#include "board/extensions.h"
#include "board_builders.h"
#include "remote/audience.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testing::board_play::screen;

class AudienceBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void theHallsPhonesATvAndAStream() {
        if (const QString why = testing::whyNoBrowser(); !why.isEmpty())
            QSKIP(qPrintable(why));
        testing::Environment env;
        testing::board_play::startTeams({120, 0, 40}, 500, 5);
        remote::Audience& audience = remote::Audience::instance();
        remote::Audience::attach();
        audience.setListenAddress(QHostAddress::LocalHost);
        testing::board_play::showBoard();
        // 소망 has a picture of its own, the others none.
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        board::extensions::setTeamLook(1, QColor(0x14, 0x24, 0x6b), picture);
        board::main& b = screen();
        QVERIFY(audience.setOn(true));
        testing::board_play::press(0, Qt::LeftButton);
        testing::board_play::typeOver(QStringLiteral("77"));
        testing::board_play::enter();
        QCOMPARE(b.Add_Score(0), 77);

        QTemporaryDir profile, signalDir;
        QProcess browser;
        browser.setProcessChannelMode(QProcess::ForwardedChannels);
        browser.start(QStringLiteral("/usr/bin/python3"),
                      {qEnvironmentVariable("AUDIENCE_BROWSER_SCRIPT"), audience.address(), profile.path(),
                       signalDir.path()});
        QVERIFY(browser.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        bool raced = false, dropped = false;
        const QString token = QUrl(audience.address()).path().section(u'/', 1, 1);
        while (browser.state() != QProcess::NotRunning && clock.elapsed() < 120000) {
            QTest::qWait(5);
            if (!raced && QFile::exists(signalDir.filePath(QStringLiteral("race")))) {
                raced = true;
                QTest::mouseClick(b.Command1(board::CommandBar::Start), Qt::LeftButton);
                QVERIFY(b.Timer1->Enabled());
            }
            if (!dropped && QFile::exists(signalDir.filePath(QStringLiteral("drop")))) {
                dropped = true;
                // Gone for a moment, back at the same address.
                const quint16 port = audience.service().port();
                audience.service().stop();
                QTest::qWait(1500);
                QVERIFY(audience.service().start(QHostAddress::LocalHost, port, token));
                audience.service().publish(remote::Audience::viewOf(board::operations::view()));
            }
        }
        if (browser.state() != QProcess::NotRunning) {
            browser.kill();
            browser.waitForFinished(5000);
        }
        QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
        QCOMPARE(browser.exitCode(), 0);
        QCOMPARE(game::state().Team_Score(0), 197);

        // The overlay shows what is behind it wherever there is no bar: its background is transparent,
        // a corner and the far right alike, unless the address asks for a colour.
        for (const char* name : {"overlay-full.png", "overlay-third.png"}) {
            const QImage overlay(signalDir.filePath(QString::fromLatin1(name)));
            QVERIFY2(!overlay.isNull(), name);
            QVERIFY(overlay.hasAlphaChannel());
            for (const QPoint at : {QPoint(2, 2), QPoint(overlay.width() - 3, overlay.height() - 3),
                                    QPoint(overlay.width() - 3, overlay.height() / 2)})
                QVERIFY2(qAlpha(overlay.pixel(at)) == 0, name);
        }
        const QImage green(signalDir.filePath(QStringLiteral("overlay-green.png")));
        QCOMPARE(green.pixel(2, 2), qRgb(0, 255, 0));

        const QString shots = qEnvironmentVariable("AUDIENCE_SCREENSHOTS");
        if (!shots.isEmpty())
            for (const QString& file : QDir(signalDir.path()).entryList({QStringLiteral("*.png")}))
                QFile::copy(signalDir.filePath(file), shots + u'/' + file);
        board::extensions::setTeamLook(1, {}, {});
        remote::Audience::detach();
        testing::unloadScreens();
    }
};

QTEST_MAIN(AudienceBrowserTest)
#include "test_audience_browser.moc"
