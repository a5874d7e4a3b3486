#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
#
# Runs a Windows program of the build under Debian's wine64, as the Windows tests need it:
#   wine-run.sh QT_PREFIX WINE_PREFIX PROGRAM.exe [ARGUMENTS...]
# with the Qt it was built against and MinGW's runtime on its DLL path, in the build's own Wine prefix
# (made on first use, kept between runs; Wine's null display driver), quietly, and with the Korean faces of the host as the fonts of
# Qt's offscreen platform. ctest starts every Windows test through it (CMAKE_CROSSCOMPILING_EMULATOR,
# set by tools/windows/build.sh). `wine-run.sh QT_PREFIX WINE_PREFIX --init` only makes the prefix.
set -euo pipefail
qt=$1
export WINEPREFIX=$2
shift 2

wine=/usr/lib/wine/wine64
export WINELOADER=$wine
export WINEDEBUG=-all
# No Mono or Gecko (nothing here uses .NET or HTML, and installing them would ask), no menu entries or
# file associations on the host for what the tests install.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="

windows_path() { # a Linux path as Wine's drive Z: shows it
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "$winpthread")"
# The offscreen platform of Qt for Windows reads its fonts from one folder: the Nanum faces the Linux
# build uses (fonts-nanum).
export QT_QPA_FONTDIR
QT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/nanum)

# Without a console Qt for Windows sends its messages, and Qt Test its results, to the debugger: to the
# terminal (ctest's log) instead.
export QT_FORCE_STDERR_LOGGING=1

# Wine keeps the host's QT_* variables from Windows programs (they are for the host's Qt); the Windows
# programs get what WINEQT_* holds under the QT_* name. The tests' platform (QT_QPA_PLATFORM, set by
# ctest) and fonts go to them so.
for variable in $(compgen -e); do
    if [[ $variable == QT_* ]]; then export "WINE$variable=${!variable}"; fi
done

# The prefix as the tests need it; made again when what it needs changes (a new number here).
made=2
if [[ "$(cat "$WINEPREFIX/.made" 2>/dev/null)" != "$made" ]]; then
    mkdir -p "$WINEPREFIX"
    # Made once, by one process: tests started side by side must not each begin a prefix.
    (
        flock 9
        if [[ "$(cat "$WINEPREFIX/.made" 2>/dev/null)" != "$made" ]]; then
            # Wine's first start of a prefix now and then fails on a busy machine: once more, then
            # what it said.
            if ! "$wine" wineboot --init >"$WINEPREFIX.init.log" 2>&1; then
                /usr/lib/wine/wineserver --kill 2>/dev/null || true
                /usr/lib/wine/wineserver --wait 2>/dev/null || true
                "$wine" wineboot --init >>"$WINEPREFIX.init.log" 2>&1 || {
                    cat "$WINEPREFIX.init.log" >&2
                    exit 1
                }
            fi
            # Windows without a display: the tests draw on Qt's offscreen platform, and Wine's own null
            # driver still gives them real (invisible) windows, which the session's end is sent to.
            "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
            # A file whose name starts with a dot is an ordinary file on Windows, not a hidden one.
            "$wine" reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1
            /usr/lib/wine/wineserver --wait
            echo "$made" >"$WINEPREFIX/.made"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
[[ "${1:-}" == --init ]] && exit 0
exec "$wine" "$@"
