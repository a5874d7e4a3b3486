// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "buzzer_qr.h"

#include "phone_buzzers.h"
#include "platform/fonts.h"
#include "remote/qr.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quiz {

namespace {
// Side length in pixels handed to qrPixmap.
constexpr int qrSide = 360;
}

// A top-level window owned by desk. WA_DeleteOnClose makes every close delete it, including the
// one showAddress makes when the address goes.
BuzzerQr::BuzzerQr(QWidget* desk, PhoneBuzzers& buzzers, int slot, const QString& team)
    : QWidget(desk, Qt::Window), buzzers_(buzzers), slot_(slot) {
    // Numbered from 1: slot 0 gives buzzerQr1.
    setObjectName(QStringLiteral("buzzerQr%1").arg(slot + 1));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 팀 버저").arg(team));
    setStyleSheet(QStringLiteral("background: white; color: black;"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("%1 팀 버저: 휴대폰으로 찍으세요").arg(team));
    title->setFont(platform::font(platform::Face::Gulim, 16, true));
    title->setAlignment(Qt::AlignCenter);
    qr_ = new QLabel;
    qr_->setAlignment(Qt::AlignCenter);
    address_ = new QLabel;
    address_->setObjectName(QStringLiteral("address"));
    address_->setAlignment(Qt::AlignCenter);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setFont(platform::font(platform::Face::Gulim, 12));
    auto* copy = new QPushButton(tr("주소 복사"));
    // Copies the address asked from the buzzers at the moment of the click, not the label's text.
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(address()); });
    layout->addWidget(title);
    layout->addWidget(qr_);
    layout->addWidget(address_);
    layout->addWidget(copy, 0, Qt::AlignCenter);
    // Every change of the buzzers reaches showAddress, which then runs once here for the first
    // picture.
    connect(&buzzers_, &PhoneBuzzers::changed, this, &BuzzerQr::showAddress);
    showAddress();
}

QString BuzzerQr::address() const {
    return buzzers_.address(slot_);
}

// An empty address means this slot's buzzers are off, so the window closes. A change signal that
// left this slot's address as it was redraws nothing.
void BuzzerQr::showAddress() {
    const QString shown = address();
    if (shown.isEmpty()) {
        close();
        return;
    }
    if (shown == address_->text())
        return;
    address_->setText(shown);
    // The QR pixmap is rebuilt only when the text differs.
    qr_->setPixmap(remote::qrPixmap(shown, qrSide));
}

} // namespace quiz
