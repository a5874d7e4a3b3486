// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Windows' own code page 949: the converter of the Windows build, whose Qt has no ICU. Windows maps each
// character; the rules around it are the Debian build's (Qt's ICU converter), so that both write and
// read a board file byte for byte alike:
// - a character without a CP949 form is one "?", never a look-alike: Windows would otherwise "best-fit"
//   it (é as e), where the Debian build writes "?"; one "?" for a character outside the BMP too, where
//   Windows writes one for each half of its surrogate pair;
// - but a character Unicode means to be invisible when unsupported (a zero-width space, a joiner, a
//   variation selector, the byte-order mark: "default ignorable") is left out, not written as "?";
// - 80 and FF read as the code page's table has them (U+0080, U+F8F7), which Wine's strict reading
//   refuses for FF;
// - a lead byte (81 to FE) followed by a byte of a pair's second range (40 to 7E, 80 to FE) is read as a
//   pair, one U+FFFD when the pair stands for nothing; followed by any other byte it is one U+FFFD on
//   its own, and that byte is read afresh ("81 20" is U+FFFD and a space).
#include "cp949_system.h"

#include <climits>
#include <windows.h>

namespace platform::cp949::system {

namespace {

constexpr UINT codePage = 949;

const wchar_t* wide(const QChar* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// The bytes of one whole text, or nothing when some character has no form (or the text is too long for
// one call).
std::optional<QByteArray> encodeAtOnce(QStringView text) {
    if (text.size() > INT_MAX / 2)
        return std::nullopt;
    const int size = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide(text.data()), size, nullptr,
                                           0, "?", &usedDefault);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    if (WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide(text.data()), size, bytes.data(), length,
                            "?", &usedDefault) != length ||
        usedDefault)
        return std::nullopt;
    return bytes;
}

// The characters ICU leaves out rather than replaces when a code page lacks them (its "default ignorable
// code points"), as ICU 72 lists them. The two CP949 has (U+00AD, U+3164) never get here.
bool isDefaultIgnorable(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},  {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},  {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},  {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    for (const Range& r : ranges)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

bool isLead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
bool isSecondOfPair(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

// The character of a pair; U+FFFD when it stands for none.
QChar decodePair(const char* bytes) {
    wchar_t unit[2] = {};
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, 2, unit, 2) == 1)
        return QChar(static_cast<char16_t>(unit[0]));
    return QChar(QChar::ReplacementCharacter);
}

// The character of 80 or FF, the two bytes above 7F that stand alone; both are in the table, so the
// lenient reading is exact.
QChar decodeSingle(const char* byte) {
    wchar_t unit[2] = {};
    if (MultiByteToWideChar(codePage, 0, byte, 1, unit, 2) == 1)
        return QChar(static_cast<char16_t>(unit[0]));
    return QChar(QChar::ReplacementCharacter);
}

} // namespace

Converter kind() {
    return Converter::CodePage;
}

bool available() {
    return IsValidCodePage(codePage) != FALSE;
}

Encoded encode(const QString& text) {
    if (text.isEmpty())
        return {};
    if (std::optional<QByteArray> bytes = encodeAtOnce(text))
        return {*bytes, true};
    // Character by character: a surrogate pair is one character.
    Encoded result;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype size = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        if (const std::optional<QByteArray> bytes = encodeAtOnce(QStringView(text).sliced(at, size))) {
            result.bytes += *bytes;
        } else {
            if (!isDefaultIgnorable(c))
                result.bytes += '?';
            result.exact = false;
        }
        at += size;
    }
    return result;
}

QString decode(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    // The whole text at once when every byte is part of a character.
    if (bytes.size() <= INT_MAX / 2) {
        const int size = static_cast<int>(bytes.size());
        const int length =
            MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
        if (length > 0) {
            QString text(length, Qt::Uninitialized);
            if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                                    reinterpret_cast<wchar_t*>(text.data()), length) == length)
                return text;
        }
    }
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text += QChar(QLatin1Char(static_cast<char>(byte)));
            ++at;
        } else if (isLead(byte) && at + 1 < bytes.size() &&
                   isSecondOfPair(static_cast<unsigned char>(bytes[at + 1]))) {
            text += decodePair(bytes.data() + at);
            at += 2;
        } else if (isLead(byte)) {
            text += QChar(QChar::ReplacementCharacter);
            ++at;
        } else {
            text += decodeSingle(bytes.data() + at);
            ++at;
        }
    }
    return text;
}

} // namespace platform::cp949::system
