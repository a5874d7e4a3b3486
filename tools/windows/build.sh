#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
#
# Builds the scoreboard for Windows on Debian 12 and makes what an operator downloads, in build/windows/:
#   scoreboard-<version>-windows-x64.zip   the program's folder with all it needs: unzip it anywhere (a USB
#                                           stick, the desktop) and start scoreboard.exe; boards beside it
#   scoreboard-<version>-setup.exe         the installer: Program Files, a Start-menu entry, an uninstaller
# On the way: the toolchain when this machine has none yet (tools/windows/toolchain.sh: the better part of
# an hour, once), the program and its tests with warnings as errors, and the tests under Debian's wine64
# on Qt's offscreen platform, which must all pass before anything is packed.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
here=$top/tools/windows
out=$top/build/windows
build=$out/build
wineprefix=$out/wine
jobs=$(nproc)
leg() { echo "== Windows: $* (${SECONDS}s)"; }

leg "toolchain"
toolchain=$("$here/toolchain.sh" | tail -n 1)
qt=$(dirname "$toolchain")/prefix

leg "configure"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;$qt;$wineprefix" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

leg "build"
cmake --build "$build" --parallel "$jobs"

leg "tests under Wine"
"$here/wine-run.sh" "$qt" "$wineprefix" --init || { echo "Wine's prefix could not be made" >&2; exit 1; }
# One Wine server for the whole run instead of one per test; ended with this script.
WINEPREFIX=$wineprefix /usr/lib/wine/wineserver --persistent
trap 'WINEPREFIX=$wineprefix /usr/lib/wine/wineserver --kill 2>/dev/null || true' EXIT
# Wine's own services start with the first program of a session and would hold that program's output
# open: started here, ctest's tests do not wait for them.
if ! "$here/wine-run.sh" "$qt" "$wineprefix" wineboot </dev/null >"$out/wineboot.log" 2>&1; then
    echo "wineboot failed:" >&2
    cat "$out/wineboot.log" >&2
    exit 1
fi
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$jobs"

leg "the program's folder"
stage=$out/stage/scoreboard
rm -rf "$out/stage"
mkdir -p "$stage"
cp "$build/app/scoreboard.exe" "$stage/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage/scoreboard.exe"
cp "$top/assets/"{start,tick,timeup,buzz}.wav "$stage/"
cp "$top/COPYING" "$stage/COPYING.txt"
# Qt's plugins that the program loads: the Windows platform, and the GIF and ICO readers of its pictures
# (its BMPs, PNGs and the cursor Qt reads itself).
for plugin in platforms/qwindows.dll imageformats/qgif.dll imageformats/qico.dll; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/$plugin"
done
# Every DLL these need that Windows itself does not have: Qt's and MinGW's runtime, found by following
# the imports of each file copied.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
declare -A placed=()
pending=("$stage/scoreboard.exe" "$stage"/platforms/*.dll "$stage"/imageformats/*.dll)
system_dlls=()
while [[ ${#pending[@]} -gt 0 ]]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [[ -n "${placed[$key]:-}" ]] && continue
        placed[$key]=1
        found=
        for dir in "$qt/bin" "$runtime" "$winpthread"; do
            match=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)
            [[ -n "$match" ]] && found=$match && break
        done
        if [[ -n "$found" ]]; then
            cp "$found" "$stage/"
            pending+=("$stage/$(basename "$found")")
        else
            system_dlls+=("$dll")
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
echo "Left to Windows: ${system_dlls[*]}"

leg "zip"
zip_file=$out/scoreboard-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$out/stage" && zip -q -r -X "$zip_file" scoreboard)

leg "installer"
install_list=$out/install-files.nsh
uninstall_list=$out/uninstall-files.nsh
: >"$install_list"
: >"$uninstall_list"
while read -r dir; do
    rel=${dir#"$stage"}
    echo "SetOutPath \"\$INSTDIR${rel//\//\\}\"" >>"$install_list"
    find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
        name=${file#"$stage"/}
        echo "File \"$file\"" >>"$install_list"
        echo "Delete \"\$INSTDIR\\${name//\//\\}\"" >>"$uninstall_list"
    done
done < <(find "$stage" -type d | sort)
find "$stage" -mindepth 1 -type d | sort -r | while read -r dir; do
    rel=${dir#"$stage"/}
    echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >>"$uninstall_list"
done
setup_file=$out/scoreboard-$version-setup.exe
IFS=. read -r -a parts <<<"$version.0.0.0"
makensis -V2 -DVERSION="$version" -DVERSION_QUAD="${parts[0]}.${parts[1]}.${parts[2]}.${parts[3]}" -DSOURCE="$top" -DOUTFILE="$setup_file" \
    -DINSTALL_FILES="$install_list" -DUNINSTALL_FILES="$uninstall_list" "$top/packaging/windows/scoreboard.nsi"

leg "done"
ls -l "$zip_file" "$setup_file"
