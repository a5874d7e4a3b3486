// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "audience_poster.h"

#include "audience.h"
#include "panel.h"
#include "platform/fonts.h"
#include "qr.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace remote {

// As a child of the board, the frame floats over the board's own widgets and is positioned in the
// board's coordinates.
AudiencePoster::AudiencePoster(QWidget* board, Audience& audience) : QFrame(board), audience_(audience) {
    setObjectName(QStringLiteral("audiencePoster"));
    // Deleted on close, which nulls Audience's QPointer so F8 knows there is no poster.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // White with black text whatever the board's colours, so the QR code has the contrast a camera
    // needs.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->addWidget(panelLine(this, tr("점수판을 휴대폰으로 보세요"), 28, true));
    layout->addWidget(panelLine(this, tr("휴대폰 카메라로 QR 코드를 찍으세요."), 16));
    qr_ = new QLabel(this);
    qr_->setObjectName(QStringLiteral("audienceQr"));
    qr_->setAlignment(Qt::AlignCenter);
    layout->addWidget(qr_, 1);
    address_ = panelLine(this, QString(), 22, true);
    address_->setObjectName(QStringLiteral("audienceAddress"));
    // An address has no space to wrap at: wrapped, it breaks at a slash onto a second line and the poster
    // stays narrower than it. On one line it makes the poster as wide as the address, read and typed whole.
    address_->setWordWrap(false);
    layout->addWidget(address_);
    // The shortcut belongs to the board, so Escape works wherever focus is on the board. It is
    // deleted with the poster, so Escape does nothing once the poster is gone.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), board);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(this, &QObject::destroyed, escape, &QObject::deleteLater);
    // Every change of the audience (renewal, turning off, viewers) redraws the code and address,
    // or closes the poster.
    connect(&audience_, &Audience::changed, this, &AudiencePoster::showAddress);
    showAddress();
    // Raised so it sits above the board's widgets created before it.
    raise();
    show();
}

void AudiencePoster::showAddress() {
    // The view turned off leaves nothing to scan, so the poster goes. Being deleted on close, it
    // also stops listening.
    if (!audience_.isOn()) {
        close();
        return;
    }
    QWidget* board = parentWidget();
    // Most of the board's height, so the back of the hall can scan it.
    const int side = board->height() * 6 / 10;
    qr_->setPixmap(qrPixmap(audience_.address(), side));
    address_->setText(audience_.address());
    // The frame is sized to the code and the one-line address, then centred. For a 1920×1080 board
    // and a 700×900 poster, it lands at (610, 90). The vertical position is held at 0 so a poster
    // taller than the board shows its top.
    adjustSize();
    move((board->width() - width()) / 2, qMax(0, (board->height() - height()) / 2));
}

// qrSide is the fixed side, in pixels, of the smaller QR code shown here.
AudienceControls::AudienceControls(QWidget* parent, Audience& audience, int qrSide)
    : QWidget(parent), audience_(audience), qrSide_(qrSide) {
    setObjectName(QStringLiteral("audienceControls"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QCheckBox(tr("관객 화면"), this);
    toggle->setObjectName(QStringLiteral("audienceSwitch"));
    toggle->setFont(platform::font(platform::Face::Gulim, 12, true));
    // The switch takes no keyboard focus, so clicking it leaves focus where it was.
    toggle->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(toggle);
    details_ = new QWidget(this);
    auto* grid = new QGridLayout(details_);
    grid->setContentsMargins(0, 0, 0, 0);
    qr_ = new QLabel(details_);
    qr_->setObjectName(QStringLiteral("audienceQr"));
    // The code spans the grid's four rows in column 0. The addresses span columns 1 and 2, beside
    // the copy and renew buttons.
    grid->addWidget(qr_, 0, 0, 4, 1);
    address_ = new QLabel(details_);
    address_->setObjectName(QStringLiteral("audienceAddress"));
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(address_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("방송용 주소"), details_), 1, 1);
    overlay_ = new QLabel(details_);
    overlay_->setObjectName(QStringLiteral("overlayAddress"));
    overlay_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(overlay_, 2, 1, 1, 2);
    auto* copy = new QPushButton(tr("복사"), details_);
    copy->setObjectName(QStringLiteral("copyOverlay"));
    copy->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(copy, 1, 2);
    auto* renew = new QPushButton(tr("새 주소"), details_);
    renew->setObjectName(QStringLiteral("renewAudience"));
    renew->setFocusPolicy(Qt::NoFocus);
    renew->setToolTip(tr("새 주소를 만듭니다. 전에 알려 준 주소로는 더 볼 수 없습니다."));
    grid->addWidget(renew, 3, 2);
    viewers_ = new QLabel(details_);
    viewers_->setObjectName(QStringLiteral("audienceViewers"));
    grid->addWidget(viewers_, 3, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(details_);

    // The box is set from the actual state after trying, so a port that cannot be opened leaves it
    // unchecked rather than checked.
    connect(toggle, &QCheckBox::clicked, this, [this, toggle](bool on) {
        audience_.setOn(on);
        toggle->setChecked(audience_.isOn());
    });
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(audience_.overlayAddress()); });
    connect(renew, &QPushButton::clicked, this, [this] { audience_.renew(); });
    // Changes made elsewhere (F8 turning it on, quitting, renewal, viewers) keep the box and the
    // details in step.
    connect(&audience_, &Audience::changed, this, [this, toggle] {
        toggle->setChecked(audience_.isOn());
        showState();
    });
    toggle->setChecked(audience_.isOn());
    showState();
}

void AudienceControls::showState() {
    // While off only the switch shows. The labels keep their old text, hidden.
    details_->setVisible(audience_.isOn());
    if (!audience_.isOn())
        return;
    address_->setText(audience_.address());
    overlay_->setText(audience_.overlayAddress());
    qr_->setPixmap(qrPixmap(audience_.address(), qrSide_));
    // The count goes through Qt's %n plural form.
    viewers_->setText(tr("보는 사람 %n명", nullptr, audience_.viewers()));
}

} // namespace remote
