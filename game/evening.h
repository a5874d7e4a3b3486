// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "module1.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The evening's record: every award as it was made, every taking back and giving back, and the standings
// after each race, from a board's start on the setup screen until the board is left. It is kept with the
// game (the kept game carries it), so an evening continued after a crash continues its record; the
// record's files for the operator (the CSV and the pictures of the races) are written from it.
namespace game {

// Who gave an award, or took one back.
enum class Hand { Laptop, Phone, Desk };
// Its name as the operator reads it: "노트북", "휴대폰", "운영자 창".
QString handName(Hand hand);

class Evening {
public:
    struct Standing {
        Int16 slot = 0;
        QString team;
        Int32 score = 0;
    };

    // A moment of a quiz's question: the answer timer and the teams' buzzers.
    enum class Moment { TimerStarted, TimeUp, Buzz, LockedOut, Correct, Wrong };

    struct Event {
        enum class Kind { Award, TakeBack, GiveBack, Race, Quiz };
        Kind kind = Kind::Award;
        QDateTime at;
        int round = 1; // races run this evening + 1, when it happened
        Hand hand = Hand::Laptop;
        // An award; for a taking back or giving back, the award it concerns (also in `award`).
        Int16 slot = 0;
        QString team;
        Int32 points = 0;
        int award = -1;            // TakeBack, GiveBack: the index of the award's event
        QList<Standing> standings; // Race: every team in play, in slot order, as the race left them
        // Quiz: what happened; slot and team whose (-1 and "" for none); in points, the timer's length in
        // seconds when it started, a buzz's milliseconds after the first.
        Moment moment = Moment::Buzz;
    };

    // A new evening, started now: its record is empty and its name is the time it started.
    void begin(const QDateTime& at);
    bool isEmpty() const { return events_.isEmpty(); }
    // The evening's name, "2026-12-12_19-30-15", for its files; "" before it began.
    const QString& name() const { return name_; }
    // Whether a name is one the program gives (the time an evening began, as above): only such a name
    // becomes part of a file name. A kept game read back from a bad disk or written by hand may hold
    // anything ("a:b", "..", a folder separator, a name too long).
    static bool isEveningName(const QString& name);
    // A name that is no such name is replaced by one made of the time given; the record stays.
    void renameUnlessValid(const QDateTime& at);
    int races() const { return races_; }
    int round() const { return races_ + 1; }
    const QList<Event>& events() const { return events_; }

    // Points given to a team as they were added, pending until the next race. A new award ends what
    // could be given back.
    void awarded(Int16 slot, const QString& team, Int32 points, Hand hand);
    // The newest award not taken back, and the award taken back last that is not given back yet.
    std::optional<int> toTakeBack() const;
    std::optional<int> toGiveBack() const;
    bool isTakenBack(int award) const;
    // Whether a race has ended since the award: its points are in the score, not pending.
    bool wasRaced(int award) const;
    // The one rule of it: an award was raced by the time of a round later than its own (an event of the
    // record carries the round it happened in).
    static bool racedBy(const Event& award, int round) { return award.round < round; }
    void tookBack(int award, Hand hand);
    void gaveBack(int award, Hand hand);
    // A race closes its round.
    void raceEnded(const QList<Standing>& standings);
    // A moment of the quiz, of a team (slot, name) or of none (-1, "").
    void quizMoment(Moment moment, Int16 slot, const QString& team, Int32 value = 0);
    // Its code in the kept game and the record's table ("buzz", "wrong", ...).
    static QByteArray momentCode(Moment moment);

    // Told after every change of the program's evening (evening()), with the event that changed it; a
    // record read back or copied tells nobody.
    static void setListener(std::function<void(const Event&)> listener);

    // The record as lines of the kept game ("evening;...", "award;..."), and back. A line that does not
    // read is left out; the rest of the record stands.
    QList<QByteArray> lines() const;
    static Evening fromLines(const QList<QByteArray>& lines);

    // The clock the record reads (tests set their own).
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

private:
    void append(Event event);
    static QByteArray lineOf(const Event& event);

    QString name_;
    int races_ = 0;
    QList<Event> events_;
    QList<bool> takenBack_;   // per event; only awards are ever taken back
    QList<int> givingBack_;   // awards taken back, the last taken back last, until a new award
    QList<QByteArray> lines_; // each event's line of the kept game, made once as it happens
};

// What a moment of the quiz is called on every screen and in the record: "버저", "오답", ...
QString momentName(Evening::Moment moment);
// The moment with its detail, as the record says it: "버저 (+20ms)", "타이머 시작 30초".
QString momentDetail(const Evening::Event& event);

// The program-wide evening.
Evening& evening();

} // namespace game
