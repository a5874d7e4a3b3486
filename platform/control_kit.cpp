// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "control_kit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

int shiftState(Qt::KeyboardModifiers modifiers) {
    // Each modifier sets its own bit: Shift and Alt held together give 1 | 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int buttonNumber(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        // Other buttons, such as back and forward, give 0.
        return 0;
    }
}

int virtualKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    // The main Return key and the keypad Enter both give the same code.
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const int key = event->key();
    // Qt's codes for digits and letters are the ASCII codes of '0' to '9' and 'A' to 'Z', so they
    // pass unchanged; a lowercase letter typed still arrives as Qt's uppercase key code.
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ? key : 0;
}

void setColorRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette p = widget->palette();
    // Setting all three groups keeps the colour when the window loses focus or the widget is
    // disabled.
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    p.setColor(QPalette::Disabled, role, color);
    widget->setPalette(p);
}

void drawBevel(QPainter& p, QRect r, bool sunken) {
    const QColor white(255, 255, 255), light(227, 227, 227), shadow(128, 128, 128), dark(64, 64, 64);
    // Sunken swaps the colours of each ring, so the light edges fall at the bottom right.
    const QColor outerTopLeft = sunken ? dark : white, outerBottomRight = sunken ? white : dark;
    const QColor innerTopLeft = sunken ? shadow : light, innerBottomRight = sunken ? light : shadow;
    auto frame = [&](QRect box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        // The bottom and right lines are drawn after the top and left ones, so they own the
        // bottom-left and top-right corner pixels.
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    frame(r, outerTopLeft, outerBottomRight);
    // The inner ring is one pixel inside the outer one, which makes the bevel two pixels wide.
    frame(r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);
}

} // namespace platform
