// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "evening.h"

#include "platform/convert.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace game {

namespace {

// One clock shared by every Evening, held in a function-local static; while it is empty, now()
// reads the system clock instead, and setClock puts a test's clock here.
std::function<QDateTime()>& clock() {
    static std::function<QDateTime()> current;
    return current;
}

// The one listener for the program; append calls it only for the program-wide evening(), so a
// record built by fromLines or a copy stays silent.
std::function<void(const Evening::Event&)>& listener() {
    static std::function<void(const Evening::Event&)> current;
    return current;
}

// The Int32 range as long long: fromLines parses numbers as long long and drops any field outside
// this range before it narrows the value to Int32.
constexpr long long int32Min = std::numeric_limits<Int32>::min();
constexpr long long int32Max = std::numeric_limits<Int32>::max();

// To the second: the record is read by people, and a file name holds no more.
QByteArray timeText(const QDateTime& at) {
    // now() has already zeroed the milliseconds, so this text, read back with Qt::ISODate in
    // fromLines, gives the same time that was recorded.
    return at.toString(Qt::ISODate).toLatin1();
}

// Laptop and any value outside the three cases reach the shared return, so every Hand gets a code;
// handOf inverts this by trying each hand in turn.
QByteArray handCode(Hand hand) {
    switch (hand) {
    case Hand::Phone:
        return QByteArrayLiteral("phone");
    case Hand::Desk:
        return QByteArrayLiteral("desk");
    case Hand::Laptop:
        break;
    }
    return QByteArrayLiteral("laptop");
}

// An unknown code gives nullopt, and fromLines then drops the line rather than guessing a hand.
std::optional<Hand> handOf(const QByteArray& code) {
    for (Hand hand : {Hand::Laptop, Hand::Phone, Hand::Desk})
        if (handCode(hand) == code)
            return hand;
    return std::nullopt;
}

// This pattern gives names such as "2026-12-12_19-30-15", the shape isEveningName accepts.
QString nameAt(const QDateTime& at) {
    return at.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

QByteArray number(long long value) {
    return platform::numberText(value).toLatin1();
}

// The optional lets the caller tell a written "0" from text that did not convert; either failure
// drops the field or line in fromLines.
std::optional<long long> numberOf(const QByteArray& text) {
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

} // namespace

QString handName(Hand hand) {
    switch (hand) {
    case Hand::Phone:
        return QCoreApplication::translate("game", "휴대폰");
    case Hand::Desk:
        return QCoreApplication::translate("game", "운영자 창");
    case Hand::Laptop:
        break;
    }
    return QCoreApplication::translate("game", "노트북");
}

Evening& evening() {
    static Evening one;
    return one;
}

void Evening::setClock(std::function<QDateTime()> clock_) {
    clock() = std::move(clock_);
}

void Evening::setListener(std::function<void(const Event&)> listener_) {
    listener() = std::move(listener_);
}

// Milliseconds are dropped: 19:30:15.742 becomes 19:30:15.000, which matches what timeText writes
// and fromLines reads back.
QDateTime Evening::now() {
    const QDateTime at = clock() ? clock()() : QDateTime::currentDateTime();
    return at.addMSecs(-at.time().msec());
}

// events_, takenBack_ and lines_ are parallel lists indexed alike, so they are cleared together;
// givingBack_ goes as well, since no award is left to give back.
void Evening::begin(const QDateTime& at) {
    name_ = nameAt(at);
    races_ = 0;
    events_.clear();
    takenBack_.clear();
    givingBack_.clear();
    lines_.clear();
}

void Evening::awarded(Int16 slot, const QString& team, Int32 points, Hand hand) {
    Event event;
    event.kind = Event::Kind::Award;
    event.at = now();
    event.hand = hand;
    event.slot = slot;
    event.team = team;
    event.points = points;
    append(std::move(event));
}

// The search runs from the newest event, so the result is the index in events_ of the latest award
// still standing, not a count of awards.
std::optional<int> Evening::toTakeBack() const {
    for (qsizetype i = events_.size() - 1; i >= 0; --i)
        if (events_[i].kind == Event::Kind::Award && !takenBack_[i])
            return static_cast<int>(i);
    return std::nullopt;
}

// givingBack_ holds the awards taken back since the last new award, the most recent last; only
// that last one may be given back.
std::optional<int> Evening::toGiveBack() const {
    if (givingBack_.isEmpty())
        return std::nullopt;
    return givingBack_.last();
}

bool Evening::isTakenBack(int award) const {
    return award >= 0 && award < takenBack_.size() && takenBack_[award];
}

// For example, an award made in round 1 has been raced once one race has ended, because round() is
// then 2.
bool Evening::wasRaced(int award) const {
    return award >= 0 && award < events_.size() && racedBy(events_[award], round());
}

bool Evening::isEveningName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$)"));
    return pattern.match(name).hasMatch();
}

void Evening::renameUnlessValid(const QDateTime& at) {
    if (!isEveningName(name_))
        name_ = nameAt(at);
}

// value() gives a default Event for an index out of range; its award check in append then fails,
// so nothing is recorded. A valid index copies the award's slot, team and points into the new
// event.
void Evening::tookBack(int award, Hand hand) {
    Event event = events_.value(award);
    event.kind = Event::Kind::TakeBack;
    event.at = now();
    event.hand = hand;
    event.award = award;
    append(std::move(event));
}

void Evening::gaveBack(int award, Hand hand) {
    Event event = events_.value(award);
    event.kind = Event::Kind::GiveBack;
    event.at = now();
    event.hand = hand;
    event.award = award;
    append(std::move(event));
}

// append stamps the round before it counts the race, so the race carries the round it closes.
void Evening::raceEnded(const QList<Standing>& standings) {
    Event event;
    event.kind = Event::Kind::Race;
    event.at = now();
    event.standings = standings;
    append(std::move(event));
}

void Evening::quizMoment(Moment moment, Int16 slot, const QString& team, Int32 value) {
    Event event;
    event.kind = Event::Kind::Quiz;
    event.at = now();
    event.moment = moment;
    event.slot = slot;
    event.team = team;
    event.points = value;
    append(std::move(event));
}

namespace {
// The order in which fromLines matches a code read from the record back to its Moment.
constexpr Evening::Moment moments[] = {Evening::Moment::TimerStarted, Evening::Moment::TimeUp,
                                       Evening::Moment::Buzz,         Evening::Moment::LockedOut,
                                       Evening::Moment::Correct,      Evening::Moment::Wrong};
}

QByteArray Evening::momentCode(Moment moment) {
    switch (moment) {
    case Moment::TimerStarted:
        return QByteArrayLiteral("timer");
    case Moment::TimeUp:
        return QByteArrayLiteral("timeup");
    case Moment::Buzz:
        return QByteArrayLiteral("buzz");
    case Moment::LockedOut:
        return QByteArrayLiteral("lockout");
    case Moment::Correct:
        return QByteArrayLiteral("correct");
    case Moment::Wrong:
        break;
    }
    return QByteArrayLiteral("wrong");
}

// Every change goes through here, whether made now or read back from the kept game, so the record read
// back is the record that was kept. What does not fit the record as it stands (taking back an award that
// is taken back already, giving back one that is not the last taken back) changes nothing.
void Evening::append(Event event) {
    using Kind = Event::Kind;
    // True only when the index names an event already recorded that is an award. An Award event
    // keeps its award field at -1, so for an award this is false.
    const bool isAward =
        event.award >= 0 && event.award < events_.size() && events_[event.award].kind == Kind::Award;
    switch (event.kind) {
    case Kind::Award:
        // A new award ends every give-back: nothing taken back before it can come back after it.
        givingBack_.clear();
        break;
    case Kind::TakeBack:
        if (!isAward || takenBack_[event.award])
            return;
        takenBack_[event.award] = true;
        givingBack_.append(event.award);
        break;
    case Kind::GiveBack:
        // Only the last award taken back may be given back. After taking back 3 and then 5,
        // givingBack_ is [3,5], and giving back 3 is refused until 5 is given back.
        if (!isAward || givingBack_.isEmpty() || givingBack_.last() != event.award)
            return;
        takenBack_[event.award] = false;
        givingBack_.removeLast();
        break;
    case Kind::Race:
    case Kind::Quiz:
        break;
    }
    event.round = round();
    if (event.kind == Kind::Race)
        ++races_;
    events_.append(event);
    // Every event gets an entry here, awards or not, so takenBack_ keeps the same indexes as
    // events_.
    takenBack_.append(false);
    // The line is built once here, so lines() only joins lines already made.
    lines_.append(lineOf(events_.last()));
    if (this == &evening() && listener())
        listener()(events_.last());
}

// An evening that never began (a kept game written before evenings were kept) writes nothing. The
// events' lines were made as they happened: keeping the game after an award costs no more late in an
// evening than early.
QList<QByteArray> Evening::lines() const {
    // A record that never began and holds no events writes no lines at all, not even the header.
    if (name_.isEmpty() && events_.isEmpty())
        return {};
    return QList<QByteArray>{QByteArrayLiteral("evening;") + name_.toLatin1()} + lines_;
}

QByteArray Evening::lineOf(const Event& e) {
    const QByteArray at = timeText(e.at);
    switch (e.kind) {
    case Event::Kind::Award:
        // The team name is percent-encoded so that a ";", CR or LF inside it cannot split the
        // line; fromLines decodes it again.
        return "award;" + at + ';' + number(e.slot) + ';' + number(e.points) + ';' + handCode(e.hand) + ';' +
               QUrl::toPercentEncoding(e.team);
    case Event::Kind::TakeBack:
        return "takeback;" + at + ';' + number(e.award) + ';' + handCode(e.hand);
    case Event::Kind::GiveBack:
        return "giveback;" + at + ';' + number(e.award) + ';' + handCode(e.hand);
    case Event::Kind::Quiz:
        return "quiz;" + at + ';' + momentCode(e.moment) + ';' + number(e.slot) + ';' +
               QUrl::toPercentEncoding(e.team) + ';' + number(e.points);
    case Event::Kind::Race:
        break;
    }
    QByteArray line = "race;" + at;
    for (const Standing& s : e.standings)
        line += ';' + number(s.slot) + ',' + number(s.score) + ',' + QUrl::toPercentEncoding(s.team);
    return line;
}

Evening Evening::fromLines(const QList<QByteArray>& lines) {
    Evening read;
    for (const QByteArray& line : lines) {
        // trimmed() takes off surrounding blanks such as a trailing CR. split() always returns at
        // least one element, so first() has something to read.
        const QList<QByteArray> f = line.trimmed().split(';');
        const QByteArray& key = f.first();
        if (key == "evening") {
            // Only a name the program gives is kept: anything else could become a file name outside the
            // record's folder, and would not read back as itself (trimmed blanks, a ';').
            const QString name = QString::fromLatin1(f.value(1));
            read.name_ = isEveningName(name) ? name : QString();
            continue;
        }
        Event e;
        e.at = QDateTime::fromString(QString::fromLatin1(f.value(1)), Qt::ISODate);
        // A line whose time does not read is dropped, whatever its kind.
        if (!e.at.isValid())
            continue;
        if (key == "award" && f.size() >= 6) {
            const auto slot = numberOf(f[2]), points = numberOf(f[3]);
            const auto hand = handOf(f[4]);
            // Ranges are checked before the narrowing casts below. The slot must lie within
            // teamSlots, and the points must fit in 32 bits.
            if (!slot || !points || !hand || *slot < 0 || *slot >= teamSlots || *points < int32Min ||
                *points > int32Max)
                continue;
            e.kind = Event::Kind::Award;
            e.slot = static_cast<Int16>(*slot);
            e.points = static_cast<Int32>(*points);
            e.hand = *hand;
            e.team = QUrl::fromPercentEncoding(f[5]);
        } else if ((key == "takeback" || key == "giveback") && f.size() >= 4) {
            const auto award = numberOf(f[2]);
            const auto hand = handOf(f[3]);
            if (!award || !hand || *award < 0 || *award >= read.events_.size())
                continue;
            // As in tookBack, the event starts as a copy of the award it concerns. The index must
            // name an event already read, and append checks afterwards that it is an award.
            e = read.events_[static_cast<int>(*award)];
            e.kind = key == "takeback" ? Event::Kind::TakeBack : Event::Kind::GiveBack;
            // The time is read again because the copy carries the award's own time.
            e.at = QDateTime::fromString(QString::fromLatin1(f[1]), Qt::ISODate);
            e.award = static_cast<int>(*award);
            e.hand = *hand;
        } else if (key == "race") {
            e.kind = Event::Kind::Race;
            // Standings start at field 2. A standing that does not read is skipped on its own, and
            // the race is still kept, even with no standings left.
            for (qsizetype i = 2; i < f.size(); ++i) {
                const QList<QByteArray> s = f[i].split(',');
                const auto slot = numberOf(s.value(0)), score = numberOf(s.value(1));
                if (s.size() != 3 || !slot || !score || *slot < 0 || *slot >= teamSlots ||
                    *score < int32Min || *score > int32Max)
                    continue;
                e.standings.append(
                    {static_cast<Int16>(*slot), QUrl::fromPercentEncoding(s[2]), static_cast<Int32>(*score)});
            }
        } else if (key == "quiz" && f.size() >= 6) {
            const auto slot = numberOf(f[3]), value = numberOf(f[5]);
            const auto* moment = std::find_if(std::begin(moments), std::end(moments),
                                              [&](Moment m) { return momentCode(m) == f[2]; });
            // A slot of -1 is accepted here, for moments that belong to no team.
            if (!slot || !value || *slot < -1 || *slot >= teamSlots || *value < int32Min ||
                *value > int32Max || moment == std::end(moments))
                continue;
            e.points = static_cast<Int32>(*value);
            e.kind = Event::Kind::Quiz;
            e.moment = *moment;
            e.slot = static_cast<Int16>(*slot);
            e.team = *slot < 0 ? QString() : QUrl::fromPercentEncoding(f[4]);
        } else {
            continue;
        }
        // Events read back pass through the same append as live ones, so a take-back or give-back
        // that does not fit the record read so far is dropped.
        read.append(std::move(e));
    }
    return read;
}

QString momentName(Evening::Moment moment) {
    using Moment = Evening::Moment;
    switch (moment) {
    case Moment::TimerStarted:
        return QCoreApplication::translate("game", "타이머 시작");
    case Moment::TimeUp:
        return QCoreApplication::translate("game", "시간 종료");
    case Moment::Buzz:
        return QCoreApplication::translate("game", "버저");
    case Moment::LockedOut:
        return QCoreApplication::translate("game", "미리 눌러 1초 잠김");
    case Moment::Correct:
        return QCoreApplication::translate("game", "정답");
    case Moment::Wrong:
        break;
    }
    return QCoreApplication::translate("game", "오답");
}

QString momentDetail(const Evening::Event& event) {
    using Moment = Evening::Moment;
    // For a timer that started, points hold its length in seconds; for a buzz, the milliseconds
    // after the first buzz, where 0 marks the first. For example, 20 gives "버저 (+20ms)".
    if (event.moment == Moment::TimerStarted)
        return QCoreApplication::translate("game", "%1 %2초").arg(momentName(event.moment)).arg(event.points);
    if (event.moment == Moment::Buzz)
        return event.points == 0
                   ? QCoreApplication::translate("game", "%1 (1등)").arg(momentName(event.moment))
                   : QStringLiteral("%1 (+%2ms)").arg(momentName(event.moment)).arg(event.points);
    return momentName(event.moment);
}

} // namespace game
