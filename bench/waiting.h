// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <functional>
#include <vector>

// How the benchmark waits and reads its samples, alike in every measurement.
namespace bench {

// Runs the event loop as the program's own does (waiting for events, so a push or a paint goes out as it
// would there) until `done` says so; false when timeoutMs passed first.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 2000);
// Runs the event loop for this long.
void pause(int ms);
// The value at this share of the sorted samples (0.5 the median, 0.99 the 99th percentile); 0 for none.
double percentile(std::vector<double> values, double share);

} // namespace bench
