// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "desk.h"

#include "board/announcer.h"
#include "board/extensions.h"
#include "board/said.h"
#include "platform/contrast.h"
#include "platform/fonts.h"
#include "platform/pictures.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <vector>

namespace desk {

namespace ops = board::operations;
using Event = game::Evening::Event;

namespace {

// Every text on the desk is drawn in the same face, and only its size in points and its weight
// change.
QFont deskFont(double points, bool bold = false) {
    return platform::font(platform::Face::Gulim, points, bold);
}

// A function-local static, so the list exists on first use whatever the order of start-up. Only
// the Desk constructor reads it, so a part added while a desk is open appears only on the next
// desk opened.
std::vector<std::pair<QString, std::function<QWidget*(QWidget*)>>>& parts() {
    static std::vector<std::pair<QString, std::function<QWidget*(QWidget*)>>> list;
    return list;
}

// The QPointer turns null by itself when the Desk is deleted, and closing deletes it
// (WA_DeleteOnClose). A null here therefore means no desk is on screen, which openDesk, closeDesk
// and the F2 key all rely on.
QPointer<Desk>& open() {
    static QPointer<Desk> desk;
    return desk;
}

// The keys the desk answers itself wherever the keyboard is on it.
bool isDeskKey(const QKeyEvent* key) {
    const QKeyCombination pressed = key->keyCombination();
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->matches(QKeySequence::Save))
        return true;
    // Both redo combinations are checked directly, because the constructor binds both of them
    // while the platform's Redo sequence may match only one.
    if (pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
        pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
        return true;
    // Ctrl with a digit and no other modifier: the ten team-choosing keys bound in the
    // constructor.
    if (pressed.keyboardModifiers() == Qt::ControlModifier && key->key() >= Qt::Key_0 &&
        key->key() <= Qt::Key_9)
        return true;
    // The bare keys count only with no modifier held, as they are bound.
    return key->modifiers() == Qt::NoModifier &&
           (key->key() == Qt::Key_F2 || key->key() == Qt::Key_F5 || key->key() == Qt::Key_F6 ||
            key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
}

} // namespace

bool PointsField::event(QEvent* event) {
    // Left unaccepted, the key goes on to the desk's own keys instead of the text box's undo or redo.
    if (event->type() == QEvent::ShortcutOverride && isDeskKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    // Every other event, including keys the desk does not claim, gets the line edit's own
    // handling.
    return QLineEdit::event(event);
}

// Builds the fixed parts of the window first, then hears the whole view once so the team rows
// exist, and only then chooses a team, since choose needs rows.
Desk::Desk() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("desk"));
    setWindowTitle(tr("운영자 창"));
    setWindowIcon(platform::loadIcon(QStringLiteral(":/assets/icon.ico")));
    // Closing deletes the window, which clears the pointer in open(), so the next F2 builds a
    // fresh desk.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(deskFont(13));
    setStyleSheet(QStringLiteral("#desk { background: rgb(24, 28, 34); } QLabel { color: white; }"
                                 // The parts' switches (the audience view's) read on the dark ground too.
                                 "QCheckBox { color: white; }"
                                 "QListWidget { background: rgb(36, 42, 50); color: white; }"
                                 "QPushButton { padding: 8px 14px; }"));

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(tr("운영자 창"));
    title->setFont(deskFont(18, true));
    title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    status_->setFont(deskFont(16, true));
    head->addWidget(title);
    head->addStretch();
    head->addWidget(status_);
    layout->addLayout(head);

    auto* body = new QHBoxLayout;
    // An empty holder whose grid buildRows throws away and makes again whenever the number of
    // teams changes.
    teamsBox_ = new QWidget;
    body->addWidget(teamsBox_, 3);
    auto* recordSide = new QVBoxLayout;
    auto* recordTitle = new QLabel(tr("오늘 준 점수 (새것부터)"));
    recordTitle->setFont(deskFont(13, true));
    record_ = new QListWidget;
    record_->setObjectName(QStringLiteral("record"));
    // The list, the buttons and the give buttons take no focus, so the keyboard stays in a team's
    // points field.
    record_->setFocusPolicy(Qt::NoFocus);
    record_->setFont(deskFont(13));
    recordSide->addWidget(recordTitle);
    recordSide->addWidget(record_);
    // One call per registered part, each given this desk as its parent; a maker that returns null
    // adds nothing.
    for (const auto& [name, make] : parts())
        if (QWidget* part = make(this))
            recordSide->addWidget(part);
    body->addLayout(recordSide, 2);
    layout->addLayout(body, 1);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setFont(deskFont(13, true));
    layout->addWidget(message_);

    auto* commands = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name, const QColor& colour) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(deskFont(15, true));
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("background: %1; color: black;").arg(colour.name()));
        commands->addWidget(b);
        return b;
    };
    start_ = button(tr("출발 (F5)"), "start", {255, 192, 128});
    winner_ = button(tr("승리팀 (F6)"), "winner", {255, 128, 255});
    save_ = button(tr("저장하기 (Ctrl+S)"), "save", {128, 128, 255});
    undo_ = button(tr("되돌리기 (Ctrl+Z)"), "undo", {200, 200, 200});
    redo_ = button(tr("되살리기 (Ctrl+Y)"), "redo", {200, 200, 200});
    layout->addLayout(commands);
    connect(start_, &QPushButton::clicked, this, &Desk::race);
    connect(winner_, &QPushButton::clicked, this, &Desk::celebrate);
    connect(save_, &QPushButton::clicked, this, &Desk::save);
    connect(undo_, &QPushButton::clicked, this, [this] { undo(false); });
    connect(redo_, &QPushButton::clicked, this, [this] { undo(true); });

    addKey(QKeySequence(Qt::Key_F5), [this] { race(); });
    addKey(QKeySequence(Qt::Key_F6), [this] { celebrate(); });
    addKey(QKeySequence::Save, [this] { save(); });
    addKey(QKeySequence::Undo, [this] { undo(false); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { undo(true); });
    addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { undo(true); });
    // At team 1 (slot 0), Up stays there.
    addKey(QKeySequence(Qt::Key_Up), [this] { choose(std::max(0, chosen_ - 1)); });
    // With no rows the bound is -1, which choose ignores.
    addKey(QKeySequence(Qt::Key_Down),
           [this] { choose(std::min(static_cast<int>(rows_.size()) - 1, chosen_ + 1)); });
    // Ctrl+1 chooses slot 0 and so on up to Ctrl+9 for slot 8, while Ctrl+0 chooses slot 9. This
    // matches the placeholder (i + 1) % 10 shown in each field.
    for (int digit = 0; digit <= 9; ++digit)
        addKey(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit)),
               [this, digit] { choose(digit == 0 ? 9 : digit - 1); });
    addKey(QKeySequence(Qt::Key_F2), [this] { close(); });

    board::listen(this, [this](const ops::View& view, board::Changes what) { hear(view, what); });
    // Every change flag is set, so each part of the desk is drawn once. The rows are built here
    // too, because rows_ is still empty.
    hear(ops::view(), ~board::Changes());
    // Puts the keyboard in the first field. With no teams, choose does nothing and chosen_ stays
    // -1.
    choose(0);
}

void Desk::addKey(const QKeySequence& key, std::function<void()> pressed) {
    // The shortcut is a child of the desk, so it lives and dies with the window.
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, std::move(pressed));
}

void Desk::buildRows(int teams) {
    // A widget holds only one layout, so the old grid goes first. Deleting a layout leaves its
    // widgets alive, hence the loop that follows.
    delete teamsBox_->layout();
    for (QWidget* child : teamsBox_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    // Every Row pointer now points at a deleted widget, so the list is emptied before it is filled
    // again.
    rows_.clear();
    auto* grid = new QGridLayout(teamsBox_);
    grid->setHorizontalSpacing(12);
    const QStringList heads = {tr("팀"), tr("점수"), tr("더할 점수"), tr("줄 점수")};
    // Four headings over five columns: the give buttons' column has none.
    for (int c = 0; c < heads.size(); ++c) {
        auto* head = new QLabel(heads[c]);
        head->setFont(deskFont(12, true));
        head->setStyleSheet(QStringLiteral("color: rgb(180, 180, 180);"));
        grid->addWidget(head, 0, c);
    }
    // Team i sits on grid row i + 1, under the headings. Object names count from 1, so slot 0 is
    // "points1".
    for (int i = 0; i < teams; ++i) {
        Row row;
        row.name = new QLabel;
        row.name->setFont(deskFont(15, true));
        row.score = new QLabel;
        row.score->setFont(deskFont(15, true));
        row.score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.score->setObjectName(QStringLiteral("score%1").arg(i + 1));
        row.pending = new QLabel;
        row.pending->setObjectName(QStringLiteral("pending%1").arg(i + 1));
        row.pending->setFont(deskFont(15));
        row.pending->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.field = new PointsField;
        row.field->setObjectName(QStringLiteral("points%1").arg(i + 1));
        row.field->setFont(deskFont(15));
        row.field->setPlaceholderText(QStringLiteral("Ctrl+%1").arg((i + 1) % 10));
        row.field->setMaxLength(12);
        row.give = new QPushButton(tr("주기"));
        row.give->setFocusPolicy(Qt::NoFocus);
        row.give->setFont(deskFont(13, true));
        grid->addWidget(row.name, i + 1, 0);
        grid->addWidget(row.score, i + 1, 1);
        grid->addWidget(row.pending, i + 1, 2);
        grid->addWidget(row.field, i + 1, 3);
        grid->addWidget(row.give, i + 1, 4);
        // The slot is captured by value. Enter and the button give the same points.
        connect(row.field, &QLineEdit::returnPressed, this, [this, i] { give(i); });
        connect(row.give, &QPushButton::clicked, this, [this, i] { give(i); });
        // A field chosen by the mouse is the chosen team as well.
        connect(row.field, &QLineEdit::selectionChanged, this, [this, i] {
            // value(i) yields an empty Row when i is out of range. The focus test keeps selections
            // made by code in other fields from choosing. The chosen_ test stops the loop that
            // would follow, because choose's own selectAll emits selectionChanged again.
            if (rows_.value(i).field && rows_[i].field->hasFocus() && chosen_ != i)
                choose(i);
        });
        rows_.append(row);
    }
    // The stretch row under the last team keeps the rows at the top, and the first column takes
    // the spare width for the names.
    grid->setRowStretch(teams + 1, 1);
    grid->setColumnStretch(0, 1);
}

// Out-of-range slots are ignored, including -1 when there are no rows.
void Desk::choose(int slot) {
    if (slot < 0 || slot >= rows_.size())
        return;
    chosen_ = slot;
    markChosen();
    rows_[slot].field->setFocus(Qt::ShortcutFocusReason);
    // The old text is selected so that typed digits replace it.
    rows_[slot].field->selectAll();
}

QColor ground() {
    // The same colour as the #desk background set in the constructor's style sheet.
    return {24, 28, 34};
}

// Each team's name in its colour, the chosen one on it, so a team is found at a glance on both screens.
void Desk::markChosen() {
    for (int i = 0; i < rows_.size(); ++i) {
        const QColor colour = rows_[i].colour;
        rows_[i].name->setStyleSheet(
            i == chosen_ ? QStringLiteral("color: %1; background: %2; padding: 2px 6px;")
                               .arg(platform::readableOn(colour, Qt::black).name(), colour.name())
                         : QStringLiteral("color: %1; padding: 2px 6px;")
                               .arg(platform::legibleOn(colour, ground()).name()));
    }
}

QString Desk::message() const {
    // Whatever say set last.
    return message_->text();
}

void Desk::say(const QString& text, bool ok) {
    // Green when the operation succeeded, red otherwise.
    message_->setText(text);
    message_->setStyleSheet(ok ? QStringLiteral("color: rgb(144, 255, 144);")
                               : QStringLiteral("color: rgb(255, 144, 144);"));
}

void Desk::give(int slot) {
    // An out-of-range slot gives an empty Row with a null field, and nothing happens.
    PointsField* field = rows_.value(slot).field;
    if (!field)
        return;
    const QString typed = field->text();
    const ops::Points given = ops::givePoints(slot, typed, ops::Hand::Desk);
    say(ops::said(given, typed), given.outcome == ops::Points::Outcome::Added);
    // Points that were added clear the field. Anything else leaves the text selected, so it can be
    // corrected or typed over.
    if (given.outcome == ops::Points::Outcome::Added)
        field->clear();
    else
        field->selectAll();
}

void Desk::race() {
    const ops::Race race = ops::startRace();
    // Each command runs the board's operation and says its outcome; only the one success outcome
    // shows green.
    say(ops::said(race), race.outcome == ops::Race::Outcome::Started);
}

void Desk::celebrate() {
    const ops::Celebration celebration = ops::celebrate();
    say(ops::said(celebration), celebration.outcome == ops::Celebration::Outcome::Started);
}

void Desk::save() {
    const ops::Saved saved = ops::pressSave();
    say(ops::said(saved), saved.outcome == ops::Saved::Outcome::Saved);
}

void Desk::undo(bool giving) {
    // giving true gives back (redo); false takes back (undo).
    const ops::Undo undone = giving ? ops::giveBack(ops::Hand::Desk) : ops::takeBack(ops::Hand::Desk);
    say(ops::said(undone), undone.outcome == ops::Undo::Outcome::Done);
}

// What the board told: each part of the desk is shown again only when its part of the view changed.
void Desk::hear(const ops::View& view, board::Changes what) {
    using board::Change;
    // Rows are rebuilt only when the count differs. Loaded or Teams with the same count just
    // renames and recolours the existing rows.
    if (what & (Change::Loaded | Change::Teams) || rows_.size() != view.teams.size()) {
        const bool rebuilt = rows_.size() != view.teams.size();
        if (rebuilt)
            buildRows(static_cast<int>(view.teams.size()));
        for (int i = 0; i < rows_.size(); ++i) {
            rows_[i].colour = view.teams[i].colour;
            rows_[i].name->setText(QStringLiteral("%1. %2").arg(i + 1).arg(view.teams[i].name));
        }
        // The choice is kept within the new rows. Example: chosen_ 7 and five teams now gives
        // min(max(7, 0), 4) = 4, and chosen_ -1 gives 0. Zero teams gives -1, which choose
        // ignores.
        if (rebuilt)
            choose(std::min(std::max(chosen_, 0), static_cast<int>(rows_.size()) - 1));
        else
            markChosen();
    }
    if (what & (Change::Loaded | Change::Teams | Change::Scores | Change::Pending)) {
        for (int i = 0; i < rows_.size(); ++i) {
            const ops::Team& t = view.teams[i];
            rows_[i].score->setText(QString::number(t.score));
            // Zero pending shows nothing. Any other amount shows with its sign, red below zero and
            // green above.
            rows_[i].pending->setText(t.pending ? ops::signedPoints(t.pending) : QString());
            rows_[i].pending->setStyleSheet(t.pending < 0 ? QStringLiteral("color: rgb(255, 128, 128);")
                                                          : QStringLiteral("color: rgb(128, 255, 128);"));
        }
    }
    if (what & (Change::Loaded | Change::Busy | Change::Settings | Change::Race | Change::Celebration)) {
        status_->setText(ops::boardState(view));
        // The status turns orange while the board is busy.
        status_->setStyleSheet(view.busy == ops::Busy::No ? QStringLiteral("color: white;")
                                                          : QStringLiteral("color: rgb(255, 192, 128);"));
    }
    if (what & (Change::Loaded | Change::Busy | Change::Log)) {
        const bool idle = view.busy == ops::Busy::No;
        start_->setEnabled(idle);
        winner_->setEnabled(idle);
        save_->setEnabled(idle);
        // Undo and redo are offered only while idle and when the evening has something to take
        // back or give back.
        undo_->setEnabled(idle && view.evening.toTakeBack().has_value());
        redo_->setEnabled(idle && view.evening.toGiveBack().has_value());
    }
    if (what & Change::Log)
        showRecord(view.evening);
    // What the desk said last is about what was: a race it saw running has now ended. A desk opened on a
    // board that has not raced says nothing of a race.
    if (what & Change::Race) {
        if (sawRacing_ && !view.racing && view.loaded)
            say(ops::raceEndedSaid(), true);
        // Kept for the next Race change. It starts false, so the first hearing never reports an
        // end.
        sawRacing_ = view.racing;
    }
    // Trouble is shown in red, and only when there is some.
    if (what & Change::Trouble && !view.trouble.isEmpty())
        say(view.trouble, false);
}

// The evening's record, newest first. It only grows while the evening goes on, so only the new lines are
// added; a taking back or giving back strikes or clears the award it concerns.
void Desk::showRecord(const game::Evening& evening) {
    const QList<Event>& events = evening.events();
    // The list is kept only for the same evening with at least as many events as lines. Otherwise
    // it is cleared and every event is listed again. Example: 5 lines and 7 events adds events 5
    // and 6 on top; 3 events clears the list and lists all 3.
    const bool sameEvening = evening.name() == listedEvening_ && events.size() >= record_->count();
    if (!sameEvening) {
        record_->clear();
        listedEvening_ = evening.name();
    }
    const auto showLine = [&](QListWidgetItem* item, int event) {
        item->setText(ops::recordLine(evening, event));
        const bool struck = events[event].kind == Event::Kind::Award && evening.isTakenBack(event);
        QFont font = record_->font();
        font.setStrikeOut(struck);
        item->setFont(font);
        item->setForeground(struck ? QColor(150, 150, 150) : record_->palette().color(QPalette::Text));
    };
    for (int i = record_->count(); i < events.size(); ++i) {
        auto* item = new QListWidgetItem;
        // Inserting at the top puts event e at row count - 1 - e.
        record_->insertItem(0, item);
        showLine(item, i);
        // An event that concerns an earlier award redraws that award's line, striking or clearing
        // it. Example: event 6 concerns award 2; with 7 lines, that is row 7 - 1 - 2 = 4. A full
        // relisting draws every award with its state at that moment, so it needs no redraw.
        if (sameEvening && events[i].award >= 0 && events[i].award < i)
            showLine(record_->item(record_->count() - 1 - events[i].award), events[i].award);
    }
}

void addPart(const QString& name, std::function<QWidget*(QWidget*)> make) {
    // Removing first keeps names unique, and a replaced part moves to the end of the order.
    removePart(name);
    parts().emplace_back(name, std::move(make));
}

void removePart(const QString& name) {
    std::erase_if(parts(), [&](const auto& part) { return part.first == name; });
}

Desk* current() {
    // Null while no desk is open.
    return open();
}

namespace {

// The screen the board is not on: the laptop's, when the board is on the projector.
QScreen* otherScreen(const QScreen* boardScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen is preferred when the board is not on it. Otherwise the first other
    // screen is used, and with one screen the result is null.
    if (QScreen* primary = QGuiApplication::primaryScreen(); primary && primary != boardScreen)
        return primary;
    for (QScreen* s : screens)
        if (s != boardScreen)
            return s;
    return nullptr;
}

void openDesk(bool maximisedElsewhere) {
    QWidget* board = board::extensions::window();
    // Nothing happens without a board window, or while a desk is already open.
    if (!board || open())
        return;
    open() = new Desk;
    QScreen* elsewhere = otherScreen(board->screen());
    // The desk opens maximised only when asked and when another screen exists. Otherwise it opens
    // as a 1000 by 640 window.
    if (maximisedElsewhere && elsewhere) {
        open()->setScreen(elsewhere);
        // The geometry is set on the chosen screen before maximising, so the window maximises
        // there.
        open()->setGeometry(elsewhere->availableGeometry());
        open()->showMaximized();
    } else {
        open()->resize(1000, 640);
        open()->show();
    }
    open()->activateWindow();
}

void closeDesk() {
    // Closing deletes the desk, which clears open().
    if (open())
        open()->close();
}

} // namespace

void attachToBoard() {
    board::extensions::Extension desk;
    // Once the board has loaded, F2 on the board toggles the desk, and with more than one screen
    // the desk opens straight away on the other one.
    desk.loaded = [] {
        board::extensions::addKey(QKeySequence(Qt::Key_F2), [] {
            if (open())
                closeDesk();
            else
                openDesk(QGuiApplication::screens().size() > 1);
        });
        if (QGuiApplication::screens().size() > 1)
            openDesk(true);
    };
    desk.unloading = closeDesk;
    board::extensions::attach(QStringLiteral("desk"), std::move(desk));
}

void detachFromBoard() {
    // The open desk is closed before the extension is detached.
    closeDesk();
    board::extensions::detach(QStringLiteral("desk"));
}

} // namespace desk
