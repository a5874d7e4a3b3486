// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QLoggingCategory>

// The remote's log (QT_LOGGING_RULES="scoreboard.remote.info=true"): pairing, refusals, pages that came
// and went. Warnings only, unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcRemote)
