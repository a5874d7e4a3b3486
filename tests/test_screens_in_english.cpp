// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Every window the program shows beside the setup screen and the board (test_english walks those two), in
// English, wired as the program wires them: each text within its box, and no Korean left on it but the
// teams' names, which are the operator's data, and the language menu's own names. Run at 1x and, as
// screens_in_english_2x, at a device pixel ratio of 2.
#include "app/wiring.h"
#include "board/main.h"
#include "board/operations.h"
#include "board/said.h"
#include "desk/desk.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "in_language.h"
#include "keyboard/board_keys.h"
#include "language/language_choice.h"
#include "looks/look_window.h"
#include "looks/looks.h"
#include "looks/looks_screens.h"
#include "looks/team_looks_list.h"
#include "platform/dialogs.h"
#include "quiz/buzzer_qr.h"
#include "quiz/phone_buzzers.h"
#include "quiz/quiz.h"
#include "quiz/quiz_audience.h"
#include "quiz/quiz_desk.h"
#include "quiz/quiz_phone.h"
#include "record/record.h"
#include "remote/audience.h"
#include "remote/audience_poster.h"
#include "remote/remote.h"
#include "setup/continue_question.h"
#include "setup/extensions.h"
#include "setup_builders.h"
#include "support.h"
#include "text_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using testing::u;
namespace ops = board::operations;
namespace setup_play = testing::setup_play;

namespace {

board::main& theBoard() {
    return board::main::instance();
}

// Data the program shows as the operator gave it, and the language menu's names, which stay in their own
// language whatever the program speaks.
QStringList allowedKorean() {
    QStringList kept{u("언어 / Language"), u("한국어")};
    for (const ops::Team& team : ops::view().teams)
        kept << team.name;
    for (int box = 0; box < 10; ++box)
        kept << setup::extensions::boxCaption(box);
    kept.removeAll(QString());
    // The longest first, so that a name holding another is taken out whole.
    std::sort(kept.begin(), kept.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return kept;
}

// What a window and everything on it says: the titles, the labels', buttons' and frames' texts, the
// tooltips, the words beside a number box, the hints in empty text boxes, the lines of its lists and its
// menus' entries.
QStringList shownTexts(const QWidget* root) {
    QStringList texts;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* w : widgets) {
        texts << w->windowTitle() << w->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            texts << frame->title();
        else if (const auto* field = qobject_cast<const QLineEdit*>(w))
            texts << field->placeholderText();
        else if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        if (const auto* number = qobject_cast<const QSpinBox*>(w))
            texts << number->prefix() << number->suffix() << number->specialValueText();
    }
    for (const QAction* action : root->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// What is wrong with a window in English: each text wider than its box, each text still in Korean.
QStringList problemsOf(const QWidget* window) {
    QStringList problems;
    if (const QList<testing::TextMisfit> misfits = testing::textMisfits(window); !misfits.isEmpty())
        problems << testing::describe(misfits);
    const QStringList allowed = allowedKorean();
    for (QString text : shownTexts(window)) {
        const QString shown = text;
        for (const QString& kept : allowed)
            text.remove(kept);
        if (testing::hasHangul(text))
            problems << QStringLiteral("%1: still Korean: \"%2\"").arg(window->objectName(), shown);
    }
    return problems;
}

// Lets the layouts the last changes asked for, and the deletions they deferred, run. A part laid out
// again asks its window for a new layout in turn, an event posted while the first ones run: a few rounds,
// as the event loop would run them.
void settle() {
    for (int round = 0; round < 5; ++round) {
        testing::flushDeletes();
        QCoreApplication::processEvents();
    }
}

// All ten teams on the board, chosen on the setup screen as an English operator chooses them: the boxes'
// English names become the teams'.
void boardOfTenTeams() {
    setup_play::startBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    settle();
}

// The operator's window, opened by F2 on the board (one screen: an ordinary window beside it).
desk::Desk* openDesk() {
    if (!desk::current()) {
        QWidget* board = theBoard().window.get();
        board->activateWindow();
        if (!QTest::qWaitForWindowActive(board))
            return nullptr;
        QTest::keyClick(board, Qt::Key_F2);
    }
    settle();
    return desk::current();
}

// Clicks a button of a window by its name, as the operator does; false when the window has none.
bool click(const QWidget* window, const char* name) {
    auto* button = window ? window->findChild<QAbstractButton*>(u(name)) : nullptr;
    if (button)
        button->click();
    return button != nullptr;
}

// The program's own modal boxes, shown for real and answered as the operator would once what each shows
// is noted: a name typed into a prompt and OK, OK to a message, "No" to a question.
class BoxAnswerer final : public QObject {
public:
    explicit BoxAnswerer(platform::Dialogs* answered) : answered_(answered) {
        platform::Dialogs::install(nullptr);
        connect(&look_, &QTimer::timeout, this, &BoxAnswerer::answer);
        look_.start(20);
    }
    ~BoxAnswerer() override { platform::Dialogs::install(answered_); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    QStringList problems;
    int boxes = 0;

private:
    void answer() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        ++boxes;
        problems << problemsOf(box);
        if (auto* prompt = qobject_cast<QInputDialog*>(box)) {
            prompt->setTextValue(u("evening"));
            prompt->accept();
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            QAbstractButton* button = message->escapeButton();
            if (!button && !message->buttons().isEmpty())
                button = message->buttons().constFirst();
            if (button)
                button->click();
            else
                message->reject();
        } else {
            box->close();
        }
    }

    platform::Dialogs* answered_;
    QTimer look_;
};

} // namespace

class ScreensInEnglishTest : public testing::GuiTest {
    Q_OBJECT

    // A walk builds its window(s) in English and counts the windows it measured into `walked`.
    int walked = 0;
    QStringList measure(const QWidget* window) {
        if (!window)
            return {u("the window did not open")};
        settle();
        ++walked;
        return problemsOf(window);
    }

    // ---- the walks ----

    // The operator's window with every part unfolded and on: the teams' looks, each team's buzzer with the
    // phones' buzzers on, the audience view's switch with its addresses. A part folded away has no box
    // yet (its layout gives it one as it unfolds), so every text stands where the operator reads it.
    desk::Desk* deskUnfolded() {
        boardOfTenTeams();
        desk::Desk* d = openDesk();
        if (!d)
            return nullptr;
        quiz::Quiz::instance().phoneBuzzers().setOn(true);
        remote::Audience::instance().setOn(true);
        if (!click(d, "looksFold") || !click(d, "teamBuzzers"))
            return nullptr;
        settle();
        return d;
    }

    QStringList operatorWindow() { return measure(deskUnfolded()); }

    // In the middle of a question, each part saying something: points given, the timer running, a team
    // buzzed and answered wrong, a key awaited.
    QStringList operatorWindowDuringAQuestion() {
        desk::Desk* d = deskUnfolded();
        if (!d)
            return {u("the desk did not open")};
        auto* points = d->findChild<QLineEdit*>(u("points2"));
        if (!points)
            return {u("the desk has no points field for team 2")};
        d->choose(1);
        QTest::keyClicks(points, u("30"));
        QTest::keyClick(points, Qt::Key_Return);
        quiz::Quiz& q = quiz::Quiz::instance();
        q.startOrPauseTimer();
        q.openBuzzers();
        q.press(1, quiz::Source::Key);
        q.wrong();
        d->findChild<quiz::QuizDeskPart*>()->assignKey(9);
        return measure(d);
    }

    // "Customize" of a team on the desk, saying why it took no picture: the longest thing it says.
    QStringList lookWindowOnTheDesk() {
        desk::Desk* d = deskUnfolded();
        auto* list = d ? d->findChild<looks::TeamLooksList*>() : nullptr;
        if (!list)
            return {u("the desk's looks did not open")};
        if (!click(d, "look2"))
            return {u("the desk's looks have no button for team 3")};
        QApplication::clipboard()->clear();
        if (looks::LookWindow* window = list->openWindow())
            window->pastePicture();
        return measure(list->openWindow());
    }

    QStringList buzzerQrCode() {
        desk::Desk* d = deskUnfolded();
        if (!d)
            return {u("the desk did not open")};
        if (!click(d, "buzzerQr6"))
            return {u("the desk has no QR button for team 6")};
        return measure(d->findChild<quiz::BuzzerQr*>());
    }

    QStringList setupLooks() {
        setup::FRMlogo& s = setup_play::showScreen();
        QTest::keyClick(s.window.get(), Qt::Key_F12);
        looks::TeamLooksList* list = looks::setupLooksList();
        return measure(list ? list->window() : nullptr);
    }

    QStringList lookWindowOnTheSetupScreen() {
        setup::FRMlogo& s = setup_play::showScreen();
        QTest::keyClick(s.window.get(), Qt::Key_F12);
        looks::TeamLooksList* list = looks::setupLooksList();
        if (!list)
            return {u("the setup screen's looks did not open")};
        if (!click(list, "look5"))
            return {u("the setup screen's looks have no button for box 6")};
        QApplication::clipboard()->clear();
        if (looks::LookWindow* window = list->openWindow())
            window->pastePicture();
        return measure(list->openWindow());
    }

    // F3 on the board, with the audience view on: the panel shows its switch's addresses too.
    QStringList pairingPanel() {
        boardOfTenTeams();
        remote::Audience::instance().setOn(true);
        QTest::keyClick(theBoard().window.get(), Qt::Key_F3);
        return measure(remote::Remote::instance().panel());
    }

    // The panel on a laptop with no network, which says so under the code (the loopback the tests listen
    // on counts as reachable).
    QStringList pairingPanelWithoutANetwork() {
        boardOfTenTeams();
        remote::Audience::instance().setOn(true);
        const QString address = u("http://192.168.200.200:8642/");
        auto* panel = new remote::PairingPanel(theBoard().window.get(), address,
                                               address + u("#k=0123456789abcdef"), u("123456"), false);
        return measure(panel);
    }

    QStringList audiencePoster() {
        boardOfTenTeams();
        QTest::keyClick(theBoard().window.get(), Qt::Key_F8);
        return measure(remote::Audience::instance().poster());
    }

    QStringList languageMenu() {
        setup::FRMlogo& s = setup_play::showScreen();
        QMenu* menu = language_choice::makeMenu(s.window.get());
        menu->popup(s.window->mapToGlobal(s.window->rect().center()));
        QStringList problems = measure(menu);
        menu->close();
        return problems;
    }

    // The modal boxes: the save's prompt and what it says after, the question at start about a game not
    // saved, and what the language menu says of a choice.
    QStringList savePromptAndMessage() {
        boardOfTenTeams();
        BoxAnswerer answerer(&env->dialogs);
        const ops::Saved saved = ops::pressSave();
        walked += answerer.boxes;
        QStringList problems = answerer.problems;
        if (saved.outcome != ops::Saved::Outcome::Saved)
            problems << u("the board was not saved: ") + ops::said(saved);
        return problems;
    }

    QStringList questionAtStart() {
        boardOfTenTeams();
        ops::givePoints(0, u("5"), ops::Hand::Laptop);
        game::Keeper::waitUntilKept();
        // As after a kill: only the program folder, with the kept game in it, is left.
        testing::unloadScreens();
        game::state() = game::Module1{};
        game::keeper() = game::Keeper{};
        theBoard().Add_Score.fill(0);
        setup_play::showScreen();
        BoxAnswerer answerer(&env->dialogs);
        setup::offerKeptGame();
        walked += answerer.boxes;
        return answerer.problems;
    }

    QStringList languageChosen() {
        setup::FRMlogo& s = setup_play::showScreen();
        QMenu* menu = language_choice::makeMenu(s.window.get());
        BoxAnswerer answerer(&env->dialogs);
        for (QAction* action : menu->actions())
            if (action->data().toString() == u("en"))
                action->trigger();
        walked += answerer.boxes;
        delete menu;
        return answerer.problems;
    }

    // Each walk with the number of windows it measures.
    struct Walk {
        const char* screen;
        int windows;
        std::function<QStringList(ScreensInEnglishTest*)> walk;
    };
    static QList<Walk> walks() {
        using T = ScreensInEnglishTest;
        return {
            {"operator window", 1, &T::operatorWindow},
            {"operator window during a question", 1, &T::operatorWindowDuringAQuestion},
            {"look window from the desk", 1, &T::lookWindowOnTheDesk},
            {"buzzer QR code", 1, &T::buzzerQrCode},
            {"setup screen's looks", 1, &T::setupLooks},
            {"look window from the setup screen", 1, &T::lookWindowOnTheSetupScreen},
            {"pairing panel", 1, &T::pairingPanel},
            {"pairing panel without a network", 1, &T::pairingPanelWithoutANetwork},
            {"audience poster", 1, &T::audiencePoster},
            {"language menu", 1, &T::languageMenu},
            {"save prompt and message", 2, &T::savePromptAndMessage},
            {"question at start", 1, &T::questionAtStart},
            {"language chosen", 1, &T::languageChosen},
        };
    }

    void setUp() override {
        platform::language::use(u("en"));
        walked = 0;
    }
    void tearDown() override {
        quiz::Quiz::instance().stopTimer();
        quiz::Quiz::instance().closeBuzzers();
        quiz::Quiz::instance().phoneBuzzers().setOn(false);
        remote::Audience::instance().setOn(false);
        remote::Remote::instance().stop();
        testing::unloadScreens();
        platform::language::use(u("ko"));
    }

private slots:
    // Wired as the program's start wires them, listening on the loopback only.
    void initTestCase() {
        app::attachFeatures();
        remote::Remote::instance().setListenAddress(QHostAddress::LocalHost);
        remote::Audience::instance().setListenAddress(QHostAddress::LocalHost);
        quiz::Quiz::instance().phoneBuzzers().setListenAddress(QHostAddress::LocalHost);
    }
    void cleanupTestCase() {
        desk::removePart(u("audience"));
        desk::removePart(u("looks"));
        desk::removePart(u("quiz"));
        quiz::removeFromAudience();
        quiz::removeFromPhone();
        quiz::Quiz::detach();
        desk::detachFromBoard();
        keyboard::detachFromBoard();
        record::detach();
        remote::Audience::detach();
        remote::Remote::detach();
    }

    void everyWindowInEnglishWithinItsBoxes_data() {
        QTest::addColumn<int>("walk");
        const QList<Walk> all = walks();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].screen) << i;
    }
    void everyWindowInEnglishWithinItsBoxes() {
        QFETCH(int, walk);
        const Walk w = walks().at(walk);
        const QStringList problems = w.walk(this);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QCOMPARE(walked, w.windows);
    }
};

QTEST_MAIN(ScreensInEnglishTest)
#include "test_screens_in_english.moc"
