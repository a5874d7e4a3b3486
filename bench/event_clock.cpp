// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "event_clock.h"

#include <QElapsedTimer>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QWidget>
#include <sys/resource.h>
#include <time.h>

namespace bench {

// The calling thread's CPU time in milliseconds from seconds and nanoseconds, e.g. 2 s and 500,000
// ns give 2000.5 ms; getrusage with RUSAGE_THREAD counts that same thread's switches, so the
// values belong to whichever thread calls now().
ThreadClock ThreadClock::now() {
    ThreadClock clock;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    clock.cpuMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    clock.waits = usage.ru_nvcsw;
    clock.preempted = usage.ru_nivcsw;
    return clock;
}

namespace {
QString nameOf(const QObject* object) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QLatin1Char(' ') + object->objectName();
    return name;
}
} // namespace

bool TimedApplication::notify(QObject* receiver, QEvent* event) {
    // Paints are counted before the recording check, so a paint nested inside the outermost
    // recorded event still adds to it; each rectangle is scaled by the device pixel ratio, e.g.
    // 100 x 50 at ratio 2 counts 200 x 100 = 20,000 pixels.
    if (current_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
        const double ratio = static_cast<QWidget*>(receiver)->devicePixelRatioF();
        long long pixels = 0;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            pixels += static_cast<long long>(r.width() * ratio) * static_cast<long long>(r.height() * ratio);
        current_->paintedPixels += pixels;
        if (pixels > current_->mostPaintedPixels) {
            current_->mostPaintedPixels = pixels;
            current_->mostPainted = nameOf(receiver);
        }
    }
    // Not recording, or already inside a dispatch: pass through, but still count depth so that
    // only the outermost event gets a record.
    if (!recording_ || depth_ > 0) {
        ++depth_;
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        return done;
    }
    HandledEvent handled;
    handled.type = event->type();
    handled.receiver = nameOf(receiver);
    const ThreadClock before = ThreadClock::now();
    QElapsedTimer clock;
    clock.start();
    // current_ points at this local record only while it is dispatched and is cleared right after,
    // so no later paint writes into it once it has gone out of scope.
    current_ = &handled;
    ++depth_;
    const bool done = QApplication::notify(receiver, event);
    --depth_;
    current_ = nullptr;
    handled.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    handled.cpuMs = ThreadClock::now().cpuMs - before.cpuMs;
    handled_.push_back(std::move(handled));
    return done;
}

void TimedApplication::start() {
    handled_.clear();
    recording_ = true;
}

std::vector<HandledEvent> TimedApplication::stop() {
    recording_ = false;
    // Moves the records out; start() clears the vector before the next run.
    return std::move(handled_);
}

TimedApplication& timedApp() {
    // Only valid when the application object was created as a TimedApplication; the cast does not
    // check.
    return *static_cast<TimedApplication*>(QCoreApplication::instance());
}

QString eventName(QEvent::Type type) {
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    // valueToKey gives null for a type with no enum name, so custom event types print as their
    // number.
    return name ? QString::fromLatin1(name) : QString::number(type);
}

} // namespace bench
