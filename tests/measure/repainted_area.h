// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace testing {

// What the repaints of a window covered, in its own logical pixels: every widget's paint region, united.
// Installed as an application event filter, it sees each paint event before the widget paints. The race
// tests hold a tick to what it changed with it, and the benchmark prints it.
class RepaintedArea final : public QObject {
public:
    explicit RepaintedArea(const QWidget* window) : window_(window) {}
    QRegion painted;
    long long pixels() const {
        long long sum = 0;
        for (const QRect& r : painted)
            sum += static_cast<long long>(r.width()) * r.height();
        return sum;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        const auto* widget = static_cast<const QWidget*>(object);
        if (widget->window() == window_)
            painted +=
                static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window_, QPoint()));
        return false;
    }

private:
    const QWidget* window_;
};

} // namespace testing
