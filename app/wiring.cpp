// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "wiring.h"

#include "desk/desk.h"
#include "keyboard/board_keys.h"
#include "language/language_choice.h"
#include "looks/looks.h"
#include "looks/looks_screens.h"
#include "quiz/quiz.h"
#include "quiz/quiz_audience.h"
#include "quiz/quiz_desk.h"
#include "quiz/quiz_phone.h"
#include "record/record.h"
#include "remote/audience.h"
#include "remote/audience_poster.h"
#include "remote/remote.h"

namespace app {

// Called once from main, before the setup screen is first shown. Every feature is attached or
// added in this fixed order, and each desk part is registered before the window it belongs to
// exists.
void attachFeatures() {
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
    // Registers the desk part under the name audience as a factory rather than a widget. The
    // lambda runs later with the desk as parent and builds controls bound to the single Audience
    // instance.
    desk::addPart(QStringLiteral("audience"), [](QWidget* desk) {
        return new remote::AudienceControls(desk, remote::Audience::instance(), 140);
    });
}

} // namespace app
