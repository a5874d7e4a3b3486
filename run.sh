#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Installs what is missing, builds the program, installs it into its own folder in your home and starts
# it from there. That folder is also where your boards are saved, so no rebuild and no fresh clone of
# the project can take them away: ${XDG_DATA_HOME:-~/.local/share}/scoreboard
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-machine.sh
cmake --preset release >/dev/null
cmake --build --preset release --target scoreboard

home_folder="${XDG_DATA_HOME:-$HOME/.local/share}/scoreboard"
mkdir -p "$home_folder"
install -m 755 build/scoreboard "$home_folder/scoreboard"
# An operator may have put a sound of their own there: keep it.
for sound in start tick timeup buzz; do
    [[ -f "$home_folder/$sound.wav" ]] || install -m 644 "build/$sound.wav" "$home_folder/$sound.wav"
done
exec "$home_folder/scoreboard" "$@"
