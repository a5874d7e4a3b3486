// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "board_link.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace remote {

// This is built like the audience JSON, but the phone also gets each team's score and pending
// points. Pictures are addressed under the absolute path "/api/picture/" rather than beside the
// page.
QByteArray toJson(const BoardView& view) {
    QJsonArray teams;
    for (const TeamView& team : view.teams)
        teams.append(QJsonObject{
            {QStringLiteral("slot"), team.slot},
            {QStringLiteral("name"), team.name},
            {QStringLiteral("score"), team.score},
            {QStringLiteral("pending"), team.pending},
            {QStringLiteral("colour"), team.colour},
            {QStringLiteral("pendingText"), team.pendingText},
            {QStringLiteral("picture"), pictureAddress(team.picture, QStringLiteral("/api/picture/"))}});
    // Each award keeps its order in view.awards and becomes its text plus whether it was taken
    // back.
    QJsonArray awards;
    for (const AwardView& award : view.awards)
        awards.append(QJsonObject{{QStringLiteral("text"), award.text},
                                  {QStringLiteral("takenBack"), award.takenBack}});
    // "parts" is passed on as the object the link built, so whatever a room puts there reaches the
    // phone unchanged. maxScore goes out as "max", as in the audience JSON.
    return QJsonDocument(QJsonObject{{QStringLiteral("loaded"), view.loaded},
                                     {QStringLiteral("teams"), teams},
                                     {QStringLiteral("max"), view.maxScore},
                                     {QStringLiteral("racing"), view.racing},
                                     {QStringLiteral("celebrating"), view.celebrating},
                                     {QStringLiteral("busy"), view.busy},
                                     {QStringLiteral("status"), view.status},
                                     {QStringLiteral("named"), view.named},
                                     {QStringLiteral("awards"), awards},
                                     {QStringLiteral("canTakeBack"), view.canTakeBack},
                                     {QStringLiteral("canGiveBack"), view.canGiveBack},
                                     {QStringLiteral("parts"), view.parts}})
        .toJson(QJsonDocument::Compact);
}

// This is the default for a link whose board has no parts. Every name and action is refused with
// 404, the body is ignored and nothing changes. The message goes through
// QCoreApplication::translate under the context "remote::BoardLink", so its language is whichever
// the program speaks at the moment of the call.
Answer BoardLink::part(const QString& /*name*/, const QString& /*action*/, const QJsonObject& /*body*/) {
    return {404, QCoreApplication::translate("remote::BoardLink",
                                             "그런 요청은 없습니다. 아무것도 바꾸지 않았습니다.")};
}

} // namespace remote
