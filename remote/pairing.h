// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QHash>
#include <QString>

namespace remote {

// Who may drive the board from a phone. Pairing is open only while the operator shows the pairing panel;
// a phone gets in with the secret of the QR code or with the six-digit code typed by hand, and from then
// on carries its own session secret. One phone at a time: pairing again replaces it.
class Pairing {
public:
    enum class Outcome {
        Paired,
        Wrong,   // counted against the client (and all together)
        ShutOut, // this client has had its wrong tries for this pairing: it is no longer heard
        Closed,  // pairing is not open (never opened, paired, or closed by too many wrong tries)
    };

    // Opens pairing with a fresh secret and code; the phone paired earlier stays until another pairs.
    void open();
    void close();
    bool isOpen() const { return open_; }
    // 128 random bits as 32 hexadecimal digits: what the QR code carries.
    const QString& secret() const { return secret_; }
    // Six decimal digits, for typing the address by hand.
    const QString& code() const { return code_; }

    // A right secret or code pairs a new phone (ending the session of the one before) and closes pairing.
    // A wrong one counts against the client (its network address) that sent it: after its fifth, that
    // client is shut out until pairing is opened again, while the operator's phone can still pair. All
    // wrong tries together close pairing at the twentieth, so six digits cannot be guessed from many
    // addresses either (20 tries of a million codes).
    Outcome trySecret(const QString& secret, const QString& client);
    Outcome tryCode(const QString& code, const QString& client);
    int wrongLeft(const QString& client) const { return maxWrongPerClient - wrong_.value(client); }

    // The paired phone's session secret (empty when none), and whether a request carries it.
    const QString& session() const { return session_; }
    bool isSession(const QString& token) const;
    void endSession() { session_.clear(); }

    static constexpr int maxWrongPerClient = 5;
    static constexpr int maxWrongInAll = 20;

private:
    Outcome attempt(const QString& expected, const QString& given, const QString& client);

    bool open_ = false;
    QString secret_;
    QString code_;
    QString session_;
    QHash<QString, int> wrong_; // wrong tries per client; bounded, as all together close pairing
    int wrongInAll_ = 0;
};

// Compares without stopping at the first difference, so the time taken tells nothing about the secret.
bool sameSecret(const QString& a, const QString& b);
// `bits` random bits from the system's secure source, as hexadecimal digits.
QString randomHex(int bits);

} // namespace remote
