// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "quiz_desk.h"

#include "board/operations.h"
#include "buzzer_qr.h"
#include "desk/desk.h"
#include "phone_buzzers.h"
#include "platform/contrast.h"
#include "platform/fonts.h"
#include "quiz.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>

namespace quiz {

namespace ops = board::operations;

namespace {

QFont partFont(double points, bool bold = false) {
    // Every text of the part uses the Gulim face; only size and weight vary.
    return platform::font(platform::Face::Gulim, points, bold);
}

QPushButton* button(const QString& caption, const char* name, const QColor& colour) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(partFont(12, true));
    // With no focus, a button never holds the keyboard, so Space or Enter typed on the desk cannot
    // press it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("background: %1; color: black; padding: 4px 8px;").arg(colour.name()));
    return b;
}

// Hidden breaks out of the switch and falls through to the "off" text below.
QString timerStateText(const Quiz& quiz) {
    switch (quiz.timer().state()) {
    case AnswerTimer::State::Running:
        return QuizDeskPart::tr("타이머: %1초 남음").arg(quiz.secondsShown());
    case AnswerTimer::State::Paused:
        return QuizDeskPart::tr("타이머: %1초에서 멈춤").arg(quiz.secondsShown());
    case AnswerTimer::State::TimeUp:
        return QuizDeskPart::tr("타이머: 시간 종료!");
    case AnswerTimer::State::Hidden:
        break;
    }
    return QuizDeskPart::tr("타이머: 꺼짐");
}

QString buzzerStateText(const Quiz& quiz) {
    switch (quiz.round().state()) {
    case BuzzerRound::State::Open:
        return QuizDeskPart::tr("버저: 열림");
    case BuzzerRound::State::Won:
        return QuizDeskPart::tr("버저: 먼저 누른 팀이 답합니다");
    case BuzzerRound::State::Closed:
        break;
    }
    return QuizDeskPart::tr("버저: 닫힘");
}

QString teamName(int slot) {
    const QString name = Quiz::teamOf(slot).name;
    // A slot not in play is named by its number counted from 1: slot 2 becomes "3팀".
    return name.isEmpty() ? QuizDeskPart::tr("%1팀").arg(slot + 1) : name;
}

} // namespace

QuizDeskPart::QuizDeskPart(QWidget* desk, Quiz& quiz) : QWidget(desk), quiz_(quiz) {
    setObjectName(QStringLiteral("quiz"));
    setFont(partFont(12));
    // On the desk's dark ground: light words, and small buttons where a row holds many.
    setStyleSheet(QStringLiteral("QCheckBox { color: white; } QPushButton#length { padding: 4px 2px; }"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);

    timerState_ = new QLabel;
    timerState_->setObjectName(QStringLiteral("timerState"));
    timerState_->setFont(partFont(13, true));
    layout->addWidget(timerState_, 0, 0, 1, 2);
    length_ = new QSpinBox;
    length_->setObjectName(QStringLiteral("timerLength"));
    // The spin box offers only the lengths AnswerTimer accepts, so setTimerLength refuses nothing
    // typed here.
    length_->setRange(AnswerTimer::minSeconds, AnswerTimer::maxSeconds);
    length_->setSuffix(tr("초"));
    length_->setToolTip(tr("타이머 길이: 1초에서 600초까지"));
    layout->addWidget(length_, 0, 2);
    auto* offered = new QHBoxLayout;
    for (int seconds : AnswerTimer::offered) {
        auto* b = new QPushButton(QString::number(seconds));
        b->setObjectName(QStringLiteral("length"));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(tr("타이머 길이 %1초").arg(seconds));
        // An offered length goes straight to the quiz; the spin box shows it only when follow runs
        // on the changed signal.
        connect(b, &QPushButton::clicked, this, [this, seconds] { quiz_.setTimerLength(seconds); });
        offered->addWidget(b);
    }
    layout->addLayout(offered, 0, 3, 1, 2);
    startPause_ = button(tr("시작/멈춤 (F7)"), "timerStartPause", {144, 220, 255});
    auto* stop = button(tr("끄기 (Shift+F7)"), "timerStop", {200, 200, 200});
    mute_ = new QCheckBox(tr("소리 끔"));
    mute_->setObjectName(QStringLiteral("mute"));
    mute_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(startPause_, 1, 0, 1, 2);
    layout->addWidget(stop, 1, 2);
    layout->addWidget(mute_, 1, 3, 1, 2);

    buzzerState_ = new QLabel;
    buzzerState_->setObjectName(QStringLiteral("buzzerState"));
    buzzerState_->setFont(partFont(13, true));
    layout->addWidget(buzzerState_, 2, 0, 1, 5);
    openClose_ = button(tr("버저 열기 (F9)"), "buzzersOpen", {255, 230, 120});
    correct_ = button(tr("정답"), "correct", {144, 238, 144});
    wrong_ = button(tr("오답"), "wrong", {255, 160, 160});
    layout->addWidget(openClose_, 3, 0, 1, 2);
    layout->addWidget(correct_, 3, 2);
    layout->addWidget(wrong_, 3, 3);
    withTimer_ = new QCheckBox(tr("타이머를 켜면 버저도 열기"));
    withTimer_->setObjectName(QStringLiteral("opensWithTimer"));
    lockEarly_ = new QCheckBox(tr("열기 전에 누른 팀은 1초 잠금"));
    lockEarly_->setObjectName(QStringLiteral("lockOutEarly"));
    for (QCheckBox* box : {withTimer_, lockEarly_, mute_})
        box->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(withTimer_, 4, 0, 1, 3);
    layout->addWidget(lockEarly_, 4, 3, 1, 2);
    phonesOn_ = new QCheckBox(tr("휴대폰 버저"));
    phonesOn_->setObjectName(QStringLiteral("phoneBuzzers"));
    phonesOn_->setFocusPolicy(Qt::NoFocus);
    auto* renew = new QPushButton(tr("새 주소"));
    renew->setObjectName(QStringLiteral("renewBuzzers"));
    renew->setFocusPolicy(Qt::NoFocus);
    renew->setToolTip(tr("팀마다 새 주소를 만듭니다: 예전 주소의 버저는 바로 끊깁니다."));
    layout->addWidget(phonesOn_, 6, 3);
    layout->addWidget(renew, 6, 4);
    connect(phonesOn_, &QCheckBox::toggled, this, [this](bool on) {
        // On failure the reason is shown, and follow then reads isOn again, so the box unticks
        // itself.
        if (!quiz_.phoneBuzzers().setOn(on))
            said_->setText(tr("휴대폰 버저를 켤 수 없습니다: 네트워크 포트를 열지 못했습니다."));
        follow();
    });
    connect(renew, &QPushButton::clicked, this, [this] { quiz_.phoneBuzzers().renew(); });
    connect(&quiz_.phoneBuzzers(), &PhoneBuzzers::changed, this, &QuizDeskPart::follow);
    presses_ = new QListWidget;
    presses_->setObjectName(QStringLiteral("presses"));
    presses_->setFocusPolicy(Qt::NoFocus);
    // Three rows of text plus a small margin: the list scrolls beyond that.
    presses_->setMaximumHeight(presses_->fontMetrics().height() * 3 + 10);
    layout->addWidget(presses_, 5, 0, 1, 5);
    // Each team's key and phones, shown when the operator sets them up: the desk's record keeps its room.
    teamsShown_ = new QPushButton(tr("팀별 버저 (키, 휴대폰 QR) ▾"));
    teamsShown_->setObjectName(QStringLiteral("teamBuzzers"));
    teamsShown_->setCheckable(true);
    teamsShown_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(teamsShown_, 6, 0, 1, 3);
    keysBox_ = new QWidget;
    keysBox_->setVisible(false);
    layout->addWidget(keysBox_, 7, 0, 1, 5);
    connect(teamsShown_, &QPushButton::toggled, keysBox_, &QWidget::setVisible);
    said_ = new QLabel;
    said_->setObjectName(QStringLiteral("quizSaid"));
    said_->setWordWrap(true);
    layout->addWidget(said_, 9, 0, 1, 5);

    // The length is set once, when editing ends, not on every step of the spin box.
    connect(length_, &QSpinBox::editingFinished, this, [this] { quiz_.setTimerLength(length_->value()); });
    connect(startPause_, &QPushButton::clicked, this, [this] { quiz_.startOrPauseTimer(); });
    connect(stop, &QPushButton::clicked, this, [this] { quiz_.stopTimer(); });
    connect(mute_, &QCheckBox::toggled, this, [this](bool on) { quiz_.setMuted(on); });
    connect(openClose_, &QPushButton::clicked, this, [this] { quiz_.openOrCloseBuzzers(); });
    connect(correct_, &QPushButton::clicked, this, [this] { quiz_.correct(); });
    connect(wrong_, &QPushButton::clicked, this, [this] { quiz_.wrong(); });
    connect(withTimer_, &QCheckBox::toggled, this, [this](bool on) { quiz_.setOpensWithTimer(on); });
    connect(lockEarly_, &QCheckBox::toggled, this, [this](bool on) { quiz_.setLockOutEarlyPresses(on); });

    // The shortcuts are parented to the desk and act on its window, doing what the board's F7,
    // Shift+F7 and F9 do.
    const auto key = [desk](const QKeySequence& sequence, auto pressed) {
        auto* shortcut = new QShortcut(sequence, desk);
        QObject::connect(shortcut, &QShortcut::activated, desk, pressed);
    };
    key(QKeySequence(Qt::Key_F7), [this] { quiz_.startOrPauseTimer(); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F7), [this] { quiz_.stopTimer(); });
    key(QKeySequence(Qt::Key_F9), [this] { quiz_.openOrCloseBuzzers(); });

    connect(&quiz_, &Quiz::changed, this, &QuizDeskPart::follow);
    // A loaded board or changed teams rebuild the per-team rows.
    board::listen(this, [this](const ops::View&, board::Changes what) {
        if (what & (board::Change::Loaded | board::Change::Teams))
            showKeys();
    });
    // Before every other filter of the program's: a key typed to be a team's key is no press of it.
    qApp->installEventFilter(this);
    showKeys();
    follow();
}

// How many phones hold a team's buzzer and how long their answers take, so a lagging phone shows.
QString QuizDeskPart::phonesText(int slot) const {
    // A negative round trip shows as "?". For example, two phones at 35 ms and one not yet
    // measured give "휴대폰 2대 · 35/?ms"; with no phones the text is empty.
    QStringList trips;
    int phones = 0;
    for (const PhoneBuzzer& phone : quiz_.phoneBuzzers().phones()) {
        if (phone.slot != slot)
            continue;
        ++phones;
        trips << (phone.roundTripMs < 0 ? QStringLiteral("?") : QString::number(phone.roundTripMs));
    }
    return phones == 0 ? QString() : tr("휴대폰 %1대 · %2ms").arg(phones).arg(trips.join(u'/'));
}

void QuizDeskPart::showQr(int slot, const QString& team) {
    // While the phones are off there is no address to show, so no window opens.
    if (quiz_.phoneBuzzers().address(slot).isEmpty())
        return;
    auto* window = new BuzzerQr(this, quiz_.phoneBuzzers(), slot, team);
    window->show();
}

// The press list's lines as shown, top to bottom.
QStringList QuizDeskPart::pressesShown() const {
    QStringList shown;
    for (int i = 0; i < presses_->count(); ++i)
        shown.append(presses_->item(i)->text());
    return shown;
}

void QuizDeskPart::follow() {
    timerState_->setText(timerStateText(quiz_));
    timerState_->setStyleSheet(quiz_.isMarked() ? QStringLiteral("color: rgb(255, 120, 100);")
                                                : QStringLiteral("color: white;"));
    // The spin box is not overwritten while the operator is typing in it.
    if (!length_->hasFocus())
        length_->setValue(quiz_.timer().length());
    // Blocking each box's signals keeps setChecked from calling the Quiz setters again, which
    // would emit changed and re-enter this method.
    const QSignalBlocker quiet(mute_);
    mute_->setChecked(quiz_.isMuted());
    const QSignalBlocker quiet2(withTimer_);
    withTimer_->setChecked(quiz_.opensWithTimer());
    const QSignalBlocker quiet4(phonesOn_);
    phonesOn_->setChecked(quiz_.phoneBuzzers().isOn());
    const QSignalBlocker quiet3(lockEarly_);
    lockEarly_->setChecked(quiz_.round().locksOutEarlyPresses());
    buzzerState_->setText(buzzerStateText(quiz_));
    openClose_->setText(quiz_.round().takesPresses() ? tr("버저 닫기 (F9)") : tr("버저 열기 (F9)"));
    // Right and wrong can be pressed only while a team holds the buzzer.
    correct_->setEnabled(quiz_.round().winner() >= 0);
    wrong_->setEnabled(quiz_.round().winner() >= 0);
    presses_->clear();
    int place = 0;
    // The first press shows no gap and later ones show their gap, as in "2. Blue +140ms". After
    // them come the teams locked out by a wrong answer.
    for (const BuzzerRound::Press& press : quiz_.round().presses()) {
        ++place;
        presses_->addItem(place == 1 ? QStringLiteral("%1. %2").arg(place).arg(teamName(press.slot))
                                     : QStringLiteral("%1. %2 +%3ms")
                                           .arg(place)
                                           .arg(teamName(press.slot))
                                           .arg(press.afterFirstMs));
    }
    for (int slot : quiz_.round().wrongThisQuestion())
        presses_->addItem(tr("✗ %1 (오답, 이번 문제는 잠김)").arg(teamName(slot)));
    said_->setText(quiz_.lastSaid());
    // Called on every change, but it rebuilds only when its signature differs.
    showKeys();
}

// Each team in play, its buzzer key and a button to set it. Made again only when something in it changed:
// a button the operator is about to press stays where it is while the timer counts.
void QuizDeskPart::showKeys() {
    // The signature holds the slot being assigned, whether the phones are on, and each team's
    // slot, name, colour, key and phones text. An equal signature means nothing is rebuilt, so a
    // ticking timer leaves the buttons in place.
    QString rows = QString::number(assigning_) + (quiz_.phoneBuzzers().isOn() ? u'+' : u'-');
    for (const ops::Team& team : ops::view().teams)
        rows += QStringLiteral("|%1:%2:%3:%4:%5")
                    .arg(team.slot)
                    .arg(team.name, team.colour.name())
                    .arg(quiz_.keys().value(team.slot).toCombined())
                    .arg(phonesText(team.slot));
    if (rows == keysShown_)
        return;
    keysShown_ = rows;
    // The old children are deleted later because a click on one of them can start this rebuild,
    // and the sender must outlive its own signal.
    delete keysBox_->layout();
    for (QWidget* child : keysBox_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->deleteLater();
    auto* grid = new QGridLayout(keysBox_);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const ops::Team& team : ops::view().teams) {
        const int slot = team.slot;
        auto* name = new QLabel(team.name);
        name->setStyleSheet(
            QStringLiteral("color: %1;").arg(platform::legibleOn(team.colour, desk::ground()).name()));
        const QKeyCombination key = quiz_.keys().value(slot);
        // While this team waits for its key the label asks for it; otherwise it shows the key in
        // the platform's own notation, or that there is none.
        auto* shown =
            new QLabel(assigning_ == slot            ? tr("키를 누르세요 (Esc: 취소)")
                       : quiz_.keys().contains(slot) ? QKeySequence(key).toString(QKeySequence::NativeText)
                                                     : tr("키 없음"));
        // Object names number the teams from 1, as teamName does.
        shown->setObjectName(QStringLiteral("key%1").arg(slot + 1));
        auto* set = new QPushButton(tr("키 지정"));
        set->setObjectName(QStringLiteral("assignKey%1").arg(slot + 1));
        set->setFocusPolicy(Qt::NoFocus);
        connect(set, &QPushButton::clicked, this, [this, slot] { assignKey(slot); });
        auto* qr = new QPushButton(QStringLiteral("QR"));
        qr->setObjectName(QStringLiteral("buzzerQr%1").arg(slot + 1));
        qr->setFocusPolicy(Qt::NoFocus);
        // QR is enabled only while the phones are on, the only time there is an address.
        qr->setEnabled(quiz_.phoneBuzzers().isOn());
        connect(qr, &QPushButton::clicked, this, [this, slot, team = team.name] { showQr(slot, team); });
        auto* phones = new QLabel(phonesText(slot));
        phones->setObjectName(QStringLiteral("phones%1").arg(slot + 1));
        grid->addWidget(name, row, 0);
        grid->addWidget(shown, row, 1);
        grid->addWidget(set, row, 2);
        grid->addWidget(qr, row, 3);
        grid->addWidget(phones, row, 4);
        ++row;
    }
}

void QuizDeskPart::assignKey(int slot) {
    teamsShown_->setChecked(true);
    assigning_ = slot;
    // The application property stays true while a team waits for its key; it is cleared when a key
    // is taken or cancelled, or when the part goes.
    qApp->setProperty("quizTakesKeys", true);
    showKeys();
}

// While a team waits for its key, the next key typed anywhere on the desk is it.
bool QuizDeskPart::eventFilter(QObject* watched, QEvent* event) {
    // Acts only while a team waits, and only on key presses and shortcut overrides; everything
    // else passes on.
    if (assigning_ < 0 || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys typed into other windows are left alone.
    if (!widget || widget->window() != window())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the ShortcutOverride and eating it keeps F7 or F9 from firing their shortcuts
    // while a key is awaited.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    // A bare modifier is swallowed without ending the wait, so Shift+A is taken as A.
    if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt ||
        key->key() == Qt::Key_Meta)
        return true;
    // The wait ends before the key is judged. Escape cancels silently; a refused key shows why,
    // and the team keeps its old key.
    const int slot = std::exchange(assigning_, -1);
    qApp->setProperty("quizTakesKeys", QVariant());
    if (key->key() != Qt::Key_Escape) {
        const QString why = Quiz::whyNotABuzzerKey(key->keyCombination());
        if (why.isEmpty())
            quiz_.setKey(slot, key->keyCombination());
        said_->setText(why.isEmpty() ? tr("%1: 버저 키를 정했습니다.").arg(teamName(slot)) : why);
    }
    showKeys();
    return true;
}

QuizDeskPart::~QuizDeskPart() {
    // If the part goes while a team still waits, the property is cleared here.
    if (assigning_ >= 0)
        qApp->setProperty("quizTakesKeys", QVariant());
}

void addToDesk() {
    // Each desk gets a part bound to the single Quiz.
    desk::addPart(QStringLiteral("quiz"),
                  [](QWidget* desk) { return new QuizDeskPart(desk, Quiz::instance()); });
}

} // namespace quiz
