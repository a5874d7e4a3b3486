// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The evening's record without a screen: which award is taken back and given back, rounds closed by races,
// the record as lines of the kept game and back, and the table handed out at the end.
#include "fixtures.h"
#include "game/evening.h"
#include "game/kept_game.h"
#include "record/handout.h"

#include <QTest>

using game::Evening;
using game::Hand;
using testing::u;

namespace {

QDateTime at(int minute) {
    return QDateTime(QDate(2026, 12, 12), QTime(19, minute, 5));
}

// A small reader of RFC 4180 tables, as a spreadsheet reads them: quoted fields may hold commas, quotes
// (doubled) and line ends.
QList<QStringList> readCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class EveningTest : public QObject {
    Q_OBJECT

    int minute = 0;

private slots:
    void init() {
        minute = 0;
        Evening::setClock([this] { return at(++minute); });
    }
    void cleanup() { Evening::setClock(nullptr); }

    // One letter a step: a award to slot 0 (10 points) ... e award to slot 4, t take back, g give back,
    // r a race. What stays taken back, and what the next take back and give back would take.
    void takingBackAndGivingBack_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("takenBack"); // slots of the awards taken back, in award order
        QTest::addColumn<int>("nextTakeBack");  // the slot whose award the next take back takes, -1 none
        QTest::addColumn<int>("nextGiveBack");
        QTest::newRow("nothing to take back") << ""
                                              << "" << -1 << -1;
        QTest::newRow("the newest first") << "abt"
                                          << "b" << 0 << 1;
        QTest::newRow("pressed again, the one before") << "abtt"
                                                       << "ab" << -1 << 0;
        QTest::newRow("given back, the last taken back first") << "abttg"
                                                               << "b" << 0 << 1;
        QTest::newRow("until a new award") << "abtc"
                                           << "b" << 2 << -1;
        QTest::newRow("a race between") << "artrt"
                                        << "a" << -1 << 0;
        QTest::newRow("given back twice") << "abttgg"
                                          << "" << 1 << -1;
        QTest::newRow("nothing left to give back") << "atgg"
                                                   << "" << 0 << -1;
    }
    void takingBackAndGivingBack() {
        QFETCH(QString, steps);
        QFETCH(QString, takenBack);
        QFETCH(int, nextTakeBack);
        QFETCH(int, nextGiveBack);
        Evening e;
        e.begin(at(0));
        for (const QChar step : steps) {
            if (step == u't' && e.toTakeBack())
                e.tookBack(*e.toTakeBack(), Hand::Laptop);
            else if (step == u'g' && e.toGiveBack())
                e.gaveBack(*e.toGiveBack(), Hand::Phone);
            else if (step == u'r')
                e.raceEnded({});
            else if (step >= u'a' && step <= u'e')
                e.awarded(static_cast<game::Int16>(step.unicode() - u'a'), QStringLiteral("팀"), 10,
                          Hand::Desk);
        }
        QString taken;
        for (int i = 0; i < e.events().size(); ++i)
            if (e.isTakenBack(i))
                taken += QChar(u'a' + e.events()[i].slot);
        QCOMPARE(taken, takenBack);
        QCOMPARE(e.toTakeBack() ? e.events()[*e.toTakeBack()].slot : -1, nextTakeBack);
        QCOMPARE(e.toGiveBack() ? e.events()[*e.toGiveBack()].slot : -1, nextGiveBack);
        // Kept and read back, it is the same record.
        const Evening again = Evening::fromLines(e.lines());
        QCOMPARE(again.lines(), e.lines());
        QCOMPARE(again.toTakeBack(), e.toTakeBack());
        QCOMPARE(again.toGiveBack(), e.toGiveBack());
    }

    void roundsAreClosedByRaces() {
        Evening e;
        e.begin(at(0));
        QCOMPARE(e.name(), QStringLiteral("2026-12-12_19-00-05"));
        e.awarded(0, u("믿음"), 30, Hand::Laptop);
        e.raceEnded({{0, u("믿음"), 30}});
        QVERIFY(e.wasRaced(0));
        e.awarded(1, u("소망"), 5, Hand::Phone);
        QVERIFY(!e.wasRaced(2));
        QCOMPARE(e.events()[0].round, 1);
        QCOMPARE(e.events()[1].round, 1);
        QCOMPARE(e.events()[2].round, 2);
        QCOMPARE(e.round(), 2);
    }

    // A line of the kept game that does not read is left out; the rest of the record stands.
    void linesThatDoNotReadAreLeftOut() {
        const QList<QByteArray> lines = {
            "evening;2026-12-12_19-00-05",
            "award;2026-12-12T19:01:05;1;30;phone;%EC%86%8C%EB%A7%9D",
            "award;not a time;1;30;phone;x",
            "award;2026-12-12T19:02:05;11;30;phone;x",        // no such slot
            "award;2026-12-12T19:02:05;1;3000000000;phone;x", // beyond 32 bits
            "award;2026-12-12T19:02:05;1;30;pigeon;x",        // no such hand
            "takeback;2026-12-12T19:03:05;7;laptop",          // no such award
            "giveback;2026-12-12T19:03:05;0;laptop",          // not taken back
            "takeback;2026-12-12T19:04:05;0;desk",
            "race;2026-12-12T19:05:05;0,30,%EB%AF%BF%EC%9D%8C;x,y,z",
            "something else",
        };
        const Evening e = Evening::fromLines(lines);
        QCOMPARE(e.name(), QStringLiteral("2026-12-12_19-00-05"));
        QCOMPARE(e.events().size(), 3);
        QCOMPARE(e.events()[0].team, u("소망"));
        QCOMPARE(e.events()[0].hand, Hand::Phone);
        QVERIFY(e.isTakenBack(0));
        QCOMPARE(e.events()[1].hand, Hand::Desk);
        QCOMPARE(e.events()[2].standings.size(), 1);
        QCOMPARE(e.races(), 1);
    }

    // Only a name the program gives becomes part of a file name: any other read back is dropped with the
    // record kept, and a board continued from it goes on under a fresh name.
    void anEveningsNameIsCheckedBeforeItNamesAFile_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the program's own") << QByteArray("2026-12-12_19-30-15") << true;
        QTest::newRow("a colon") << QByteArray("a:b") << false;
        QTest::newRow("up a folder") << QByteArray("..") << false;
        QTest::newRow("a way out") << QByteArray("../../x") << false;
        QTest::newRow("a separator") << QByteArray("2026-12-12_19-30-15/x") << false;
        QTest::newRow("a Windows separator") << QByteArray("2026-12-12_19-30-15\\x") << false;
        QTest::newRow("too long") << QByteArray(300, '1') << false;
        QTest::newRow("blanks") << QByteArray("\t") << false;
        QTest::newRow("nearly the program's") << QByteArray("2026-12-12_19-30-15.csv") << false;
    }
    void anEveningsNameIsCheckedBeforeItNamesAFile() {
        QFETCH(QByteArray, name);
        QFETCH(bool, kept);
        const Evening read = Evening::fromLines(
            {"evening;" + name, "award;2026-12-12T19:01:05;1;10;phone;%EC%86%8C%EB%A7%9D"});
        QCOMPARE(read.name(), kept ? QString::fromLatin1(name) : QString());
        QCOMPARE(read.events().size(), 1);
        Evening continued = read;
        continued.renameUnlessValid(at(7));
        QCOMPARE(continued.name(), kept ? QString::fromLatin1(name) : u("2026-12-12_19-07-05"));
        QCOMPARE(continued.events().size(), 1);
    }

    void theKeptGameCarriesTheRecord() {
        game::KeptGame kept;
        testing::setBoard(kept.state, {u("믿음"), u("소망")}, {0, 0});
        kept.evening.begin(at(0));
        kept.evening.awarded(1, u("소망"), -7, Hand::Desk);
        kept.evening.tookBack(0, Hand::Laptop);
        const std::optional<game::KeptGame> read = game::readKeptGame(game::writeKeptGame(kept));
        QVERIFY(read);
        QCOMPARE(read->evening.lines(), kept.evening.lines());
        QCOMPARE(read->state.Team_Name(1), u("소망"));
    }

    // Read back with a table reader: the Korean names, the quoting, and a name that would be a formula.
    void theTableReadsBack() {
        Evening e;
        e.begin(at(0));
        const QStringList names = {u("소망, 2반"), u("\"믿음\""), u("사랑\n3조"),
                                   u("=1+1"),      u("-하나"),    u("@위")};
        for (int i = 0; i < names.size(); ++i)
            e.awarded(static_cast<game::Int16>(i), names[i], (i + 1) * 10, Hand::Laptop);
        e.tookBack(*e.toTakeBack(), Hand::Phone);
        QList<Evening::Standing> standings;
        for (int i = 0; i < names.size(); ++i)
            standings.append({static_cast<game::Int16>(i), names[i], i == 1 ? 60 : 20});
        e.raceEnded(standings);
        const QByteArray bytes = record::table(e);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(rows.size(), 1 + 6 + 1 + 6);
        QCOMPARE(rows[0], (QStringList{u("시각"), u("회차"), u("내용"), u("팀 번호"), u("팀 이름"), u("점수"),
                                       u("보낸 곳"), u("비고")}));
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 8);
        QCOMPARE(rows[1], (QStringList{u("2026-12-12 19:01:05"), u("1"), u("점수"), u("1"), u("소망, 2반"),
                                       u("10"), u("노트북"), QString()}));
        QCOMPARE(rows[2][4], u("\"믿음\""));
        QCOMPARE(rows[3][4], u("사랑\n3조"));
        QCOMPARE(rows[4][4], u("'=1+1"));
        QCOMPARE(rows[5][4], u("'-하나"));
        QCOMPARE(rows[6][4], u("'@위"));
        QCOMPARE(rows[6][7], u("취소됨"));
        QCOMPARE(rows[7].mid(2, 4), (QStringList{u("취소"), u("6"), u("'@위"), u("-60")}));
        QCOMPARE(rows[7][6], u("휴대폰"));
        QCOMPARE(rows[8].mid(2, 4), (QStringList{u("경주 1 결과"), u("1"), u("소망, 2반"), u("20")}));
        QCOMPARE(rows[8][7], u("2위"));
        QCOMPARE(rows[9][7], u("1위"));
    }
};

QTEST_GUILESS_MAIN(EveningTest)
#include "test_evening.moc"
