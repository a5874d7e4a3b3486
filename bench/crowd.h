// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>

// Prints the push under a crowd, over the loopback, with the board shown: the newest state reaching the
// last of 1, 100 and 1,000 viewers of the audience view and the program's resident memory with them; with
// 1,000, a race's start reaching the last viewer (over 20 races), the race tick against the tick with no
// viewer, and the phone remote's latencies; and one viewer that stops reading, the program's memory over a
// minute. The crowd is a process of its own (crowd_client.h), started from the benchmark's own file.
void measureCrowd(const QString& benchmarkProgram);
