// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "twips.h"

#include "failure.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Fails on NaN, infinity or a magnitude beyond float's maximum; any other value is stored as the
// nearest float, so a half twip such as 5307.5 comes back exactly.
float toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        fail("overflow");
    return static_cast<float>(value);
}

// Far outside any screen, and well inside what QWidget accepts.
constexpr double pixelLimit = 1 << 22;

} // namespace

// In the default rounding mode halves go to even: 22.5 twips is 1.5 and gives 2, while 37.5 twips
// is 2.5 and also gives 2. The clamp keeps the int cast in range.
int twipsToPixel(double twips) {
    const double pixels = std::nearbyint(twips / twipsPerPixel);
    return static_cast<int>(std::clamp(pixels, -pixelLimit, pixelLimit));
}

TwipsGeometry::TwipsGeometry(QWidget* self, double left, double top, double width, double height)
    : self_(self), left_(toSingle(left)), top_(toSingle(top)), width_(toSingle(std::max(0.0, width))),
      height_(toSingle(std::max(0.0, height))) {
    place();
}

void TwipsGeometry::setLeft(double value) {
    left_ = toSingle(value);
    place();
}
void TwipsGeometry::setTop(double value) {
    top_ = toSingle(value);
    place();
}
void TwipsGeometry::setWidth(double value) {
    width_ = toSingle(std::max(0.0, value));
    place();
}
void TwipsGeometry::setHeight(double value) {
    height_ = toSingle(std::max(0.0, value));
    place();
}
// All four values are converted before any field is written, so a value that fails does so before
// the stored geometry changes.
void TwipsGeometry::Move(double left, double top, double width, double height) {
    const float l = toSingle(left), t = toSingle(top);
    const float w = toSingle(std::max(0.0, width)), h = toSingle(std::max(0.0, height));
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    place();
}

bool TwipsGeometry::Visible() const {
    return !self_->isHidden();
}

// Edges are rounded rather than the size: left 10 and width 10 twips give x 1 and right 1, so
// width 0. A neighbour starting at 20 twips also starts at pixel 1.
void TwipsGeometry::place() {
    const int x = twipsToPixel(static_cast<double>(left_));
    const int y = twipsToPixel(static_cast<double>(top_));
    const int right = twipsToPixel(static_cast<double>(left_) + static_cast<double>(width_));
    const int bottom = twipsToPixel(static_cast<double>(top_) + static_cast<double>(height_));
    self_->setGeometry(x, y, std::max(0, right - x), std::max(0, bottom - y));
    // Runs after setGeometry, so an override sees the new size.
    geometryChanged();
}

} // namespace platform
