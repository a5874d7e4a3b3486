// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// A team's buzzer in a real browser: headless Chromium on a phone's screen, driven by Selenium
// (tests/buzzer_browser.py), opens the team's address on the buzzer server running here. The script checks
// the page; here the presses are counted, and the server changes what the page shows, goes away for a
// moment and ends the address when the script asks.
#include "quiz/buzzer_server.h"
#include "support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The team's picture: any small PNG will do, and the program's icon is one.
remote::TeamPicture picture() {
    QFile icon(QStringLiteral(":/buzzer/icon.png"));
    return remote::TeamPicture::of(2, icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray());
}

QByteArray stateOf(const char* state, const QString& status) {
    return QStringLiteral(
               R"({"name":"소망","colour":"#ffc080","textColour":"#000000","picture":"picture/%3",)"
               R"("state":"%1","status":"%2"})")
        .arg(QLatin1String(state), status, picture().name)
        .toUtf8();
}

} // namespace

class BuzzerBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void aTeamsPhonePresses() {
        if (const QString why = testing::whyNoBrowser(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString token = QStringLiteral("k2Vq8nXw4TzR0pLm");
        quiz::BuzzerServer server;
        server.setTeams(
            {{2, token, QStringLiteral("소망"), QStringLiteral("#ffc080"), picture()},
             {5, QStringLiteral("Zz9yY8xX7wW6vV5u"), QStringLiteral("믿음"), QStringLiteral("#80c0ff"), {}}});
        QVERIFY(!picture().isNull());
        QList<int> pressed;
        server.onPress = [&pressed](int slot) {
            pressed << slot;
            return quiz::PressAnswer{200, QStringLiteral("눌렀습니다! 진행자를 보세요")};
        };
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const quint16 port = server.port();
        server.publish(2, stateOf("open", QStringLiteral("버저가 열렸습니다")));
        server.publish(5, stateOf("locked", QStringLiteral("다른 팀의 버저입니다")));

        QTemporaryDir profile, signalDir;
        QProcess browser;
        browser.setProcessChannelMode(QProcess::ForwardedChannels);
        browser.start(QStringLiteral("/usr/bin/python3"),
                      {qEnvironmentVariable("BUZZER_BROWSER_SCRIPT"),
                       QStringLiteral("http://127.0.0.1:%1/b/%2/").arg(port).arg(token), profile.path(),
                       signalDir.path()});
        QVERIFY(browser.waitForStarted(10000));
        const auto asked = [&signalDir](const char* name) {
            return QFile::exists(signalDir.filePath(QString::fromLatin1(name)));
        };
        bool first = false, dropped = false, ended = false;
        QElapsedTimer clock;
        clock.start();
        while (browser.state() != QProcess::NotRunning && clock.elapsed() < 120000) {
            QTest::qWait(5);
            if (!first && asked("first")) {
                first = true;
                QCOMPARE(pressed, QList<int>{2});
                server.publish(2, stateOf("first", QStringLiteral("가장 먼저 눌렀습니다")));
            }
            if (!dropped && asked("drop")) {
                dropped = true;
                // Gone for a moment, back at the same address with what the page showed.
                server.close();
                QTest::qWait(1500);
                QVERIFY(server.listen(QHostAddress::LocalHost, port));
            }
            if (!ended && asked("end")) {
                ended = true;
                server.setTeams({{2, QStringLiteral("n3wQrC0deF0rTwo0"), QStringLiteral("소망"),
                                  QStringLiteral("#ffc080"), picture()}});
            }
        }
        if (browser.state() != QProcess::NotRunning) {
            browser.kill();
            browser.waitForFinished(5000);
        }
        QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
        QCOMPARE(browser.exitCode(), 0);
        QVERIFY(ended);
        QCOMPARE(pressed, QList<int>{2});

        const QString shots = qEnvironmentVariable("BUZZER_SCREENSHOTS");
        if (!shots.isEmpty())
            for (const QString& file : QDir(signalDir.path()).entryList({QStringLiteral("*.png")}))
                QFile::copy(signalDir.filePath(file), shots + u'/' + file);
    }
};

QTEST_GUILESS_MAIN(BuzzerBrowserTest)
#include "test_buzzer_browser.moc"
