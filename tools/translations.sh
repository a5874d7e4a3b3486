#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# The program's translations (translations/scoreboard_<language>.ts) against its texts, by Qt's lupdate
# (qt6-l10n-tools):
#   tools/translations.sh update   takes every text of the code into each .ts: new ones unfinished, gone
#                                   ones marked vanished; translate them (Qt Linguist, or by hand), then
#                                   update again with --drop-vanished to let the gone ones go
#   tools/translations.sh check    fails, naming them, when a text has no finished translation or a
#                                   translation's text is gone from the code (test.sh runs it)
#   tools/translations.sh add LANG starts translations/scoreboard_LANG.ts with every text unfinished
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
# Where the program's texts are: the C++ of every room of the program, not its tests, benchmark or fuzz
# targets. (The web pages take theirs from the program.)
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' | grep -E '^(app|board|desk|game|keyboard|language|looks|platform|quiz|record|remote|setup)/')
options=(-locations none -no-ui-lines -source-language ko_KR -silent)

run_lupdate() { # TS_FILE [more options]
    local ts=$1 language
    shift
    language=$(basename "$ts" .ts)
    language=${language#scoreboard_}
    "$lupdate" "${sources[@]}" "${options[@]}" -target-language "$language" "$@" -ts "$ts" >/dev/null
}

case "${1:-}" in
update)
    drop=()
    [[ "${2:-}" == --drop-vanished ]] && drop=(-no-obsolete)
    for ts in translations/scoreboard_*.ts; do run_lupdate "$ts" "${drop[@]}"; done
    ;;
add)
    [[ -n "${2:-}" ]] || { echo "usage: $0 add LANGUAGE (e.g. ja)" >&2; exit 2; }
    ts=translations/scoreboard_$2.ts
    [[ -e "$ts" ]] && { echo "$ts is there already" >&2; exit 1; }
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="ko_KR">\n</TS>\n' "$2" >"$ts"
    run_lupdate "$ts"
    echo "$ts made; add $2 to SCOREBOARD_LANGUAGES in cmake/Translations.cmake"
    ;;
check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for ts in translations/scoreboard_*.ts; do
        copy=$scratch/$(basename "$ts")
        cp "$ts" "$copy"
        run_lupdate "$copy"
        # Unfinished: a text of the code without its translation. Vanished or obsolete: a translation
        # whose text the code no longer has.
        if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
            echo "$ts: texts of the code without a finished translation, or translations of texts that are gone:"
            python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            print(f"  {kind:10} {name}: {message.findtext('source')}")
PY
            failed=1
        elif ! cmp -s "$ts" "$copy"; then
            echo "$ts is not as lupdate writes it: run tools/translations.sh update"
            diff -u "$ts" "$copy" | head -n 40
            failed=1
        fi
    done
    [[ $failed -eq 0 ]] || { echo "Mend with: tools/translations.sh update, translate, update --drop-vanished"; exit 1; }
    echo "translations: ok"
    ;;
*)
    sed -n '4,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
