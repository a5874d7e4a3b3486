// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Bytes in, a sound out: the WAVE reader of the sound player on whatever libFuzzer makes of the seeds (the
// program's own sounds, and files of other layouts an operator may put in their place).
//
// Besides not crashing: a clip holds whole frames, and never more than its length limit.
#include "platform/wav_clip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const auto& [rate, channels] : {std::pair{44100, 2}, std::pair{22050, 1}}) {
        const std::optional<platform::WavClip> clip = platform::readWavClip(bytes, rate, channels);
        if (!clip)
            continue;
        if (clip->channels != channels || clip->samples.size() % channels != 0 ||
            clip->samples.size() > qsizetype(rate + 1) * channels * platform::wavClipLimitSeconds)
            std::abort();
    }
    return 0;
}
