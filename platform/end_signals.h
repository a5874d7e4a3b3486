// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// The desktop's requests to end the program.
namespace platform {

// SIGTERM (the session logs out, the system shuts down, `kill`), SIGINT (Ctrl+C in the terminal that
// started the program) and SIGHUP (that terminal closed) end the program as its end buttons do, through
// endProgram(), but on the event loop: the program then leaves with exit status 0 after tearing its
// windows down, instead of dying wherever the signal caught it. A signal that was ignored when the program
// started (nohup, a background job of a script) stays ignored (end_signals_posix.cpp).
// On Windows the end of the session (log off, shut down) ends it the same way, through endProgram(), and
// the kept game is on the disk before Windows is told it may end the process (end_signals_windows.cpp).
// Call once the application object exists; later calls change nothing.
void endProgramOnEndSignals();

} // namespace platform
