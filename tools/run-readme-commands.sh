#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Runs every command the README gives in its ```sh blocks, exactly as written, from the top of the
# project, in the README's order; so a README command that breaks fails ./test.sh instead of a reader.
# Left out, each for its reason (see `skipped` below): the two commands themselves, the Windows build
# (.ci/run's own leg, after ./test.sh), and what measures rather than builds (the benchmark's run and the
# long fuzzing run). A root user on a machine without sudo types the command without it, so `sudo` is
# then run as that.
set -euo pipefail
cd "$(dirname "$0")/.."

skipped() {
    case "$1" in
        ./run.sh*|./test.sh*) return 0 ;;                # the two commands: this runs inside one of them
        tools/windows/build.sh*) return 0 ;;             # .ci/run's Windows leg builds and tests it
        build/release/bench/scoreboard_bench*) return 0 ;;     # a benchmark prints figures; its build is run
        mkdir\ -p\ /tmp/corpus*) return 0 ;;             # eleven minutes of fuzzing; the replay is run
    esac
    return 1
}

# The ```sh blocks, a command per line, continuation lines joined.
mapfile -t commands < <(awk '
    /^```sh[[:space:]]*$/ { inside = 1; next }
    /^```/ { inside = 0; next }
    inside {
        line = $0
        if (pending != "") { line = pending " " line; pending = "" }
        if (line ~ /\\[[:space:]]*$/) { sub(/\\[[:space:]]*$/, "", line); pending = line; next }
        if (line ~ /^[[:space:]]*(#|$)/) next
        print line
    }' README.md)

shim=
if [[ $(id -u) -eq 0 ]] && ! command -v sudo >/dev/null; then
    shim='sudo() { "$@"; }; '
fi

ran=0
for command in "${commands[@]}"; do
    if skipped "$command"; then
        echo "== README (not run here): $command"
        continue
    fi
    echo "== README: $command"
    if [[ $command =~ (^|[[:space:]])apt(-get)?[[:space:]]+install[[:space:]] ]]; then
        # apt asks whether to go on when it installs more than it was named, and a reader says yes.
        # Nothing else is given any input, so no command can wait for some.
        { yes || true; } | DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "$shim$command"
    else
        DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "$shim$command" </dev/null
    fi
    ran=$((ran + 1))
done
echo "README commands: $ran run"
