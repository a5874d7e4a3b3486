// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "quiz_audience.h"

#include "quiz.h"
#include "remote/audience.h"
#include "timer_face.h"

namespace quiz {

namespace {

QString partName() {
    return QStringLiteral("quiz");
}

// Held here so addToAudience can first drop an earlier connection: adding twice still refreshes
// only once per change.
QMetaObject::Connection& telling() {
    static QMetaObject::Connection connection;
    return connection;
}

} // namespace

void addToAudience() {
    Quiz& quiz = Quiz::instance();
    // The audience's part takes its text, mark and first presser from TimerFace's helpers, so the
    // room sees exactly what the board shows.
    remote::Audience::instance().addToView(partName(), [&quiz](remote::AudienceView& view) {
        view.timer = TimerFace::textOf(quiz);
        view.timerMarked = quiz.isMarked();
        view.buzzed = TimerFace::winnerOf(quiz);
    });
    QObject::disconnect(telling());
    // Any change to the quiz has the audience view refreshed.
    telling() = QObject::connect(&quiz, &Quiz::changed, &remote::Audience::instance(),
                                 [] { remote::Audience::instance().refresh(); });
}

void removeFromAudience() {
    QObject::disconnect(telling());
    remote::Audience::instance().removeFromView(partName());
}

} // namespace quiz
