// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "audience_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace remote {

// Each field of the view is written under a fixed key, so the JSON carries exactly what
// AudienceView holds. The key names are not always the field names: maxScore goes out as "max".
QByteArray toJson(const AudienceView& view) {
    QJsonArray teams;
    // Teams go out in the view's order, one object each. The bar is rounded to four decimal
    // places: 0.123456 becomes round(1234.56) / 10000 = 0.1235. The picture goes out as its
    // address under "picture/", relative to the page, and not as its bytes.
    for (const AudienceTeam& team : view.teams)
        teams.append(QJsonObject{
            {QStringLiteral("slot"), team.slot},
            {QStringLiteral("name"), team.name},
            {QStringLiteral("colour"), team.colour},
            {QStringLiteral("shown"), team.shown},
            // Four places are more than a 4K bar's pixels tell apart.
            {QStringLiteral("bar"), std::round(team.bar * 10000) / 10000},
            {QStringLiteral("textColour"), team.textColour},
            {QStringLiteral("picture"), pictureAddress(team.picture, QStringLiteral("picture/"))}});
    QJsonArray celebrated;
    // The celebrated slots go out as plain integers in the view's order, and as an empty array
    // when no leader is celebrated.
    for (const int slot : view.celebrated)
        celebrated.append(slot);
    // The output is compact JSON with no whitespace.
    return QJsonDocument(QJsonObject{{QStringLiteral("open"), view.open},
                                     {QStringLiteral("teams"), teams},
                                     {QStringLiteral("max"), view.maxScore},
                                     {QStringLiteral("racing"), view.racing},
                                     {QStringLiteral("celebrating"), view.celebrating},
                                     {QStringLiteral("celebrated"), celebrated},
                                     {QStringLiteral("timer"), view.timer},
                                     {QStringLiteral("timerMarked"), view.timerMarked},
                                     {QStringLiteral("buzzed"), view.buzzed}})
        .toJson(QJsonDocument::Compact);
}

} // namespace remote
