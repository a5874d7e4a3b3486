// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

class QScreen;

// Prints what one award costs the event loop with the evening's record: the points entered, the record's
// line, the kept game and the table handed to their threads.
void measureAwardCost(QScreen* screen);
