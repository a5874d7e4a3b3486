// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "quiz_phone.h"

#include "board/operations.h"
#include "phone_buzzers.h"
#include "quiz.h"
#include "remote/phone_parts.h"
#include "remote/speaking.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace quiz {

namespace ops = board::operations;

namespace {

// The key the part is registered under in addToPhone and removed under in removeFromPhone, so both
// calls take it from here to stay the same.
QString partName() {
    return QStringLiteral("quiz");
}

// Names the timer's state for the phone's page. Hidden breaks out to the return after the switch,
// so Hidden and any value not listed both read "hidden".
QString timerState(AnswerTimer::State state) {
    switch (state) {
    case AnswerTimer::State::Running:
        return QStringLiteral("running");
    case AnswerTimer::State::Paused:
        return QStringLiteral("paused");
    case AnswerTimer::State::TimeUp:
        return QStringLiteral("timeup");
    case AnswerTimer::State::Hidden:
        break;
    }
    return QStringLiteral("hidden");
}

// Open and Won have their own names; Closed and any value not listed read "closed".
QString roundState(BuzzerRound::State state) {
    switch (state) {
    case BuzzerRound::State::Open:
        return QStringLiteral("open");
    case BuzzerRound::State::Won:
        return QStringLiteral("won");
    case BuzzerRound::State::Closed:
        break;
    }
    return QStringLiteral("closed");
}

// Builds the snapshot the phone's page shows. Each press carries its team's name and its gap after
// the first press. The gap is stored as a double because a QJsonValue holds every number as a
// double.
QJsonObject viewOf(Quiz& quiz) {
    QJsonArray presses;
    for (const BuzzerRound::Press& press : quiz.round().presses())
        presses.append(QJsonObject{{QStringLiteral("name"), Quiz::teamOf(press.slot).name},
                                   {QStringLiteral("afterMs"), static_cast<double>(press.afterFirstMs)}});
    // The presses are sent only while a team has won (winner() >= 0); otherwise the page gets an
    // empty list.
    return QJsonObject{
        {QStringLiteral("timer"), timerState(quiz.timer().state())},
        {QStringLiteral("seconds"), quiz.secondsShown()},
        {QStringLiteral("length"), quiz.timer().length()},
        {QStringLiteral("marked"), quiz.isMarked()},
        {QStringLiteral("muted"), quiz.isMuted()},
        {QStringLiteral("buzzers"), roundState(quiz.round().state())},
        {QStringLiteral("winner"), Quiz::teamOf(quiz.round().winner()).name},
        {QStringLiteral("presses"), quiz.round().winner() >= 0 ? presses : QJsonArray()},
        {QStringLiteral("phones"), quiz.phoneBuzzers().isOn()},
        {QStringLiteral("said"), quiz.lastSaid()},
    };
}

// Each action runs as the desk's button would, in the program's language (remote::asTheProgram); the
// phone's own words are in the language its answer is made in. What the quiz says of its doing (the desk
// shows it too) is the quiz's, in the words it said it.
remote::Answer act(Quiz& quiz, const QString& action, const QJsonObject& body) {
    // For actions whose only outcome is the quiz's own yes or no: 200 when it acted and 409 when
    // it refused, with the words the quiz last said either way.
    const auto done = [&quiz](bool ok) { return remote::Answer{ok ? 200 : 409, quiz.lastSaid()}; };
    if (action == u"timer") {
        remote::asTheProgram([&quiz] { quiz.startOrPauseTimer(); });
        return done(true);
    }
    if (action == u"timer-stop") {
        remote::asTheProgram([&quiz] { quiz.stopTimer(); });
        return done(true);
    }
    if (action == u"length") {
        // The length must be a whole JSON number. 30 passes; 30.5 fails because
        // static_cast<int>(30.5) is 30, not 30.5; the text "30" fails isDouble. The setter runs
        // only once both checks pass, and its refusal also answers 400.
        const QJsonValue seconds = body.value(QStringLiteral("seconds"));
        const double value = seconds.toDouble(-1);
        if (!seconds.isDouble() || value != static_cast<int>(value) ||
            !remote::asTheProgram([&quiz, value] { return quiz.setTimerLength(static_cast<int>(value)); }))
            return {400,
                    QCoreApplication::translate("quiz::phone", "타이머 길이는 1초에서 600초까지입니다.")};
        // Reads the length back after the set, so the reply shows the value the timer now holds.
        return {200,
                QCoreApplication::translate("quiz::phone", "타이머 길이: %1초").arg(quiz.timer().length())};
    }
    if (action == u"mute") {
        // A missing or non-boolean "on" reads as false, which unmutes; the reply is chosen by
        // isMuted() after the set.
        remote::asTheProgram([&quiz, &body] { quiz.setMuted(body.value(QStringLiteral("on")).toBool()); });
        return {200, quiz.isMuted() ? QCoreApplication::translate("quiz::phone", "소리를 껐습니다.")
                                    : QCoreApplication::translate("quiz::phone", "소리를 켰습니다.")};
    }
    if (action == u"buzzers") {
        remote::asTheProgram([&quiz] { quiz.openOrCloseBuzzers(); });
        return done(true);
    }
    // correct() and wrong() report whether they applied, which decides between 200 and 409.
    if (action == u"correct")
        return done(remote::asTheProgram([&quiz] { return quiz.correct(); }));
    if (action == u"wrong")
        return done(remote::asTheProgram([&quiz] { return quiz.wrong(); }));
    if (action == u"phones") {
        // As with mute, a missing "on" turns the phones off.
        const bool on = body.value(QStringLiteral("on")).toBool();
        // A false from setOn is answered 503 with the port message; nothing else is tried.
        if (!remote::asTheProgram([&quiz, on] { return quiz.phoneBuzzers().setOn(on); }))
            return {503,
                    QCoreApplication::translate(
                        "quiz::phone", "휴대폰 버저를 켤 수 없습니다: 네트워크 포트를 열지 못했습니다.")};
        return {200, on ? QCoreApplication::translate(
                              "quiz::phone", "휴대폰 버저를 켰습니다. 팀마다 QR 코드는 운영자 창에 있습니다.")
                        : QCoreApplication::translate("quiz::phone", "휴대폰 버저를 껐습니다.")};
    }
    // An unknown action runs nothing.
    return {404,
            QCoreApplication::translate("quiz::phone", "그런 요청은 없습니다. 아무것도 바꾸지 않았습니다.")};
}

// One connection shared by addToPhone and removeFromPhone, kept in a function-local static.
QMetaObject::Connection& telling() {
    static QMetaObject::Connection connection;
    return connection;
}

} // namespace

void addToPhone() {
    Quiz& quiz = Quiz::instance();
    remote::PhoneParts::instance().add(partName(), {[&quiz] { return viewOf(quiz); },
                                                    [&quiz](const QString& action, const QJsonObject& body) {
                                                        return act(quiz, action, body);
                                                    }});
    // Dropping the old connection first means a second addToPhone still leaves one connection, so
    // each change of the quiz tells the phones once.
    QObject::disconnect(telling());
    telling() = QObject::connect(&quiz, &Quiz::changed, &remote::PhoneParts::instance(),
                                 [] { remote::PhoneParts::instance().tell(); });
}

void removeFromPhone() {
    // Disconnects before removing, so no change of the quiz tells the phones about a part that is
    // gone.
    QObject::disconnect(telling());
    remote::PhoneParts::instance().remove(partName());
}

} // namespace quiz
