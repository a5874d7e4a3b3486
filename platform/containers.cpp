// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "containers.h"

#include "control_kit.h"

#include <QPainter>
#include <algorithm>

namespace platform {

// ---- Frame ------------------------------------------------------------------------------------------

Frame::Frame(QWidget* container, double left, double top, double width, double height, const QString& caption,
             Border border)
    : QGroupBox(caption, container), TwipsGeometry(this, left, top, width, height), border_(border),
      back_(palette().color(QPalette::Window)), captionColor_(palette().color(QPalette::WindowText)) {
    setFlat(border != Border::Etched);
}

// The colour is kept in back_ rather than the palette because paintEvent fills from it; update()
// schedules that repaint.
void Frame::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void Frame::setCaptionColor(const QColor& color) {
    captionColor_ = color;
    // The colour is kept for paintEvent and also set in the palette for every state, so the
    // caption stays the same colour when the window is inactive or the frame is disabled.
    setColorRole(this, QPalette::WindowText, color);
}

// This replaces QGroupBox's own painting: it fills the background, draws the single black outline
// if there is one, then draws the etched lines and the caption.
void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (border_ == Border::Single) {
        p.setPen(QColor(0, 0, 0));
        // Shrinking by one pixel keeps the one-pixel pen inside the widget, so a 100 x 50 frame is
        // outlined from (0,0) to (99,49).
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // A frame with neither an etched border nor a caption has nothing more to draw.
    if (border_ != Border::Etched && title().isEmpty())
        return;
    // An etched frame: a light and a dark line, broken at the top-left by the caption.
    const QFontMetrics metrics(font());
    const int captionHeight = title().isEmpty() ? 0 : metrics.height();
    // The top line runs through the middle of the caption text: a caption 16 pixels high puts it
    // at y 8. With no caption it is at y 0.
    const int y = captionHeight / 2;
    // The right and bottom are pulled in by 2 so that the light copy, shifted by one pixel, still
    // fits.
    const QRect box = rect().adjusted(0, y, -2, -2);
    if (border_ == Border::Etched) {
        p.setPen(QColor(255, 255, 255, 200));
        // The light line is drawn first and the dark one over it, so the dark line wins where the
        // two overlap.
        p.drawRect(box.translated(1, 1));
        p.setPen(QColor(0, 0, 96));
        p.drawRect(box);
    }
    if (!title().isEmpty()) {
        const int x = 6;
        const QRect caption(x, 0, metrics.horizontalAdvance(title()) + 4, captionHeight);
        // Filling the caption box with the background colour breaks the lines behind the caption;
        // the extra 4 pixels leave 2 on each side of the centred text.
        p.fillRect(caption, back_);
        p.setFont(font());
        p.setPen(captionColor_);
        p.drawText(caption, Qt::AlignCenter, title());
    }
}

// ---- Shape ------------------------------------------------------------------------------------------

Shape::Shape(QWidget* container, double left, double top, double width, double height, const QColor& fill,
             const QColor& border, int borderPixels)
    : QWidget(container), TwipsGeometry(this, left, top, width, height), fill_(fill), border_(border),
      borderPixels_(borderPixels) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so insetting by half its width keeps the whole stroke
    // inside the widget: a 4-pixel border is inset by 2.
    const double inset = borderPixels_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // The corner radius is a sixth of the shorter side: a 120 x 60 box gets corners of radius 10.
    const double radius = std::min(box.width(), box.height()) / 6.0;
    p.setPen(QPen(border_, borderPixels_));
    p.setBrush(fill_);
    p.drawRoundedRect(box, radius, radius);
}

} // namespace platform
