// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// glibc's iconv "CP949": the converter where Qt has no ICU.
#include "cp949_system.h"

#if __has_include(<iconv.h>)
#include <cerrno>
#include <iconv.h>
#define SCOREBOARD_HAVE_ICONV 1
#endif

namespace platform::cp949::system {

#ifdef SCOREBOARD_HAVE_ICONV

namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (valid())
            iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    // iconv_open's failure value is (iconv_t)-1: the cast is the interface's, not ours.
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)

    // Converts as much as it can; returns how many input bytes were used, and stops at the first
    // sequence it cannot convert (or that is cut off at the end).
    std::size_t convert(const char* in, std::size_t size, QByteArray& out) {
        char* input = const_cast<char*>(in);
        std::size_t left = size;
        char buffer[256];
        while (left > 0) {
            char* output = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t result = iconv(cd_, &input, &left, &output, &room);
            out.append(buffer, static_cast<qsizetype>(output - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
        }
        return size - left;
    }

private:
    iconv_t cd_;
};

std::size_t utf8Length(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

Converter kind() {
    return Converter::Iconv;
}

bool available() {
    static const bool valid = Iconv("CP949", "UTF-8").valid() && Iconv("UTF-8", "CP949").valid();
    return valid;
}

Encoded encode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Encoded result;
    Iconv cd("CP949", "UTF-8");
    std::size_t at = 0;
    const auto size = static_cast<std::size_t>(utf8.size());
    while (at < size) {
        at += cd.convert(utf8.constData() + at, size - at, result.bytes);
        if (at < size) {
            // A character without a CP949 form: one "?" for the whole character, as Qt writes it.
            result.bytes.append('?');
            result.exact = false;
            at += utf8Length(static_cast<unsigned char>(utf8[static_cast<qsizetype>(at)]));
        }
    }
    return result;
}

QString decode(QByteArrayView bytes) {
    QByteArray utf8;
    Iconv cd("UTF-8", "CP949");
    std::size_t at = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    while (at < size) {
        at += cd.convert(bytes.data() + at, size - at, utf8);
        if (at < size) {
            utf8.append("\xEF\xBF\xBD"); // U+FFFD for the byte that starts no character
            ++at;
        }
    }
    return QString::fromUtf8(utf8);
}

#else

Converter kind() {
    return Converter::Iconv;
}
bool available() {
    return false;
}
Encoded encode(const QString&) {
    return {};
}
QString decode(QByteArrayView) {
    return {};
}

#endif

} // namespace platform::cp949::system
