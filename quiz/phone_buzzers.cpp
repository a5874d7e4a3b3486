// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "phone_buzzers.h"

#include "board/announcer.h"
#include "board/operations.h"
#include "platform/contrast.h"
#include "quiz.h"
#include "remote/lan_address.h"
#include "remote/speaking.h"
#include "remote/team_thumbnails.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quiz {

namespace ops = board::operations;

// Puts the teams' phones to work as buzzers. It owns a BuzzerServer, gives each team in play a
// token that forms its address, and republishes every team's page state whenever the quiz or the
// board's teams change. setOn starts or stops the server, and follow keeps the server's teams and
// pages in step with the board. stateOf turns the round into the JSON a page shows, and pressed
// hands a phone's press to the quiz and turns the outcome into an HTTP answer. Tokens outlive
// follow calls until renew or switching off clears them.
PhoneBuzzers::PhoneBuzzers(Quiz& quiz) : QObject(&quiz), quiz_(quiz) {
    server_.onPress = [this](int slot) { return pressed(slot); };
    connect(&server_, &BuzzerServer::phonesChanged, this, &PhoneBuzzers::changed);
    connect(&quiz_, &Quiz::changed, this, &PhoneBuzzers::follow);
    board::listen(this, [this](const ops::View&, board::Changes what) {
        if (what & (board::Change::Loaded | board::Change::Teams))
            follow();
    });
}

bool PhoneBuzzers::setOn(bool on) {
    // Asking for the state it is already in returns true without restarting the server or changing
    // any token.
    if (on == isOn())
        return true;
    if (!on) {
        // Emptying the teams first ends every page with addressEnded, so pages learn that their
        // address will not come back before the server closes.
        server_.setTeams({});
        server_.close();
        tokens_.clear();
        host_.clear();
        emit changed();
        return true;
    }
    // If preferredPort is taken, port 0 lets the system pick any free port; only when both fail
    // does turning on fail.
    if (!server_.listen(listenAddress_, preferredPort) && !server_.listen(listenAddress_, 0))
        return false;
    host_ = QStringLiteral("%1:%2")
                .arg(remote::shownAddress(listenAddress_, &reachable_).toString())
                .arg(server_.port());
    // follow runs after host_ is set so that address() already answers when changed is emitted.
    follow();
    emit changed();
    return true;
}

void PhoneBuzzers::renew() {
    if (!isOn())
        return;
    // With no tokens left, follow gives each team a new one, and setTeams ends the pages of the
    // old addresses.
    tokens_.clear();
    follow();
    emit changed();
}

QString PhoneBuzzers::address(int slot) const {
    const QString token = tokens_.value(slot);
    // A slot without a token, or buzzers that are off, gives an empty address.
    return isOn() && !token.isEmpty() ? QStringLiteral("http://%1/b/%2/").arg(host_, token) : QString();
}

// Every team in play has a token while the buzzers are on (a team that comes into play gets one), and
// every page hears what its team may do now.
void PhoneBuzzers::follow() {
    // Between two boards (the setup screen) the teams' pages wait as they are: their addresses come back
    // with the next board's teams.
    if (!isOn())
        return;
    const ops::View board = ops::view();
    // With no board loaded the server keeps its current teams.
    if (!board.loaded)
        return;
    QList<BuzzerTeam> teams;
    bool newToken = false;
    const QList<ops::Team>& playing = board.teams;
    for (const ops::Team& team : playing) {
        // operator[] inserts an empty token for a new slot, which is then filled. A slot that
        // leaves play keeps its token, so it gets the same address back.
        QString& token = tokens_[team.slot];
        if (token.isEmpty()) {
            token = remote::freshToken();
            newToken = true;
        }
        teams.append(
            {team.slot, token, team.name, team.colour.name(), remote::thumbnailOf(team.slot, team.picture)});
    }
    // Teams are set before publishing so that each publish finds its team.
    server_.setTeams(teams);
    // Each page hears it in its own language.
    for (const ops::Team& team : playing)
        server_.publish(team.slot, [this, &team] { return stateOf(team); });
    // Only a new token changes a shown address, so changed is not emitted otherwise.
    if (newToken)
        emit changed();
}

QByteArray PhoneBuzzers::stateOf(int slot) const {
    return stateOf(Quiz::teamOf(slot));
}

QByteArray PhoneBuzzers::stateOf(const board::operations::Team& team) const {
    const int slot = team.slot;
    const BuzzerRound& round = quiz_.round();
    QString state = QStringLiteral("closed");
    QString status = tr("버저가 닫혀 있습니다");
    // A wrong answer is checked first, so that team shows locked even while the buzzers are open.
    if (round.wrongThisQuestion().contains(slot)) {
        state = QStringLiteral("locked");
        status = tr("이번 문제는 답할 수 없습니다");
    } else if (round.state() == BuzzerRound::State::Open) {
        state = QStringLiteral("open");
        status = tr("지금 누르세요!");
    } else if (round.state() == BuzzerRound::State::Won) {
        const QList<BuzzerRound::Press>& presses = round.presses();
        const auto mine = std::find_if(presses.cbegin(), presses.cend(),
                                       [slot](const BuzzerRound::Press& p) { return p.slot == slot; });
        // The first press in the list is the winner. With presses from slots 3 then 1, slot 1 is
        // listed with its afterFirstMs.
        if (mine == presses.cbegin()) {
            state = QStringLiteral("first");
            status = tr("먼저 눌렀습니다! 답하세요");
        } else if (mine != presses.cend()) {
            state = QStringLiteral("listed");
            status = tr("%1ms 늦었습니다").arg(mine->afterFirstMs);
        } else {
            // Won, but this team never pressed.
            state = QStringLiteral("locked");
            status = tr("다른 팀이 먼저 눌렀습니다");
        }
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("name"), team.name},
                                     {QStringLiteral("colour"), team.colour.name()},
                                     {QStringLiteral("textColour"),
                                      platform::readableOn(team.colour, Qt::black).name()},
                                     {QStringLiteral("picture"),
                                      remote::pictureAddress(remote::thumbnailOf(team.slot, team.picture),
                                                             QStringLiteral("picture/"))},
                                     {QStringLiteral("state"), state},
                                     {QStringLiteral("status"), status}})
        .toJson(QJsonDocument::Compact);
}

// The press goes to the round as a key's would, in the program's language; only its answer is in the
// phone's.
PressAnswer PhoneBuzzers::pressed(int slot) {
    switch (remote::asTheProgram([this, slot] { return quiz_.press(slot, Source::Phone); })) {
    case BuzzerRound::Outcome::First:
        return {200, tr("먼저 눌렀습니다! 답하세요")};
    case BuzzerRound::Outcome::Listed:
        // The press that was just listed is the last one in the list.
        return {200, tr("%1ms 늦었습니다").arg(quiz_.round().presses().last().afterFirstMs)};
    case BuzzerRound::Outcome::Late:
        return {409, tr("다른 팀이 먼저 눌렀습니다")};
    case BuzzerRound::Outcome::Closed:
        return {409, tr("아직 버저가 열리지 않았습니다")};
    case BuzzerRound::Outcome::EarlyLockout:
        return {409, tr("너무 일찍 눌렀습니다: 1초 동안 잠깁니다")};
    case BuzzerRound::Outcome::LockedOut:
        return {409, tr("지금은 누를 수 없습니다")};
    // NotPlaying leaves the switch and is answered 404.
    case BuzzerRound::Outcome::NotPlaying:
        break;
    }
    return {404, tr("이 팀은 지금 경기에 없습니다")};
}

} // namespace quiz
