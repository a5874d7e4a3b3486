#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Fails, naming the places, when a tracked C++ file is not as clang-format-14 would write it (.clang-format),
# or when a tracked source file does not name its licence in its first lines.
# Mend with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
unlicensed=$(git ls-files '*.cpp' '*.h' '*.py' '*.sh' '*.js' '*.css' '*.html' '*.cmake' '*CMakeLists.txt' \
    '*.nsi' '*.rc.in' | while read -r f; do head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' || echo "$f"; done)
if [[ -n "$unlicensed" ]]; then
    echo "These files do not name their licence (SPDX-License-Identifier) in their first three lines:"
    echo "$unlicensed"
    exit 1
fi
echo "format: ok"
