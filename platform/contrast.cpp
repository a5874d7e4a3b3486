// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "contrast.h"

#include <cmath>

namespace platform {

namespace {
double linear(double channel) {
    // This turns a gamma-encoded sRGB channel (0 to 1) into linear light; below 0.04045 the curve
    // is a straight line.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // These are the sRGB luminance weights, with green counting most: white gives 1 and black
    // gives 0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The brighter colour always goes on top, so argument order does not matter: black on white
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred) {
    if (contrastRatio(background, preferred) >= readableContrast)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a tie, black is chosen.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

QColor legibleOn(const QColor& colour, const QColor& ground) {
    if (contrastRatio(colour, ground) >= readableContrast)
        return colour;
    // A ground darker than 0.18 luminance pushes the colour toward white, and a lighter one toward
    // black.
    const QColor toward = relativeLuminance(ground) < 0.18 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor from = colour.toRgb();
    // The colour is mixed in steps of 5%, and the first mix that reaches 4.5 : 1 is returned, so
    // the colour changes as little as possible. If 15% is enough, the loop stops at step 3.
    for (int step = 1; step <= 20; ++step) {
        const double share = step / 20.0;
        const auto mix = [share](double a, double b) { return a + (b - a) * share; };
        const QColor mixed = QColor::fromRgbF(static_cast<float>(mix(from.redF(), toward.redF())),
                                              static_cast<float>(mix(from.greenF(), toward.greenF())),
                                              static_cast<float>(mix(from.blueF(), toward.blueF())));
        if (contrastRatio(mixed, ground) >= readableContrast)
            return mixed;
    }
    // At step 20 the mix is pure white or black, so this is reached only when even that misses 4.5
    // : 1; the pure colour is returned anyway.
    return toward;
}

} // namespace platform
