#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
#
# Makes the Windows toolchain from Debian alone, once per machine: Debian's mingw-w64 (POSIX threads),
# and Qt 6.4.2 (qtbase; the phone remote's push is our own, no Qt WebSockets) and libqrencode built for
# Windows from Debian's own source packages. The result lives outside the work tree, keyed by everything that changes it, so a fresh
# clone and `rm -rf build` never cost the hour it takes to build:
#   ${SCOREBOARD_WINDOWS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/scoreboard-windows}/<key>/
#     prefix/            Qt and libqrencode for Windows (headers, import libraries, DLLs, plugins)
#     toolchain.cmake    the CMake toolchain file the project's Windows build uses
# Prints the toolchain file's path on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Bump the recipe number whenever the options below change: a new key builds a new toolchain.
recipe=3
qt_version=6.4.2
cache_root=${SCOREBOARD_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/scoreboard-windows}

sudo=
[[ $(id -u) -eq 0 ]] || sudo=sudo

packages=(
    mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix   # the compilers
    cmake ninja-build pkg-config perl python3 dpkg-dev                  # building Qt from its source
    qt6-base-dev qt6-base-dev-tools                                     # the host tools (moc, rcc, uic)
    qt6-l10n-tools                                                      # lrelease: the translations
    wine64 wine nsis zip unzip                                          # the tests, installer and zip
    fonts-nanum fonts-nanum-extra                                       # the fonts of the tests under Wine
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}" >&2
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The host Qt must be the very version we build for Windows: its moc and rcc write the target's code.
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_qt" in
    "$qt_version"+*) ;;
    *) echo "Debian's qt6-base-dev is $host_qt, not $qt_version: the host tools would not match." >&2; exit 1 ;;
esac
gxx=x86_64-w64-mingw32-g++-posix
gxx_version=$($gxx -dumpfullversion)
key="qt${host_qt//[^A-Za-z0-9.]/_}-mingw${gxx_version}-r${recipe}"
top="$cache_root/$key"
prefix="$top/prefix"
toolchain="$top/toolchain.cmake"

# Written afresh on every run (changed only when its text changes, so that builds using it are not
# reconfigured for nothing): what it says may change without Qt being built again.
write_toolchain_file() {
    local text
    text=$(cat <<TC
# The project's Windows build: Debian's mingw-w64 and the Qt built for Windows beside this file.
include("$prefix/lib/cmake/Qt6/qt.toolchain.cmake")
# pkg-config (libqrencode, for the phone remote) reads the Windows libraries' files only, never Debian's.
set(ENV{PKG_CONFIG_LIBDIR} "$prefix/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
TC
)
    [[ -f "$toolchain" && "$(cat "$toolchain")" == "$text" ]] || printf '%s\n' "$text" >"$toolchain"
}

if [[ -f "$top/complete" ]]; then
    write_toolchain_file
    echo "$toolchain"
    exit 0
fi
mkdir -p "$top"
work="$top/work"
mkdir -p "$work"

# Debian's sources for the packages the host has: a deb-src twin of each archive the machine uses.
src_list=/etc/apt/sources.list.d/scoreboard-deb-src.sources
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    echo "Adding the deb-src twins of the machine's archives ($src_list)" >&2
    tmp=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" && "$f" != "$src_list" ]] || continue
        sed -n 's/^Types: *deb$/Types: deb-src/; p' "$f" >>"$tmp"
        echo >>"$tmp"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$tmp.list"
        [[ -s "$tmp.list" ]] && $sudo install -m 644 "$tmp.list" /etc/apt/sources.list.d/scoreboard-deb-src.list
    fi
    $sudo install -m 644 "$tmp" "$src_list"
    rm -f "$tmp" "$tmp.list"
    $sudo apt-get update -qq
fi

# Prints the unpacked source folder, or nothing when the archive does not serve the package's source.
# An archive that serves the upstream tarball without Debian's own part still gives that tarball.
fetch_source() { # package, folder glob
    local pkg=$1 orig
    if ! compgen -G "$work/$2" >/dev/null; then
        if ! (cd "$work" && apt-get source -qq "$pkg" >&2); then
            orig=$(compgen -G "$work/${pkg}_*.orig.tar.*" | head -n 1 || true)
            [[ -n "$orig" ]] && tar -C "$work" -xf "$orig"
        fi
    fi
    compgen -G "$work/$2" | head -n 1 || true
}

cat >"$top/mingw.cmake.new" <<TC
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "$prefix")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC
# Replaced only when it changes: Qt's own toolchain file reads it, and a new one reconfigures every build.
if cmp -s "$top/mingw.cmake.new" "$top/mingw.cmake"; then rm "$top/mingw.cmake.new"; else mv "$top/mingw.cmake.new" "$top/mingw.cmake"; fi

jobs=$(nproc)

if [[ ! -f "$top/qtbase.done" ]]; then
    src=$(fetch_source qt6-base 'qt6-base-*/')
    echo "Building qtbase for Windows from $src (about 40 minutes of two cores)" >&2
    rm -rf "$work/qtbase-build"
    cmake -S "$src" -B "$work/qtbase-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$top/mingw.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_opengl=OFF \
        -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_system_zlib=OFF \
        -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_system_libb2=OFF -DFEATURE_system_md4c=OFF >&2
    cmake --build "$work/qtbase-build" --parallel "$jobs" >&2
    cmake --install "$work/qtbase-build" >&2
    touch "$top/qtbase.done"
fi

if [[ ! -f "$top/qrencode.done" ]]; then
    src=$(fetch_source qrencode 'qrencode-*/')
    [[ -n "$src" ]] || { echo "The archive does not serve qrencode's source" >&2; exit 1; }
    echo "Building libqrencode for Windows from $src" >&2
    rm -rf "$work/qrencode-build"
    cmake -S "$src" -B "$work/qrencode-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$top/mingw.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DWITH_TOOLS=OFF -DWITH_TESTS=OFF -DWITHOUT_PNG=ON >&2
    cmake --build "$work/qrencode-build" --parallel "$jobs" >&2
    cmake --install "$work/qrencode-build" >&2
    touch "$top/qrencode.done"
fi

write_toolchain_file
# Qt's own toolchain file chain-loads the compiler settings it was configured with.
grep -q QT_CHAINLOAD "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" || {
    echo "Qt's toolchain file does not chain-load the compilers" >&2
    exit 1
}
rm -rf "$work"
touch "$top/complete"
echo "$toolchain"
