// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "key_buzzers.h"

#include "quiz.h"

#include <QApplication>
#include <QKeyEvent>

namespace quiz {

KeyBuzzers::KeyBuzzers(Quiz& quiz) : quiz_(quiz) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyBuzzers::~KeyBuzzers() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyBuzzers::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (quiz_.keys().isEmpty() || qApp->property("quizTakesKeys").toBool())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int slot = quiz_.slotOfKey(key->keyCombination());
    if (slot < 0)
        return false;
    if (!quiz_.round().takesPresses()) {
        if (type == QEvent::KeyPress && !key->isAutoRepeat() && quiz_.round().locksOutEarlyPresses())
            quiz_.press(slot, Source::Key);
        return false;
    }
    // Taken here: a shortcut of the same key never runs, and the key is typed nowhere.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        quiz_.press(slot, Source::Key);
    return true;
}

} // namespace quiz
