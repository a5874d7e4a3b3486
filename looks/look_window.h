// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "team_looks.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace looks {

class SquareChooser;

// "꾸미기": one team's colour and picture. The twelve colours of the palette, any colour by the system's
// colour dialog, "기본 색" back to the row's own; a picture from a file or the clipboard, whose square the
// operator may move, and "사진 빼기". Every choice is applied at once (`apply`), so the board shows it
// while the window is open; a picture that cannot be used is refused in the window with the reason.
class LookWindow final : public QWidget {
    Q_OBJECT
public:
    LookWindow(QWidget* parent, const QString& teamName, const QColor& designedColour, const TeamLook& look,
               std::function<void(const TeamLook&)> apply);

    const TeamLook& look() const { return look_; }
    QString message() const;

    void chooseColour(const QColor& colour); // invalid: the designed colour
    void choosePictureFile(const QString& path);
    void usePicture(const QImage& image);
    void pastePicture();
    void removePicture();
    // Where the square stands, as a share of the picture's width and height (0.5 / 0.5 the middle).
    void moveSquareTo(QPointF centre);

private:
    void applyLook();
    void refuse(const QString& why);
    void showPreview();

    QString teamName_;
    QColor designed_;
    TeamLook look_;
    std::function<void(const TeamLook&)> apply_;
    QLabel* preview_ = nullptr;
    QLabel* message_ = nullptr;
    SquareChooser* chooser_ = nullptr;
};

// The picture as read, with the square that will be kept; dragging moves the square.
class SquareChooser final : public QWidget {
    Q_OBJECT
public:
    explicit SquareChooser(QWidget* parent);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    QPointF centre() const { return centre_; }
    void setCentre(QPointF centre);
    QSize sizeHint() const override { return {220, 220}; }

signals:
    // Where a drag of the square ended.
    void moved(QPointF centre);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF shownRect() const;
    void moveTo(QPointF at);

    QImage image_;
    QPointF centre_{0.5, 0.5};
};

} // namespace looks
