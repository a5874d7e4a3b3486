// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Windows ends a program with its session (log off, shut down, restart) by asking every top-level
// window first (WM_QUERYENDSESSION) and then telling it (WM_ENDSESSION); the process may be ended as soon
// as the last window has answered. A hidden window of our own takes both, whichever Qt platform draws
// the screens (the tests' offscreen platform has no windows of its own to receive them).
#include "end_signals.h"

#include "program.h"
#include "writes_at_end.h"

#include <windows.h>

namespace platform {

namespace {

constexpr wchar_t className[] = L"ScoreboardSessionEnd";
HWND sessionWindow = nullptr;

LRESULT CALLBACK onSessionMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_QUERYENDSESSION:
        // Nothing to ask the operator: the game in play is kept after every change, so the session may
        // end whenever it likes.
        return TRUE;
    case WM_ENDSESSION:
        if (wParam != FALSE) {
            endProgram();
            // Windows will not wait for the event loop to return: the kept game and the evening's record
            // must be on the disk before this answer goes back.
            finishWrites(writesAtEndBound);
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void endProgramOnEndSignals() {
    if (sessionWindow)
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = onSessionMessage;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    if (!RegisterClassW(&windowClass))
        return;
    // Top-level and never shown: a message-only window would not be asked.
    sessionWindow =
        CreateWindowExW(0, className, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

} // namespace platform
