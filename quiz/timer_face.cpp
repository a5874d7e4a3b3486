// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "timer_face.h"

#include "board/extensions.h"
#include "board/operations.h"
#include "platform/contrast.h"
#include "platform/fonts.h"
#include "quiz.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace quiz {

namespace ops = board::operations;

namespace {

// The background's alpha of 225 lets a little of the board show through.
const QColor faceBackground(20, 24, 32, 225);
const QColor plainNumber(255, 255, 255);
const QColor markedNumber(255, 90, 70);
const QColor pausedNumber(255, 210, 90);
const QColor markColour(255, 230, 0);

// A thick frame around the winner's name button, drawn over the board.
class NameMark final : public QWidget {
public:
    // Passes every mouse event through to the name button beneath it.
    explicit NameMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("buzzerMark"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen grows with the mark: a mark 48 px tall gets an 8 px pen. Insetting by half a pen
        // keeps the whole stroke inside the widget.
        const int pen = std::max(4, height() / 6);
        p.setPen(QPen(markColour, pen));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0), pen, pen);
    }
};

} // namespace

// The mark is the board's child, not the face's, so it can sit on the name button in the board's
// own coordinates. The event filter on the board re-places both on a resize, and the first
// follow() places them before any change.
TimerFace::TimerFace(QWidget* board, Quiz& quiz) : QWidget(board), quiz_(quiz) {
    setObjectName(QStringLiteral("timerFace"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mark_ = new NameMark(board);
    board->installEventFilter(this);
    connect(&quiz_, &Quiz::changed, this, &TimerFace::follow);
    follow();
}

// Because the board owns the mark, the face deletes it itself. The QPointer reads null if the
// board already deleted it, and deleting null does nothing.
TimerFace::~TimerFace() {
    delete mark_;
}

// Hidden gives an empty text and TimeUp the fixed words. Running and Paused break out of the
// switch to show the seconds.
QString TimerFace::textOf(const Quiz& quiz) {
    switch (quiz.timer().state()) {
    case AnswerTimer::State::Hidden:
        return {};
    case AnswerTimer::State::TimeUp:
        return tr("시간 종료!");
    case AnswerTimer::State::Running:
    case AnswerTimer::State::Paused:
        break;
    }
    return QString::number(quiz.secondsShown());
}

QString TimerFace::winnerOf(const Quiz& quiz) {
    const int winner = quiz.round().winner();
    return winner < 0 ? QString() : Quiz::teamOf(winner).name;
}

QString TimerFace::timerText() const {
    return textOf(quiz_);
}

QString TimerFace::winnerText() const {
    const QString winner = winnerOf(quiz_);
    return winner.isEmpty() ? QString() : QStringLiteral("🔔 %1").arg(winner);
}

// Always returns false, so the board still handles its own resize and layout events.
bool TimerFace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        follow();
    return false;
}

// Its place follows the board's size: as tall as an eighth of the board, in the top right corner, where
// the picture is and no bar reaches.
void TimerFace::follow() {
    auto* board = parentWidget();
    const bool timer = quiz_.timer().isShown();
    const bool winner = quiz_.round().winner() >= 0;
    // For an 800 px board, unit is 100: the face is 200 wide, or 400 at time up for the longer
    // words. It is 100 tall plus 66 for a winner's line, placed 12 from the right edge and 10 from
    // the top. A board under 320 px keeps unit at 40.
    const int unit = std::max(40, board->height() / 8);
    const int width = quiz_.timer().state() == AnswerTimer::State::TimeUp ? unit * 4 : unit * 2;
    const int height = (timer ? unit : 0) + (winner ? unit * 2 / 3 : 0);
    // The height is kept at 1 or more even when both parts are hidden.
    setGeometry(board->width() - width - unit / 8, unit / 10, width, std::max(height, 1));
    setVisible(timer || winner);
    raise();
    // Read once: GCC at -O3 takes a guarded pointer read twice for one that may have become null.
    if (QWidget* mark = mark_.data()) {
        // With no winner the rect is empty and the mark is hidden. Otherwise it grows by a quarter
        // of the button's height, and by at least 4 px, on each side.
        const QRect name = winner ? board::extensions::nameButtonRect(quiz_.round().winner()) : QRect();
        const int grow = std::max(4, name.height() / 4);
        mark->setGeometry(name.adjusted(-grow, -grow, grow, grow));
        mark->setVisible(!name.isEmpty());
        mark->raise();
        mark->update();
    }
    update();
}

void TimerFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The same unit as follow(), so the drawing fits the geometry it set.
    const int unit = std::max(40, parentWidget()->height() / 8);
    int top = 0;
    const QString text = timerText();
    // The text is empty only when the timer is hidden; then the winner's line starts at the top.
    if (!text.isEmpty()) {
        const QRectF box(0, 0, width(), unit);
        p.setPen(Qt::NoPen);
        p.setBrush(faceBackground);
        p.drawRoundedRect(box, unit / 6.0, unit / 6.0);
        const bool timeUp = quiz_.timer().state() == AnswerTimer::State::TimeUp;
        const bool paused = quiz_.timer().state() == AnswerTimer::State::Paused;
        p.setFont(
            platform::font(platform::Face::HYGyeonGothic, unit * (timeUp ? 0.42 : 0.62) * 72.0 / 96.0, true));
        // Red wins over yellow: a marked or timed-out timer is red even if paused, a paused one
        // yellow, otherwise white.
        p.setPen(quiz_.isMarked() || timeUp ? markedNumber : paused ? pausedNumber : plainNumber);
        p.drawText(box, Qt::AlignCenter, text);
        if (paused) {
            p.setFont(platform::font(platform::Face::Gulim, unit * 0.13 * 72.0 / 96.0, true));
            p.setPen(pausedNumber);
            p.drawText(box.adjusted(0, 0, 0, -unit * 0.04), Qt::AlignHCenter | Qt::AlignBottom, tr("멈춤"));
        }
        top = unit;
    }
    const int winner = quiz_.round().winner();
    if (winner >= 0) {
        const ops::Team team = Quiz::teamOf(winner);
        // Starts 0.08 unit below the timer box, and that gap is taken off its 2/3-unit height.
        const QRectF box(0, top + unit * 0.08, width(), unit * 2 / 3.0 - unit * 0.08);
        p.setPen(QPen(markColour, std::max(2.0, unit / 20.0)));
        // A team without a valid colour is drawn on white, and the text colour is picked to be
        // readable on whichever fill is used.
        p.setBrush(team.colour.isValid() ? team.colour : QColor(Qt::white));
        p.drawRoundedRect(box, unit / 8.0, unit / 8.0);
        p.setFont(platform::font(platform::Face::HYGyeonGothic, unit * 0.3 * 72.0 / 96.0, true));
        p.setPen(platform::readableOn(team.colour.isValid() ? team.colour : QColor(Qt::white), Qt::black));
        p.drawText(box, Qt::AlignCenter, team.name);
    }
}

} // namespace quiz
