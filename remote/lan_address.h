// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QHostAddress>

namespace remote {

// The address a phone on the same network reaches this machine at: a private IPv4 address of a working
// interface, else any IPv4 address of one, else none.
QHostAddress lanAddress();

// The address to show for a server listening on `listening`: the LAN's when it listens on every address
// (reachable is false when there is none, and the loopback is shown), else the one it listens on.
QHostAddress shownAddress(const QHostAddress& listening, bool* reachable);

} // namespace remote
