// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "extensions.h"

#include "main.h"
#include "note.h"
#include "platform/failure.h"
#include "platform/named_list.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QShortcut>
#include <array>
#include <utility>
#include <vector>

namespace board::extensions {

namespace {

// The attached extensions live in a function-local static, so the list exists on first use from
// any call and outlives every load of the board.
platform::NamedList<Extension>& attached() {
    static platform::NamedList<Extension> list;
    return list;
}

// A right press on the watched widget (the settings strip, or its labels, which let presses through).
class RightPressWatcher final : public QObject {
public:
    // The watcher is parented to the watched widget, so it goes away with it and needs no other
    // owner. Installing itself as the filter routes that widget's events through eventFilter
    // before the widget sees them.
    RightPressWatcher(QWidget* watched, std::function<void()> pressed)
        : QObject(watched), pressed_(std::move(pressed)) {
        watched->installEventFilter(this);
    }

protected:
    // Only a right-button press runs the callback. It returns true, so the widget never gets that
    // press. Every other event, left presses included, returns false and reaches the widget as
    // usual.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
            return false;
        pressed_();
        return true;
    }

private:
    std::function<void()> pressed_;
};

// Every extension attached, in the order attached.
void tellAll(std::function<void()> Extension::*event) {
    // An extension that left the chosen callback empty is skipped. So one may listen to `loaded`
    // only, for instance.
    for (const Extension& extension : attached().items())
        if (extension.*event)
            (extension.*event)();
}

// One row's own look. A default QColor is invalid and a default QImage is null, and teamColour and
// teamPicture read these as nothing of the team's own.
struct TeamLook {
    QColor colour;
    QImage picture;
};

// One look per row, kept outside the board object in a static. So looks survive unloading and may
// be set before the board ever loads.
std::array<TeamLook, teamRows>& teamLooks() {
    static std::array<TeamLook, teamRows> looks;
    return looks;
}

} // namespace

void attach(const QString& name, Extension extension) {
    attached().attach(name, std::move(extension));
}

void detach(const QString& name) {
    attached().detach(name);
}

QWidget* window() {
    return main::instance().window.get();
}

// Nothing happens without a window. The shortcut is a child of the window and the connection's
// context is the window, so both go when unloading destroys it.
void addKey(const QKeySequence& key, std::function<void()> pressed) {
    QWidget* w = window();
    if (!w)
        return;
    auto* shortcut = new QShortcut(key, w);
    QObject::connect(shortcut, &QShortcut::activated, w, std::move(pressed));
}

void onSettingsStripRightPress(std::function<void()> pressed, const QString& tooltipLine) {
    main& b = main::instance();
    if (!b.isLoaded())
        return;
    new RightPressWatcher(b.Frame2, std::move(pressed));
    // The new line is appended after a newline to whatever tooltip the strip already has.
    b.Frame2->setToolTip(b.Frame2->toolTip() + u'\n' + tooltipLine);
}

QRect nameButtonRect(int slot) {
    main& b = main::instance();
    // Gives an empty QRect for an unloaded board, a slot outside 0 to 9, or a hidden button. mapTo
    // turns the button's top-left into window coordinates.
    if (!b.isLoaded() || slot < 0 || slot >= teamRows)
        return {};
    const QWidget* button = b.Team_CMD(slot);
    if (!button || !button->isVisible())
        return {};
    return QRect(button->mapTo(b.window.get(), QPoint(0, 0)), button->size());
}

void setTeamLook(int slot, const QColor& colour, const QImage& picture) {
    if (slot < 0 || slot >= teamRows)
        return;
    // The look is stored whether or not the board is loaded, so a later load picks it up through
    // teamColour and teamPicture. Only a loaded board is repainted now.
    teamLooks()[static_cast<std::size_t>(slot)] = {colour, picture};
    main& b = main::instance();
    if (b.isLoaded())
        b.showTeamLook(static_cast<Int16>(slot));
}

QColor teamColour(int slot) {
    if (slot < 0 || slot >= teamRows)
        return {};
    const QColor& own = teamLooks()[static_cast<std::size_t>(slot)].colour;
    // For example, a slot set with QColor() returns designedRowColour(slot).
    return own.isValid() ? own : designedRowColour(slot);
}

QImage teamPicture(int slot) {
    if (slot < 0 || slot >= teamRows)
        return {};
    return teamLooks()[static_cast<std::size_t>(slot)].picture;
}

void showNote(const QString& text) {
    static QPointer<Note> shown;
    QWidget* board = window();
    if (!board)
        return;
    // Read once: GCC at -O3 takes a guarded pointer read twice for one that may have become null.
    Note* note = shown.data();
    // A new note is made when none exists or the old one belongs to an earlier window. After an
    // unload and reload, the guarded pointer is null or the parent differs.
    if (!note || note->parentWidget() != board) {
        note = new Note(board);
        shown = note;
    }
    // say restarts the note's single-shot timer, so a second message soon after keeps the note up
    // for the full time again.
    note->say(text);
}

void boardLoaded() {
    tellAll(&Extension::loaded);
}

void boardUnloading() {
    tellAll(&Extension::unloading);
}

QStringList boardSaved() {
    QStringList said;
    // Only non-empty messages are collected. The list holds one entry per extension that reported
    // something, in attach order.
    for (const Extension& extension : attached().items())
        if (extension.saved)
            if (const QString note = extension.saved(); !note.isEmpty())
                said << note;
    return said;
}

} // namespace board::extensions

namespace board {

// A celebration running now goes on from the new colour; each control stands alone, as in every
// procedure that may meet a row without its controls.
void main::showTeamLook(Int16 slot) {
    // Each skipOnError guards its own block, so a failing label does not stop the button being
    // repainted. The button's colour and emblem share one block, so a failure on the colour skips
    // the emblem.
    platform::skipOnError([&] {
        Team_CMD(slot)->setBackColor(extensions::teamColour(slot));
        Team_CMD(slot)->setEmblem(extensions::teamPicture(slot));
    });
    platform::skipOnError([&] { Team_Label(slot)->setBackColor(extensions::teamColour(slot)); });
    tell();
}

} // namespace board
