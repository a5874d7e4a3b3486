// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "note.h"

#include "platform/fonts.h"

namespace board {

Note::Note(QWidget* board) : QLabel(board) {
    setObjectName(QStringLiteral("boardNote"));
    setFont(platform::font(platform::Face::Gulim, 12, true));
    setStyleSheet(
        QStringLiteral("QLabel { background: rgba(255, 255, 255, 225); color: rgb(0, 0, 96); "
                       "border: 1px solid rgb(0, 0, 96); border-radius: 6px; padding: 4px 12px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    leave_.setSingleShot(true);
    leave_.setInterval(shownMs);
    connect(&leave_, &QTimer::timeout, this, &QWidget::hide);
}

void Note::say(const QString& text) {
    setText(text);
    adjustSize();
    // Centred at the top, over the sky of the background, where no row stands.
    move((parentWidget()->width() - width()) / 2, 12);
    raise();
    show();
    leave_.start();
}

} // namespace board
