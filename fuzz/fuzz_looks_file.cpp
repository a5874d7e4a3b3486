// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Bytes in, teams' looks out: the looks-file reader on whatever libFuzzer makes of the seed files, the
// pictures inside them decoded too.
//
// Besides not crashing: every picture read is square and no larger than a kept picture, and what is read,
// once written, reads back as itself.
#include "looks/team_looks.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<looks::BoardLooks> read = looks::readLooks(bytes);
    if (!read)
        return 0;
    for (const looks::TeamLook& look : *read) {
        const QImage& picture = look.picture;
        if (!picture.isNull() &&
            (picture.width() != picture.height() || picture.width() > looks::pictureSide))
            std::abort();
    }
    const QByteArray first = looks::writeLooks(*read);
    const std::optional<looks::BoardLooks> again = looks::readLooks(first);
    if (!again || !(*again == *read) || looks::writeLooks(*again) != first)
        std::abort();
    return 0;
}
