// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "operations.h"

// What the board's operations came to, in the Korean the operator reads on any hand (the phone, the
// operator's window): one sentence or two, saying what happened or why nothing did.
namespace board::operations {

QString said(Busy busy);
QString said(const Points& given, const QString& typed);
QString said(Race race);
QString said(Celebration celebration);
QString said(const Saved& saved);
QString said(const Undo& undo, bool giving);

} // namespace board::operations
