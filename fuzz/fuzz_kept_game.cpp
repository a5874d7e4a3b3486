// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Bytes in, kept game out: the kept-game reader on whatever libFuzzer makes of the seed files.
//
// Besides not crashing: the count stays within the ten team boxes, and what is read, once written, reads
// back as itself (a second write gives the same bytes as the first), so a game kept by this program is
// always offered again as it was.
#include "game/board_file.h"
#include "game/kept_game.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<game::KeptGame> read = game::readKeptGame(bytes);
    if (!read)
        return 0;
    if (read->state.Team_Count < 0 || read->state.Team_Count > game::boardFileTeams)
        std::abort();
    const QByteArray first = game::writeKeptGame(*read);
    const std::optional<game::KeptGame> again = game::readKeptGame(first);
    if (!again)
        std::abort();
    if (game::writeKeptGame(*again) != first)
        std::abort();
    return 0;
}
