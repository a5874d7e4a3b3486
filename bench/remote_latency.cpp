// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The phone remote's latencies on the loopback, with the board shown: from a phone's entry to the board's
// change (a points request on a fresh connection, until Add_Score holds it), and from a change on the
// board to the phone (an entry committed on the laptop, until the WebSocket push arrives). Goal: both
// under 100 ms. The worst sample of each is taken apart: the board's procedures called by hand, the
// events the program handled (the longest named), and the rest, waiting; with the main thread's
// processor time and how often it was preempted, and what most of the time went on.
#include "remote_latency.h"

#include "board/main.h"
#include "event_clock.h"
#include "game/module1.h"
#include "platform/control_kit.h"
#include "remote/race_board_link.h"
#include "remote/remote.h"
#include "remote/server.h"
#include "tests/remote_client.h"
#include "waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int sampleCount = 40;
// Below the server's flood limit, so no sample is refused.
constexpr int pauseMs = 1000 / remote::Server::maxRequestsPerSecond + 10;

using bench::waitFor;

void keepBelowFloodLimit() {
    bench::pause(pauseMs);
}

// One sample: its wall time, the part of it the board's procedures took when called by hand (the
// laptop's entry), the events handled in it, and the main thread's clocks around it.
struct Sample {
    double ms = 0;
    double procedureMs = 0, procedureCpuMs = 0;
    std::vector<bench::HandledEvent> events;
    bench::ThreadClock before, after;

    double eventsMs() const {
        double sum = 0;
        for (const bench::HandledEvent& e : events)
            sum += e.ms;
        return sum;
    }
    double waitingMs() const { return std::max(0.0, ms - procedureMs - eventsMs()); }
    const bench::HandledEvent* longest() const {
        const auto at = std::max_element(events.begin(), events.end(),
                                         [](const auto& a, const auto& b) { return a.ms < b.ms; });
        return at == events.end() ? nullptr : &*at;
    }
};

// Times a sample; the events it handles are recorded from recordEvents() on (events sent within the
// procedures called by hand are part of those).
class SampleClock {
public:
    SampleClock() {
        sample_.before = bench::ThreadClock::now();
        clock_.start();
    }
    void recordEvents() { bench::timedApp().start(); }
    double elapsedMs() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
    Sample stop() {
        sample_.ms = elapsedMs();
        sample_.after = bench::ThreadClock::now();
        sample_.events = bench::timedApp().stop();
        return std::move(sample_);
    }
    Sample& sample() { return sample_; }

private:
    Sample sample_;
    QElapsedTimer clock_;
};

// What most of the worst sample's time went on, in words: the largest of its parts (the procedures, the
// longest event, the waiting in the event loop), and whether the main thread was on the processor for
// it or not.
QString cause(const Sample& worst, const std::vector<Sample>& samples, std::size_t worstIndex) {
    const bench::HandledEvent* longest = worst.longest();
    const double eventMs = longest ? longest->ms : 0.0;
    const double waiting = worst.waitingMs();
    const long preempted = worst.after.preempted - worst.before.preempted;
    const auto offProcessor = [&](double ms, double cpuMs) {
        return preempted > 0
                   ? QStringLiteral(
                         "waiting for the processor, %1 ms of %2 ms: the main thread was preempted %3 "
                         "times (a busy machine)")
                         .arg(ms - cpuMs, 0, 'f', 2)
                         .arg(ms, 0, 'f', 2)
                         .arg(preempted)
                   : QStringLiteral("blocked, %1 ms of %2 ms off the processor: the disk or a lock")
                         .arg(ms - cpuMs, 0, 'f', 2)
                         .arg(ms, 0, 'f', 2);
    };
    if (eventMs >= worst.procedureMs && eventMs >= waiting) {
        QString what =
            QStringLiteral("the %1 event of %2").arg(bench::eventName(longest->type), longest->receiver);
        if (longest->paintedPixels > 0)
            what += QStringLiteral(" (a repaint of %1 device pixels, %2 of them by %3)")
                        .arg(longest->paintedPixels)
                        .arg(longest->mostPaintedPixels)
                        .arg(longest->mostPainted);
        if (longest->cpuMs < longest->ms / 2)
            return what + QStringLiteral(", ") + offProcessor(longest->ms, longest->cpuMs);
        // An event no earlier sample spent a quarter as long on is work done once: the first time of it.
        bool seenBefore = false;
        for (std::size_t i = 0; i < worstIndex && !seenBefore; ++i)
            for (const bench::HandledEvent& e : samples[i].events)
                if (e.type == longest->type && e.receiver == longest->receiver && e.ms >= longest->ms / 4)
                    seenBefore = true;
        return what + (seenBefore
                           ? QStringLiteral(", on the processor")
                           : QStringLiteral(", on the processor, the first time it took this long in this "
                                            "run: first-time work"));
    }
    if (worst.procedureMs >= waiting) {
        const QString what = QStringLiteral("the board's procedures for the entry on the laptop");
        if (worst.procedureCpuMs < worst.procedureMs / 2)
            return what + QStringLiteral(", ") + offProcessor(worst.procedureMs, worst.procedureCpuMs);
        return what + QStringLiteral(", on the processor");
    }
    if (preempted > 0)
        return QStringLiteral(
                   "waiting in the event loop with the main thread preempted %1 times (a busy machine)")
            .arg(preempted);
    return QStringLiteral("waiting in the event loop with nothing to do: for the network, a timer or another "
                          "thread");
}

void print(const char* what, const std::vector<Sample>& samples) {
    std::vector<double> ms;
    ms.reserve(samples.size());
    for (const Sample& s : samples)
        ms.push_back(s.ms);
    const auto worstAt = std::max_element(ms.begin(), ms.end());
    const auto worstIndex = static_cast<std::size_t>(worstAt - ms.begin());
    const Sample& worst = samples[worstIndex];
    std::sort(ms.begin(), ms.end());
    std::printf("  %s  median %6.2f ms, worst %6.2f ms, best %6.2f ms (%zu samples)   goal < 100 ms\n", what,
                ms[ms.size() / 2], ms.back(), ms.front(), ms.size());
    const bench::HandledEvent* longest = worst.longest();
    std::printf(
        "    the worst, sample %zu: %.2f ms = procedures %.2f + %zu events %.2f (the longest %s of %s, "
        "%.2f ms)\n"
        "      + waiting %.2f; the main thread %.2f ms on the processor, preempted %ld times\n"
        "      cause: %s\n",
        worstIndex + 1, worst.ms, worst.procedureMs, worst.events.size(), worst.eventsMs(),
        longest ? qPrintable(bench::eventName(longest->type)) : "-",
        longest ? qPrintable(longest->receiver) : "-", longest ? longest->ms : 0.0, worst.waitingMs(),
        worst.after.cpuMs - worst.before.cpuMs, worst.after.preempted - worst.before.preempted,
        qPrintable(cause(worst, samples, worstIndex)));
}

// Tells whether a widget was painted.
class PaintSeen final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

QByteArray request(quint16 port, const QByteArray& path, const QByteArray& body, const QByteArray& cookie) {
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    return "POST " + path + " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
           "\r\nCookie: " + cookie +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace

void measureRemoteLatency() {
    board::main& b = board::main::instance();
    game::Module1& g = game::state();
    g.Team_Count = 3;
    for (int i = 0; i < 3; ++i) {
        g.Team_Name(i) = QStringLiteral("팀 %1").arg(i + 1);
        g.Team_Score(i) = 0;
    }
    g.Max_Score = 30000;
    g.Run_Speed = 50;
    // The board's first paint after it is shown covers the whole window: it belongs to the showing, not
    // to the first sample it would otherwise fall into.
    PaintSeen seen;
    b.Show();
    b.Picture1->installEventFilter(&seen);
    waitFor([&] { return seen.painted; });
    b.Picture1->removeEventFilter(&seen);

    remote::RaceBoardLink link;
    remote::Server server(link);
    // The phone hears the board as the program wires it (ended with the server).
    remote::Remote::pushTheBoard(server);
    if (!server.start(QHostAddress::LocalHost, 0)) {
        std::printf("  the remote could not listen on the loopback\n");
        return;
    }
    const quint16 port = server.port();
    server.pairing().open();
    QByteArray cookie;
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        socket.write(
            request(port, "/api/pair", R"({"code":")" + server.pairing().code().toLatin1() + R"("})", {}));
        QByteArray reply;
        waitFor([&] {
            reply += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        });
        const qsizetype at = reply.indexOf("session=");
        cookie = reply.mid(at, reply.indexOf(';', at) - at);
    }

    std::printf("phone remote on the loopback\n");
    std::vector<Sample> toBoard;
    for (int i = 0; i < sampleCount; ++i) {
        keepBelowFloodLimit();
        const qint32 before = b.Add_Score(0);
        QTcpSocket socket;
        SampleClock clock;
        clock.recordEvents();
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        socket.write(request(port, "/api/points", R"({"team":0,"points":"1"})", cookie));
        const bool arrived = waitFor([&] { return b.Add_Score(0) != before; });
        Sample sample = clock.stop();
        if (arrived)
            toBoard.push_back(std::move(sample));
        waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    testing::PushListener phone;
    phone.open(port, cookie);
    const auto& heardFrames = phone.heard;
    const auto heardCount = [&] { return static_cast<int>(heardFrames.size()); };
    waitFor([&] { return heardCount() > 0; });
    std::vector<Sample> toPhone;
    for (int i = 0; i < sampleCount && heardCount() > 0; ++i) {
        keepBelowFloodLimit();
        const int before = heardCount();
        SampleClock clock;
        // An entry on the laptop, as the operator commits it in the entry box.
        b.Team_CMD_MouseDown(1, platform::LeftButton, 0, 0, 0);
        b.Text1->setText(QStringLiteral("1"));
        b.Text1_KeyDown(platform::KeyReturn, 0);
        clock.sample().procedureMs = clock.elapsedMs();
        clock.sample().procedureCpuMs = bench::ThreadClock::now().cpuMs - clock.sample().before.cpuMs;
        clock.recordEvents();
        const bool arrived = waitFor([&] { return heardCount() > before; });
        Sample sample = clock.stop();
        if (arrived)
            toPhone.push_back(std::move(sample));
    }
    if (!toBoard.empty())
        print("phone -> board (entry request until Add_Score changes):", toBoard);
    if (!toPhone.empty())
        print("board -> phone (laptop entry until the push arrives):  ", toPhone);
    if (toBoard.size() < sampleCount || toPhone.size() < sampleCount)
        std::printf("  %zu + %zu of %d samples arrived within 2 s\n", toBoard.size(), toPhone.size(),
                    sampleCount);
    server.stop();
    b.Unload();
}
