// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QtGlobal>
#include <optional>

// A WAVE file as the sound player plays it: its samples converted to the output's rate and channels, as
// 16-bit integers. The files are the program's own sounds and any an operator put in their place, so the
// reader takes what sound programs write (integer PCM of 8, 16, 24 or 32 bits, 32-bit floats, any rate,
// any number of channels, the extensible header) and refuses everything else without reading past the
// bytes it was given.
namespace platform {

struct WavClip {
    QList<qint16> samples; // interleaved, `channels` a frame
    int rate = 0;
    int channels = 0;
};

// Longer sounds are cut here: a start signal, a tick, a buzzer are a few seconds at most.
inline constexpr int wavClipLimitSeconds = 30;

// Nothing when the bytes are no WAVE file this reader takes; the clip at outRate (8000 to 192000) and
// outChannels (1 or 2) otherwise (a file with no samples gives an empty clip).
std::optional<WavClip> readWavClip(QByteArrayView bytes, int outRate, int outChannels);

} // namespace platform
