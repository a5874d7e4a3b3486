// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// Prints the buzzers' figures on the loopback, with the board shown: a phone's press to the board's mark,
// a key's press to the mark, and ten phones pressed 10 ms apart ranked in the order they pressed.
void measureBuzzers();
