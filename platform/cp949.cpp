// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "cp949.h"

#include "cp949_system.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform::cp949 {

namespace {

constexpr const char* qtName = "windows-949";
std::optional<Converter> chosenForTesting;

bool qtHasIt() {
    static const bool valid = QStringEncoder(qtName, QStringConverter::Flag::Stateless).isValid() &&
                              QStringDecoder(qtName, QStringConverter::Flag::Stateless).isValid();
    return valid;
}

} // namespace

QList<Converter> converters() {
    QList<Converter> list;
    if (qtHasIt())
        list << Converter::Qt;
    if (system::available())
        list << system::kind();
    return list;
}

Converter converter() {
    const QList<Converter> list = converters();
    if (chosenForTesting && list.contains(*chosenForTesting))
        return *chosenForTesting;
    return list.value(0, Converter::None);
}

void useForTesting(std::optional<Converter> converter) {
    chosenForTesting = converter;
}

Encoded encode(const QString& text) {
    const Converter use = converter();
    if (use == Converter::Qt) {
        QStringEncoder encoder(qtName, QStringConverter::Flag::Stateless);
        Encoded result{encoder.encode(text), true};
        result.exact = !encoder.hasError();
        return result;
    }
    if (use != Converter::None)
        return system::encode(text);
    // No Korean converter at all: the ASCII part survives, every other character is "?".
    Encoded result;
    for (const QChar c : text) {
        if (c.isLowSurrogate())
            continue;
        const bool ascii = c.unicode() < 0x80;
        result.exact = result.exact && ascii;
        result.bytes.append(ascii ? static_cast<char>(c.unicode()) : '?');
    }
    return result;
}

namespace {

bool isLead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
bool isTrail(unsigned char byte) {
    return (byte >= 0x41 && byte <= 0x5A) || (byte >= 0x61 && byte <= 0x7A) || (byte >= 0x81 && byte <= 0xFE);
}

// Whether the text ends in a lead byte whose trail byte is cut off ("이" is B9 CF; a line ending in B9).
// A lead byte followed by a byte that can't be a trail byte stands alone, and the next byte starts afresh.
bool endsInCutLead(QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    qsizetype at = 0;
    while (at < n) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (!isLead(byte)) {
            ++at;
        } else if (at + 1 == n) {
            return true;
        } else {
            at += isTrail(static_cast<unsigned char>(bytes[at + 1])) ? 2 : 1;
        }
    }
    return false;
}

QString decodeWhole(QByteArrayView bytes) {
    const Converter use = converter();
    if (use == Converter::Qt) {
        QStringDecoder decoder(qtName, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    if (use != Converter::None)
        return system::decode(bytes);
    QString text;
    for (const char byte : bytes)
        text.append(static_cast<unsigned char>(byte) < 0x80 ? QChar(QLatin1Char(byte))
                                                            : QChar(QChar::ReplacementCharacter));
    return text;
}

} // namespace

// A lead byte cut off at the end is one U+FFFD, as any other byte that starts no character: ICU's
// stateless decoder would drop it without a trace, where iconv reports it.
QString decode(QByteArrayView bytes) {
    if (endsInCutLead(bytes))
        return decodeWhole(bytes.chopped(1)) + QChar(QChar::ReplacementCharacter);
    return decodeWhole(bytes);
}

} // namespace platform::cp949
