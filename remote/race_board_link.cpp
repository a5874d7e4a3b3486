// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The phone drives the board through the board's operations, as a press on the laptop would. What the
// board cannot do while it is busy is refused, so a race or a celebration under way is never disturbed
// from the phone.
#include "race_board_link.h"

#include "board/operations.h"

namespace remote {

namespace ops = board::operations;

namespace {

Answer refusedWhile(ops::Busy busy) {
    switch (busy) {
    case ops::Busy::NotLoaded:
        return {503, QStringLiteral("점수판이 열려 있지 않습니다. 노트북에서 점수판을 여세요.")};
    case ops::Busy::Racing:
        return {409, QStringLiteral("경주가 진행 중입니다. 경주가 끝난 뒤에 다시 누르세요.")};
    case ops::Busy::Celebrating:
        return {409, QStringLiteral("승리팀 축하가 진행 중입니다. 끝난 뒤에 다시 누르세요.")};
    case ops::Busy::DialogOpen:
        return {409, QStringLiteral("노트북 화면에 열린 창이 있습니다. 노트북에서 먼저 닫아 주세요.")};
    case ops::Busy::No:
        break;
    }
    return {409, QString()};
}

} // namespace

BoardView RaceBoardLink::view() const {
    const ops::View board = ops::view();
    BoardView view;
    view.loaded = board.loaded;
    for (const ops::Team& team : board.teams)
        view.teams.append({team.slot, team.name, team.score, team.pending});
    view.maxScore = board.maxScore;
    view.racing = board.racing;
    view.celebrating = board.celebrating;
    view.named = !board.boardName.isEmpty();
    const game::Evening& evening = ops::evening();
    const QList<game::Evening::Event>& events = evening.events();
    for (qsizetype i = events.size() - 1; i >= 0 && view.awards.size() < awardsShown; --i) {
        const game::Evening::Event& e = events[i];
        if (e.kind != game::Evening::Event::Kind::Award)
            continue;
        const int award = static_cast<int>(i);
        view.awards.append({e.at.toString(QStringLiteral("HH:mm")), e.round, e.team, e.points,
                            game::handName(e.hand), evening.isTakenBack(award), evening.wasRaced(award)});
    }
    view.canTakeBack = evening.toTakeBack().has_value();
    view.canGiveBack = evening.toGiveBack().has_value();
    return view;
}

Answer RaceBoardLink::givePoints(int slot, const QString& points) {
    const ops::Points given = ops::givePoints(slot, points, ops::Hand::Phone);
    using Outcome = ops::Points::Outcome;
    switch (given.outcome) {
    case Outcome::Busy:
        return refusedWhile(given.busy);
    case Outcome::NoSuchTeam:
        return {404, QStringLiteral("그런 팀은 없습니다. 화면을 새로 고쳐 보세요.")};
    case Outcome::OutOfRange:
        return {400,
                QStringLiteral("점수는 -32768부터 32767까지만 줄 수 있습니다. 아무것도 바꾸지 않았습니다.")};
    case Outcome::NotANumber:
        return {400, QStringLiteral("'%1'은(는) 숫자가 아닙니다. 점수는 12, -5처럼 숫자로 넣으세요. "
                                    "아무것도 바꾸지 않았습니다.")
                         .arg(points.left(20))};
    case Outcome::TooMany:
        return {400, QStringLiteral("%1 팀의 더할 점수가 너무 커서 더 줄 수 없습니다. 먼저 경주를 하세요. "
                                    "아무것도 바꾸지 않았습니다.")
                         .arg(given.team)};
    case Outcome::Added:
        break;
    }
    QString message = given.points >= 0
                          ? QStringLiteral("%1 팀에 %2점을 더했습니다.").arg(given.team).arg(given.points)
                          : QStringLiteral("%1 팀에서 %2점을 뺐습니다.").arg(given.team).arg(-given.points);
    if (given.maxRaised)
        message += QStringLiteral(" 최대점수가 %1(으)로 올라갔습니다.").arg(given.maxScore);
    return {200, message};
}

Answer RaceBoardLink::startRace() {
    switch (ops::startRace()) {
    case ops::Race::Busy:
        return refusedWhile(ops::busy());
    case ops::Race::NothingPending:
        return {200, QStringLiteral("더할 점수가 없어서 출발하지 않았습니다. 먼저 점수를 주세요.")};
    case ops::Race::Started:
        break;
    }
    return {200, QStringLiteral("출발! 경주가 시작되었습니다.")};
}

Answer RaceBoardLink::celebrate() {
    if (ops::celebrate() == ops::Celebration::Busy)
        return refusedWhile(ops::busy());
    return {200, QStringLiteral("승리팀을 축하합니다.")};
}

Answer RaceBoardLink::save() {
    const ops::Saved saved = ops::save();
    switch (saved.outcome) {
    case ops::Saved::Outcome::Busy:
        return refusedWhile(saved.busy);
    case ops::Saved::Outcome::NeedsName:
        return {409, QStringLiteral("이 점수판은 아직 이름이 없습니다. 노트북에서 '저장하기'를 한 번 눌러 "
                                    "이름을 정하면, 그다음부터 휴대폰으로 저장할 수 있습니다.")};
    case ops::Saved::Outcome::Failed:
        return {500, saved.messages.join(u'\n')};
    case ops::Saved::Outcome::Saved:
        break;
    }
    QStringList said = {QStringLiteral("'%1' 점수판을 저장했습니다.").arg(saved.boardName)};
    return {200, (said + saved.notes).join(u'\n')};
}

namespace {

Answer undone(const ops::Undo& undo, bool giving) {
    switch (undo.outcome) {
    case ops::Undo::Outcome::Busy:
        return refusedWhile(undo.busy);
    case ops::Undo::Outcome::Nothing:
        return {409, giving ? QStringLiteral("되살릴 점수가 없습니다.")
                            : QStringLiteral("취소할 점수가 없습니다.")};
    case ops::Undo::Outcome::TooMany:
        return {409, QStringLiteral("%1 팀의 더할 점수가 너무 커서 바꿀 수 없습니다. 먼저 경주를 하세요.")
                         .arg(undo.award.team)};
    case ops::Undo::Outcome::Done:
        break;
    }
    const QString what = QStringLiteral("%1 팀에 %2에 준 %3점")
                             .arg(undo.award.team, undo.award.at.toString(QStringLiteral("HH:mm")))
                             .arg(undo.award.points);
    if (giving)
        return {200, QStringLiteral("%1을(를) 되살렸습니다.").arg(what)};
    if (undo.raced)
        return {
            200,
            QStringLiteral("%1을(를) 취소했습니다. 이미 경주한 점수라 다음 경주에서 돌아갑니다.").arg(what)};
    return {200, QStringLiteral("%1을(를) 취소했습니다.").arg(what)};
}

} // namespace

Answer RaceBoardLink::takeBack() {
    return undone(ops::takeBack(ops::Hand::Phone), false);
}

Answer RaceBoardLink::giveBack() {
    return undone(ops::giveBack(ops::Hand::Phone), true);
}

} // namespace remote
