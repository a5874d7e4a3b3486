// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// Where the time of a sample went: the application times every event it hands out while a sample runs
// (wall and processor time, and what it was), and the main thread's processor time and context
// switches are read around the sample. What no event took was spent waiting: for the network, a timer,
// the disk, or, when the thread was preempted, the processor.
#include <QApplication>
#include <QEvent>
#include <QString>
#include <vector>

namespace bench {

// The main thread's processor time (ms) and its voluntary and involuntary context switches, now.
struct ThreadClock {
    double cpuMs = 0;
    long waits = 0;     // voluntary switches: the thread blocked (the event loop, a lock, the disk)
    long preempted = 0; // involuntary switches: the scheduler took the processor away
    static ThreadClock now();
};

// One event handed out (the outermost only: what it sends on is part of it), with the device pixels the
// paint events within it covered and the widget that painted the most of them.
struct HandledEvent {
    double ms = 0;
    double cpuMs = 0;
    QEvent::Type type = QEvent::None;
    QString receiver; // class and object name
    long long paintedPixels = 0;
    QString mostPainted;
    long long mostPaintedPixels = 0;
};

// An application that can time the events it hands out.
class TimedApplication final : public QApplication {
public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;

    // Events are recorded between start() and stop().
    void start();
    std::vector<HandledEvent> stop();

private:
    bool recording_ = false;
    int depth_ = 0;
    std::vector<HandledEvent> handled_;
    HandledEvent* current_ = nullptr;
};

TimedApplication& timedApp();

// "Paint", "MouseButtonPress", ... for an event type; its number when it has no name.
QString eventName(QEvent::Type type);

} // namespace bench
