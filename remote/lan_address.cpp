// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "lan_address.h"

#include <QNetworkInterface>

namespace remote {

namespace {

// These are the three private IPv4 ranges: 10/8, 172.16/12 and 192.168/16.
bool isPrivateNetwork(const QHostAddress& address) {
    for (const char* subnet : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"})
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(subnet))))
            return true;
    return false;
}

} // namespace

// Interfaces that are down, not running or loopback are skipped, as are IPv6 and link-local
// addresses. The first private address is returned at once. Failing that, the first other IPv4
// address is returned, or a null address if there is none.
QHostAddress lanAddress() {
    QHostAddress found;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLinkLocal())
                continue;
            if (isPrivateNetwork(address))
                return address;
            if (found.isNull())
                found = address;
        }
    }
    return found;
}

// reachable is written on every path, so it must point to a bool.
QHostAddress shownAddress(const QHostAddress& listening, bool* reachable) {
    *reachable = true;
    // Only AnyIPv4 triggers the search; any other listening address is returned as is, with
    // reachable true.
    if (listening != QHostAddress(QHostAddress::AnyIPv4))
        return listening;
    const QHostAddress lan = lanAddress();
    *reachable = !lan.isNull();
    return lan.isNull() ? QHostAddress(QHostAddress::LocalHost) : lan;
}

} // namespace remote
