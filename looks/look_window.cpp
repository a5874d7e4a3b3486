// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "look_window.h"

#include "palette.h"
#include "picture_reader.h"
#include "platform/contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace looks {

namespace {

// Auto-default is turned off, so the button never becomes the default button pressed by Enter.
QPushButton* textButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The look is held by value and edited here; apply receives the whole look after every change.
LookWindow::LookWindow(QWidget* parent, const QString& teamName, const QColor& designedColour,
                       const TeamLook& look, std::function<void(const TeamLook&)> apply)
    : QWidget(parent, Qt::Tool), teamName_(teamName), designed_(designedColour), look_(look),
      apply_(std::move(apply)) {
    setObjectName(QStringLiteral("lookWindow"));
    // The window deletes itself when closed, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("꾸미기 - %1").arg(teamName));
    auto* layout = new QVBoxLayout(this);

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("lookPreview"));
    preview_->setMinimumHeight(56);
    layout->addWidget(preview_);

    layout->addWidget(new QLabel(tr("색"), this));
    auto* colours = new QGridLayout;
    // Swatches go six to a row: index 7 lands in row 1, column 1.
    for (std::size_t i = 0; i < looks::palette().size(); ++i) {
        const PaletteColour& colour = looks::palette()[i];
        auto* swatch = new QPushButton(this);
        swatch->setObjectName(QStringLiteral("palette%1").arg(i));
        swatch->setToolTip(colour.name);
        swatch->setAccessibleName(colour.name);
        swatch->setFixedSize(40, 30);
        swatch->setAutoDefault(false);
        swatch->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid #000;").arg(colour.colour.name()));
        // The colour is captured by value, so each swatch keeps its own colour.
        connect(swatch, &QPushButton::clicked, this, [this, c = colour.colour] { chooseColour(c); });
        colours->addWidget(swatch, static_cast<int>(i / 6), static_cast<int>(i % 6));
    }
    layout->addLayout(colours);
    auto* colourRow = new QHBoxLayout;
    QPushButton* other = textButton(tr("다른 색..."), "otherColour", this);
    connect(other, &QPushButton::clicked, this, [this] {
        // The dialog opens on the colour chosen so far, or on the designed one when none is
        // chosen; a cancelled dialog gives an invalid colour, which is ignored.
        const QColor colour = QColorDialog::getColor(look_.colour.isValid() ? look_.colour : designed_, this,
                                                     tr("팀 색 고르기"));
        if (colour.isValid())
            chooseColour(colour);
    });
    QPushButton* designed = textButton(tr("기본 색"), "designedColour", this);
    // An invalid colour clears the choice, and the designed colour shows again.
    connect(designed, &QPushButton::clicked, this, [this] { chooseColour({}); });
    colourRow->addWidget(other);
    colourRow->addWidget(designed);
    layout->addLayout(colourRow);

    layout->addWidget(new QLabel(tr("사진 (네모 안이 쓰입니다. 끌어서 옮기세요)"), this));
    chooser_ = new SquareChooser(this);
    chooser_->setObjectName(QStringLiteral("squareChooser"));
    chooser_->setImage(look_.picture);
    // The chooser emits moved only when a drag ends, so the look is recut and applied once per
    // drag.
    connect(chooser_, &SquareChooser::moved, this, [this](QPointF centre) { moveSquareTo(centre); });
    layout->addWidget(chooser_, 1);
    auto* pictureRow = new QHBoxLayout;
    QPushButton* file = textButton(tr("사진 고르기..."), "pictureFile", this);
    connect(file, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("팀 사진 고르기"), QString(),
                                                          tr("그림 (*.png *.jpg *.jpeg *.gif *.bmp)"));
        if (!path.isEmpty())
            choosePictureFile(path);
    });
    QPushButton* paste = textButton(tr("붙여넣기"), "pastePicture", this);
    connect(paste, &QPushButton::clicked, this, &LookWindow::pastePicture);
    QPushButton* remove = textButton(tr("사진 빼기"), "removePicture", this);
    connect(remove, &QPushButton::clicked, this, &LookWindow::removePicture);
    pictureRow->addWidget(file);
    pictureRow->addWidget(paste);
    pictureRow->addWidget(remove);
    layout->addLayout(pictureRow);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lookMessage"));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #b00000;"));
    layout->addWidget(message_);
    QPushButton* close = textButton(tr("닫기"), "closeLook", this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    showPreview();
}

QString LookWindow::message() const {
    return message_->text();
}

void LookWindow::chooseColour(const QColor& colour) {
    // A chosen colour is stored as RGB; an invalid one stays invalid, meaning the designed colour.
    look_.colour = colour.isValid() ? colour.toRgb() : QColor();
    applyLook();
}

void LookWindow::choosePictureFile(const QString& path) {
    const PictureRead read = readPicture(path);
    // A file that cannot be read leaves the look as it was and shows the reader's reason.
    if (read.image.isNull()) {
        refuse(read.refusal);
        return;
    }
    usePicture(read.image);
}

void LookWindow::usePicture(const QImage& image) {
    // Images from a file and from the clipboard both pass through reducedPicture; a refusal leaves
    // the current picture untouched.
    const PictureRead read = reducedPicture(image);
    if (read.image.isNull()) {
        refuse(read.refusal);
        return;
    }
    chooser_->setImage(read.image);
    // A new picture starts with its square in the middle; the kept picture is cut from the reduced
    // image around that centre.
    chooser_->setCentre({0.5, 0.5});
    look_.picture = squareAround(read.image, chooser_->centre());
    // Success clears any earlier refusal so an old reason does not linger.
    message_->clear();
    applyLook();
}

void LookWindow::pastePicture() {
    const QImage image = QApplication::clipboard()->image();
    // An empty clipboard, or one holding no image, is refused with a hint.
    if (image.isNull()) {
        refuse(tr("클립보드에 그림이 없습니다. 그림을 복사한 뒤 다시 누르세요."));
        return;
    }
    usePicture(image);
}

void LookWindow::removePicture() {
    chooser_->setImage({});
    look_.picture = {};
    message_->clear();
    applyLook();
}

void LookWindow::moveSquareTo(QPointF centre) {
    // With no picture there is no square to move, so the call is ignored.
    if (chooser_->image().isNull())
        return;
    chooser_->setCentre(centre);
    // The centre is read back from the chooser because setCentre clamped it to 0..1.
    look_.picture = squareAround(chooser_->image(), chooser_->centre());
    applyLook();
}

void LookWindow::applyLook() {
    // The preview is redrawn before apply_ runs, and apply_ is skipped when it was given empty.
    showPreview();
    if (apply_)
        apply_(look_);
}

void LookWindow::refuse(const QString& why) {
    // A refusal only shows its reason; the look and the board stay as they were.
    message_->setText(why);
}

// The name as the board will show it: on its colour, in the text colour that reads there, the picture
// beside it.
void LookWindow::showPreview() {
    // With no chosen colour, the preview shows the row's designed colour, as the board does.
    const QColor back = look_.colour.isValid() ? look_.colour : designed_;
    const QColor text = platform::readableOn(back, QColor(0, 0, 0));
    const qreal ratio = devicePixelRatioF();
    // The pixmap is made in device pixels but drawn in logical ones: at ratio 2 it holds 520x96
    // pixels for a 260x48 face.
    QPixmap face(QSize(260, 48) * ratio);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(back);
    // The half-pixel offset puts the 1-pixel border on pixel centres, fully inside the 260x48
    // face.
    p.drawRect(QRectF(0.5, 0.5, 259, 47));
    // The name starts 10 pixels in, or at 54 when the 40-pixel picture is drawn from x 6, leaving
    // an 8-pixel gap.
    int left = 10;
    if (!look_.picture.isNull()) {
        p.drawImage(QRect(6, 4, 40, 40), look_.picture);
        left = 54;
    }
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    p.setFont(font);
    p.setPen(text);
    // The text box ends at x 250, 10 short of the right edge: 240 wide without a picture, 196 with
    // one.
    p.drawText(QRect(left, 0, 250 - left, 48), Qt::AlignVCenter | Qt::AlignLeft, teamName_);
    p.end();
    preview_->setPixmap(face);
}

// ---- SquareChooser ------------------------------------------------------------------------------------

SquareChooser::SquareChooser(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 160);
    setCursor(Qt::SizeAllCursor);
}

void SquareChooser::setImage(const QImage& image) {
    image_ = image;
    update();
}

void SquareChooser::setCentre(QPointF centre) {
    // Each share is clamped to 0..1, so a drag outside the picture pins the square to its edge.
    centre_ = {std::clamp(centre.x(), 0.0, 1.0), std::clamp(centre.y(), 0.0, 1.0)};
    update();
}

QRectF SquareChooser::shownRect() const {
    if (image_.isNull())
        return {};
    // The image is fitted into the widget less a 4-pixel margin each side, keeping its aspect
    // ratio, and centred: a 400x200 image in 220x220 becomes 212x106 at (4, 57).
    const QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()) - QSizeF(8, 8), Qt::KeepAspectRatio);
    return {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
            fitted.height()};
}

void SquareChooser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 64, 64));
    if (image_.isNull()) {
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, tr("사진 없음"));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF shown = shownRect();
    p.drawImage(shown, image_);
    // The square's side is the shorter shown side, and its corner is clamped to stay inside: in
    // 212x106 at (4, 57), side 106, so centre x 0.5 gives left 57 and x 0.9 gives 141.8, clamped
    // to 110.
    const double side = std::min(shown.width(), shown.height());
    const double left =
        std::clamp(shown.left() + centre_.x() * shown.width() - side / 2, shown.left(), shown.right() - side);
    const double top =
        std::clamp(shown.top() + centre_.y() * shown.height() - side / 2, shown.top(), shown.bottom() - side);
    QPainterPath outside;
    outside.addRect(shown);
    QPainterPath square;
    square.addRect(QRectF(left, top, side, side));
    // Everything outside the square is darkened by subtracting its path from the picture's.
    p.fillPath(outside.subtracted(square), QColor(0, 0, 0, 140));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawRect(QRectF(left, top, side, side));
}

// The square follows the mouse while it is dragged; the picture is cut, kept with the game and shown on
// the board once, where the drag ends, not at every move (each cut writes the kept game).
void SquareChooser::mousePressEvent(QMouseEvent* event) {
    // A press moves the square at once but emits nothing; only the release reports it.
    moveTo(event->position());
}

void SquareChooser::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        moveTo(event->position());
}

void SquareChooser::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release over a shown picture ends a drag; other buttons never emit moved.
    if (event->button() != Qt::LeftButton || shownRect().isEmpty())
        return;
    moveTo(event->position());
    emit moved(centre_);
}

void SquareChooser::moveTo(QPointF at) {
    const QRectF shown = shownRect();
    if (shown.isEmpty())
        return;
    // The position becomes a share of the shown picture; points outside it are clamped by
    // setCentre.
    setCentre({(at.x() - shown.left()) / shown.width(), (at.y() - shown.top()) / shown.height()});
}

} // namespace looks
