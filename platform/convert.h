// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "arith.h"

#include <QString>

// Text <-> integer, the way numbers are typed by the operator and stored in board files.
namespace platform {

// Plain decimal: digits, a leading "-" when negative, no blanks, no separators, no "+".
QString numberText(long long value);

// The text-to-integer conversion: blanks around the number, one sign and a fractional part are allowed;
// the value is rounded to the nearest integer, halves to even, then range-checked. Anything else
// (empty text, letters, "1,000", "1e3", two signs) is a Failure.
Int16 textToInt16(const QString& text);
Int32 textToInt32(const QString& text);

// The same conversion, telling why a text gives no 16-bit number instead of failing: whether it was no
// number at all ("abc", "12\n": a line break is no blank) or a number out of range ("40000"). Every hand
// that takes points typed by an operator reads them here, so they all agree with the board's entry box.
struct ParsedInt16 {
    enum class Kind { Number, NotANumber, OutOfRange };
    Kind kind = Kind::NotANumber;
    Int16 value = 0; // when a Number
};
ParsedInt16 parseInt16(const QString& text);

} // namespace platform
