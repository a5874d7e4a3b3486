// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "panel.h"

#include "audience.h"
#include "audience_poster.h"

#include "platform/fonts.h"
#include "qr.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace remote {

QLabel* panelLine(QWidget* parent, const QString& text, double points, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setFont(platform::font(platform::Face::Gulim, points, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

PairingPanel::PairingPanel(QWidget* board, const QString& address, const QString& qrText, const QString& code,
                           bool reachable)
    : QFrame(board) {
    setObjectName(QStringLiteral("remotePairingPanel"));
    // Closing by any path (button, Escape, the countdown) deletes the panel after closeEvent has
    // emitted finished(), so a pointer kept to it is no longer valid after that signal.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    // A white window and black text, filled because of setAutoFillBackground, keep the panel
    // opaque over the board whatever the board's own colours are.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(8);
    layout->addWidget(panelLine(this, tr("휴대폰 리모컨 연결"), 18, true));
    layout->addWidget(panelLine(this, tr("휴대폰 카메라로 QR 코드를 찍으세요."), 11));

    auto* qr = new QLabel(this);
    qr->setObjectName(QStringLiteral("qrCode"));
    // When the text does not fit in a QR code, qrPixmap returns a null pixmap and the label shows
    // nothing; the rest of the panel still offers the address and code.
    qr->setPixmap(qrPixmap(qrText, 260));
    qr->setAlignment(Qt::AlignCenter);
    layout->addWidget(qr);

    layout->addWidget(panelLine(this, tr("또는 휴대폰 브라우저의 주소 창에 이 주소를 넣고"), 11));
    QLabel* shownAddress = panelLine(this, address, 16, true);
    shownAddress->setObjectName(QStringLiteral("address"));
    layout->addWidget(shownAddress);
    layout->addWidget(panelLine(this, tr("이 여섯 자리 번호를 넣으세요."), 11));
    // The code is shown in two groups of three so it is easier to read and type: "123456" is shown
    // as "123 456".
    QLabel* shownCode = panelLine(this, code.left(3) + QStringLiteral(" ") + code.mid(3), 26, true);
    shownCode->setObjectName(QStringLiteral("code"));
    layout->addWidget(shownCode);
    if (!reachable)
        layout->addWidget(panelLine(this,
                                    tr("이 노트북이 네트워크에 연결되어 있지 않습니다. 휴대폰과 같은 "
                                       "와이파이에 연결하세요."),
                                    10));
    countdown_ = panelLine(this, QString(), 10);
    layout->addWidget(countdown_);
    // The audience view is turned on where the operator turns the phone on.
    layout->addWidget(new AudienceControls(this, Audience::instance(), 120));
    auto* close = new QPushButton(tr("닫기"), this);
    close->setFont(platform::font(platform::Face::Gulim, 12));
    // The button and Escape both go through QWidget::close, so closeEvent runs and finished() is
    // emitted however the panel is closed.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context, Escape works while the focus is on any child of the panel, such as the
    // close button.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &PairingPanel::tick);
    clock_.start();
    // The count starts one above openSeconds because tick() decrements before it shows anything.
    // The call just below turns 121 into 120 and shows 2 minutes 00 seconds at once.
    secondsLeft_ = openSeconds + 1;
    tick();
    setMinimumWidth(460);
    // The size is laid out before centre() runs, so centre() divides the panel's real width and
    // height.
    adjustSize();
    centre();
    raise();
    show();
    close->setFocus();
}

// Each second takes one off the count. When the count reaches zero, the panel closes instead of
// showing 0:00. The seconds are padded to two digits: 65 shows as 1 and "05".
void PairingPanel::tick() {
    if (--secondsLeft_ <= 0) {
        close();
        return;
    }
    countdown_->setText(tr("이 창은 %1분 %2초 뒤에 닫히고, 그 뒤에는 연결할 수 없습니다.")
                            .arg(secondsLeft_ / 60)
                            .arg(secondsLeft_ % 60, 2, 10, QLatin1Char('0')));
}

void PairingPanel::centre() {
    // Centring only happens over a parent. The vertical offset is clamped at zero so the panel's
    // top stays on the board when the panel is taller than it.
    if (QWidget* board = parentWidget())
        move((board->width() - width()) / 2, qMax(0, (board->height() - height()) / 2));
}

void PairingPanel::closeEvent(QCloseEvent* event) {
    // The clock is stopped so that no tick can call close() again on a panel already closing.
    clock_.stop();
    emit finished();
    QFrame::closeEvent(event);
}

} // namespace remote
