// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The program's sounds: the start signal (three short countdown beeps and a longer, higher "go" tone),
// and the quiz's tick, time-up and buzz.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace gen {
namespace {

struct Tone {
    double start;     // seconds
    double length;    // seconds, including the release
    double frequency; // Hz
};

// Raised-cosine ramps: no clicks at the edges, and a gentle exponential fade while the tone holds.
double envelope(double t, double length, double attack, double release, double decayPerSecond) {
    if (t < 0 || t > length)
        return 0;
    double gain = std::exp(-decayPerSecond * t);
    if (t < attack)
        gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (t > length - release)
        gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / release);
    return gain;
}

// Tones mixed and brought to a peak of -3 dBFS. A little second and third harmonic makes a beep cut
// through room noise on small speakers.
std::vector<std::int16_t> mixTones(double total, std::initializer_list<Tone> tones, double hold) {
    const auto count = static_cast<std::size_t>(total * kSampleRate);
    std::vector<double> mix(count, 0.0);
    for (const Tone& tone : tones) {
        const bool last = tone.frequency > 1000 && tone.length > 0.3;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / kSampleRate - tone.start;
            const double g = envelope(t, tone.length, 0.008, last ? 0.12 : 0.04, last ? 1.2 : hold);
            if (g == 0)
                continue;
            const double w = 2 * std::numbers::pi * tone.frequency * t;
            mix[i] += g * (std::sin(w) + 0.25 * std::sin(2 * w) + 0.12 * std::sin(3 * w));
        }
    }
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    const double target = std::pow(10.0, -3.0 / 20.0) * 32767.0; // -3 dBFS
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(mix[i] / peak * target));
    return samples;
}

} // namespace

std::vector<std::int16_t> synthesiseStartSound() {
    return mixTones(
        2.2, {{0.00, 0.18, 880.0}, {0.50, 0.18, 880.0}, {1.00, 0.18, 880.0}, {1.50, 0.62, 1760.0}}, 2.0);
}

// The answer timer's last seconds: one short, high blip a second, well under the second it marks.
std::vector<std::int16_t> synthesiseTickSound() {
    return mixTones(0.3, {{0.0, 0.15, 1320.0}}, 2.0);
}

// Time is up: two long low tones falling, unlike any beep of the start.
std::vector<std::int16_t> synthesiseTimeUpSound() {
    return mixTones(1.3, {{0.0, 0.55, 659.3}, {0.6, 0.7, 523.3}, {0.6, 0.7, 392.0}}, 0.8);
}

// A team buzzed first: a bright rising pair, at once.
std::vector<std::int16_t> synthesiseBuzzSound() {
    return mixTones(0.6, {{0.0, 0.16, 987.8}, {0.12, 0.45, 1318.5}}, 3.0);
}
} // namespace gen
