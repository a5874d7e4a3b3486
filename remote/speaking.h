// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "platform/language.h"

#include <utility>

namespace remote {

// The servers answer each phone in its own language: the words of an answer are made while the program
// speaks it (platform::language::Speaking around the answer). What a phone makes the program do runs
// through this, in the program's language, so that no window, no sound's name and no line of the evening's
// record that changes with it takes the phone's words: only the answer is the phone's.
template <typename Operation> decltype(auto) asTheProgram(Operation&& operation) {
    const platform::language::Speaking program(platform::language::current());
    return std::forward<Operation>(operation)();
}

} // namespace remote
