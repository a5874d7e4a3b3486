// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include "cp949.h"

// The system's own CP949 converter, behind Qt's: glibc's iconv (cp949_iconv.cpp) or Windows' code page
// 949 (cp949_windows.cpp), chosen by the build.
namespace platform::cp949::system {

// Which converter it is.
Converter kind();
// Whether this machine has it.
bool available();
// As cp949::encode: one "?" for each character without a CP949 form.
Encoded encode(const QString& text);
// As cp949::decode, apart from a lead byte cut off at the end, which cp949::decode takes off first.
QString decode(QByteArrayView bytes);

} // namespace platform::cp949::system
