// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The user's default browser, as Windows opens a web address for any program: through the shell.
#include "browser.h"

#include <windows.h>

#include <shellapi.h> // after windows.h, whose types it uses

namespace platform {

namespace {

class ShellBrowser final : public Browser {
public:
    bool Open(const QUrl& url) override {
        // The shell opens whatever it is given, a program too: only a web page goes to it.
        if (url.scheme() != u"http" && url.scheme() != u"https")
            return false;
        const QString address = url.toString(QUrl::FullyEncoded);
        const HINSTANCE result =
            ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(address.utf16()), nullptr,
                          nullptr, SW_SHOWNORMAL);
        // ShellExecute answers with a number dressed as a handle: above 32 it started something.
        return reinterpret_cast<INT_PTR>(result) > 32;
    }
};

} // namespace

Browser& Browser::real() {
    static ShellBrowser instance;
    return instance;
}

} // namespace platform
