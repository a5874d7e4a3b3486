// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "wav_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

quint32 le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<quint16>(u[0] | u[1] << 8);
}

struct Format {
    quint16 tag = 0; // 1 integer PCM, 3 float
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

constexpr quint16 integerPcm = 1;
constexpr quint16 floatPcm = 3;
constexpr quint16 extensible = 0xFFFE;

// One sample of the file as -1 .. 1.
double sampleAt(const char* p, Format f) {
    switch (f.bits) {
    case 8:
        return (static_cast<unsigned char>(*p) - 128) / 128.0;
    case 16:
        return static_cast<qint16>(le16(p)) / 32768.0;
    case 24: {
        // Three bytes, never a fourth: the last sample of a file ends where the file does.
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        const quint32 bits = quint32(u[0]) << 8 | quint32(u[1]) << 16 | quint32(u[2]) << 24;
        return static_cast<qint32>(bits) / 2147483648.0; // the sign is the top byte's
    }
    default:
        break;
    }
    if (f.tag == floatPcm) {
        const quint32 bits = le32(p);
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return std::isfinite(v) ? std::clamp(static_cast<double>(v), -1.0, 1.0) : 0.0;
    }
    return static_cast<qint32>(le32(p)) / 2147483648.0;
}

} // namespace

std::optional<WavClip> readWavClip(QByteArrayView bytes, int outRate, int outChannels) {
    if (outRate < 8000 || outRate > 192000 || outChannels < 1 || outChannels > 2)
        return std::nullopt;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<Format> format;
    QByteArrayView data;
    // The chunks, each padded to an even length; a chunk that claims more than is there ends the file.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const char* head = bytes.data() + at;
        const qsizetype size = std::min<qsizetype>(le32(head + 4), bytes.size() - at - 8);
        const QByteArrayView body = bytes.sliced(at + 8, size);
        if (std::memcmp(head, "fmt ", 4) == 0 && body.size() >= 16) {
            Format f;
            f.tag = le16(body.data());
            f.channels = le16(body.data() + 2);
            f.rate = static_cast<int>(std::min<quint32>(le32(body.data() + 4), 1000000));
            f.bits = le16(body.data() + 14);
            if (f.tag == extensible && body.size() >= 26)
                f.tag = le16(body.data() + 24); // the sub-format's first two bytes name it
            const bool integer =
                f.tag == integerPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
            const bool floating = f.tag == floatPcm && f.bits == 32;
            if ((integer || floating) && f.channels >= 1 && f.channels <= 8 && f.rate >= 1000 &&
                f.rate <= 384000)
                format = f;
            else
                return std::nullopt;
        } else if (std::memcmp(head, "data", 4) == 0 && data.isNull()) {
            data = body.isNull() ? QByteArrayView("", 0) : body;
        }
        at += 8 + size + (size & 1);
    }
    if (!format || data.isNull())
        return std::nullopt;

    const Format& f = *format;
    const qsizetype frameBytes = qsizetype(f.channels) * (f.bits / 8);
    const qsizetype frames =
        std::min<qsizetype>(data.size() / frameBytes, qsizetype(f.rate) * wavClipLimitSeconds);
    // Each frame to the output's channels: mono is copied to both sides, more than two keep the first two,
    // and two become one by their mean.
    const auto frameAt = [&](qsizetype frame, int channel) {
        const char* p = data.data() + frame * frameBytes;
        const int bytesPerSample = f.bits / 8;
        if (outChannels == 1 && f.channels >= 2)
            return (sampleAt(p, f) + sampleAt(p + bytesPerSample, f)) / 2;
        return sampleAt(p + qsizetype(std::min(channel, f.channels - 1)) * bytesPerSample, f);
    };
    WavClip clip;
    clip.rate = outRate;
    clip.channels = outChannels;
    if (frames == 0)
        return clip;
    // Linear interpolation between the file's frames: enough for beeps and voices through a hall's speakers.
    const qsizetype outFrames = static_cast<qsizetype>(double(frames) * outRate / f.rate);
    clip.samples.reserve(outFrames * outChannels);
    for (qsizetype i = 0; i < outFrames; ++i) {
        const double position = double(i) * f.rate / outRate;
        const auto left = std::min(static_cast<qsizetype>(position), frames - 1);
        const qsizetype right = std::min(left + 1, frames - 1);
        const double share = position - double(left);
        for (int c = 0; c < outChannels; ++c) {
            const double v = frameAt(left, c) * (1 - share) + frameAt(right, c) * share;
            clip.samples.append(static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
        }
    }
    return clip;
}

} // namespace platform
