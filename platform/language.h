// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The language the program speaks. Korean is its own: the texts in the code are Korean and need no
// translation. Every other language comes from a translation compiled into the program (English first).
// The operator's choice, kept with the program's settings, overrides the system's locale.
namespace platform::language {

// Korean first, then every language the program has a translation for ("ko", "en").
QStringList available();
// A language's own name for itself, as a chooser lists it: "한국어", "English".
QString nativeName(const QString& language);

// The rule of the locale: the first of the locale's languages (as QLocale::uiLanguages lists them,
// "en-US", "ko") that is Korean or has a translation; English when none has one; Korean when the locale
// says nothing (C, POSIX, an empty list).
QString forLocale(const QStringList& uiLanguages);
// The language an Accept-Language header asks for, by the same rule ("en-US,en;q=0.9,ko;q=0.8"); an
// empty or unreadable header asks for Korean.
QString forAcceptLanguage(const QString& header);

// The operator's choice, kept in the program's settings file beside the boards: a language of
// available(), or "" for the system's. Saving returns false when the settings could not be written.
QString chosen();
bool choose(const QString& language);

// The language this run starts in: the operator's choice, else the system locale's.
QString atStart();
// What the program speaks this run: the operator's choice, else the locale's. Decided by use() at start.
QString current();
// Installs the translation of the language (none for Korean) into the application, once at start,
// before any window is made. Tests call it to see the screens in another language, and with "ko" to
// return to Korean.
void use(const QString& language);
// The program's translation into a language, for texts shown in another language than its own (a phone's
// page follows the phone): nullptr for Korean and for a language without one. Kept for the whole run.
const QTranslator* translator(const QString& language);
// A text of the program in a language: its translation, or the Korean source when there is none.
QString translate(const QString& language, const char* context, const char* source);

// A file with words on it (a picture of the board) in the language of the run: for "dir/name.ext" its
// "dir/name_<language>.ext" when there is one, else the file itself, the Korean.
QString variantOf(const QString& path);

// While one lives, every tr() and QCoreApplication::translate() of this thread speaks the language given,
// whatever the program speaks: a reply to a phone whose browser asks for English is built in English on a
// Korean board. Nested, the innermost holds. Changing the language so sends no event to any window.
class Speaking {
public:
    explicit Speaking(const QString& language);
    ~Speaking();
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    QString language_;
    const QString* outer_;
};

} // namespace platform::language
