// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// Prints the phone remote's latencies on the loopback: phone to board and board to phone.
void measureRemoteLatency();
