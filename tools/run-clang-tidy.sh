#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Runs clang-tidy (.clang-tidy at the root) over our own sources as the dev build compiles them: its
# compile_commands.json, without the moc and rcc files the build generates. Any finding fails.
# Usage: tools/run-clang-tidy.sh   (configures and builds the dev preset first: the tests include their
# generated .moc files)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/dev
cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
log=$build/clang-tidy.log
# The build's GCC-only warnings (-Wuseless-cast, -Wlogical-op, ...) are unknown to clang: without the extra
# argument each one is an error (the build's -Werror) in every file. -Wdouble-promotion is GCC's to judge:
# clang's warning of that name also flags every exact widening of a float argument.
if ! run-clang-tidy-14 -p "$build" -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
    -extra-arg=-Wno-double-promotion \
    "^$(pwd)/(app|assets|bench|board|desk|fuzz|game|keyboard|language|looks|platform|quiz|record|remote|setup|tests)/" >"$log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "(warning|error):" | sort -u
    echo "clang-tidy: the findings above (whole output: $log)"
    exit 1
fi
echo "clang-tidy: ok"
