// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QWidget>

class QLabel;

namespace quiz {

class PhoneBuzzers;

// One team's buzzer address as a QR code for its phones to scan, large, with the address and a button
// that copies it; it follows the address (a renewal shows the new one) and closes when the buzzers go off.
class BuzzerQr final : public QWidget {
    Q_OBJECT
public:
    BuzzerQr(QWidget* desk, PhoneBuzzers& buzzers, int slot, const QString& team);

    QString address() const;

private:
    void showAddress();

    PhoneBuzzers& buzzers_;
    int slot_;
    QLabel* qr_ = nullptr;
    QLabel* address_ = nullptr;
};

} // namespace quiz
