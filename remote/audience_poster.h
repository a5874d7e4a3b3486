// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QFrame>

class QLabel;

namespace remote {

class Audience;

// The audience view's QR code large on the board, with its address under it, for the room to scan from
// their seats. It follows the address (a renewal shows the new one) and goes with F8, Escape or the view
// turned off.
class AudiencePoster final : public QFrame {
    Q_OBJECT
public:
    AudiencePoster(QWidget* board, Audience& audience);

private:
    void showAddress();

    Audience& audience_;
    QLabel* qr_ = nullptr;
    QLabel* address_ = nullptr;
};

// The operator's switch and what it shows: "관객 화면" on or off, its address and QR code, the address for
// a stream with a button that copies it, a new address, and how many watch. On the remote panel (F3) and
// on the operator's window.
class AudienceControls final : public QWidget {
    Q_OBJECT
public:
    AudienceControls(QWidget* parent, Audience& audience, int qrSide);

private:
    void showState();

    Audience& audience_;
    int qrSide_;
    QWidget* details_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* qr_ = nullptr;
    QLabel* overlay_ = nullptr;
    QLabel* viewers_ = nullptr;
};

} // namespace remote
