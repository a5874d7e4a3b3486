// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "setup_builders.h"

#include "board/main.h"
#include "support.h"

#include <QScreen>
#include <QTest>

namespace testing::setup_play {

namespace {

// Delivers the posted events first, then whatever else is pending, so that a show or a move has
// taken effect before the next step reads or clicks the window.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

QStringList startCaptions() {
    return {u("믿음"), u("소망"), u("사랑"), u("은혜"), u("말씀"),
            u("온유"), u("지혜"), u("진리"), u("화평"), u("평안")};
}

setup::FRMlogo& showScreen() {
    setup::FRMlogo& s = screen();
    s.Show();
    // Only a warning: the test goes on with a window that is shown but may not be active, and a
    // later check fails instead.
    if (!QTest::qWaitForWindowActive(s.window.get()))
        qWarning("the setup screen did not become active");
    return s;
}

void tick(int box) {
    // The click lands 7 pixels in from the box's left edge at half its height, where the tick
    // square is, not on the caption.
    QTest::mouseClick(screen().Team(box), Qt::LeftButton, {}, QPoint(7, screen().Team(box)->height() / 2));
}

void press(Int16 command) {
    QTest::mouseClick(screen().Cmd(command), Qt::LeftButton);
}

void type(const QString& text) {
    // Each character goes as one key click carrying only its text, with no key code, so letters
    // that have no Qt key, such as Korean ones, still reach the editor.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, screen().Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void enter() {
    QTest::keyClick(screen().Text1, Qt::Key_Return);
}

QStringList captions() {
    QStringList list;
    for (int i = 0; i < setup::teamBoxes; ++i)
        list << screen().Team(i)->Caption();
    return list;
}

QList<int> values() {
    QList<int> list;
    for (int i = 0; i < setup::teamBoxes; ++i)
        list << screen().Team(i)->Value();
    return list;
}

void startBoard(const QList<int>& boxes) {
    showScreen();
    for (const int box : boxes) {
        tick(box);
        // Enter closes the editor before the next box is ticked, so that no click lands while it
        // is open.
        if (screen().Text1->isVisible())
            enter();
    }
    press(setup::CmdButton::Start);
    // A failed QVERIFY returns from this builder at once, skipping the flush, so the calling test
    // must check QTest::currentTestFailed itself.
    QVERIFY(board::main::instance().isLoaded());
    QVERIFY(!screen().isLoaded());
    flushDeletes();
}

void startBoardOn(QScreen* where, const QList<int>& boxes) {
    setup::FRMlogo& s = showScreen();
    // Puts the window's centre on the screen's centre: for a 1920x1080 screen at (0, 0) the centre
    // is (959, 539), and a 600x400 window moves to (659, 339).
    s.window->move(where->geometry().center() - QPoint(s.window->width() / 2, s.window->height() / 2));
    settle();
    startBoard(boxes);
    settle();
    QVERIFY(board::main::instance().isLoaded());
}

QStringList listed() {
    QStringList list;
    for (int i = 0; i < screen().List1->ListCount(); ++i)
        list << screen().List1->List(i);
    return list;
}

void choose(const QString& entry) {
    const auto found = screen().List1->findItems(entry, Qt::MatchExactly);
    // With duplicate entries the click could not pick one, so anything other than a single exact
    // match stops the program.
    if (found.size() != 1)
        qFatal("the board \"%s\" is not listed once", qPrintable(entry));
    const QRect at = screen().List1->visualItemRect(found.first());
    // Clicks the centre of the item's rectangle on the viewport, which is the widget that takes
    // the list's mouse input.
    QTest::mouseClick(screen().List1->viewport(), Qt::LeftButton, {}, at.center());
}

setup::FRMlogo& chooseBoard(const QString& entry) {
    setup::FRMlogo& s = showScreen();
    press(setup::CmdButton::Load);
    choose(entry);
    return s;
}

} // namespace testing::setup_play
