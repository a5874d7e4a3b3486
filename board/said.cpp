// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "said.h"

#include <QCoreApplication>

namespace board::operations {

using Event = game::Evening::Event;

// Each refusal reason gets one sentence that the operator can act on. Busy::No only breaks out of
// the switch.
QString said(Busy busy) {
    switch (busy) {
    case Busy::NotLoaded:
        return QCoreApplication::translate("board::said",
                                           "점수판이 열려 있지 않습니다. 노트북에서 점수판을 여세요.");
    case Busy::Racing:
        return QCoreApplication::translate("board::said",
                                           "경주가 진행 중입니다. 경주가 끝난 뒤에 다시 누르세요.");
    case Busy::Celebrating:
        return QCoreApplication::translate("board::said",
                                           "승리팀 축하가 진행 중입니다. 끝난 뒤에 다시 누르세요.");
    case Busy::DialogOpen:
        return QCoreApplication::translate("board::said",
                                           "노트북 화면에 열린 창이 있습니다. 노트북에서 먼저 닫아 주세요.");
    case Busy::No:
        break;
    }
    // This is reached only for Busy::No, so a board that takes operations has an empty text here.
    return {};
}

// A Busy outcome uses said(Busy) with the reason the Points carry, so every operation words a
// refusal the same way. The typed text is read only for NotANumber.
QString said(const Points& given, const QString& typed) {
    using Outcome = Points::Outcome;
    switch (given.outcome) {
    case Outcome::Busy:
        return said(given.busy);
    case Outcome::NoSuchTeam:
        return QCoreApplication::translate("board::said", "그런 팀은 없습니다. 화면을 새로 고쳐 보세요.");
    case Outcome::OutOfRange:
        return QCoreApplication::translate(
            "board::said", "점수는 -32768부터 32767까지만 줄 수 있습니다. 아무것도 바꾸지 않았습니다.");
    case Outcome::NotANumber:
        // Text that is empty after trimming gets the sentence asking for points. Anything else is
        // quoted, so "   " never shows as empty quotes.
        if (typed.trimmed().isEmpty())
            return QCoreApplication::translate("board::said",
                                               "줄 점수를 넣으세요. 아무것도 바꾸지 않았습니다.");
        // The quoted entry is trimmed and cut to its first 20 characters, so a long paste still
        // gives a short message.
        return QCoreApplication::translate("board::said",
                                           "'%1'은(는) 숫자가 아닙니다. 점수는 12, -5처럼 숫자로 넣으세요. "
                                           "아무것도 바꾸지 않았습니다.")
            .arg(typed.trimmed().left(20));
    case Outcome::TooMany:
        return QCoreApplication::translate(
                   "board::said", "%1 팀의 더할 점수가 너무 커서 더 줄 수 없습니다. 먼저 경주를 하세요. "
                                  "아무것도 바꾸지 않았습니다.")
            .arg(given.team);
    // Added drops out of the switch. A count of 0 or more uses the "added to" sentence, and a
    // negative one uses the "taken from" sentence with the count negated, because %n must get a
    // count without a sign: -5 reads as 5 points taken.
    case Outcome::Added:
        break;
    }
    // The count as %n, so that a language with plurals says "1 point" and "2 points".
    QString text =
        given.points >= 0
            ? QCoreApplication::translate("board::said", "%1 팀에 %n점을 더했습니다.", nullptr, given.points)
                  .arg(given.team)
            : QCoreApplication::translate("board::said", "%1 팀에서 %n점을 뺐습니다.", nullptr, -given.points)
                  .arg(given.team);
    // The raised maximum joins the same message. For example, score 300 plus pending 150 gives
    // 450, which passes a maximum of 400, so "550" is appended.
    if (given.maxRaised)
        text += QCoreApplication::translate("board::said", " 최대점수가 %1(으)로 올라갔습니다.")
                    .arg(given.maxScore);
    return text;
}

// Only Busy and NothingPending return inside the switch. Started drops out to the start sentence.
QString said(Race race) {
    switch (race.outcome) {
    case Race::Outcome::Busy:
        return said(race.busy);
    case Race::Outcome::NothingPending:
        return QCoreApplication::translate("board::said",
                                           "더할 점수가 없어서 출발하지 않았습니다. 먼저 점수를 주세요.");
    case Race::Outcome::Started:
        break;
    }
    return QCoreApplication::translate("board::said", "출발! 경주가 시작되었습니다.");
}

// This takes no outcome, because a race that ends has nothing to refuse.
QString raceEndedSaid() {
    return QCoreApplication::translate("board::said", "경주가 끝났습니다.");
}

QString said(Celebration celebration) {
    // Busy is the only outcome with a reason, so any other outcome is Started.
    if (celebration.outcome == Celebration::Outcome::Busy)
        return said(celebration.busy);
    return QCoreApplication::translate("board::said", "승리팀을 축하합니다.");
}

QString said(const Saved& saved) {
    switch (saved.outcome) {
    case Saved::Outcome::Busy:
        return said(saved.busy);
    case Saved::Outcome::NeedsName:
        return QCoreApplication::translate(
            "board::said", "이 점수판은 아직 이름이 없습니다. 노트북에서 '저장하기'를 한 번 눌러 "
                           "이름을 정하면, 그다음부터 휴대폰으로 저장할 수 있습니다.");
    case Saved::Outcome::Cancelled:
        return QCoreApplication::translate("board::said", "이름을 넣지 않아서 저장하지 않았습니다.");
    case Saved::Outcome::Failed:
        // A failed save shows what the board showed, one message per line: a refused name, a score
        // too large to write, or a write that failed.
        return saved.messages.join(u'\n');
    case Saved::Outcome::Saved:
        break;
    }
    // A save that worked starts with the board's name and adds the notes, not the messages. The
    // messages also hold the plain completion sentence, which the name sentence already covers.
    return (QStringList{QCoreApplication::translate("board::said", "'%1' 점수판을 저장했습니다.")
                            .arg(saved.boardName)} +
            saved.notes)
        .join(u'\n');
}

QString said(const Undo& undo) {
    switch (undo.outcome) {
    case Undo::Outcome::Busy:
        return said(undo.busy);
    case Undo::Outcome::Nothing:
        // Nothing has two wordings, chosen by giving, so the operator learns which direction found
        // nothing.
        return undo.giving ? QCoreApplication::translate("board::said", "되살릴 점수가 없습니다.")
                           : QCoreApplication::translate("board::said", "취소할 점수가 없습니다.");
    case Undo::Outcome::TooMany:
        return QCoreApplication::translate(
                   "board::said", "%1 팀의 더할 점수가 너무 커서 바꿀 수 없습니다. 먼저 경주를 하세요.")
            .arg(undo.award.team);
    case Undo::Outcome::Done:
        break;
    }
    // The award is shown as its team and signed points, with the time it was given as hours,
    // minutes and seconds.
    const QString what = QCoreApplication::translate("board::said", "%1 %2점")
                             .arg(undo.award.team, signedPoints(undo.award.points));
    const QString when = undo.award.at.toString(QStringLiteral("HH:mm:ss"));
    if (undo.giving)
        return QCoreApplication::translate("board::said", "되살림: %1 (%2에 준 점수)").arg(what, when);
    // Only a taking back distinguishes raced awards. A giving back has a single wording whether
    // raced or not.
    if (undo.raced)
        return QCoreApplication::translate(
                   "board::said", "취소: %1 (%2에 준 점수, 이미 경주한 점수라 다음 경주에서 돌아갑니다)")
            .arg(what, when);
    return QCoreApplication::translate("board::said", "취소: %1 (%2에 준 점수)").arg(what, when);
}

QString signedPoints(Int32 points) {
    // Only a positive count gets a "+" added. A negative count already carries its minus from
    // QString::number, and zero stays bare.
    return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

// The event index is used on evening.events() without a check, so it must be a valid index into
// that list.
QString recordLine(const game::Evening& evening, int event) {
    const Event& e = evening.events()[event];
    const QString when = e.at.toString(QStringLiteral("HH:mm:ss"));
    const QString team = QStringLiteral("%1 %2").arg(e.team, signedPoints(e.points));
    switch (e.kind) {
    case Event::Kind::Award: {
        QString line = QCoreApplication::translate("board::said", "%1  %2회  %3  · %4")
                           .arg(when)
                           .arg(e.round)
                           .arg(team, game::handName(e.hand));
        // The line of a taken-back award gets a mark, and wasRaced chooses the mark that says the
        // points return at the next race.
        if (evening.isTakenBack(event))
            line += evening.wasRaced(event)
                        ? QCoreApplication::translate("board::said", " · 취소됨 (다음 경주에서 돌아감)")
                        : QCoreApplication::translate("board::said", " · 취소됨");
        return line;
    }
    case Event::Kind::TakeBack:
        return QCoreApplication::translate("board::said", "%1  취소: %2  · %3")
            .arg(when, team, game::handName(e.hand));
    case Event::Kind::GiveBack:
        return QCoreApplication::translate("board::said", "%1  되살림: %2  · %3")
            .arg(when, team, game::handName(e.hand));
    // A quiz moment with a negative slot is shown without a team name. Otherwise the team's name
    // comes between the time and the detail.
    case Event::Kind::Quiz:
        return e.slot < 0 ? QStringLiteral("%1  %2").arg(when, game::momentDetail(e))
                          : QStringLiteral("%1  %2  %3").arg(when, e.team, game::momentDetail(e));
    // Race drops out to the end-of-race line, which shows the time and the round it closed.
    case Event::Kind::Race:
        break;
    }
    return QCoreApplication::translate("board::said", "%1  ── 경주 %2 끝 ──").arg(when).arg(e.round);
}

// Each busy reason gets its own short state. Only a board that takes operations shows its maximum
// score instead.
QString boardState(const View& view) {
    switch (view.busy) {
    case Busy::Racing:
        return QCoreApplication::translate("board::said", "경주 중");
    case Busy::Celebrating:
        return QCoreApplication::translate("board::said", "축하 중");
    case Busy::DialogOpen:
        return QCoreApplication::translate("board::said", "노트북에 열린 창이 있습니다");
    case Busy::NotLoaded:
        return QCoreApplication::translate("board::said", "점수판이 닫혔습니다");
    case Busy::No:
        break;
    }
    return QCoreApplication::translate("board::said", "최대점수 %1").arg(view.maxScore);
}

} // namespace board::operations
