// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Creates the application and shows the setup screen; the screens do the rest.
#include "board/main.h"
#include "app/wiring.h"
#include "platform/end_signals.h"
#include "platform/language.h"
#include "platform/open_files.h"
#include "platform/sound.h"
#include "platform/writes_at_end.h"
#include "setup/FRMlogo.h"
#include "setup/continue_question.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scoreboard"));
    // No display name: Qt would add it to every window title on X11 ("데이타 저장 — NUV 점수판"). Each
    // window names itself (platform::FormWindow, the dialogs).
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Before any window: every window is built in the language of the run.
    platform::language::use(platform::language::atStart());
    board::main::instance().showSetupScreen = [] { setup::FRMlogo::instance().Show(); };
    platform::allowManyConnections();
    app::attachFeatures();
    setup::FRMlogo::instance().Show();
    // The first start sound or tick of the evening plays at once, not after the speaker's stream opens; the
    // stream opens once the setup screen is up, so the screen never waits for the sound server.
    QTimer::singleShot(0, &app, [] { platform::Sound::current().Prepare(); });
    // From within the event loop, so that an end signal while the question is open ends the program.
    QTimer::singleShot(0, &app, [] { setup::offerKeptGame(); });
    // Last before the event loop: a package check that sees the handler in place knows the setup screen
    // was built and shown.
    platform::endProgramOnEndSignals();
    const int status = QApplication::exec();
    // However the program ends (the door button, the window closed, SIGTERM), what its writers still
    // hold is written first: the evening's table and the last race's picture are not left behind.
    platform::finishWrites(platform::writesAtEndBound);
    return status;
}
