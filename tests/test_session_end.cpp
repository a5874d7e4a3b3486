// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The end of a Windows session (log off, shut down) ends the program as its end button does, and what
// the program writes in the background is on the disk before Windows may end the process.
#include "platform/background_file.h"
#include "platform/end_signals.h"
#include "platform/program.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

Q_LOGGING_CATEGORY(lcTest, "scoreboard.test")

namespace {

// As Windows does at the end of a session: the message to every top-level window of the program, each
// answer collected.
QList<LRESULT> sendToEveryWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    QList<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
            reinterpret_cast<QList<HWND>*>(list)->append(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    QList<LRESULT> answers;
    for (HWND window : windows)
        answers << SendMessageW(window, message, wParam, lParam);
    return answers;
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT
    int ends = 0;

private slots:
    void initTestCase() {
        platform::setEndProgramHandler([this] { ++ends; });
        platform::endProgramOnEndSignals();
        platform::endProgramOnEndSignals(); // a second call changes nothing: still one ending per session
    }
    void init() { ends = 0; }
    void cleanupTestCase() { platform::setEndProgramHandler({}); }

    void whyTheSessionEnds_data() {
        QTest::addColumn<LPARAM>("why");
        QTest::newRow("shut down") << LPARAM{0};
        QTest::newRow("log off") << LPARAM{ENDSESSION_LOGOFF};
        QTest::newRow("the installer replaces the program") << LPARAM{ENDSESSION_CLOSEAPP};
        QTest::newRow("critical") << LPARAM{ENDSESSION_CRITICAL};
    }

    // Asked, the program lets the session end (the game is kept anyway) and goes on until it is told.
    void theSessionMayEnd_data() { whyTheSessionEnds_data(); }
    void theSessionMayEnd() {
        QFETCH(LPARAM, why);
        const QList<LRESULT> answers = sendToEveryWindow(WM_QUERYENDSESSION, 0, why);
        QVERIFY(!answers.isEmpty());
        QVERIFY2(!answers.contains(FALSE), "a window of the program holds the session up");
        QCOMPARE(ends, 0);
    }

    void theEndOfTheSessionEndsTheProgram_data() { whyTheSessionEnds_data(); }
    void theEndOfTheSessionEndsTheProgram() {
        QFETCH(LPARAM, why);
        sendToEveryWindow(WM_QUERYENDSESSION, 0, why);
        sendToEveryWindow(WM_ENDSESSION, TRUE, why);
        QCOMPARE(ends, 1);
    }

    void anEndCancelledGoesOn() {
        sendToEveryWindow(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        sendToEveryWindow(WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF); // another program said no
        QCOMPARE(ends, 0);
    }

    // The kept game is written by a thread of its own; Windows may end the process the moment the last
    // window has answered, so the answer waits for the disk. A write long enough to be still going
    // without the wait shows it.
    void whatIsWrittenInTheBackgroundIsOnTheDiskFirst() {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral(".kept-game"));
        const QByteArray bytes(64 * 1024 * 1024, 'k');
        platform::BackgroundFile file(QStringLiteral("test"), {}, lcTest);
        file.replace(path, bytes, false);
        sendToEveryWindow(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        QCOMPARE(QFileInfo(path).size(), bytes.size());
        QCOMPARE(ends, 1);
    }
};

QTEST_GUILESS_MAIN(SessionEndTest)
#include "test_session_end.moc"
