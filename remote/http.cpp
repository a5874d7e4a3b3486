// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "http.h"

#include "platform/language.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace remote::http {

namespace {

// Only the statuses listed get their standard reason phrase; any other status still gets a
// well-formed status line with "Status".
QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Empty text, control bytes, space, DEL and the colon are refused. Where char is signed, bytes of
// 128 and above are negative and fail c <= ' '. Where it is unsigned, they fail c >= 127. Either
// way no non-ASCII byte passes.
bool isToken(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c <= ' ' || c >= 127 || c == ':')
            return false;
    return true;
}

} // namespace

// The first pair whose name matches exactly, case included, wins. From "a=1; sid=xyz", "sid" gives
// "xyz". A pair with no '=' or an empty name is skipped, and a missing cookie gives an empty
// value.
QByteArray Request::cookie(const QByteArray& name) const {
    for (const QByteArray& pair : header("cookie").split(';')) {
        const QByteArray trimmed = pair.trimmed();
        const qsizetype eq = trimmed.indexOf('=');
        if (eq > 0 && trimmed.left(eq) == name)
            return trimmed.mid(eq + 1);
    }
    return {};
}

Parse parse(const QByteArray& buffer, Request& request) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // A head ended by bare LFs would only ever run into the time limit: refuse it at once.
        if (buffer.contains("\n\n") || buffer.contains("\n\r\n"))
            return Parse::Malformed;
        // Without the blank line the head is Incomplete until more than maxHeadBytes have arrived.
        return buffer.size() > maxHeadBytes ? Parse::TooLarge : Parse::Incomplete;
    }
    if (headEnd > maxHeadBytes)
        return Parse::TooLarge;

    // Lines end in CR LF and nowhere else: a bare LF or CR, which some readers take for a line end and
    // others not, is refused rather than guessed at.
    QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    // The split leaves a CR on every line but the last, since the last came before the "\r\n\r\n".
    // That CR is chopped, and any CR still left anywhere is a bare one.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() && !lines[i].endsWith('\r'))
            return Parse::Malformed;
        if (i + 1 < lines.size())
            lines[i].chop(1);
        if (lines[i].contains('\r'))
            return Parse::Malformed;
    }
    // The request line needs exactly three parts, so a doubled space yields an empty part and is
    // refused.
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !isToken(start[0]) || !start[1].startsWith('/') ||
        !start[2].startsWith("HTTP/1."))
        return Parse::Malformed;
    // The request is cleared only once the start line has passed. A later Malformed or TooLarge
    // leaves it partly filled.
    request = {};
    request.method = start[0];
    // The query is dropped: "/api/view?x=1" becomes "/api/view".
    const qsizetype query = start[1].indexOf('?');
    request.path = query < 0 ? start[1] : start[1].left(query);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // A space before the colon makes the name no token, so "Host : x" is refused.
        if (colon <= 0 || !isToken(line.left(colon)))
            return Parse::Malformed;
        const QByteArray name = line.left(colon).toLower();
        // A header given twice could be read one way here and another way elsewhere: refuse it.
        if (request.headers.contains(name))
            return Parse::Malformed;
        request.headers.insert(name, line.mid(colon + 1).trimmed());
    }
    // The body's length comes only from Content-Length, so chunked bodies never need reading.
    if (request.headers.contains("transfer-encoding"))
        return Parse::Malformed;

    // With no Content-Length the body is empty, and any bytes after the head are ignored. "12abc"
    // or "-1" is Malformed.
    qsizetype length = 0;
    if (request.headers.contains("content-length")) {
        bool ok = false;
        length = request.header("content-length").toLongLong(&ok);
        if (!ok || length < 0)
            return Parse::Malformed;
        if (length > maxBodyBytes)
            return Parse::TooLarge;
    }
    // The + 4 skips the blank line.
    const qsizetype bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < length)
        return Parse::Incomplete;
    request.body = buffer.mid(bodyStart, length);
    return Parse::Complete;
}

// peek leaves the bytes on the socket, so each readyRead parses the whole request again from its
// start. The read buffer stops at maxRequestBytes, so a full buffer still Incomplete could never
// complete.
Parse parseArrived(QTcpSocket& socket, Request& request) {
    const QByteArray buffer = socket.peek(socket.bytesAvailable());
    const Parse parsed = parse(buffer, request);
    return parsed == Parse::Incomplete && buffer.size() >= maxRequestBytes ? Parse::TooLarge : parsed;
}

QByteArray response(int status, const QByteArray& contentType, const QByteArray& body, const Headers& extra) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    Headers headers = {
        {"Content-Type", contentType},
        {"Content-Length", QByteArray::number(body.size())},
        {"Connection", "close"},
        {"Cache-Control", "no-store"},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy",
         "default-src 'self'; connect-src 'self'; img-src 'self'; style-src 'self'; "
         "script-src 'self'; base-uri 'none'; form-action 'none'; "
         "frame-ancestors 'none'"},
    };
    // An extra header of a name already given takes its place (a picture's long cache for no-store).
    for (const auto& header : extra) {
        // Names are compared ignoring case, so an extra "cache-control" replaces the default
        // "Cache-Control". New names follow the defaults in their given order.
        const auto same = std::find_if(headers.begin(), headers.end(), [&header](const auto& given) {
            return given.first.compare(header.first, Qt::CaseInsensitive) == 0;
        });
        if (same != headers.end())
            same->second = header.second;
        else
            headers.append(header);
    }
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    return out + "\r\n" + body;
}

void adoptRequestConnection(QTcpSocket* socket, QObject* owner, int timeoutMs, const char* pushProperty,
                            std::function<void()> readyRead) {
    // Parenting to the owner deletes the socket with the owner.
    socket->setParent(owner);
    // Qt stops reading from the network once this much waits unread: a request can never be larger.
    socket->setReadBufferSize(maxRequestBytes);
    QObject::connect(socket, &QTcpSocket::readyRead, owner, std::move(readyRead));
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The timer's context is the socket, so it is cancelled if the socket is deleted first. A
    // socket still connected at timeoutMs is aborted unless its push property is true by then.
    QTimer::singleShot(timeoutMs, socket, [socket, pushProperty] {
        if (socket->parent() && socket->state() != QAbstractSocket::UnconnectedState &&
            !socket->property(pushProperty).toBool())
            socket->abort();
    });
}

bool hostIsOurs(const Request& request, quint16 port) {
    const QByteArray host = request.header("host");
    const qsizetype colon = host.lastIndexOf(':');
    if (colon <= 0 || host.mid(colon + 1) != QByteArray::number(port))
        return false;
    QByteArray address = host.left(colon);
    if (address.startsWith('[') && address.endsWith(']'))
        address = address.mid(1, address.size() - 2);
    QHostAddress parsed;
    return parsed.setAddress(QString::fromLatin1(address));
}

// The comparison is exact bytes, so a missing Origin, an https origin or a different case fails.
bool originIsOurs(const Request& request) {
    return request.headers.contains("origin") &&
           request.header("origin") == "http://" + request.header("host");
}

QString languageOf(const Request& request) {
    return platform::language::forAcceptLanguage(QString::fromLatin1(request.header("accept-language")));
}

// The lines are scanned without parsing the head, so this works on a request parse() refused. The
// header name matches ignoring case and surrounding spaces, and the first match wins. With no
// blank line yet, only the first maxHeadBytes bytes are searched.
QString languageOf(const QByteArray& arrived) {
    // The head only: a body's line is no header.
    const qsizetype headEnd = arrived.indexOf("\r\n\r\n");
    const QByteArray head = arrived.left(headEnd < 0 ? maxHeadBytes : std::min(headEnd, maxHeadBytes));
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "accept-language")
            return platform::language::forAcceptLanguage(QString::fromLatin1(line.mid(colon + 1).trimmed()));
    }
    return platform::language::forAcceptLanguage({});
}

// A Complete parse has its headers in the request. Any other result falls back to scanning the
// bytes still waiting on the socket.
QString languageOf(Parse parsed, const Request& request, QTcpSocket& socket) {
    return parsed == Parse::Complete ? languageOf(request) : languageOf(socket.peek(socket.bytesAvailable()));
}

} // namespace remote::http
