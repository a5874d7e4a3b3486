// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "buttons.h"

#include "contrast.h"

#include "failure.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

// ---- CommandButton ----------------------------------------------------------------------------------

CommandButton::CommandButton(QWidget* container, double left, double top, double width, double height)
    : QAbstractButton(container), TwipsGeometry(this, left, top, width, height),
      back_(palette().color(QPalette::Button)) {
    // Tab and clicks both give the focus; setTabStop(false) leaves only clicks.
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setCaption(const QString& caption) {
    setText(caption);
    update();
}

void CommandButton::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void CommandButton::setTextFollowsBack(bool follows) {
    textFollowsBack_ = follows;
    update();
}

void CommandButton::setEmblem(const QImage& emblem) {
    emblem_ = emblem;
    update();
}

QColor CommandButton::captionColour() const {
    // A disabled button's caption is always mid-grey, whatever the back colour.
    if (!isEnabled())
        return {128, 128, 128};
    const QColor own = palette().color(QPalette::Active, QPalette::ButtonText);
    return textFollowsBack_ ? readableOn(back_, own) : own;
}

void CommandButton::drawCaption(QPainter& p, QRect r, QPoint shift) const {
    // The caption's room is the button inset 3 pixels left and right and 2 top and bottom, moved
    // by the sunken shift.
    const QRect room = r.adjusted(3, 2, -3, -2).translated(shift);
    p.setFont(font());
    p.setPen(captionColour());
    if (emblem_.isNull()) {
        p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text());
        return;
    }
    // The emblem is the button's height less 6 pixels (at least 8), the gap a fifth of it (at
    // least 2). A button 100 by 30 with a caption 60 pixels wide: side 24, gap 4, both 88; room is
    // 94 wide, so the pair starts 3 pixels into the room.
    const int side = std::max(8, r.height() - 6);
    const int gap = std::max(2, side / 5);
    const int textWidth = text().isEmpty() ? 0 : p.fontMetrics().horizontalAdvance(text());
    const int both = side + (textWidth > 0 ? gap + textWidth : 0);
    const int left = both <= room.width() ? room.left() + (room.width() - both) / 2 : room.left();
    // Centred on the button's height rather than the room's; the sideways shift arrives through
    // room.left().
    const QRect picture(left, r.top() + (r.height() - side) / 2 + shift.y(), side, side);
    // Saved and restored so the smoothing hint is limited to the emblem.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(picture, emblem_);
    p.restore();
    if (text().isEmpty())
        return;
    // Where the pair does not fit, the caption is centred in whatever room stays right of the
    // emblem, wrapping if it must.
    const Qt::Alignment across = both <= room.width() ? Qt::AlignLeft : Qt::AlignHCenter;
    p.drawText(
        QRect(picture.right() + 1 + gap, room.top(), room.right() - picture.right() - gap, room.height()),
        static_cast<int>((across | Qt::AlignVCenter).toInt()) | Qt::TextWordWrap, text());
}

void CommandButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void CommandButton::setPicture(const DensePicture& picture) {
    // The dense picture is made at a ratio of 2; paintEvent uses it on any screen denser than 1.
    densePicture_ = QPixmap::fromImage(picture.forRatio(2.0));
    setPicture(QPixmap::fromImage(picture.designed()));
}

void CommandButton::setFlat(bool flat) {
    flat_ = flat;
    update();
}

void CommandButton::setTabStop(bool stop) {
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    const bool sunken = isDown();
    if (flat_) {
        p.setPen(sunken ? QColor(0, 0, 0) : QColor(96, 96, 96));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (r.width() > 3 && r.height() > 3) {
        drawBevel(p, r.adjusted(0, 0, -1, -1), sunken);
    }
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    // Centred by the pixmap's logical size, so the dense face covers the same area as the designed
    // one.
    const QPixmap& face = devicePixelRatioF() > 1.0 && !densePicture_.isNull() ? densePicture_ : picture_;
    if (!face.isNull()) {
        const QSizeF size = face.deviceIndependentSize();
        const QPointF at((r.width() - size.width()) / 2.0, (r.height() - size.height()) / 2.0);
        p.drawPixmap(at + shift, face);
    }
    // Drawn after the picture, so caption and emblem lie over it.
    if (!text().isEmpty() || !emblem_.isNull())
        drawCaption(p, r, shift);
    if (hasFocus()) {
        // The focus shows in the caption's colour where that follows the back colour (white on a navy).
        QPen dots(textFollowsBack_ && isEnabled() ? captionColour() : QColor(0, 0, 0), 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    // buttonNumber gives 0 for a button the MouseDown numbering has no number for; such a press
    // raises no MouseDown.
    const int button = buttonNumber(event->button());
    const QPointF at = event->position() * twipsPerPixel;
    // Only the left button presses the button down (and may click it); every button reports MouseDown.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    else
        event->accept();
    if (button != 0)
        emit MouseDown(button, shiftState(event->modifiers()), static_cast<float>(at.x()),
                       static_cast<float>(at.y()));
}

// Enter clicks at once, on the press, as a focused button does on the system the screens were made for;
// a held key does not click again and again (raising the maximum score by hundreds).
void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        // Every other key, Space among them, keeps the base class's handling.
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

// ---- CheckBox ---------------------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* container, double left, double top, double width, double height,
                   const QString& caption)
    : QCheckBox(caption, container), TwipsGeometry(this, left, top, width, height) {
    // Tristate lets setValue(2) show the greyed state; nextCheckState keeps clicks from reaching
    // it.
    setTristate(true);
    // Connected to the state change itself, so setValue and clicks both reach Click through it.
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::Click);
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void CheckBox::setValue(int value) {
    // Only 0, 1 and 2 exist; anything else is a Failure, not a clamp.
    if (value < 0 || value > 2)
        fail("invalid property value");
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setColors(const QColor& back, const QColor& fore) {
    setColorRole(this, QPalette::Window, back);
    setColorRole(this, QPalette::WindowText, fore);
    // A button fills with its Button colour unless told otherwise.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void CheckBox::nextCheckState() {
    // Ticked goes to empty; empty and greyed both go to ticked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The greyed state is the ticked box drawn in greys: the tick in the grey of disabled text, the square
// in the button face's grey.
void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (checkState() == Qt::PartiallyChecked) {
        // The greyed state is drawn as a plain ticked box with the NoChange flag cleared,
        // recoloured through the option's palette only; the box's own palette is untouched.
        option.state &= ~QStyle::State_NoChange;
        option.state |= QStyle::State_On;
        option.palette.setColor(QPalette::Text, greyedTick);
        option.palette.setColor(QPalette::Base, greyedSquare);
    }
    p.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace platform
