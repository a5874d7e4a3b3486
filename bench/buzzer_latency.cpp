// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The buzzers on the loopback, with the board of ten teams shown. A phone's press: from opening a fresh
// connection and writing the press's request on it (as the page's fetch does) until the board has painted
// the team's mark. A key's press: from the key event until the same. Goals: under 50 ms and under 20 ms at
// the 99th percentile. Then ten phones pressing 10 ms apart, over and over: whether the program ranked
// them in the order they pressed, and the gaps it measured.
#include "buzzer_latency.h"

#include "board/main.h"
#include "quiz/phone_buzzers.h"
#include "quiz/quiz.h"
#include "quiz/timer_face.h"
#include "ten_teams.h"
#include "waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int samples = 200;
constexpr int rankingRounds = 30;

using bench::pause;
using bench::waitFor;

// Counts the paints of the board's quiz face: the mark is on the board once the face painted it.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QByteArray pressRequest(const QString& address) {
    const QUrl url(address);
    const QByteArray host = url.host().toLatin1() + ':' + QByteArray::number(url.port());
    return "POST " + url.path().toLatin1() + "press HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" +
           host + "\r\nContent-Length: 0\r\n\r\n";
}

struct Figures {
    std::vector<double> ms;
    void print(const char* what, double goal) const {
        std::printf(
            "  %s: median %.2f ms, p99 %.2f ms, worst %.2f ms over %zu presses (goal: p99 under %.0f ms)\n",
            what, bench::percentile(ms, 0.5), bench::percentile(ms, 0.99), bench::percentile(ms, 1),
            ms.size(), goal);
    }
};

// One press until the board painted its mark; false when it never came.
bool timeOnePress(const std::function<void()>& press, int slot, PaintCounter& painted, Figures& figures) {
    quiz::Quiz& q = quiz::Quiz::instance();
    q.closeBuzzers();
    q.openBuzzers();
    waitFor([] { return false; }, 5); // let the board settle
    const int before = painted.paints;
    QElapsedTimer clock;
    clock.start();
    press();
    const bool marked = waitFor([&] { return q.round().winner() == slot && painted.paints > before; });
    if (marked)
        figures.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    return marked;
}

} // namespace

void measureBuzzers() {
    std::printf("buzzers (ten teams on the board, loopback):\n");
    quiz::Quiz::attach();
    bench::startTenTeams(50);
    board::main& b = board::main::instance();
    b.Show();
    b.window->resize(1920, 1080);
    quiz::Quiz& q = quiz::Quiz::instance();
    quiz::PhoneBuzzers& phones = q.phoneBuzzers();
    phones.setListenAddress(QHostAddress::LocalHost);
    if (!phones.setOn(true)) {
        std::printf("  the buzzers could not listen\n");
        return;
    }
    auto* face = b.window->findChild<quiz::TimerFace*>();
    PaintCounter painted;
    face->installEventFilter(&painted);

    // A phone's press: a fresh connection each, as a page's fetch opens one; paced under the flood limit.
    Figures phone;
    int lost = 0;
    for (int i = 0; i < samples; ++i) {
        const int slot = i % 10;
        const QByteArray request = pressRequest(phones.address(slot));
        auto socket = std::make_unique<QTcpSocket>();
        // The connection is made within the timing, as a page's fetch makes it; the request goes out
        // as soon as it is connected.
        const auto press = [&] {
            socket->connectToHost(QHostAddress::LocalHost, phones.server().port());
            socket->write(request);
        };
        if (!timeOnePress(press, slot, painted, phone))
            ++lost;
        pause(1000 / quiz::BuzzerServer::maxRequestsPerSecond + 5);
    }
    phone.print("a phone's press to the board's mark", 50);
    if (lost)
        std::printf("  %d phone presses never marked\n", lost);

    // A key's press, as the keyboard (or a USB buzzer set typing one) delivers it to the board.
    for (int slot = 0; slot < 10; ++slot)
        q.setKey(slot, QKeyCombination(Qt::Key(Qt::Key_A + slot)));
    Figures key;
    for (int i = 0; i < samples; ++i) {
        const int slot = i % 10;
        timeOnePress([&] { QTest::keyClick(b.window.get(), Qt::Key(Qt::Key_A + slot)); }, slot, painted, key);
    }
    key.print("a key's press to the board's mark", 20);

    // Ten phones 10 ms apart, each from an address of its own (a room of phones), in a shuffled order.
    int exact = 0;
    double worstGapError = 0;
    for (int round = 0; round < rankingRounds; ++round) {
        std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::rotate(order.begin(), order.begin() + round % 10, order.end());
        if (round % 2)
            std::reverse(order.begin(), order.end());
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 10; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i)));
            socket->connectToHost(QHostAddress::LocalHost, phones.server().port());
            socket->waitForConnected(2000);
            sockets.push_back(std::move(socket));
        }
        q.closeBuzzers();
        q.openBuzzers();
        QElapsedTimer clock;
        clock.start();
        int sent = 0;
        waitFor([&] {
            while (sent < 10 && clock.elapsed() >= qint64(sent) * 10) {
                sockets[std::size_t(sent)]->write(pressRequest(phones.address(order[std::size_t(sent)])));
                sockets[std::size_t(sent)]->flush();
                ++sent;
            }
            return sent == 10 && q.round().presses().size() == 10;
        });
        const QList<quiz::BuzzerRound::Press>& presses = q.round().presses();
        bool inOrder = presses.size() == 10;
        for (qsizetype i = 0; inOrder && i < presses.size(); ++i) {
            inOrder = presses[i].slot == order[std::size_t(i)];
            worstGapError =
                std::max(worstGapError, std::abs(double(presses[i].afterFirstMs) - double(i * 10)));
        }
        exact += inOrder ? 1 : 0;
        pause(1100); // each address within its budget
    }
    std::printf("  ten phones pressed 10 ms apart: ranked in their order %d times of %d, listed gaps off by "
                "at most %.0f ms\n",
                exact, rankingRounds, worstGapError);

    phones.setOn(false);
    face->removeEventFilter(&painted);
    b.Unload();
    quiz::Quiz::detach();
}
