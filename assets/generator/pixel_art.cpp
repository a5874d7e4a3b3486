// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The pixel-art pictures: window icon, exit door and link cursor. Each is drawn once, in the design's
// pixel coordinates, at a scale: 1 gives the designed picture, 2 the same drawing on a grid twice as
// fine for dense screens. A straight run of the design becomes a block of fine pixels; every slant,
// curve and corner is worked out again on the finer grid, and outlines keep the design's weight, so the
// dense picture reads as the same drawing with smoother edges rather than as the small one blown up.
//
// The icon's and the door's shapes are sampled at the centres of the fine pixels, in design coordinates
// where a pixel's centre is a whole number: at scale 1 that is the pixel itself, at scale 2 a quarter of
// a design pixel either way. The hand, a picture of placed pixels, is refined from them.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace gen {
namespace {

// The design coordinate of the centre of fine pixel `fine` (a column or a row).
double design(int fine, int scale) {
    return (fine + 0.5) / scale - 0.5;
}

// Fills the design pixels x0..x1, y0..y1 (inclusive) at the scale.
void fill(IndexedImage& img, int scale, int x0, int y0, int x1, int y1, int v) {
    for (int y = y0 * scale; y < (y1 + 1) * scale; ++y)
        for (int x = x0 * scale; x < (x1 + 1) * scale; ++x)
            img.at(x, y) = v;
}

// ---- the icon ----

// A corner of the design cut by one pixel: the fine pixels of that corner pixel more than half a pixel
// from the corner it shares with the inside go. At scale 1 that is the whole pixel; at 2, three of its
// four fine pixels, so the cut becomes a rounded step rather than a square notch. (dx, dy) points inward.
void roundCorner(IndexedImage& img, int scale, int designX, int designY, int dx, int dy) {
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) {
            // From the outer corner of the pixel, in design pixels: the inner corner is at (1, 1).
            const double a = (i + 0.5) / scale, b = (j + 0.5) / scale;
            if ((1 - a) + (1 - b) > 0.5)
                img.at(designX * scale + (dx > 0 ? i : scale - 1 - i),
                       designY * scale + (dy > 0 ? j : scale - 1 - j)) = kTransparent;
        }
}

void roundCorners(IndexedImage& img, int scale, int x0, int y0, int x1, int y1) {
    roundCorner(img, scale, x0, y0, 1, 1);
    roundCorner(img, scale, x1, y0, -1, 1);
    roundCorner(img, scale, x0, y1, 1, -1);
    roundCorner(img, scale, x1, y1, -1, -1);
}

// A bevelled monitor box with rounded corners; the screen is drawn by the caller.
void monitorCase(IndexedImage& img, int scale, int x0, int y0, int x1, int y1, bool bevel) {
    fill(img, scale, x0, y0, x1, y1, Black);
    fill(img, scale, x0 + 1, y0 + 1, x1 - 1, y1 - 1, Silver);
    if (bevel) {
        fill(img, scale, x0 + 1, y0 + 1, x1 - 1, y0 + 1, White);
        fill(img, scale, x0 + 1, y1 - 1, x1 - 1, y1 - 1, Grey);
        fill(img, scale, x0 + 1, y0 + 1, x0 + 1, y1 - 1, White);
        fill(img, scale, x1 - 1, y0 + 1, x1 - 1, y1 - 1, Grey);
    }
    roundCorners(img, scale, x0, y0, x1, y1);
}

// The sine wave is sampled at every fine column, so at scale 2 it climbs in half-steps of the design's
// pixels; each column is joined to the one before, so the stroke never breaks on a steep stretch.
void screenWithWave(IndexedImage& img, int scale, int x0, int y0, int x1, int y1,
                    const std::vector<int>& gridX, const std::vector<int>& gridY, double amplitude,
                    int thickness) {
    fill(img, scale, x0, y0, x1, y1, Black);
    for (int x : gridX)
        fill(img, scale, x, y0, x, y1, Green);
    for (int y : gridY)
        fill(img, scale, x0, y, x1, y, Green);
    const double mid = (y0 + y1) / 2.0;
    auto waveY = [&](int fineX) {
        const double t = std::clamp((design(fineX, scale) - x0) / double(x1 - x0), 0.0, 1.0);
        const double y = mid - amplitude * std::sin(2 * std::numbers::pi * t);
        return static_cast<int>(std::lround(y * scale + (scale - 1) / 2.0)); // the fine row centred on y
    };
    const int top = y0 * scale, bottom = (y1 + 1) * scale - 1;
    int previous = waveY(x0 * scale);
    for (int x = x0 * scale; x < (x1 + 1) * scale; ++x) {
        const int y = waveY(x);
        const int from = std::min(y, previous + (y > previous ? 1 : 0));
        const int to = std::max(y, previous - (y < previous ? 1 : 0));
        for (int yy = from; yy <= to + thickness * scale - 1; ++yy)
            if (yy >= top && yy <= bottom)
                img.at(x, yy) = White;
        previous = y;
    }
}

IndexedImage icon32(int scale) {
    IndexedImage img(32 * scale, 32 * scale, kTransparent);
    monitorCase(img, scale, 1, 3, 30, 24, true);
    // Sunken screen edge: shadow on top and left, light on the other sides.
    fill(img, scale, 4, 6, 27, 6, Grey);
    fill(img, scale, 4, 6, 4, 21, Grey);
    fill(img, scale, 5, 21, 27, 21, White);
    fill(img, scale, 27, 7, 27, 21, White);
    screenWithWave(img, scale, 5, 7, 26, 20, {8, 12, 16, 20, 24}, {10, 14, 18}, 4.6, 2);
    fill(img, scale, 24, 22, 25, 22, Lime); // power light
    // Neck and foot.
    fill(img, scale, 12, 25, 19, 26, Black);
    fill(img, scale, 13, 25, 18, 25, Grey);
    fill(img, scale, 13, 26, 18, 26, Silver);
    fill(img, scale, 7, 27, 24, 30, Black);
    fill(img, scale, 8, 28, 23, 29, Silver);
    fill(img, scale, 8, 28, 23, 28, White);
    roundCorners(img, scale, 7, 27, 24, 30);
    return img;
}

IndexedImage icon16(int scale) {
    IndexedImage img(16 * scale, 16 * scale, kTransparent);
    monitorCase(img, scale, 0, 1, 15, 12, false);
    screenWithWave(img, scale, 2, 3, 13, 9, {5, 10}, {6}, 2.4, 1);
    fill(img, scale, 12, 11, 12, 11, Lime);
    fill(img, scale, 5, 13, 10, 13, Black);
    fill(img, scale, 6, 13, 9, 13, Grey);
    fill(img, scale, 3, 14, 12, 15, Black);
    fill(img, scale, 4, 14, 11, 14, Silver);
    roundCorner(img, scale, 3, 15, 1, -1);
    roundCorner(img, scale, 12, 15, -1, -1);
    return img;
}

// ---- the link cursor ----

// The pointing hand of the design, a text row to a pixel row: X outline, o fill, . outside. The fingertip
// pixel at column 6 of the top row is the hot spot.
const char* const kHandRows[] = {
    ".....XXX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooXXX",
    "....XoooXooXXX",
    "....XoooXooXooXX",
    "....XoooXooXooXoX",
    ".XX.XoooXooXooXooX",
    "XooXXoooooooooooooX",
    "XoooXoooooooooooooX",
    ".XooXoooooooooooooX",
    ".XoooooooooooooooX",
    "..XooooooooooooooX",
    "..XoooooooooooooX",
    "...XooooooooooooX",
    "...XoooooooooooX",
    "....XooooooooooX",
    "....XooooooooooX",
    "....XXXXXXXXXXXX",
};

char handPixel(int x, int y) {
    constexpr int rows = static_cast<int>(std::size(kHandRows));
    if (y < 0 || y >= rows || x < 0 || x >= static_cast<int>(std::strlen(kHandRows[y])))
        return '.';
    return kHandRows[y][x];
}

} // namespace

std::vector<IndexedImage> drawIconPixelArt(int scale) {
    return {icon32(scale), icon16(scale)};
}

// The door stands open into a dark room; an arrow points in.
IndexedImage drawExitPixelArt(int scale) {
    enum Exit : int {
        K = 0,
        Maroon = 1,
        Navy = 4,
        Teal = 6,
        DarkGrey = 7,
        Clear = 8,
        Yellow = 11,
        Cyan = 14,
        W = 15
    };
    const int width = 34 * scale, height = 33 * scale;
    IndexedImage img(width, height, Clear);
    // Door frame with a dark opening.
    fill(img, scale, 9, 4, 23, 32, K);
    fill(img, scale, 10, 5, 22, 32, DarkGrey);
    fill(img, scale, 12, 7, 20, 32, K);
    fill(img, scale, 13, 8, 19, 32, Navy);

    // The open leaf on its hinge at the right of the frame. Its free edge is nearer to the viewer, so it
    // rises above the frame: that slant is what makes it read as open. Its top edge is a straight line,
    // 4 pixels up over 9 across, stepped at the grid it is drawn on.
    auto leafTop = [scale](int fineX) {
        const double edge = 4.0 - (4.0 * (design(fineX, scale) - 24) + 4.0) / 9.0;
        return std::max(0, static_cast<int>(std::ceil((edge + 0.5) * scale - 0.5)));
    };
    for (int x = 24 * scale; x < width; ++x)
        for (int y = leafTop(x); y < height; ++y) {
            const bool edge = x < 25 * scale || x >= 33 * scale || y < leafTop(x) + scale || y >= 32 * scale;
            img.at(x, y) = edge ? K : Maroon;
        }
    for (int x = 26 * scale; x < 32 * scale; ++x)
        for (int y = leafTop(x) + 3 * scale; y < 30 * scale; ++y) {
            const int u = x / scale, v = y / scale;
            if (u == 26 || u == 31 || y < leafTop(x) + 4 * scale || v == 15 || v == 29)
                img.at(x, y) = DarkGrey; // panel mouldings
        }
    // The knob: round, a pixel's radius about the middle of its two designed pixels.
    for (int y = 17 * scale; y < 21 * scale; ++y)
        for (int x = 28 * scale; x < 31 * scale; ++x)
            if (std::hypot(design(x, scale) - 29, design(y, scale) - 18.5) <= 1.0)
                img.at(x, y) = Yellow;

    // Arrow: a shaft and a head with 45-degree sides, then a black rim of the design's width around it.
    constexpr int kShaftStart = 2, kHeadBase = 9, kTip = 18, kMid = 16;
    IndexedImage mask(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = design(x, scale), v = design(y, scale);
            const bool shaft = u > kShaftStart - 0.5 && u < kHeadBase + 0.5 && std::abs(v - kMid) < 2.5;
            const bool head = u > kHeadBase - 0.5 && std::abs(v - kMid) < kTip + 0.5 - u;
            mask.at(x, y) = shaft || head ? 1 : 0;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (mask.at(x, y)) {
                img.at(x, y) = Cyan;
                continue;
            }
            bool edge = false;
            for (int dy = -scale; dy <= scale; ++dy)
                for (int dx = -scale; dx <= scale; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height && mask.at(nx, ny))
                        edge = true;
                }
            if (edge)
                img.at(x, y) = K;
        }
    // Light along the top of the arrow, one design pixel in from its edge on the head, and shade along
    // the bottom, in every design column but the first of the shaft, the head's base and the tip.
    for (int x = 0; x < width; ++x) {
        const int column = x / scale;
        const bool onShaft = column > kShaftStart && column < kHeadBase;
        const bool onHead = column > kHeadBase && column < kTip;
        if (!onShaft && !onHead)
            continue;
        int first = -1, last = -1;
        for (int y = 0; y < height; ++y)
            if (mask.at(x, y)) {
                if (first < 0)
                    first = y;
                last = y;
            }
        const int lightTop = onShaft ? first : first + scale;
        for (int y = lightTop; y < lightTop + scale && y <= last; ++y)
            img.at(x, y) = W;
        for (int y = std::max(last - scale + 1, lightTop + scale); y <= last; ++y)
            img.at(x, y) = Teal;
    }
    return img;
}

// The hand is drawn from its design rows. On the finer grid each design pixel's block takes, at each of
// its corners, the colour of its two neighbours at that corner where those two agree and the other two
// do not (the rule known as Scale2x): every step of a slant becomes a finer step, the corners of the
// fingertips round off, and the outline keeps the design's weight.
IndexedImage drawHandCursor(int scale) {
    if (scale != 1 && scale != 2)
        throw std::invalid_argument("the hand is drawn at scale 1 or 2");
    const int size = 32 * scale;
    IndexedImage img(size, size, kTransparent);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int px = x / scale, py = y / scale;
            char colour = handPixel(px, py);
            if (scale == 2) {
                // The neighbours towards this fine pixel's corner of its design pixel, and away from it.
                const int dx = x % 2 == 0 ? -1 : 1, dy = y % 2 == 0 ? -1 : 1;
                const char towardsX = handPixel(px + dx, py), towardsY = handPixel(px, py + dy);
                const char awayX = handPixel(px - dx, py), awayY = handPixel(px, py - dy);
                if (towardsX == towardsY && towardsX != awayY && towardsY != awayX)
                    colour = towardsX;
            }
            if (colour != '.')
                img.at(x, y) = colour == 'X' ? 0 : 1;
        }
    return img;
}

} // namespace gen
