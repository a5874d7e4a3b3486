// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "crowd.h"

#include "waiting.h"

#include "board/main.h"
#include "board/operations.h"
#include "crowd_client.h"
#include "game/module1.h"
#include "remote/audience.h"
#include "remote_latency.h"
#include "ten_teams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr double frame60Hz = 1000.0 / 60.0;

long long now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The program's resident memory, in MB.
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

using bench::percentile;
using bench::waitFor;

// The crowd's process and what it said, line by line.
class Crowd {
public:
    Crowd(const QString& program, int viewers, const char* mode) {
        remote::Audience& audience = remote::Audience::instance();
        const QByteArray path = QUrl(audience.address()).path().toLatin1() + "events";
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, &process_, [this] {
            while (process_.canReadLine())
                lines_ << process_.readLine().trimmed();
        });
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program,
                       {QString::fromLatin1(crowdClientFlag), QString::number(audience.service().port()),
                        QString::fromLatin1(path), QString::number(viewers), QString::fromLatin1(mode)});
    }
    ~Crowd() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    bool ready(int timeoutMs) {
        return waitFor([this] { return lines_.contains("ready"); }, timeoutMs);
    }
    // The time the crowd's line beginning so was said, or nothing.
    std::optional<long long> when(const QByteArray& prefix, int timeoutMs) {
        std::optional<long long> at;
        waitFor(
            [&] {
                for (const QByteArray& line : std::as_const(lines_))
                    if (line.startsWith(prefix + ' ')) {
                        at = line.mid(prefix.size() + 1).toLongLong();
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return at;
    }

private:
    QProcess process_;
    QList<QByteArray> lines_;
};

void givePoints() {
    board::main& b = board::main::instance();
    for (int i = 0; i < 10; ++i)
        b.Add_Score(i) = 10 + 7 * i;
}

// The newest state (a maximum score raised by its ▲) until the last viewer has it, 20 times.
std::vector<double> maxToTheLast(Crowd& crowd) {
    board::main& b = board::main::instance();
    std::vector<double> ms;
    for (int k = 0; k < 20; ++k) {
        const long long start = now();
        b.Command3_Click();
        const auto heard = crowd.when("max " + QByteArray::number(game::state().Max_Score), 10000);
        if (heard)
            ms.push_back(static_cast<double>(*heard - start) / 1e6);
        waitFor([] { return false; }, 20);
    }
    return ms;
}

// The main thread's processor time, in milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Ticks {
    std::vector<double> wall, cpu;
};

// The board every measurement here starts from, whatever ran before it (the phone's measurement leaves
// three teams): ten teams at their first scores, shown and painted. Ticks compared with and without the
// viewers are then ticks of the same race.
void showTenTeams() {
    board::main& b = board::main::instance();
    if (b.isLoaded())
        b.Unload();
    bench::startTenTeams(50);
    b.Show();
    waitFor([] { return false; }, 300);
}

// 180 ticks of a race by hand, one every 50 ms as the timer ticks, each until its repaint is done.
Ticks raceTicks() {
    board::main& b = board::main::instance();
    showTenTeams();
    game::state().Run_Speed = 30000; // the timer never ticks by itself: the ticks are these
    givePoints();
    b.Command1_Click(board::CommandBar::Start);
    waitFor([] { return false; }, 100);
    Ticks ticks;
    QElapsedTimer clock;
    for (int i = 0; i < 180; ++i) {
        const long long started = now();
        const double cpu = threadCpuMs();
        clock.start();
        b.Timer1_Timer();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ticks.wall.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        ticks.cpu.push_back(threadCpuMs() - cpu);
        waitFor([&] { return now() - started >= 50'000'000; }, 100);
    }
    b.Timer1_Timer();
    return ticks;
}

void print(const char* what, const std::vector<double>& ms, const char* goal = "") {
    std::printf("    %-46s median %7.2f ms, p99 %7.2f ms, worst %7.2f ms (%zu)%s\n", what,
                percentile(ms, 0.5), percentile(ms, 0.99),
                ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), ms.size(), goal);
}

} // namespace

void measureCrowd(const QString& benchmarkProgram) {
    board::main& b = board::main::instance();
    game::Module1& g = game::state();
    showTenTeams();
    remote::Audience::attach();
    remote::Audience& audience = remote::Audience::instance();
    audience.setListenAddress(QHostAddress::LocalHost);
    std::printf(
        "the push under a crowd, on the loopback (the audience view; the crowd a process of its own)\n");
    const double noCrowd = residentMb();
    audience.setOn(true);
    std::printf("  the program's resident memory: %.1f MB with the view off, %.1f MB on with no viewer\n",
                noCrowd, residentMb());

    for (const int viewers : {1, 100, 1000}) {
        const double before = residentMb();
        std::optional<Crowd> crowd;
        crowd.emplace(benchmarkProgram, viewers, "watch");
        if (!crowd->ready(120000)) {
            std::printf("  %d viewers: the crowd did not gather\n", viewers);
            continue;
        }
        waitFor([] { return false; }, 500);
        const double with = residentMb();
        std::printf("  %4d viewers: resident memory %.1f MB (+%.1f MB for them)\n", viewers, with,
                    with - before);
        print("a change until the last viewer has it:", maxToTheLast(*crowd));
        if (viewers != 1000)
            continue;

        std::vector<double> starts;
        g.Run_Speed = 5;
        for (int race = 1; race <= 20; ++race) {
            givePoints();
            const long long start = now();
            b.Command1_Click(board::CommandBar::Start);
            if (const auto heard = crowd->when("start " + QByteArray::number(race), 10000))
                starts.push_back(static_cast<double>(*heard - start) / 1e6);
            waitFor([&] { return !b.Timer1->Enabled(); }, 10000);
        }
        print("a race's start until the last viewer has it:", starts, "   goal p99 < 250 ms");
        // Before the board is shown again for the ticks and the phone, whose memory is not the viewers'.
        std::printf(
            "  resident memory with %d viewers after 20 races: %.1f MB (+%.1f MB over the view with no "
            "viewer)   goal <= 60 MB\n",
            viewers, residentMb(), residentMb() - before);
        const Ticks crowded = raceTicks();
        std::printf("  the phone remote with %d viewers watching:\n", viewers);
        measureRemoteLatency();
        // The same ticks with the crowd gone, for the difference it makes.
        crowd.reset();
        waitFor([&] { return audience.viewers() == 0; }, 10000);
        const Ticks alone = raceTicks();
        const double crowdedTick = percentile(crowded.wall, 0.5), aloneTick = percentile(alone.wall, 0.5);
        std::printf(
            "    race tick with its repaint, median: %.3f ms = %.2f %% of a 60 Hz frame with the viewers, "
            "%.3f ms = %.2f %% with none: %+.2f points   goal within 0.2 points\n",
            crowdedTick, 100 * crowdedTick / frame60Hz, aloneTick, 100 * aloneTick / frame60Hz,
            100 * (crowdedTick - aloneTick) / frame60Hz);
        // Wall time that is not the main thread's processor time was spent waiting for a processor.
        std::printf(
            "    (the main thread's processor time per tick, median: %.3f ms with the viewers, %.3f ms "
            "with none)\n",
            percentile(crowded.cpu, 0.5), percentile(alone.cpu, 0.5));
        g.Run_Speed = 50;
    }

    // One viewer stops reading while the board changes twenty times a second, for a minute.
    {
        const double before = residentMb();
        Crowd stalled(benchmarkProgram, 1, "stall");
        if (stalled.ready(30000)) {
            std::printf("  a viewer that stops reading, the board changing 20 times a second (every state "
                        "under 1 kB):\n");
            QElapsedTimer clock;
            clock.start();
            long long droppedAt = -1;
            int sample = 0;
            while (clock.elapsed() < 60000) {
                b.Command3_Click();
                waitFor([] { return false; }, 50);
                if (droppedAt < 0 && audience.viewers() == 0)
                    droppedAt = clock.elapsed();
                if (clock.elapsed() >= sample * qint64{10000}) {
                    std::printf("    %2lld s: resident memory %.1f MB (%+.1f MB), viewers %d\n",
                                clock.elapsed() / 1000, residentMb(), residentMb() - before,
                                audience.viewers());
                    ++sample;
                }
            }
            std::printf(
                "    the viewer that stopped reading was ended after %.1f s (no answer to the heartbeat)\n",
                static_cast<double>(droppedAt) / 1000);
        }
    }
    audience.setOn(false);
    b.Unload();
}
