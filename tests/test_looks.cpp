// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The teams' looks through the real screens: chosen on the setup screen and on the desk, shown on the
// board at once, saved beside the board file (whose bytes do not change), loaded, saved under a new name,
// deleted with the board, and kept with the game through a kill.
#include "board/main.h"
#include "board/operations.h"
#include "desk/desk.h"
#include "game/keeper.h"
#include "game/kept_game.h"
#include "game/module1.h"
#include "in_language.h"
#include "looks/look_window.h"
#include "looks/looks.h"
#include "looks/looks_screens.h"
#include "looks/palette.h"
#include "looks/team_looks_list.h"
#include "platform/contrast.h"
#include "platform/program.h"
#include "setup/continue_question.h"
#include "setup_builders.h"
#include "support.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace testing::setup_play;
using testing::contents;
using testing::u;

namespace {

const QColor navy = looks::palette().front().colour;

board::main& theBoard() {
    return board::main::instance();
}

QImage mascot() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return image;
}

QString programFile(const QString& name) {
    return platform::programFile(name);
}

// F12 on the setup screen, and the look of one box chosen there: the deep navy and a picture.
void giveNavyAndPicture(int box) {
    setup::FRMlogo& s = showScreen();
    QTest::keyClick(s.window.get(), Qt::Key_F12);
    looks::TeamLooksList* list = looks::setupLooksList();
    QVERIFY(list);
    looks::LookWindow* window = list->openLook(box);
    QVERIFY(window);
    window->chooseColour(navy);
    window->usePicture(mascot());
    window->close();
}

// The row of a slot on the board: its button's and its bar's colours, the bar's text colour, a picture.
void verifyRow(int slot, const QColor& colour, bool picture) {
    board::main& b = theBoard();
    QCOMPARE(b.Team_CMD(slot)->BackColor(), colour);
    QCOMPARE(b.Team_Label(slot)->BackColor(), colour);
    const QColor text = b.Team_Label(slot)->palette().color(QPalette::Text);
    QVERIFY(platform::contrastRatio(text, colour) >= 4.5);
    QCOMPARE(b.Team_CMD(slot)->Emblem().isNull(), !picture);
    const board::operations::View view = board::operations::view();
    QCOMPARE(view.teams.at(slot).colour, colour);
    QCOMPARE(view.teams.at(slot).picture.isNull(), !picture);
}

// As after a kill: the screens and everything the run held are gone; the program folder remains.
void killed() {
    testing::unloadScreens();
    game::state() = game::Module1{};
    game::keeper() = game::Keeper{};
    game::keptAttachments().clear();
    theBoard().Add_Score.fill(0);
}

} // namespace

class LooksTest : public testing::GuiTest {
    Q_OBJECT
private:
    void setUp() override {
        looks::Looks::attach();
        looks::addToSetupScreen();
    }

private slots:
    // A look chosen for a box on the setup screen goes with its team to the slot the start packs it
    // into; the other teams keep their designed colours, on which black text stays.
    void fromTheSetupScreenToTheBoard() {
        giveNavyAndPicture(3);
        startBoard({1, 3});
        verifyRow(1, navy, true);
        verifyRow(0, QColor(255, 192, 128), false);
        QCOMPARE(theBoard().Team_Label(0)->palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(platform::contrastRatio(theBoard().Team_Label(1)->palette().color(QPalette::Text), navy) >=
                4.5);
        // The setup screen shown afresh offers the designed colours again, as its captions.
        testing::unloadScreens();
        showScreen();
        QVERIFY(looks::isEmpty(looks::Looks::instance().boxes()));
    }

    // Saved as "looks": the board file is byte for byte the board saved without looks, the looks lie
    // beside it, the saved-boards list shows the board only; chosen again, its teams have their looks;
    // deleted, the looks go with it.
    void savedLoadedAndDeleted() {
        giveNavyAndPicture(1);
        startBoard({0, 1, 2});
        env->dialogs.answers = {u("looks")};
        QTest::mouseClick(theBoard().Command1(2), Qt::LeftButton);
        QVERIFY(QFile::exists(programFile(u("looks.scr.looks"))));
        const std::optional<looks::BoardLooks> saved =
            looks::readLooks(contents(programFile(u("looks.scr.looks"))));
        QVERIFY(saved);
        QCOMPARE((*saved)[1].colour, navy);
        QVERIFY(!(*saved)[1].picture.isNull());

        killed();
        startBoard({0, 1, 2});
        env->dialogs.answers = {u("plain")};
        QTest::mouseClick(theBoard().Command1(2), Qt::LeftButton);
        QCOMPARE(contents(programFile(u("looks.scr"))), contents(programFile(u("plain.scr"))));
        QVERIFY(!QFile::exists(programFile(u("plain.scr.looks"))));

        killed();
        showScreen();
        press(setup::CmdButton::Load);
        const QStringList names = listed();
        QCOMPARE(QSet<QString>(names.begin(), names.end()), (QSet<QString>{u("looks"), u("plain")}));
        choose(u("looks"));
        QCOMPARE(looks::Looks::instance().boxes()[1].colour, navy);
        press(setup::CmdButton::Start);
        testing::flushDeletes();
        verifyRow(1, navy, true);
        verifyRow(2, QColor(255, 255, 128), false);

        killed();
        chooseBoard(u("looks"));
        press(setup::CmdButton::Delete);
        QVERIFY(!QFile::exists(programFile(u("looks.scr"))));
        QVERIFY(!QFile::exists(programFile(u("looks.scr.looks"))));
        QVERIFY(looks::isEmpty(looks::Looks::instance().boxes()));
    }

    // The looks go with the game to any name it is saved under; a board without looks saved over a name
    // that had them leaves no stale looks behind for it.
    void savedUnderANewName() {
        giveNavyAndPicture(0);
        startBoard({0, 1});
        env->dialogs.answers = {u("first")};
        QTest::mouseClick(theBoard().Command1(2), Qt::LeftButton);
        game::state().Save_Name.clear();
        env->dialogs.answers = {u("second")};
        QTest::mouseClick(theBoard().Command1(2), Qt::LeftButton);
        QCOMPARE(contents(programFile(u("second.scr.looks"))), contents(programFile(u("first.scr.looks"))));

        killed();
        startBoard({0, 1});
        game::state().Save_Name = u("first");
        QTest::mouseClick(theBoard().Command1(2), Qt::LeftButton);
        QVERIFY(!QFile::exists(programFile(u("first.scr.looks"))));
        QVERIFY(QFile::exists(programFile(u("second.scr.looks"))));
    }

    // A look changed on the desk shows on the board at once (and in what every screen hears), makes the
    // game unsaved, and comes back with it after a kill.
    void fromTheDeskKeptThroughAKill() {
        startBoard({0, 1, 2});
        std::unique_ptr<QWidget> part(looks::makeDeskPart(nullptr));
        auto* list = part->findChild<looks::TeamLooksList*>(u("teamLooks"));
        QVERIFY(list);
        looks::LookWindow* window = list->openLook(2);
        QVERIFY(window);
        window->chooseColour(looks::palette()[11].colour);
        window->usePicture(mascot());
        verifyRow(2, looks::palette()[11].colour, true);
        QCOMPARE(theBoard().Team_Label(2)->palette().color(QPalette::Text), QColor(Qt::black));
        window->close();
        part.reset();
        game::Keeper::waitUntilKept();
        const std::optional<game::KeptGame> kept = game::keeper().unsavedGame();
        QVERIFY(kept);
        QVERIFY(kept->attachments.contains("looks"));

        killed();
        env->dialogs.yesNo = {true};
        showScreen();
        setup::offerKeptGame();
        press(setup::CmdButton::Start);
        testing::flushDeletes();
        verifyRow(2, looks::palette()[11].colour, true);
        verifyRow(0, QColor(255, 192, 128), false);
    }

    // The square follows a drag, and the picture is cut and shown on the board once, where it ends.
    void squareCutWhereTheDragEnds() {
        startBoard({0});
        std::unique_ptr<QWidget> part(looks::makeDeskPart(nullptr));
        looks::LookWindow* window = part->findChild<looks::TeamLooksList*>()->openLook(0);
        QVERIFY(window);
        QImage halves(400, 100, QImage::Format_RGB32);
        halves.fill(Qt::white);
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 100; ++y)
                halves.setPixelColor(x, y, Qt::red);
        window->usePicture(halves);
        QCOMPARE(theBoard().Team_CMD(0)->Emblem().pixelColor(10, 64), QColor(Qt::red)); // the middle
        auto* chooser = window->findChild<looks::SquareChooser*>(u("squareChooser"));
        QVERIFY(chooser);
        chooser->resize(400, 400);
        int changes = 0;
        const QObject counting;
        connect(&looks::Looks::instance(), &looks::Looks::changed, &counting, [&changes] { ++changes; });
        const QPoint middle = chooser->rect().center();
        QTest::mousePress(chooser, Qt::LeftButton, {}, middle);
        for (int step = 1; step <= 10; ++step) {
            QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(step * 20, 0)),
                             chooser->mapToGlobal(QPointF(middle + QPoint(step * 20, 0))), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(chooser, &move);
        }
        QCOMPARE(changes, 0);
        QTest::mouseRelease(chooser, Qt::LeftButton, {}, middle + QPoint(200, 0));
        QCOMPARE(changes, 1);
        QCOMPARE(theBoard().Team_CMD(0)->Emblem().pixelColor(10, 64), QColor(Qt::white)); // the right end
        window->close();
    }

    // A picture that cannot be used is refused in the window, in words, and changes nothing.
    void badPictureRefused() {
        startBoard({0});
        std::unique_ptr<QWidget> part(looks::makeDeskPart(nullptr));
        looks::LookWindow* window = part->findChild<looks::TeamLooksList*>()->openLook(0);
        QVERIFY(window);
        testing::writeFile(programFile(u("not-a-picture.png")), "3;500;50\r\n");
        window->choosePictureFile(programFile(u("not-a-picture.png")));
        QVERIFY(window->message().contains(u("그림 파일이 아니")));
        QVERIFY(window->look().isEmpty());
        QVERIFY(theBoard().Team_CMD(0)->Emblem().isNull());
        window->close();
    }

    // In English: the desk's part, the team's window with its colours' names, and a picture refused in
    // words the operator reads, from the clipboard and from a file.
    void inEnglish() {
        const testing::InLanguage english("en");
        startBoard({0});
        std::unique_ptr<QWidget> part(looks::makeDeskPart(nullptr));
        QCOMPARE(part->findChild<QPushButton*>(u("looksFold"))->text(),
                 u("Team looks (colours and pictures) ▾"));
        QCOMPARE(part->findChild<QPushButton*>(u("look0"))->text(), u("Customize"));
        looks::LookWindow* window = part->findChild<looks::TeamLooksList*>()->openLook(0);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u("Customize - ") + board::operations::view().teams.at(0).name);
        QCOMPARE(window->findChild<QPushButton*>(u("palette0"))->toolTip(), u("Navy"));
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            QVERIFY2(!testing::hasHangul(button->text() + button->toolTip()), qPrintable(button->text()));
        QApplication::clipboard()->clear();
        window->pastePicture();
        QCOMPARE(window->message(),
                 u("There is no picture on the clipboard. Copy a picture, then press again."));
        testing::writeFile(programFile(u("not-a-picture.png")), "3;500;50\r\n");
        window->choosePictureFile(programFile(u("not-a-picture.png")));
        QVERIFY2(window->message().startsWith(u("This is not a picture file")),
                 qPrintable(window->message()));
        QVERIFY(window->look().isEmpty());
        window->close();
    }
};

QTEST_MAIN(LooksTest)
#include "test_looks.moc"
