// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The start sound through winmm's PlaySound, as Windows plays a sound for a program: asynchronously, a new
// play stopping the one playing, and the system's default sound for a file that is missing or cannot be
// played.
#include "sound.h"

#include <QDir>

#include <windows.h>

#include <mmsystem.h> // after windows.h, whose types it uses

namespace platform {

namespace {

class WinmmPlayer final : public Sound {
public:
    void PlayAsync(const QString& wavPath) override {
        const QString path = QDir::toNativeSeparators(wavPath);
        // PlaySound falls back to the default sound by itself; when even that cannot play, the beep.
        if (!PlaySoundW(reinterpret_cast<const wchar_t*>(path.utf16()), nullptr, SND_FILENAME | SND_ASYNC))
            MessageBeep(MB_OK);
    }
};

} // namespace

Sound& Sound::real() {
    static WinmmPlayer instance;
    return instance;
}

} // namespace platform
