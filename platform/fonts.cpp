// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "fonts.h"

#include <QFontDatabase>
#include <cmath>
#include <span>

namespace platform {

namespace {

struct Substitute {
    const char* family;
    QFont::Weight regular; // the weight that stands in for the face's own 400
};

// Each face's stand-ins: the first the system has, else the last (the toolkit then finds what it can).
// On Debian the designed faces are not free. Nanum Gothic is the plain gothic closest to 굴림; 견고딕 is
// a heavy display gothic even at weight 400, which Nanum Square ExtraBold matches best.
// On Windows the designed faces themselves where the system has them (굴림 is "Gulim", HY견고딕
// "HYGothic-Extra"), else Windows' own Korean interface font, 맑은 고딕 ("Malgun Gothic"), bold for the
// heavy one; last the Nanum faces, which Wine offers from the host (Wine has neither of Windows' faces).
std::span<const Substitute> substitutes(Face face) {
#ifdef Q_OS_WIN
    static constexpr Substitute gulim[] = {
        {"Gulim", QFont::Normal}, {"Malgun Gothic", QFont::Normal}, {"NanumGothic", QFont::Normal}};
    static constexpr Substitute gyeonGothic[] = {{"HYGothic-Extra", QFont::Normal},
                                                 {"Malgun Gothic", QFont::Bold},
                                                 {"NanumSquare", QFont::ExtraBold},
                                                 {"NanumGothic", QFont::ExtraBold}};
#else
    static constexpr Substitute gulim[] = {{"NanumGothic", QFont::Normal}};
    static constexpr Substitute gyeonGothic[] = {{"NanumSquare", QFont::ExtraBold}};
#endif
    switch (face) {
    case Face::HYGyeonGothic:
        return gyeonGothic;
    case Face::Gulim:
        break;
    }
    return gulim;
}

Substitute substitute(Face face) {
    const std::span<const Substitute> candidates = substitutes(face);
    for (const Substitute& s : candidates.first(candidates.size() - 1))
        if (QFontDatabase::hasFamily(QString::fromLatin1(s.family)))
            return s;
    return candidates.back();
}

} // namespace

int pointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont font(Face face, double points, bool bold) {
    const Substitute s = substitute(face);
    QFont f(QString::fromLatin1(s.family));
    f.setPixelSize(pointsToPixels(points));
    f.setWeight(bold ? std::max(QFont::Bold, s.regular) : s.regular);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont defaultFont() {
    return font(Face::Gulim, 9.0);
}

} // namespace platform
