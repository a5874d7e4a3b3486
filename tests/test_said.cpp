// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The words of every outcome of the board's operations, as each hand shows them, in one table: the other
// tests look at the outcomes, so a change of wording changes this table alone.
#include "board/said.h"
#include "fixtures.h"
#include "platform/language.h"

#include <QTest>

using testing::u;
namespace ops = board::operations;

namespace {

// Every event built here is stamped 19:31:05, the time the undo rows below expect to read back as
// "19:31:05에 준 점수".
game::Evening::Event award(const QString& team, ops::Int32 points) {
    game::Evening::Event e;
    e.at = QDateTime(QDate(2026, 12, 12), QTime(19, 31, 5));
    e.team = team;
    e.points = points;
    return e;
}

// The team is always 소망 and the maximum 610. The 610 appears in the words only when maxRaised is
// true, as the row "points raising the maximum" shows.
ops::Points given(ops::Points::Outcome outcome, ops::Int16 points = 0, bool maxRaised = false) {
    ops::Points p;
    p.outcome = outcome;
    p.team = u("소망");
    p.points = points;
    p.maxRaised = maxRaised;
    p.maxScore = 610;
    return p;
}

// The undone award is always 30 points to 소망. giving picks between taking back (취소) and giving
// back (되살림), and raced adds the clause about the next race.
ops::Undo undone(ops::Undo::Outcome outcome, bool giving, bool raced = false) {
    ops::Undo undo;
    undo.outcome = outcome;
    undo.giving = giving;
    undo.raced = raced;
    undo.award = award(u("소망"), 30);
    return undo;
}

// Notes follow the saved sentence, each on a line of its own. Messages carry the words of a failed
// save, which are shown alone.
ops::Saved saved(ops::Saved::Outcome outcome, QStringList notes = {}, QStringList messages = {}) {
    ops::Saved s;
    s.outcome = outcome;
    s.boardName = u("퀴즈밤");
    s.notes = std::move(notes);
    s.messages = std::move(messages);
    return s;
}

} // namespace

class SaidTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the words a call produced with the words expected. The calls run while the
    // data function runs, so every row here is in Korean, the language the tests start and end in.
    void everyOutcomeInItsWords_data() {
        using P = ops::Points::Outcome;
        using U = ops::Undo::Outcome;
        using S = ops::Saved::Outcome;
        using B = ops::Busy;
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* name, const QString& said, const QString& words) {
            QTest::newRow(name) << said << words;
        };
        row("busy: not loaded", ops::said(B::NotLoaded),
            u("점수판이 열려 있지 않습니다. 노트북에서 점수판을 여세요."));
        row("busy: racing", ops::said(B::Racing), u("경주가 진행 중입니다. 경주가 끝난 뒤에 다시 누르세요."));
        row("busy: celebrating", ops::said(B::Celebrating),
            u("승리팀 축하가 진행 중입니다. 끝난 뒤에 다시 누르세요."));
        row("busy: a dialog", ops::said(B::DialogOpen),
            u("노트북 화면에 열린 창이 있습니다. 노트북에서 먼저 닫아 주세요."));
        // The typed text is passed beside the outcome. For an addition the words come from the
        // points field: -5 turns into "5점을 뺐습니다", with the sign moved into the verb.
        row("points added", ops::said(given(P::Added, 30), u("30")), u("소망 팀에 30점을 더했습니다."));
        row("points taken away", ops::said(given(P::Added, -5), u("-5")), u("소망 팀에서 5점을 뺐습니다."));
        row("points raising the maximum", ops::said(given(P::Added, 130, true), u("130")),
            u("소망 팀에 130점을 더했습니다. 최대점수가 610(으)로 올라갔습니다."));
        row("not a number", ops::said(given(P::NotANumber), u("abc")),
            u("'abc'은(는) 숫자가 아닙니다. 점수는 12, -5처럼 숫자로 넣으세요. 아무것도 바꾸지 않았습니다."));
        // Blank text gets its own sentence, with no quoted text: " " is not quoted as "abc" is in
        // the row above.
        row("nothing typed", ops::said(given(P::NotANumber), u(" ")),
            u("줄 점수를 넣으세요. 아무것도 바꾸지 않았습니다."));
        // The words name the full 16-bit range whatever was typed; 40000 itself never appears.
        row("out of range", ops::said(given(P::OutOfRange), u("40000")),
            u("점수는 -32768부터 32767까지만 줄 수 있습니다. 아무것도 바꾸지 않았습니다."));
        // The team is not named here, although given always sets 소망.
        row("no such team", ops::said(given(P::NoSuchTeam), u("5")),
            u("그런 팀은 없습니다. 화면을 새로 고쳐 보세요."));
        row("too many pending", ops::said(given(P::TooMany), u("5")),
            u("소망 팀의 더할 점수가 너무 커서 더 줄 수 없습니다. 먼저 경주를 하세요. 아무것도 바꾸지 "
              "않았습니다."));
        // A race outcome carries a Busy value that is read only when the outcome is Busy. The next
        // rows compare such a refusal against the busy words themselves, so the two cannot drift
        // apart.
        row("race started", ops::said(ops::Race{ops::Race::Outcome::Started, B::No}),
            u("출발! 경주가 시작되었습니다."));
        row("race: nothing pending", ops::said(ops::Race{ops::Race::Outcome::NothingPending, B::No}),
            u("더할 점수가 없어서 출발하지 않았습니다. 먼저 점수를 주세요."));
        row("race refused with its reason", ops::said(ops::Race{ops::Race::Outcome::Busy, B::Celebrating}),
            ops::said(B::Celebrating));
        // The end of a race has fixed words and takes no outcome.
        row("race ended", ops::raceEndedSaid(), u("경주가 끝났습니다."));
        row("celebration", ops::said(ops::Celebration{ops::Celebration::Outcome::Started, B::No}),
            u("승리팀을 축하합니다."));
        row("celebration refused with its reason",
            ops::said(ops::Celebration{ops::Celebration::Outcome::Busy, B::Racing}), ops::said(B::Racing));
        row("saved", ops::said(saved(S::Saved)), u("'퀴즈밤' 점수판을 저장했습니다."));
        row("saved, with a note", ops::said(saved(S::Saved, {u("이름을 바꾸어 저장했습니다.")})),
            u("'퀴즈밤' 점수판을 저장했습니다.\n이름을 바꾸어 저장했습니다."));
        row("save: no name yet", ops::said(saved(S::NeedsName)),
            u("이 점수판은 아직 이름이 없습니다. 노트북에서 '저장하기'를 한 번 눌러 이름을 정하면, "
              "그다음부터 "
              "휴대폰으로 저장할 수 있습니다."));
        row("save: no name given", ops::said(saved(S::Cancelled)),
            u("이름을 넣지 않아서 저장하지 않았습니다."));
        // A failed save shows only the message it carries; the board name does not appear.
        row("save failed", ops::said(saved(S::Failed, {}, {u("디스크가 가득 찼습니다.")})),
            u("디스크가 가득 찼습니다."));
        // The award's 30 is written with its sign, and the time comes from the award's own stamp.
        row("taken back", ops::said(undone(U::Done, false)), u("취소: 소망 +30점 (19:31:05에 준 점수)"));
        row("taken back, raced", ops::said(undone(U::Done, false, true)),
            u("취소: 소망 +30점 (19:31:05에 준 점수, 이미 경주한 점수라 다음 경주에서 돌아갑니다)"));
        row("given back", ops::said(undone(U::Done, true)), u("되살림: 소망 +30점 (19:31:05에 준 점수)"));
        row("nothing to take back", ops::said(undone(U::Nothing, false)), u("취소할 점수가 없습니다."));
        row("nothing to give back", ops::said(undone(U::Nothing, true)), u("되살릴 점수가 없습니다."));
        row("undo: too many pending", ops::said(undone(U::TooMany, false)),
            u("소망 팀의 더할 점수가 너무 커서 바꿀 수 없습니다. 먼저 경주를 하세요."));
        // A plus sign goes on positive counts only; zero and negative counts are written as they
        // are.
        row("signed: positive", ops::signedPoints(30), u("+30"));
        row("signed: negative", ops::signedPoints(-5), u("-5"));
        row("signed: zero", ops::signedPoints(0), u("0"));
    }
    void everyOutcomeInItsWords() {
        QFETCH(QString, said);
        QFETCH(QString, words);
        QCOMPARE(said, words);
    }

    // The record's lines and the board's state, as the desk and the phone list them.
    void theRecordAndTheStateInTheirWords() {
        // The clock is set on the class, not on e, so every entry below is stamped 19:31:05. It is
        // cleared again as soon as the entries are made, before the comparisons.
        game::Evening e;
        e.begin(QDateTime(QDate(2026, 12, 12), QTime(19, 30, 0)));
        game::Evening::setClock([] { return QDateTime(QDate(2026, 12, 12), QTime(19, 31, 5)); });
        e.awarded(1, u("소망"), 30, game::Hand::Phone);
        e.raceEnded({});
        // Taking back and giving back refer to entry 0 and each add a line of its own, 2 and 3.
        // The desk hand reads "운영자 창".
        e.tookBack(0, game::Hand::Desk);
        e.gaveBack(0, game::Hand::Laptop);
        game::Evening::setClock(nullptr);
        QCOMPARE(ops::recordLine(e, 0), u("19:31:05  1회  소망 +30  · 휴대폰"));
        QCOMPARE(ops::recordLine(e, 1), u("19:31:05  ── 경주 1 끝 ──"));
        QCOMPARE(ops::recordLine(e, 2), u("19:31:05  취소: 소망 +30  · 운영자 창"));
        QCOMPARE(ops::recordLine(e, 3), u("19:31:05  되살림: 소망 +30  · 노트북"));
        // Entry 0 now carries the taken-back mark, which it did not carry after being given back.
        // Because the award was already raced, the mark says it comes off in the next race.
        e.tookBack(0, game::Hand::Desk);
        QCOMPARE(ops::recordLine(e, 0),
                 u("19:31:05  1회  소망 +30  · 휴대폰 · 취소됨 (다음 경주에서 돌아감)"));

        // With no Busy state the board shows its maximum; with any other state it shows that state
        // instead of the maximum.
        ops::View view;
        view.maxScore = 500;
        const QList<QPair<ops::Busy, QString>> states = {
            {ops::Busy::No, u("최대점수 500")},
            {ops::Busy::Racing, u("경주 중")},
            {ops::Busy::Celebrating, u("축하 중")},
            {ops::Busy::DialogOpen, u("노트북에 열린 창이 있습니다")},
            {ops::Busy::NotLoaded, u("점수판이 닫혔습니다")}};
        for (const auto& [busy, words] : states) {
            view.busy = busy;
            QCOMPARE(ops::boardState(view), words);
        }
    }

    // The same words in English, where the program speaks English: a count of points as English counts
    // it, the Korean particles gone, a team's name as it was given.
    void inEnglish_data() {
        using P = ops::Points::Outcome;
        using U = ops::Undo::Outcome;
        using S = ops::Saved::Outcome;
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* name, const QString& said, const QString& words) {
            QTest::newRow(name) << said << words;
        };
        // The rows are built here, so switching the language before building them is enough. The
        // switch back to Korean at the end keeps the later tests in Korean, which the last test
        // checks first.
        platform::language::use(u("en"));
        row("busy: racing", ops::said(ops::Busy::Racing), u("A race is on. Press again once it has ended."));
        // One point takes the singular, 130 the plural; the team's name stays in Korean.
        row("a point added", ops::said(given(P::Added, 1), u("1")), u("Added 1 point to team 소망."));
        row("points added, the maximum raised", ops::said(given(P::Added, 130, true), u("130")),
            u("Added 130 points to team 소망. The max score went up to 610."));
        row("points taken away", ops::said(given(P::Added, -5), u("-5")), u("Took 5 points from team 소망."));
        row("not a number", ops::said(given(P::NotANumber), u("abc")),
            u("'abc' is not a number. Type points as a number, such as 12 or -5. Nothing was changed."));
        row("saved", ops::said(saved(S::Saved)), u("Saved the scoreboard '퀴즈밤'."));
        row("taken back, raced", ops::said(undone(U::Done, false, true)),
            u("Taken back: 소망 +30 (given at 19:31:05; already raced, so it comes off in the next race)"));
        game::Evening e;
        e.begin(QDateTime(QDate(2026, 12, 12), QTime(19, 30, 0)));
        game::Evening::setClock([] { return QDateTime(QDate(2026, 12, 12), QTime(19, 31, 5)); });
        // The hands are swapped from the Korean test: the desk awards and the phone takes back,
        // read as "Operator window" and "Phone".
        e.awarded(1, u("소망"), 30, game::Hand::Desk);
        e.raceEnded({});
        e.tookBack(0, game::Hand::Phone);
        game::Evening::setClock(nullptr);
        // The taking back came after the race ended, so the award's line says it comes off in the
        // next race.
        row("record: an award taken back", ops::recordLine(e, 0),
            u("19:31:05  Round 1  소망 +30  · Operator window · taken back (comes off in the next race)"));
        row("record: a race", ops::recordLine(e, 1), u("19:31:05  ── End of race 1 ──"));
        row("record: taking back", ops::recordLine(e, 2), u("19:31:05  Taken back: 소망 +30  · Phone"));
        ops::View view;
        view.maxScore = 500;
        view.busy = ops::Busy::No;
        row("state", ops::boardState(view), u("Max score 500"));
        platform::language::use(u("ko"));
    }
    void inEnglish() {
        QFETCH(QString, said);
        QFETCH(QString, words);
        QCOMPARE(said, words);
    }

    // A phone whose browser asks for English hears English from a board that speaks Korean, and the board
    // goes on in Korean.
    void aHandAskingForEnglishHearsEnglish() {
        // This test relies on inEnglish_data having switched back to Korean.
        QCOMPARE(platform::language::current(), u("ko"));
        {
            // Speaking holds English only for this block. Once it is left the earlier language is
            // back, as the comparison after it shows.
            const platform::language::Speaking english(u("en"));
            QCOMPARE(ops::said(ops::Race{ops::Race::Outcome::Started, ops::Busy::No}),
                     u("Go! The race has started."));
        }
        QCOMPARE(ops::said(ops::Race{ops::Race::Outcome::Started, ops::Busy::No}),
                 u("출발! 경주가 시작되었습니다."));
    }
};

QTEST_GUILESS_MAIN(SaidTest)
#include "test_said.moc"
