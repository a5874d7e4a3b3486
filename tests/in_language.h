// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// A test that looks at the screens in another language than Korean (Qt Core and the program's language
// alone, so a test without a screen may use it too).
#include "platform/language.h"

#include <QString>

namespace testing {

// The program speaks a language for the life of one, as if the operator had chosen it before any window
// was made; Korean again after, however the test ended, so the next test reads its Korean as ever.
class InLanguage {
public:
    explicit InLanguage(const char* language) { platform::language::use(QString::fromLatin1(language)); }
    ~InLanguage() { platform::language::use(QStringLiteral("ko")); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// Whether a text has a Korean letter in it: a text left untranslated, in a screen that speaks English.
inline bool hasHangul(const QString& text) {
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) ||
            (code >= 0x3130 && code <= 0x318F))
            return true;
    }
    return false;
}

} // namespace testing
