// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <functional>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class QObject;
class QTcpSocket;

namespace remote::http {

// What the remote accepts of a request: a small head and a small body. Anything larger is refused before
// it is read, so no phone (or anyone else) can make the program hold more than this per connection.
inline constexpr qsizetype maxHeadBytes = 4096;
inline constexpr qsizetype maxBodyBytes = 1024;
// A connection's read buffer holds at most this: a head, its blank line and a body.
inline constexpr qsizetype maxRequestBytes = maxHeadBytes + maxBodyBytes + 4;

struct Request {
    QByteArray method;
    QByteArray path;                       // without the query
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name); }
    QByteArray cookie(const QByteArray& name) const;
};

enum class Parse { Incomplete, Complete, Malformed, TooLarge };

// Reads one request from the start of `buffer`.
Parse parse(const QByteArray& buffer, Request& request);

// Reads the request that has arrived on `socket` so far without taking it off the socket: Incomplete
// while more may come, TooLarge once the read buffer is full (maxRequestBytes) with no whole request in it.
Parse parseArrived(QTcpSocket& socket, Request& request);

// Whether the request names this server as its host: an address (not a name, which a page of another
// site could make point here) and the port it listens on.
bool hostIsOurs(const Request& request, quint16 port);
// Browsers name the page's origin on every request that changes something and on every WebSocket
// handshake: it must be there, and it must be the host the request names.
bool originIsOurs(const Request& request);

// The language the request's browser asks for (its Accept-Language), as the program speaks it: Korean when
// it asks for none. What the program answers a phone is in the phone's language.
QString languageOf(const Request& request);
// The same, found in a request's bytes as they arrived: a refusal of a request too large or unreadable
// still speaks the language its sender asked for, when the header could be found.
QString languageOf(const QByteArray& arrived);
// The language of a request as parseArrived() left it: the parsed header's, else the one found in the bytes
// still waiting on the socket (a refusal of a request too large or unreadable speaks it too).
QString languageOf(Parse parsed, const Request& request, QTcpSocket& socket);

// A connection taken for one request by `owner`: Qt reads no more of it than a request can be long, it
// is deleted when it ends, and it is dropped when its request does not arrive whole, or its answer is not
// taken, within timeoutMs (so slow senders and readers cannot hold connections), unless it has become a
// push by then (its property `pushProperty` set). `readyRead` reads what arrived.
void adoptRequestConnection(QTcpSocket* socket, QObject* owner, int timeoutMs, const char* pushProperty,
                            std::function<void()> readyRead);

using Headers = QList<QPair<QByteArray, QByteArray>>;

// One whole response; the connection closes after it. Every response forbids caching (unless an extra
// header says otherwise), framing and sniffing, and carries the page's content security policy.
QByteArray response(int status, const QByteArray& contentType, const QByteArray& body,
                    const Headers& extra = {});

} // namespace remote::http
