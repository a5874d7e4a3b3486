// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "system_pictures.h"

namespace looks {

SystemPicture readWithSystem(const QByteArray& /*bytes*/, int /*side*/, qint64 /*pixelsLimit*/) {
    return {};
}

} // namespace looks
