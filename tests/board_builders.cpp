// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "board_builders.h"

#include "game/module1.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace testing::board_play {

const QColor designColour[6] = {{255, 192, 128}, {128, 255, 128}, {255, 255, 128},
                                {128, 128, 255}, {255, 128, 255}, {255, 128, 255}};

// Team i is named names[i], so scores may hold at most ten entries.
void startTeams(const QList<int>& scores, int maxScore, Int16 runSpeed) {
    const char* names[] = {"믿음", "소망", "사랑", "은혜", "기쁨", "평화", "온유", "절제", "충성", "양선"};
    QStringList teams;
    for (int i = 0; i < scores.size(); ++i)
        teams << u(names[i]);
    setBoard(game::state(), teams, scores, maxScore, runSpeed);
}

void showBoard() {
    board::main& b = screen();
    QVERIFY(showBoardSized(boardWidth, 700));
    QCOMPARE(b.window->OuterWidth(), float(boardWidth * 15 + 120));
    QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
}

// Negative scores clamp to 0, but scores above maxScore are not clamped: 250 of 500 gives half of
// barRoom, and 600 of 500 gives 1.2 times barRoom.
float exactWidth(double score, double maxScore) {
    return static_cast<float>(std::max(0.0, score / maxScore * barRoom));
}

void press(int row, Qt::MouseButton button) {
    QTest::mouseClick(screen().Team_CMD(row), button);
}

void typeOver(const QString& text) {
    if (text.isEmpty())
        QTest::keyClick(screen().Text1, Qt::Key_Backspace);
    // Korean letters have no key of their own: they come as key events that carry their text.
    for (const QChar c : text) {
        // Below 0x80 a character is ASCII, so toLatin1 gives its exact key.
        if (c.unicode() < 0x80) {
            QTest::keyClick(screen().Text1, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, screen().Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, screen().Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void enter() {
    QTest::keyClick(screen().Text1, Qt::Key_Return);
}

// Calls the timer's handler directly, so the race moves count steps at once without waiting for
// the timer.
void ticks(int count) {
    for (int i = 0; i < count; ++i)
        screen().Timer1_Timer();
}

// Team 0 has 100 points pending when Start is pressed; after 40 ticks the timer must still run, so
// the race is unfinished.
void raceUnderWay() {
    startTeams({120, 300});
    showBoard();
    board::main& b = screen();
    b.Add_Score(0) = 100;
    QTest::mouseClick(b.Command1(board::CommandBar::Start), Qt::LeftButton);
    ticks(40);
    QVERIFY(b.Timer1->Enabled());
}

// The bounding rectangle of the pixels that differ from background, leaving out the one-pixel
// edge; a 3 by 3 box tests only pixel (1,1), and a smaller box has no inside and gives an empty
// rectangle.
QRect inkOf(QWidget* box, const QColor& background) {
    QRect ink;
    if (box->width() < 3 || box->height() < 3)
        return ink;
    // Converted to RGB32 so each pixel compares as an opaque colour.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 1; x < shown.width() - 1; ++x)
            if (shown.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace testing::board_play
