// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Creates the application and shows the setup screen; the screens do the rest.
#include "board/main.h"
#include "desk/desk.h"
#include "keyboard/board_keys.h"
#include "language/language_choice.h"
#include "looks/looks.h"
#include "looks/looks_screens.h"
#include "platform/end_signals.h"
#include "platform/language.h"
#include "platform/open_files.h"
#include "platform/sound.h"
#include "platform/writes_at_end.h"
#include "quiz/quiz.h"
#include "quiz/quiz_audience.h"
#include "quiz/quiz_desk.h"
#include "quiz/quiz_phone.h"
#include "record/record.h"
#include "remote/audience.h"
#include "remote/audience_poster.h"
#include "remote/remote.h"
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
    remote::Remote::attach();
    remote::Audience::attach();
    record::attach();
    keyboard::attachToBoard();
    desk::attachToBoard();
    quiz::Quiz::attach();
    quiz::addToDesk();
    quiz::addToPhone();
    quiz::addToAudience();
    looks::Looks::attach();
    looks::addToSetupScreen();
    looks::addToDesk();
    language_choice::addToSetupScreen();
    desk::addPart(QStringLiteral("audience"), [](QWidget* desk) {
        return new remote::AudienceControls(desk, remote::Audience::instance(), 140);
    });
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
