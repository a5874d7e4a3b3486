// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The 1024 x 768 board background: a cheering sky band, a verse band, and the field green the
// lanes are painted on.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen {
namespace {

// Designed size in logical pixels. drawBackground multiplies the image by scale and scales the
// painter, so every coordinate below stays in these units at either density.
constexpr int kW = 1024;
constexpr int kH = 768;
// Rows 0..100 are sky and 101..179 the verse band. Rows 180..199 are a pale strip that grass tufts
// grow into from below, and rows 200..767 are solid field green.
constexpr int kSkyBottom = 100;   // last row of the sky band
constexpr int kVerseTop = 101;    // first row of the verse band (its top rule)
constexpr int kVerseBottom = 179; // last row of the verse band (its bottom rule)
constexpr int kSolidGreenTop = 200;

const QColor kInk(44, 38, 52);

// One child standing in the sky band. x is the centre of the figure, which is drawn with its feet
// near row 97 and enlarged by scale.
struct Kid {
    double x;
    double scale;
    QColor skin, shirt, trousers, hair;
    // A value of 1 adds pigtail circles behind the short hair. A value of 2 replaces the hair with
    // a cap, and any other value draws short hair alone.
    int hairStyle; // 0 short, 1 pigtails, 2 cap
    bool waving;   // one arm up and one out instead of both up
};

// Round caps and joins make the thick under-stroke in outlined swell evenly around every curve and
// limb end.
QPen inkPen(double width) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws the parts first as a thick ink stroke, then as fills on top: what stays visible is one clean
// outline around the whole figure without computing any path union.
void outlined(QPainter& p, const std::vector<std::pair<QPainterPath, QBrush>>& parts, double width) {
    // Each stroke is centred on its path, so the later fills cover its inner half. With width 2.4
    // the visible outline is 1.2 pixels, and strokes where parts overlap disappear.
    p.setPen(inkPen(width));
    p.setBrush(Qt::NoBrush);
    for (const auto& part : parts)
        p.drawPath(part.first);
    p.setPen(Qt::NoPen);
    for (const auto& [path, brush] : parts) {
        p.setBrush(brush);
        p.drawPath(path);
    }
}

QPainterPath circle(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// The origin sits at the feet on row 97, with y negative upwards; the head centre is at -65. Parts
// are pushed in drawing order: legs and shoes, arms, shirt, pigtails, head, hair. Later fills
// cover earlier ones.
void drawKid(QPainter& p, const Kid& kid) {
    p.save();
    p.translate(kid.x, 97);
    p.scale(kid.scale, kid.scale);
    const double side[2] = {-1, 1};
    std::vector<std::pair<QPainterPath, QBrush>> parts;
    for (double s : side) {
        parts.push_back({taperedSegment({4.5 * s, -26}, 3.6, {6.5 * s, -6}, 3.0), kid.trousers});
        parts.push_back({ellipse({8.5 * s, -3.5}, 5.6, 3.3), QColor(60, 52, 64)});
    }
    for (double s : side) {
        // When waving, only the left arm (s < 0) is raised. The right arm goes out sideways, with
        // the elbow at 21 and the hand at 31 instead of 17 and 22.
        const bool up = !kid.waving || s < 0;
        const QPointF shoulder(8 * s, -49);
        const QPointF elbow = up ? QPointF(17 * s, -63) : QPointF(21 * s, -50);
        const QPointF hand = up ? QPointF(22 * s, -81) : QPointF(31 * s, -62);
        // Forearm and hand go in before the upper arm, so the sleeve's fill lies over the elbow
        // joint.
        parts.push_back({taperedSegment(elbow, 2.8, hand, 2.6), kid.skin});
        parts.push_back({circle(hand, 4.6), kid.skin});
        parts.push_back({taperedSegment(shoulder, 4.2, elbow, 3.6), kid.shirt});
    }
    QPainterPath shirt;
    shirt.moveTo(-10, -53);
    shirt.quadTo(0, -57, 10, -53);
    shirt.quadTo(14, -38, 13.5, -22);
    shirt.lineTo(-13.5, -22);
    shirt.quadTo(-14, -38, -10, -53);
    parts.push_back({shirt, kid.shirt});
    // The pigtails are pushed before the head circle, so the head hides their inner halves and
    // only the tufts show.
    if (kid.hairStyle == 1)
        for (double s : side)
            parts.push_back({circle({14.5 * s, -70}, 5.2), kid.hair});
    parts.push_back({circle({0, -65}, 13.5), kid.skin});
    QPainterPath hair;
    if (kid.hairStyle == 2) {
        hair.moveTo(-13.6, -67);
        hair.cubicTo(-13, -84, 13, -84, 13.6, -67);
        hair.lineTo(24, -68);
        hair.quadTo(20, -64, 12, -64);
        hair.lineTo(-13.6, -66);
        hair.closeSubpath();
    } else {
        hair.moveTo(-13.8, -64);
        hair.cubicTo(-15, -84, 15, -84, 13.8, -64);
        hair.quadTo(10, -72, 3, -71);
        hair.quadTo(-2, -74, -6, -70);
        hair.quadTo(-11, -70, -13.8, -64);
        hair.closeSubpath();
    }
    // The cap takes the shirt colour darkened, which QColor::darker(130) does by dividing the
    // brightness by 1.3.
    parts.push_back({hair, kid.hairStyle == 2 ? kid.shirt.darker(130) : kid.hair});
    outlined(p, parts, 2.4);

    // Face and a stripe on the shirt.
    p.setPen(Qt::NoPen);
    // Details come after outlined and have no outline. This one is a translucent white stripe
    // across the shirt on rows -40..-36.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(-13, -40, 26, 4));
    p.setBrush(kInk);
    for (double s : side)
        p.drawEllipse(QPointF(4.6 * s, -64), 1.7, 2.0);
    p.setBrush(QColor(255, 120, 130, 120));
    for (double s : side)
        p.drawEllipse(QPointF(8.4 * s, -59.5), 2.6, 1.9);
    // The smile is an open curve drawn with a brush, so its fill closes along the chord into a red
    // mouth under the 1.6 ink stroke.
    QPainterPath smile;
    smile.moveTo(-5, -59.5);
    smile.quadTo(0, -53.5, 5, -59.5);
    p.setPen(inkPen(1.6));
    p.setBrush(QColor(200, 60, 70));
    p.drawPath(smile);
    p.restore();
}

// A round cheetah mascot face cheering with both paws up.
void drawMascot(QPainter& p, QPointF centre, double scale) {
    // Uses the same stroke-then-fill outline. Arms run from the body to raised paws at (±41, -16),
    // and the ears are at (±17, -20). The head circle of radius 26 is pushed last, so it covers
    // the arm roots and the lower ears.
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    const QColor fur(238, 176, 64), cream(252, 240, 214), dark(40, 30, 22);
    const double side[2] = {-1, 1};
    std::vector<std::pair<QPainterPath, QBrush>> parts;
    for (double s : side) {
        parts.push_back({taperedSegment({18 * s, 17}, 6.5, {39 * s, -12}, 5.0), fur});
        parts.push_back({circle({41 * s, -16}, 7.5), fur});
        parts.push_back({circle({17 * s, -20}, 8.5), fur});
    }
    parts.push_back({circle({0, 0}, 26), fur});
    outlined(p, parts, 2.6);

    p.setPen(Qt::NoPen);
    // Dark inner ears over the fur-coloured ear circles, with no outline because the pen is off.
    p.setBrush(dark);
    for (double s : side)
        p.drawEllipse(QPointF(17.5 * s, -20.5), 4.6, 4.6);
    p.setBrush(cream);
    for (double s : side)
        p.drawEllipse(QPointF(6.5 * s, 10), 8.5, 7);
    p.drawEllipse(QPointF(0, 16), 8, 6);
    // Spots on the brow and cheeks, placed by hand so the face stays friendly.
    p.setBrush(dark);
    const QPointF spots[] = {{-6, -19}, {0, -21}, {6, -19}, {-11, -14}, {11, -14}, {-3, -15}, {3, -15},
                             {-20, 2},  {20, 2},  {-18, 9}, {18, 9},    {-22, -6}, {22, -6}};
    for (const QPointF& spot : spots)
        p.drawEllipse(spot, 1.6, 1.6);
    // For each eye: the white, then a pupil shifted towards the nose and down, then a small
    // highlight.
    for (double s : side) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(9 * s, -5), 5.4, 6.2);
        p.setBrush(dark);
        p.drawEllipse(QPointF(8.2 * s, -4), 3.2, 3.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(7.2 * s, -5.6), 1.1, 1.1);
        // Tear marks from the inner eye corner down beside the muzzle.
        QPainterPath tear;
        tear.moveTo(4.6 * s, 0);
        tear.quadTo(6 * s, 7, 13 * s, 12);
        // The pen is set only for the strokes and cleared straight after, so the next side's eye
        // ellipses stay unoutlined.
        p.setPen(QPen(dark, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tear);
        p.setPen(Qt::NoPen);
        // Toe lines on the raised paws.
        p.setPen(QPen(dark, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(38.5 * s, -21), QPointF(39 * s, -18));
        p.drawLine(QPointF(42.5 * s, -21.5), QPointF(42.5 * s, -18.5));
        p.setPen(Qt::NoPen);
    }
    QPainterPath nose;
    nose.moveTo(-4.5, 4.5);
    nose.quadTo(0, 3, 4.5, 4.5);
    nose.quadTo(0, 10, -4.5, 4.5);
    p.setBrush(dark);
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(-7, 14);
    mouth.quadTo(0, 23, 7, 14);
    mouth.quadTo(0, 17, -7, 14);
    p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(214, 70, 80));
    p.drawPath(mouth);
    p.restore();
}

// A glow of radius 48 fades to transparent. Twelve rays stand on radius 22, with bases ±0.16 rad
// wide, and their roots are hidden under the face of radius 25.
void drawSun(QPainter& p, QPointF c) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient glow(c, 48);
    glow.setColorAt(0, QColor(255, 250, 200, 160));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 48, 48);
    p.setPen(QPen(QColor(214, 130, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 176, 36));
    for (int i = 0; i < 12; ++i) {
        // Rays are 30° apart. Even rays reach 38 and odd rays reach 32, so long and short
        // alternate.
        const double a = i * std::numbers::pi / 6;
        const double len = (i % 2 == 0) ? 38 : 32;
        auto at = [&](double r, double da) { return c + r * QPointF(std::cos(a + da), std::sin(a + da)); };
        QPolygonF ray;
        ray << at(22, -0.16) << at(len, 0) << at(22, 0.16);
        p.drawPolygon(ray);
    }
    // The gradient centre is offset up and left of the disc, which lights the face from the top
    // left.
    QRadialGradient face(c + QPointF(-6, -7), 30);
    face.setColorAt(0, QColor(255, 244, 140));
    face.setColorAt(1, QColor(255, 206, 40));
    p.setBrush(face);
    p.drawEllipse(c, 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 10));
    p.drawEllipse(c + QPointF(-8, -4), 2.4, 3.0);
    p.drawEllipse(c + QPointF(8, -4), 2.4, 3.0);
    p.setBrush(QColor(255, 130, 90, 130));
    p.drawEllipse(c + QPointF(-14, 4), 3.6, 2.4);
    p.drawEllipse(c + QPointF(14, 4), 3.6, 2.4);
    QPainterPath smile;
    smile.moveTo(c + QPointF(-9, 5));
    smile.quadTo(c + QPointF(0, 15), c + QPointF(9, 5));
    p.setPen(QPen(QColor(120, 70, 10), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

// Seven circles form one path. WindingFill replaces QPainterPath's default odd-even rule, which
// would leave holes where the puffs overlap. A translucent blue copy drawn 3 pixels lower forms
// the shadow.
void drawCloud(QPainter& p, QPointF c, double scale) {
    QPainterPath cloud;
    const QPointF puffs[] = {{-26, 4}, {-12, -6}, {6, -10}, {22, -2}, {32, 6}, {0, 6}, {-34, 8}};
    const double radii[] = {12, 15, 17, 13, 9, 12, 8};
    for (std::size_t i = 0; i < std::size(puffs); ++i)
        cloud.addEllipse(c + scale * puffs[i], scale * radii[i], scale * radii[i]);
    cloud.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 196, 230, 120));
    p.drawPath(cloud.translated(0, 3));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(cloud);
}

void drawSkyBand(QPainter& p, const QString& sloganText) {
    // The gradient runs from row 0 to 100. The fill is kSkyBottom + 1 = 101 rows tall, so row 100
    // is sky too.
    QLinearGradient sky(0, 0, 0, kSkyBottom);
    sky.setColorAt(0, QColor(92, 182, 240));
    sky.setColorAt(1, QColor(184, 228, 252));
    p.fillRect(QRect(0, 0, kW, kSkyBottom + 1), sky);

    p.save();
    // Anything reaching past row 100 is cut, such as the sun's glow or a kid's shoe outline, so
    // the verse band's top rule stays clean.
    p.setClipRect(QRect(0, 0, kW, kSkyBottom + 1));
    p.setRenderHint(QPainter::Antialiasing);
    drawCloud(p, {372, 30}, 0.9);
    drawCloud(p, {640, 22}, 1.0);
    drawCloud(p, {868, 40}, 0.75);
    drawSun(p, {976, 40});

    // Confetti in the festival colours; the fixed seed keeps every regeneration identical.
    Lcg rng(77);
    const QColor confetti[] = {QColor(240, 70, 80), QColor(255, 200, 40), QColor(90, 120, 240),
                               QColor(250, 130, 200), QColor(255, 255, 255)};
    for (int i = 0; i < 46; ++i) {
        // x is in 290..930 and y in 4..52. The angle is in degrees from 0 to 180, and the colour
        // is picked by next() modulo the five entries.
        const QPointF at(rng.uniform(290, 930), rng.uniform(4, 52));
        const double angle = rng.uniform(0, 180);
        const QColor colour = confetti[rng.next() % std::size(confetti)];
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(QRectF(-2.5, -1.2, 5, 2.4));
        p.restore();
    }

    // Fields in order: x, scale, skin, shirt, trousers, hair, hairStyle, waving.
    const Kid kids[] = {
        {318, 1.00, QColor(255, 214, 180), QColor(232, 64, 64), QColor(60, 80, 150), QColor(60, 40, 30), 0,
         false},
        {486, 0.96, QColor(240, 196, 160), QColor(255, 170, 30), QColor(80, 70, 120), QColor(40, 30, 30), 1,
         true},
        {566, 1.02, QColor(255, 220, 190), QColor(70, 130, 230), QColor(50, 60, 90), QColor(90, 60, 30), 2,
         false},
        {742, 0.98, QColor(230, 184, 150), QColor(170, 90, 220), QColor(60, 60, 80), QColor(30, 24, 24), 1,
         false},
        {826, 1.00, QColor(255, 210, 176), QColor(240, 100, 160), QColor(60, 90, 160), QColor(70, 44, 26), 0,
         true},
    };
    // Children are drawn in array order, and then the two mascots are drawn on top of them, at x
    // 402 and 655.
    for (const Kid& kid : kids)
        drawKid(p, kid);
    drawMascot(p, {402, 66}, 0.96);
    drawMascot(p, {655, 66}, 0.96);
    p.restore();

    // Slogan: red on a thick white rim with a thin dark edge, so it holds on any part of the sky.
    QPainterPath slogan;
    // The text sits on its baseline at (0, 0), so the path's top is negative; the translate below
    // moves the ink itself into place.
    slogan.addText(0, 0, headlineFont(74), sloganText);
    // Left of the first child: a longer slogan than 화이팅! is drawn smaller, centred on the same line.
    constexpr double room = 240;
    // A wide slogan is shrunk to fit 240 pixels, and a narrow one is never enlarged. For example,
    // an ink width of 300 gives fit 0.8, and 200 gives 1.
    const double fit = std::min(1.0, room / slogan.boundingRect().width());
    slogan = QTransform::fromScale(fit, fit).map(slogan);
    const QRectF ink = slogan.boundingRect();
    const double fullHeight = ink.height() / fit;
    slogan.translate(20 - ink.left(), 14 + (fullHeight - ink.height()) / 2 - ink.top());
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Four layers go down in order: a darker shadow offset by (2, 3) at width 11, a dark edge at
    // 10, white at 7, then the red fill. That leaves a 3.5-pixel white rim with a half-pixel dark
    // edge beyond it.
    p.setPen(QPen(QColor(120, 20, 30), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(slogan.translated(2, 3));
    p.setPen(QPen(QColor(90, 20, 30), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(slogan);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(slogan);
    // The gradient spans the full-size box from row 14, whatever the fit, so a shrunk slogan shows
    // only the middle of the red ramp.
    QLinearGradient red(0, 14, 0, 14 + fullHeight);
    red.setColorAt(0, QColor(250, 60, 60));
    red.setColorAt(1, QColor(206, 16, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(slogan);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The band fills rows 101..179 (79 rows) in grey. Rules three rows thick go on 101..103 and
// 177..179. The two verse lines are each centred in a 35-row box starting at rows 105 and 139.
void drawVerseBand(QPainter& p, const QString (&verse)[2]) {
    const QColor rule(46, 48, 58);
    p.fillRect(QRect(0, kVerseTop, kW, kVerseBottom - kVerseTop + 1), QColor(222, 223, 228));
    p.fillRect(QRect(0, kVerseTop, kW, 3), rule);
    p.fillRect(QRect(0, kVerseBottom - 2, kW, 3), rule);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(verseFont(29));
    p.setPen(Qt::black);
    p.drawText(QRect(0, kVerseTop + 4, kW, 35), Qt::AlignCenter, verse[0]);
    p.drawText(QRect(0, kVerseTop + 38, kW, 35), Qt::AlignCenter, verse[1]);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawGrassEdge(QPainter& p) {
    // Rows 180..199 (200 - 179 - 1 = 20 rows) form a pale strip, which the grass tufts rise into
    // from the field below.
    p.fillRect(QRect(0, kVerseBottom + 1, kW, kSolidGreenTop - kVerseBottom - 1), QColor(240, 240, 242));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kFieldGreen));
    // Tufts of blades in one green: taller in the middle of each tuft, leaning outwards.
    Lcg rng(4242);
    // Tuft positions start at -8 and run past kW + 8, so tufts at both edges cross the picture
    // border. Each step is random in 9..15.
    for (double x = -8; x < kW + 8; x += rng.uniform(9, 15)) {
        // Each tuft has 3 to 5 blades, with the tallest between 9 and 15 pixels.
        const int blades = 3 + static_cast<int>(rng.next() % 3);
        const double tallest = rng.uniform(9, 15);
        for (int b = 0; b < blades; ++b) {
            // Offsets are centred on the tuft. For 5 blades they are -5.2, -2.6, 0, 2.6 and 5.2.
            // Each step out loses 22% of the height, so the outer blades are 44% shorter. The lean
            // grows with the offset, so tips point outwards.
            const double offset = (b - (blades - 1) / 2.0) * 2.6;
            const double height = tallest * (1 - 0.22 * std::abs(offset) / 2.6) + rng.uniform(-1.5, 1.0);
            const double lean = offset * 0.9 + rng.uniform(-1.5, 1.5);
            const double base = x + offset;
            QPainterPath blade;
            // Blade bases start on row 201, inside the field, so no gap appears between a blade
            // and the solid green.
            blade.moveTo(base - 2.2, kSolidGreenTop + 1);
            blade.quadTo(base - 0.6, kSolidGreenTop - height * 0.5, base + lean, kSolidGreenTop - height);
            blade.quadTo(base + 0.6, kSolidGreenTop - height * 0.5, base + 2.2, kSolidGreenTop + 1);
            blade.closeSubpath();
            p.drawPath(blade);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // Solid field last and without antialiasing, so its value is exact down to the last pixel.
    p.fillRect(QRect(0, kSolidGreenTop, kW, kH - kSolidGreenTop), QColor::fromRgb(kFieldGreen));
}

} // namespace

// The default words for drawBackground; other languages pass their own slogan and verse.
BackgroundWords koreanWords() {
    return {QStringLiteral("화이팅!"),
            {QStringLiteral("한 걸음씩 함께 내디디면"), QStringLiteral("끝까지 웃으며 달릴 수 있어요")}};
}

// RGB32 has no alpha, so the white fill is the base under every band. At scale 2 the image is 2048
// x 1536 and the painter is scaled to match, so the same calls draw finer edges. The order is sky,
// then verse, then grass and field.
QImage drawBackground(int scale, const BackgroundWords& words) {
    QImage image(kW * scale, kH * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    if (scale != 1)
        p.scale(scale, scale);
    drawSkyBand(p, words.slogan);
    drawVerseBand(p, words.verse);
    drawGrassEdge(p);
    return image;
}

} // namespace gen
