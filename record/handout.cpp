// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "handout.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace record {

namespace {

using Event = game::Evening::Event;

// The table's heads and words are the program's texts: a table is written in the language it speaks.
struct Table {
    // Gives Table a tr() with the context "record", the same context Told uses in record.cpp.
    Q_DECLARE_TR_FUNCTIONS(record)
};

// A number stays a number ("-30" is minus thirty); any other text that begins as a formula would
// (=, +, -, @) is text for the spreadsheet.
QString field(QString text) {
    // Besides the four signs, a leading tab or CR also gets the apostrophe. The number test comes
    // first: "-30" parses as a number and stays as it is, while "-abc" becomes "'-abc". Empty text
    // is left alone.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    bool isNumber = false;
    text.toLongLong(&isNumber);
    if (!isNumber && !text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    // Quoting follows the apostrophe, so the apostrophe ends up inside the quotes. A quote inside
    // is doubled: a,"b becomes "a,""b".
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return text;
}

QString row(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields)
        out << field(f);
    // Every row, the last one included, ends in CR LF.
    return out.join(u',') + QStringLiteral("\r\n");
}

QString timeOf(const QDateTime& at) {
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString number(long long value) {
    return QString::number(value);
}

// 1위, 2위, 2위, 4위: teams of the same score share their place.
QList<int> places(const QList<game::Evening::Standing>& standings) {
    // A place is 1 plus the number of teams with a strictly higher score: scores 130, 100, 100, 80
    // give 1, 2, 2, 4.
    QList<int> out;
    for (const auto& s : standings)
        out << 1 + static_cast<int>(std::count_if(standings.begin(), standings.end(),
                                                  [&](const auto& other) { return other.score > s.score; }));
    return out;
}

} // namespace

// Not passed through tr(), so the folder has the same name in every language.
QString folderName() {
    return QStringLiteral("기록");
}

QString tableName(const game::Evening& evening) {
    return evening.name() + QStringLiteral(".csv");
}

QString pictureName(const game::Evening& evening, int race) {
    // The race number is padded to at least two digits: race 3 gives "_경주03.png", race 100 gives
    // "_경주100.png".
    return evening.name() + QStringLiteral("_경주%1.png").arg(race, 2, 10, QLatin1Char('0'));
}

QByteArray table(const game::Evening& evening) {
    // "점수" is translated under two disambiguations, so the column head and an award's content can
    // be worded differently.
    QString out = row({Table::tr("시각"), Table::tr("회차"), Table::tr("내용"), Table::tr("팀 번호"),
                       Table::tr("팀 이름"), Table::tr("점수", "the table's column"), Table::tr("보낸 곳"),
                       Table::tr("비고")});
    const QList<Event>& events = evening.events();
    int race = 0;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        // Team numbers count from 1: slot 0 is written as 1.
        const QString when = timeOf(e.at), round = number(e.round), team = number(e.slot + 1);
        const QString by = game::handName(e.hand);
        switch (e.kind) {
        case Event::Kind::Award:
            // An award that was later taken back stays in the table, marked in the note column.
            out += row({when, round, Table::tr("점수", "an award's line"), team, e.team, number(e.points), by,
                        evening.isTakenBack(static_cast<int>(i)) ? Table::tr("취소됨") : QString()});
            break;
        case Event::Kind::TakeBack: {
            // e.award is used as the index of the award in this same list, and its time is shown
            // in the note.
            const Event& award = events[e.award];
            const QString given = award.at.toString(QStringLiteral("HH:mm:ss"));
            const QString note =
                game::Evening::racedBy(award, e.round)
                    ? Table::tr("%1에 준 점수, 경주한 뒤에 취소: 다음 경주에서 빠짐").arg(given)
                    : Table::tr("%1에 준 점수").arg(given);
            out += row({when, round, Table::tr("취소"), team, e.team,
                        number(-static_cast<long long>(e.points)), by, note});
            break;
        }
        case Event::Kind::GiveBack:
            out +=
                row({when, round, Table::tr("되살림"), team, e.team, number(e.points), by,
                     Table::tr("%1에 준 점수").arg(events[e.award].at.toString(QStringLiteral("HH:mm:ss")))});
            break;
        case Event::Kind::Quiz:
            // Quiz rows leave points and sender empty. The team number is empty when no team is
            // involved (slot < 0), and a detail is written only for a timer start or a buzz.
            out += row(
                {when, round, game::momentName(e.moment), e.slot < 0 ? QString() : team, e.team, QString(),
                 QString(),
                 e.moment == game::Evening::Moment::TimerStarted || e.moment == game::Evening::Moment::Buzz
                     ? game::momentDetail(e)
                     : QString()});
            break;
        case Event::Kind::Race: {
            // Races are numbered in the order their events appear: the second Race event is
            // written as race 2.
            ++race;
            const QList<int> place = places(e.standings);
            for (qsizetype s = 0; s < e.standings.size(); ++s)
                out += row({when, round, Table::tr("경주 %1 결과").arg(race), number(e.standings[s].slot + 1),
                            e.standings[s].team, number(e.standings[s].score), QString(),
                            Table::tr("%1위").arg(place[s])});
            break;
        }
        }
    }
    // The byte order mark goes once before the head row, ahead of the whole UTF-8 text.
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace record
