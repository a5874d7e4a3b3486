// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "pairing.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace remote {

// bits / 8 bytes are drawn from the system generator, each in 0..255, and each becomes two hex
// digits. 128 bits gives 16 bytes and 32 characters.
QString randomHex(int bits) {
    QByteArray bytes(bits / 8, '\0');
    QRandomGenerator* source = QRandomGenerator::system();
    for (char& byte : bytes)
        byte = static_cast<char>(source->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

// Every character is compared and their XORs are ORed, with no stop at the first difference. An
// empty expected value never matches, so after close() or before any pairing, no code, secret or
// session is accepted.
bool sameSecret(const QString& a, const QString& b) {
    if (a.isEmpty() || a.size() != b.size())
        return false;
    char16_t difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<char16_t>(a[i].unicode() ^ b[i].unicode());
    return difference == 0;
}

void Pairing::open() {
    secret_ = randomHex(128);
    // The code is six digits, zero-padded: 4721 becomes "004721".
    code_ = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    // Opening clears the per-client and the total wrong counts, so a shut-out client may try
    // again.
    wrong_.clear();
    wrongInAll_ = 0;
    open_ = true;
}

// Closing leaves session_ as it is, so a phone already paired stays paired.
void Pairing::close() {
    open_ = false;
    secret_.clear();
    code_.clear();
}

bool Pairing::isSession(const QString& token) const {
    return sameSecret(session_, token);
}

Pairing::Outcome Pairing::trySecret(const QString& secret, const QString& client) {
    return attempt(secret_, secret, client);
}

Pairing::Outcome Pairing::tryCode(const QString& code, const QString& client) {
    return attempt(code_, code, client);
}

// A client shut out is not heard at all, right code or not: it cannot go on guessing.
Pairing::Outcome Pairing::attempt(const QString& expected, const QString& given, const QString& client) {
    // The order matters: a closed pairing answers Closed before any client's count is looked at.
    if (!open_)
        return Outcome::Closed;
    if (wrongLeft(client) <= 0)
        return Outcome::ShutOut;
    if (sameSecret(expected, given)) {
        // A new session token replaces the last one, so the phone paired before no longer passes
        // isSession. The close() that follows makes the code and secret useless for a second
        // phone.
        session_ = randomHex(128);
        close();
        return Outcome::Paired;
    }
    // A wrong try counts against the client and against the total. At maxWrongInAll the pairing
    // closes for everyone, and only open() gives a new code.
    ++wrong_[client];
    if (++wrongInAll_ >= maxWrongInAll)
        close();
    return Outcome::Wrong;
}

} // namespace remote
