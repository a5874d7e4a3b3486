// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "module1.h"

namespace game {

Module1& state() {
    static Module1 record;
    return record;
}

} // namespace game
