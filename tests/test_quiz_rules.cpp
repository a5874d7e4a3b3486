// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The answer timer's and the buzzers' rules, told the time: a table of moments each, read like a
// question as it is played.
#include "quiz/answer_timer.h"
#include "quiz/buzzer_round.h"

#include <QTest>

using quiz::AnswerTimer;
using quiz::BuzzerRound;
using quiz::Source;

Q_DECLARE_METATYPE(QList<qint64>)

class QuizRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row: steps "start@t", "pause@t", "resume@t", "stop", and the timer moved on every 100 ms from
    // the first step to `until`; what it showed and sounded.
    void theTimer_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qint64>("until");
        QTest::addColumn<QList<qint64>>("ticksAt"); // when a marked second began
        QTest::addColumn<qint64>("timeUpAt");       // -1: never
        QTest::addColumn<QString>("shownAtEnd");    // the number shown, or the state
        QTest::newRow("30 seconds") << "start@0" << qint64(29900)
                                    << QList<qint64>{25000, 26000, 27000, 28000, 29000} << qint64(-1) << "1";
        QTest::newRow("zero, then time up shows three seconds")
            << "start@0" << qint64(33100) << QList<qint64>{25000, 26000, 27000, 28000, 29000} << qint64(30000)
            << "hidden";
        QTest::newRow("still showing time up")
            << "start@0" << qint64(32900) << QList<qint64>{25000, 26000, 27000, 28000, 29000} << qint64(30000)
            << "timeup";
        QTest::newRow("a pause holds it")
            << "start@0 pause@10000 resume@20000" << qint64(39900)
            << QList<qint64>{35000, 36000, 37000, 38000, 39000} << qint64(-1) << "1";
        QTest::newRow("paused, it shows where it stopped")
            << "start@0 pause@10000" << qint64(60000) << QList<qint64>{} << qint64(-1) << "20";
        QTest::newRow("stopped, it is hidden")
            << "start@0 stop@5000" << qint64(40000) << QList<qint64>{} << qint64(-1) << "hidden";
        QTest::newRow("a new start begins from the whole length")
            << "start@0 start@28000" << qint64(28500) << QList<qint64>{25000, 26000, 27000} << qint64(-1)
            << "30";
    }
    void theTimer() {
        QFETCH(QString, steps);
        QFETCH(qint64, until);
        QFETCH(QList<qint64>, ticksAt);
        QFETCH(qint64, timeUpAt);
        QFETCH(QString, shownAtEnd);
        AnswerTimer timer;
        // A new timer runs for 30 seconds; the rows of theTimer_data all count on this length.
        QCOMPARE(timer.length(), 30);
        QList<qint64> ticks;
        qint64 timeUp = -1;
        // A bare "stop" has no "@t", so value(1) yields an empty string, toLongLong gives 0, and
        // that step is applied on the first sample.
        QStringList pending = steps.split(u' ');
        for (qint64 now = 0; now <= until; now += 100) {
            // Steps are applied before the timer is advanced at the same moment, so a step at
            // 10000 already counts when now is 10000.
            while (!pending.isEmpty()) {
                const QStringList step = pending.first().split(u'@');
                const qint64 at = step.value(1).toLongLong();
                // Only the first pending step is checked, so the steps must be listed in time
                // order; a later one listed first would hold back all the others.
                if (at > now)
                    break;
                pending.removeFirst();
                if (step[0] == u"start")
                    timer.start(at);
                else if (step[0] == u"pause")
                    QVERIFY(timer.pause(at));
                else if (step[0] == u"resume")
                    QVERIFY(timer.resume(at));
                else
                    timer.stop();
            }
            // The timer is sampled every 100 ms. A tick is recorded at the first sample of a
            // marked second, e.g. 25000 ms for the default length, which marks the last five
            // seconds.
            const AnswerTimer::Step step = timer.advance(now);
            if (step.tick)
                ticks << now;
            if (step.timeUp)
                timeUp = now;
        }
        QCOMPARE(ticks, ticksAt);
        QCOMPARE(timeUp, timeUpAt);
        // The end state is read at `until`. A hidden or timed-up timer is named by its state, else
        // by its number. For example, paused at 10000 of 30 seconds, it shows 20 at any later
        // time.
        const QString shown = timer.state() == AnswerTimer::State::Hidden ? QStringLiteral("hidden")
                              : timer.state() == AnswerTimer::State::TimeUp
                                  ? QStringLiteral("timeup")
                                  : QString::number(timer.secondsShown(until));
        QCOMPARE(shown, shownAtEnd);
    }

    void theTimersLength() {
        AnswerTimer timer;
        // Lengths below 1 second or above 600 are refused and leave the length at 30.
        for (int refused : {0, -5, 601})
            QVERIFY(!timer.setLength(refused));
        QCOMPARE(timer.length(), 30);
        QVERIFY(timer.setLength(1));
        timer.start(0);
        QCOMPARE(timer.secondsShown(0), 1);
        // A timer of one second is marked from its very start, while one of 600 seconds is not
        // marked at its start.
        QVERIFY(timer.isMarked(0));
        QVERIFY(timer.setLength(600));
        QCOMPARE(timer.secondsShown(999), 1); // the running one keeps its length
        timer.start(1000);
        QCOMPARE(timer.secondsShown(1000), 600);
        QVERIFY(!timer.isMarked(1000));
    }

    // Each row: the buzzers' moments in order ("open", "close", "right", "wrong", "early" to lock out early
    // presses, and "N@t" team N pressing at t ms) with what each press came to, then who won and the
    // presses listed ("slot+ms").
    void theBuzzers_data() {
        QTest::addColumn<QString>("moments");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<int>("winner");
        QTest::addColumn<QString>("listed");
        QTest::newRow("the first press wins, those within 0.5 s are listed")
            << "open 3@1000 1@1020 2@1400 1@1450 4@1501"
            << "first listed listed late late" << 3 << "3+0 1+20 2+400";
        QTest::newRow("a press while closed does nothing") << "2@10 open"
                                                           << "closed" << -1 << "";
        QTest::newRow("early presses locked out for a second")
            << "early 2@10 open 2@500 1@600 close open 2@1010"
            << "earlylockout lockedout first first" << 2 << "2+0";
        QTest::newRow("wrong: the others may buzz, not that team")
            << "open 3@100 1@120 wrong 3@300 1@400"
            << "first listed lockedout first" << 1 << "1+0";
        QTest::newRow("right: the question ends, the next opens for all")
            << "open 3@100 wrong 1@200 right open 3@300"
            << "first first first" << 3 << "3+0";
        QTest::newRow("a team not in the game") << "open 7@100 2@110"
                                                << "notplaying first" << 2 << "2+0";
        QTest::newRow("every team wrong: the buzzers stay closed")
            << "open 1@1 wrong 2@2 wrong 3@3 wrong 4@4 wrong 1@5"
            << "first first first first closed" << -1 << "";
        QTest::newRow("closing ends the question's lock-outs") << "open 1@1 wrong close open 1@10"
                                                               << "first first" << 1 << "1+0";
    }
    void theBuzzers() {
        QFETCH(QString, moments);
        QFETCH(QString, outcomes);
        QFETCH(int, winner);
        QFETCH(QString, listed);
        // Outcomes are turned into the words of the outcomes column so that a row can be compared
        // as one string.
        const QMap<BuzzerRound::Outcome, QString> names = {
            {BuzzerRound::Outcome::First, QStringLiteral("first")},
            {BuzzerRound::Outcome::Listed, QStringLiteral("listed")},
            {BuzzerRound::Outcome::Late, QStringLiteral("late")},
            {BuzzerRound::Outcome::Closed, QStringLiteral("closed")},
            {BuzzerRound::Outcome::EarlyLockout, QStringLiteral("earlylockout")},
            {BuzzerRound::Outcome::LockedOut, QStringLiteral("lockedout")},
            {BuzzerRound::Outcome::NotPlaying, QStringLiteral("notplaying")}};
        BuzzerRound round;
        // Only slots 1 to 4 take part, so team 7's press in the rows is refused as notplaying.
        round.setTeams({1, 2, 3, 4});
        QStringList said;
        for (const QString& moment : moments.split(u' ')) {
            if (moment == u"open")
                round.open();
            else if (moment == u"close")
                round.close();
            else if (moment == u"right")
                round.correct();
            else if (moment == u"wrong")
                round.wrong();
            else if (moment == u"early")
                round.setLockOutEarlyPresses(true);
            else {
                const QStringList press = moment.split(u'@');
                said << names.value(round.press(press[0].toInt(), press[1].toLongLong(), Source::Key));
            }
        }
        QCOMPARE(said.join(u' '), outcomes);
        QCOMPARE(round.winner(), winner);
        QStringList pressed;
        // The presses are listed only when there is a winner. A winner of -1 means no press was
        // taken, and the list is then expected empty.
        if (round.winner() >= 0)
            for (const BuzzerRound::Press& p : round.presses())
                pressed << QStringLiteral("%1+%2").arg(p.slot).arg(p.afterFirstMs);
        QCOMPARE(pressed.join(u' '), listed);
    }

    // Ten buzzers pressed 10 ms apart are ranked exactly in the order they came.
    void tenBuzzersInOrder() {
        BuzzerRound round;
        round.setTeams({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        QVERIFY(round.open());
        const QList<int> order = {7, 2, 9, 0, 4, 1, 8, 3, 6, 5};
        for (int i = 0; i < order.size(); ++i)
            round.press(order[i], 5000 + i * 10, Source::Phone);
        QCOMPARE(round.presses().size(), 10);
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(round.presses()[i].slot, order[i]);
            QCOMPARE(round.presses()[i].afterFirstMs, qint64(i * 10));
        }
    }
};

// The rules need no widgets, so the tests run with a core application only.
QTEST_GUILESS_MAIN(QuizRulesTest)
#include "test_quiz_rules.moc"
