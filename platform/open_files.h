// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

namespace platform {

// A hall of phones watching the audience view is a connection each, and a program may open no more files
// and connections than its soft limit (1,024 on Debian): the limit is raised as far as the system lets
// this user. Windows has no such limit on sockets.
void allowManyConnections();

// A thread that serves many (a hall of phones) gives way to the program's own: the board's thread keeps
// its pace whatever the crowd.
void lowerThisThreadsPriority();

} // namespace platform
