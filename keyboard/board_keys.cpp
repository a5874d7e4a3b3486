// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "board_keys.h"

#include "board/extensions.h"
#include "board/operations.h"
#include "board/said.h"

#include <QKeySequence>

namespace keyboard {

namespace ops = board::operations;

namespace {

// A key of the board that does nothing while the entry box is open (it is the box's then).
void whenTheEntryBoxIsClosed(const QKeySequence& key, std::function<void()> pressed) {
    board::extensions::addKey(key, [pressed = std::move(pressed)] {
        if (!ops::entryBoxOpen())
            pressed();
    });
}

// A key that did nothing says why on the board's note, in the operation's own words. What it did is on
// the note already: the record tells every taking back and giving back, from any hand.
void sayIfRefused(const ops::Undo& undo) {
    if (undo.outcome != ops::Undo::Outcome::Done)
        board::extensions::showNote(ops::said(undo));
}

} // namespace

void attachToBoard() {
    board::extensions::Extension keys;
    keys.loaded = [] {
        // 1 is team 1 ... 9 is team 9, and 0, after 9 on the keyboard, is team 10.
        for (int digit = 0; digit <= 9; ++digit)
            whenTheEntryBoxIsClosed(QKeySequence(Qt::Key_0 + digit),
                                    [slot = digit == 0 ? 9 : digit - 1] { ops::openPointsEntry(slot); });
        whenTheEntryBoxIsClosed(QKeySequence::Undo, [] { sayIfRefused(ops::takeBack(ops::Hand::Laptop)); });
        for (const QKeySequence& redo :
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
            whenTheEntryBoxIsClosed(redo, [] { sayIfRefused(ops::giveBack(ops::Hand::Laptop)); });
    };
    board::extensions::attach(QStringLiteral("keyboard"), std::move(keys));
}

void detachFromBoard() {
    board::extensions::detach(QStringLiteral("keyboard"));
}

} // namespace keyboard
