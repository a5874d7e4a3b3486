// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The setup screen and the board in English: what they say, the default team names carried from one to
// the other as names, and every text of both designed forms within its box. Korean, the program's own
// language, is back after each test.
#include "board/main.h"
#include "board/operations.h"
#include "board/said.h"
#include "board_builders.h"
#include "game/board_file.h"
#include "game/module1.h"
#include "platform/dialogs.h"
#include "platform/language.h"
#include "platform/program.h"
#include "setup_builders.h"
#include "support.h"
#include "text_fit.h"

#include <QFile>
#include <QFontDatabase>
#include <QTest>

using testing::u;
namespace ops = board::operations;
namespace setup_play = testing::setup_play;

class EnglishTest : public testing::GuiTest {
    Q_OBJECT

protected:
    void setUp() override { platform::language::use(u("en")); }
    void tearDown() override { platform::language::use(u("ko")); }

private slots:
    void theSetupScreenSpeaksEnglish() {
        setup::FRMlogo& s = setup_play::showScreen();
        QCOMPARE(s.window->windowTitle(), u("NUV Scoreboard"));
        QCOMPARE(s.Frame1->title(), u("Teams"));
        QCOMPARE(s.Cmd(setup::CmdButton::Start)->Caption(), u("Start"));
        QCOMPARE(s.Cmd(setup::CmdButton::Load)->Caption(), u("Load"));
        QCOMPARE(s.Cmd(setup::CmdButton::Close)->Caption(), u("Close"));
        QCOMPARE(s.Cmd(setup::CmdButton::Delete)->Caption(), u("Delete"));
        QCOMPARE(setup_play::captions(),
                 (QStringList{u("Faith"), u("Hope"), u("Love"), u("Grace"), u("Word"), u("Kindness"),
                              u("Wisdom"), u("Truth"), u("Harmony"), u("Peace")}));
        QCOMPARE(s.Label6->Caption(), u("Nuribit Play Lab"));
        QCOMPARE(s.Label7->Caption(), u("www.example.org   Tel 000-0000-0000   Fax 000-0000-0001"));
        // A reset gives the first five boxes their names again, in the same language.
        s.Reset_Team();
        QCOMPARE(setup_play::captions().mid(0, 5),
                 (QStringList{u("Faith"), u("Hope"), u("Love"), u("Peace"), u("Grace")}));
    }

    // The default names become the teams' names: the board shows them as they were on the boxes, and a
    // board started in English keeps them whatever the program speaks later.
    void theBoardSpeaksEnglish() {
        setup_play::startBoard({0, 1, 5});
        board::main& b = board::main::instance();
        QCOMPARE(game::state().Team_Name(2), u("Kindness"));
        QCOMPARE(b.Team_CMD(1)->Caption(), u("Hope"));
        QCOMPARE(b.Label6->Caption(), u("Max score"));
        QCOMPARE(b.Label8->Caption(), u("Speed"));
        QCOMPARE(b.Label2->Caption(), u("Running speed"));
        QCOMPARE(b.Label1->Caption(), u("Scoreboard Settings"));
        QCOMPARE(b.Command2->Caption(), u("Apply"));
        QCOMPARE(b.Label7->Caption(), u("Copyright ⓒ 2026 Nuribit Play Lab. GNU GPL v3+"));

        QCOMPARE(ops::said(ops::givePoints(1, u("30"), ops::Hand::Phone), u("30")),
                 u("Added 30 points to team Hope."));
        QCOMPARE(ops::said(ops::givePoints(0, u("1"), ops::Hand::Laptop), u("1")),
                 u("Added 1 point to team Faith."));
        QCOMPARE(ops::boardState(ops::view()), u("Max score 500"));
        QCOMPARE(ops::recordLine(ops::evening(), 0).section(u("  "), 1), u("Round 1  Hope +30  · Phone"));

        // The pictures with words on them are the English drawings.
        const auto shows = [](const QImage& shown, const char* name) {
            const QImage a =
                QImage(u(":/assets/%1.bmp").arg(QLatin1String(name))).convertToFormat(QImage::Format_RGB32);
            const QImage b2 = QImage(u(":/assets/%1@2x.bmp").arg(QLatin1String(name)))
                                  .convertToFormat(QImage::Format_RGB32);
            const QImage s = shown.convertToFormat(QImage::Format_RGB32);
            return !a.isNull() && (s == a || s == b2);
        };
        QVERIFY(shows(b.Image1->Picture(), "background_en"));
        const char* faces[] = {"btn_start_en", "btn_load_en", "btn_save_en", "btn_winner_en"};
        for (int i = board::CommandBar::Start; i <= board::CommandBar::Winner; ++i)
            QVERIFY2(shows(b.Command1(i)->Picture().toImage(), faces[i]), faces[i]);

        // The save button asks for a name in English and says it saved in English.
        env->dialogs.answers.push_back(u("evening"));
        const ops::Saved saved = ops::pressSave();
        QCOMPARE(saved.outcome, ops::Saved::Outcome::Saved);
        QCOMPARE(env->dialogs.prompts,
                 QStringList{u("Save Scoreboard|Type a name to save the scoreboard under|")});
        QCOMPARE(env->dialogs.messages, QStringList{u("|The scoreboard has been saved.")});
        QCOMPARE(ops::said(saved), u("Saved the scoreboard 'evening'."));

        platform::language::use(u("ko"));
        QCOMPARE(b.Team_CMD(1)->Caption(), u("Hope"));
        QCOMPARE(ops::said(ops::startRace()), u("출발! 경주가 시작되었습니다."));
    }

    // A picture with words has an English drawing in its designed format and size, with the dense one
    // beside it at twice that, and it is a drawing of its own, not the Korean one again.
    void eachPictureWithWordsHasItsEnglishDrawing_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"background", "btn_start", "btn_load", "btn_save", "btn_winner"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void eachPictureWithWordsHasItsEnglishDrawing() {
        QFETCH(QString, name);
        const QImage korean(u(":/assets/%1.bmp").arg(name));
        const QImage english(u(":/assets/%1_en.bmp").arg(name));
        const QImage denseEnglish(u(":/assets/%1_en@2x.bmp").arg(name));
        QVERIFY(!korean.isNull());
        QCOMPARE(english.size(), korean.size());
        QCOMPARE(english.format(), korean.format());
        QCOMPARE(denseEnglish.size(), korean.size() * 2);
        QVERIFY(english != korean);
    }

    // What the program writes for itself does not speak: the same board saved in English and in Korean
    // is the same bytes, under the same file name.
    void aBoardSavedInEnglishIsTheSameBytes() {
        QByteArray saved[2];
        const char* languages[] = {"ko", "en"};
        for (int i = 0; i < 2; ++i) {
            platform::language::use(QString::fromLatin1(languages[i]));
            testing::board_play::startTeams({120, 45, 0});
            testing::board_play::showBoard();
            game::state().Save_Name = u("evening");
            testing::board_play::screen().Add_Score(1) = 30;
            QCOMPARE(ops::save().outcome, ops::Saved::Outcome::Saved);
            QFile file(platform::programFile(game::boardFileName(u("evening"))));
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved[i] = file.readAll();
            file.close();
            QVERIFY(file.remove());
            testing::unloadScreens();
        }
        QVERIFY(!saved[0].isEmpty());
        QCOMPARE(saved[1], saved[0]);
    }

    // Every label, button and captioned frame of both designed forms holds its text in its own font, in
    // Korean as designed and in English: the board with all ten teams, its settings dialog included, and
    // with a picture beside each team's name (a team's own, which leaves the name less room).
    void everyTextFitsItsBox_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        for (const char* language : {"ko", "en"})
            for (const char* screen : {"setup screen", "board", "board with pictures"})
                QTest::addRow("%s, %s", screen, language)
                    << QString::fromLatin1(language) << QString::fromLatin1(screen);
    }
    void everyTextFitsItsBox() {
        QFETCH(QString, language);
        QFETCH(QString, screen);
#ifdef Q_OS_WIN
        // The designed Korean was measured in Windows' own Gulim; Windows without it (Wine here) draws
        // Nanum, a few pixels wider in places. The translations are measured everywhere.
        if (language == u("ko") && !QFontDatabase::hasFamily(u("Gulim")))
            QSKIP("the designed Korean is measured in Gulim, which this Windows does not have");
#endif
        platform::language::use(language);
        QWidget* window = nullptr;
        if (screen == u("setup screen")) {
            window = setup_play::showScreen().window.get();
        } else {
            setup_play::startBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
            board::main& b = board::main::instance();
            window = b.window.get();
            if (screen == u("board with pictures")) {
                QImage picture(64, 64, QImage::Format_ARGB32);
                picture.fill(Qt::darkGreen);
                for (int i = 0; i < board::teamRows; ++i)
                    b.Team_CMD(i)->setEmblem(picture);
            }
        }
        const QList<testing::TextMisfit> misfits = testing::textMisfits(window);
        QVERIFY2(misfits.isEmpty(), qPrintable(testing::describe(misfits)));
    }
};

QTEST_MAIN(EnglishTest)
#include "test_english.moc"
