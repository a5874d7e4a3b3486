// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The remote in a real browser: headless Chromium, driven by Selenium, opens the page of the board
// running here on the offscreen platform, pairs with the code, gives points, starts a race, sees the
// scores and saves; the board and its saved file must hold the page's points.
#include "board_builders.h"
#include "quiz/quiz.h"
#include "quiz/quiz_phone.h"
#include "remote/remote.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Runs the browser script to its end, the board answering all the while on this thread. The phone's
// browser asks for the languages given ("en-US,en"), Korean when none.
bool runBrowser(const QString& address, const QString& code, const QString& shots,
                const QString& languages = {}) {
    QTemporaryDir profile;
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!languages.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PHONE_LANGUAGES"), languages);
        browser.setProcessEnvironment(environment);
    }
    QStringList arguments = {qEnvironmentVariable("REMOTE_BROWSER_SCRIPT"), address, code, profile.path()};
    if (!shots.isEmpty())
        arguments << shots;
    browser.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!browser.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (browser.state() != QProcess::NotRunning && clock.elapsed() < 120000)
        QTest::qWait(5);
    if (browser.state() != QProcess::NotRunning) {
        browser.kill();
        browser.waitForFinished(5000);
        return false;
    }
    return browser.exitStatus() == QProcess::NormalExit && browser.exitCode() == 0;
}

} // namespace

class RemoteBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void aPhoneDrivesTheBoard() {
        if (const QString why = testing::whyNoBrowser(); !why.isEmpty())
            QSKIP(qPrintable(why));
        testing::Environment env;
        testing::board_play::startTeams({0, 480, 100}, 500, 5);
        game::Module1& g = game::state();
        g.Save_Name = QStringLiteral("퀴즈밤"); // saved once on the laptop

        board::main& b = board::main::instance();
        remote::Remote& r = remote::Remote::instance();
        remote::Remote::attach();
        r.setListenAddress(QHostAddress::LocalHost);
        testing::board_play::showBoard();
        QTest::keyClick(b.window.get(), Qt::Key_F3);
        QVERIFY(r.panel());

        const QString shots = qEnvironmentVariable("REMOTE_SCREENSHOTS");
        if (!shots.isEmpty())
            b.window->grab().save(shots + QStringLiteral("/board-panel.png"));

        quiz::addToPhone();
        QVERIFY(runBrowser(r.address(), r.server().pairing().code(), shots));
        quiz::removeFromPhone();
        QCOMPARE(quiz::Quiz::instance().timer().length(), 10);
        QVERIFY(!r.panel());
        QCOMPARE(g.Team_Score(1), 510);
        QCOMPARE(g.Team_Score(2), 112);
        QCOMPARE(g.Max_Score, 610);
        QCOMPARE(env.sound.played.size(), 1);
        QVERIFY(env.dialogs.messages.isEmpty());
        QFile saved(env.folder() + QStringLiteral("/퀴즈밤.scr"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY2(text.contains(";510") && text.contains(";112"), text.constData());
        // Taken back on the phone after the race: its opposite is pending, the score stays until a race.
        QCOMPARE(b.Add_Score(2), -12);
        QCOMPARE(g.Team_Score(2), 112);

        // A second phone, set to English, pairs through the QR code's address and takes the first one's
        // place: its page and the program's answers are in English, the board stays Korean.
        QTest::keyClick(b.window.get(), Qt::Key_F3);
        const QString session = r.server().pairing().session();
        QVERIFY(runBrowser(r.address(), QStringLiteral("#k=") + r.server().pairing().secret(), shots,
                           QStringLiteral("en-US,en")));
        QVERIFY(!r.panel());
        QVERIFY(r.server().pairing().session() != session);

        b.Command1_Click(board::CommandBar::Back);
        QVERIFY(!r.server().isListening());
        remote::Remote::detach();
        testing::unloadScreens();
    }
};

QTEST_MAIN(RemoteBrowserTest)
#include "test_remote_browser.moc"
