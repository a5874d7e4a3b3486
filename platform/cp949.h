// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Text in the Korean code page CP949 (Windows code page 949, the "unified Hangul code"), the encoding of
// the board files. Qt's ICU converter "windows-949" does it; where Qt has no such converter, the system's
// own does: glibc's iconv "CP949" on Linux, code page 949 on Windows (whose Qt has no ICU). ICU's plain
// "cp949" is IBM's code page of that number and must never be used: it has no extended syllables, so
// 똠 (8C 63 here) and 뷁 (94 EE) would not survive. Every converter writes the same bytes, so a board
// file saved on one system reads the same on the other.
namespace platform::cp949 {

struct Encoded {
    QByteArray bytes;
    // False when some character has no CP949 form; each such character was written as "?".
    bool exact = true;
};

Encoded encode(const QString& text);

// Never fails: a byte sequence that is not CP949 becomes U+FFFD, and the text goes on after it.
QString decode(QByteArrayView bytes);

enum class Converter { Qt, Iconv, CodePage, None };
// Which converter encode and decode use on this system.
Converter converter();
// The converters this system has, in the order converter() chooses from.
QList<Converter> converters();
// Tests run each converter of a system that has several (one it lacks is not used); nullopt gives the
// choice back.
void useForTesting(std::optional<Converter> converter);

} // namespace platform::cp949
