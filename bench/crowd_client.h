// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// The crowd for the push's figures, in a process of its own so that the program's memory and processor
// are the program's alone: `scoreboard_bench --crowd-client PORT PATH COUNT MODE`.
//
// MODE "watch": COUNT viewers open the push at PATH over the loopback, four from each loopback address
// (127.2.x.y), as many phones in a hall. It prints "ready" once every one has heard the board, then, as
// it happens, "max N T" when the last of them has heard the maximum score N, and "start K T" when the last
// has heard the K-th race begin (T: the monotonic clock in nanoseconds, as std::chrono::steady_clock
// counts it, which the program's process reads alike).
// MODE "stall": one viewer that opens the push and then never reads again; it prints "ready".
int runCrowdClient(int argc, char* argv[]);

inline constexpr char crowdClientFlag[] = "--crowd-client";
