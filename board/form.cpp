// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "main.h"

#include "extensions.h"

namespace board {

main& main::instance() {
    static main screen;
    return screen;
}

void main::Load() {
    if (isLoaded())
        return;
    // Maximised without a title bar: the board fills the projector.
    window = platform::openWindow(Qt::Window | Qt::FramelessWindowHint);
    window->setUndrawnSizableFrame();
    defineControls();
    nameControls();
    connectEvents();
    Form_Load();
}

void main::Show() {
    const bool loadedNow = !isLoaded();
    Load();
    window->showMaximizedOnOperatorsScreen();
    window->activateWindow();
    // Told once the window stands on its screen: what opens beside the board (the operator's window on
    // the other screen) needs to know which screen that is.
    if (loadedNow)
        extensions::boardLoaded();
    tell();
}

void main::Unload() {
    if (!isLoaded())
        return;
    extensions::boardUnloading();
    // The timers die with the window, but not before the next event: stop them now, so a race or a
    // celebration in progress stops exactly where it is.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    // The window goes (and its controls with it), every control field is emptied; the working fields stay.
    Ui::main::operator=(Ui::main{});
    tell();
}

} // namespace board
