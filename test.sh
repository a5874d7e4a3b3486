#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Installs what is missing, checks the formatting, the licence lines and the static checks, replays the
# fuzzing corpora, then runs every build, test and package command the README gives, as written: the dev
# build and its tests, the build with AddressSanitizer and UndefinedBehaviorSanitizer and its tests, the
# release build, the Debian package and its check, the benchmark's and the fuzzer's builds.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-machine.sh
# Formatting first: it takes a second and names the files to run clang-format-14 -i on.
echo "== format"
tools/check-format.sh
# Every text of the program translated, and no translation of a text that is gone.
echo "== translations"
tools/translations.sh check
# The static checks of .clang-tidy over the dev build's sources (about five minutes of two idle cores).
echo "== clang-tidy"
tools/run-clang-tidy.sh
# Qt-aware static checks: the clazy preset builds everything through clazy with the checks of .clazy.
echo "== clazy"
cmake --preset clazy >/dev/null
cmake --build --preset clazy
# The readers of files replay their fuzzing seed corpora under libFuzzer and the sanitizers.
echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
# Last, so that a README command that no longer works fails here, not in a reader's hands.
echo "== the README's commands"
tools/run-readme-commands.sh
