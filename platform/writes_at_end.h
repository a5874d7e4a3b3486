// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// Files that threads of their own are still writing when the program ends (the door button, the window
// closed, SIGTERM, the end of a Windows session) are finished before it goes, within a bound: a program
// that ends must not leave the evening's table or the last race's picture half written or never written.
// Each writer says here how to wait for it.
namespace platform {

// How long a writer may still take: true when everything it was handed is written.
using FinishWriting = std::function<bool(std::chrono::milliseconds)>;

// Registers a writer under a name (for the log), until forgotten; the id to forget it by.
int finishBeforeTheEnd(const QString& name, FinishWriting finish);
void forgetAtTheEnd(int id);

// Waits for every writer registered, in the order registered, at most `bound` in all; the names of those
// that did not finish in time.
QStringList finishWrites(std::chrono::milliseconds bound);

// What the program grants its writers when it ends: a slow USB stick may take seconds for a picture, and
// Windows ends a session's programs after about five.
inline constexpr std::chrono::milliseconds writesAtEndBound{4000};

} // namespace platform
