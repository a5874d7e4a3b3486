// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

namespace remote {

// The words of a page the program serves. The page holds them in Korean, their source, and works so
// without the program's help; the program hands it their translation as the table texts.json beside it
// (remote/texts/texts.js applies it). The list is declared here with QT_TRANSLATE_NOOP, so that the
// pages' translations live in the program's .ts files with every other text of the program, and a test
// keeps each page's Korean in step with its list.
struct PageTexts {
    const char* context;
    std::span<const char* const> sources;
};

// The phone's page (remote/page) and the audience view with its overlay (remote/audience).
const PageTexts& phonePageTexts();
const PageTexts& audiencePageTexts();

// The table of a page's texts in a language, {Korean source: text in the language}, as the answer to the
// page's GET of texts.json, naming the language in Content-Language. Korean's table is empty: the page's
// own words are Korean.
QByteArray textsResponse(const PageTexts& texts, const QString& language);
// The script that applies the table, texts.js, which every page loads before its own.
QByteArray textsScriptResponse();

} // namespace remote
