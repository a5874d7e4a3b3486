// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// What hangs on the board and the setup screen beside the design, attached once at start: the phone
// remote, the audience view, the evening's record, the keys, the operator's window and its parts, the
// quiz, the teams' looks and the choice of language. The program's start and the tests that walk every
// window wire them through this one list.
namespace app {

void attachFeatures();

} // namespace app
