#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Makes the README's pictures from the program itself, so they stay true when a screen changes:
#   docs/pictures/setup.png       the setup screen with eight teams ticked
#   docs/pictures/board-race.png  the race board mid-race, runners at the tips of their bars
#   docs/pictures/phone.png       the phone's page, paired and with points pending
#   docs/pictures/audience-phone.png        the audience view on a phone held upright
#   docs/pictures/overlay-over-camera.png   the stream's overlay over a camera frame, as OBS composes it
# The two screens are taken on a private X desktop (Xvfb + openbox, 1920 x 1080) from a copy of the
# release build in a scratch folder, driven by xdotool as a person would; the phone's page is the one the
# remote's browser test drives in headless Chromium (tests/remote_browser.py), so one driver of the page
# serves both; the audience view and its overlay likewise come from their own browser test
# (tests/audience_browser.py), and the camera frame under the overlay is drawn here. Nothing listens
# beyond the loopback: the board's pairing panel is never opened here, and the browser tests listen on
# 127.0.0.1 only. Installs what it needs, as tools/setup-machine.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/pictures
mkdir -p "$out"

tools/setup-machine.sh
# Besides the build: the desktop, its hands and eyes, and pngquant, which keeps the pictures small.
needed=(xvfb openbox xdotool x11-utils imagemagick pngquant)
missing=()
for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

echo "== build"
nice -n 10 cmake --preset release >/dev/null
nice -n 10 cmake --build --preset release --parallel 2 --target scoreboard test_remote_browser test_audience_browser

scratch=$(mktemp -d)
pids=()
finish() {
    # Newest first: the program, then the window manager, then the X server under them.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "make-readme-pictures: $*" >&2
    exit 1
}

# Polls CONDITION (a command) every tenth of a second for at most SECONDS.
wait_for() {
    local seconds=$1
    shift
    local i
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    fail "gave up after ${seconds} s waiting for: $*"
}

# Reduces a picture to a palette: the screens are flat colours, so 256 of them lose nothing one sees, and
# the file shrinks to a fraction.
keep() {
    local from=$1 name=$2
    pngquant --force --strip --speed 1 --output "$out/$name" 256 -- "$from"
    echo "$out/$name: $(identify -format '%w x %h' "$out/$name"), $(($(stat -c %s "$out/$name") / 1024)) KB"
}

echo "== the desktop"
# -displayfd picks a free display itself; -nolisten tcp keeps it off the network.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
wait_for 20 test -s "$scratch/display"
DISPLAY=:$(head -n 1 "$scratch/display")
export DISPLAY
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
openbox >/dev/null 2>&1 &
pids+=($!)
# openbox is there once it names itself on the root window; the board is maximised only then.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 20 wm_running

# The program runs from its own scratch folder, its program folder: boards, the kept game and the
# evening's record land there, never in the project.
mkdir "$scratch/program"
cp build/scoreboard build/start.wav "$scratch/program/"
(cd "$scratch/program" && exec ./scoreboard) >"$scratch/program.log" 2>&1 &
pids+=($!)

# The program's windows are all named "NUV 점수판"; the setup screen is the small one, the board the one
# that fills the screen once openbox has maximised it.
program_window() { # small | full
    local w width
    for w in $(xdotool search --onlyvisible --name '^NUV' 2>/dev/null); do
        width=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
        if [[ $1 == small && $width -lt 1000 || $1 == full && $width -eq 1920 ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
wait_for 30 program_window small >/dev/null
setup=$(program_window small)
sleep 1

echo "== the setup screen"
# Eight teams ticked. A box is 19 pixels high; the tops are the screen's design in twips (15 a pixel),
# inside the team frame 8 pixels down; a click on a box's caption ticks it and opens the name editor,
# which Enter closes with the name unchanged.
tops=(330 630 930 1230 1500 1770 2070 2370)
for top in "${tops[@]}"; do
    xdotool mousemove --window "$setup" 60 $((8 + top / 15 + 9)) click 1
    sleep 0.3
    xdotool key Return
    sleep 0.3
done
xdotool mousemove --window "$setup" 0 0
sleep 0.5
import -frame -window "$setup" "$scratch/setup.png"
keep "$scratch/setup.png" setup.png

echo "== the race board"
xdotool mousemove --window "$setup" $((3900 / 15 + 64)) $((180 / 15 + 17)) click 1 # 시작
wait_for 30 program_window full >/dev/null
sleep 2
# Points for each team (digit key N opens team N's entry box; Enter leaves the points pending), then
# 출발, bottom left. The race takes about nine seconds; five seconds in, every runner is on its way.
points=(320 450 180 390 260 120 410 220)
for i in "${!points[@]}"; do
    xdotool key $((i + 1))
    sleep 0.3
    xdotool type -- "${points[i]}"
    xdotool key Return
    sleep 0.3
done
xdotool mousemove 57 1035 click 1
sleep 1
xdotool mousemove 1900 700
sleep 4
import -window root "$scratch/board.png"
convert "$scratch/board.png" -resize 1280x720 -strip "$scratch/board-small.png"
keep "$scratch/board-small.png" board-race.png

echo "== the phone's page"
mkdir "$scratch/phone"
REMOTE_SCREENSHOTS=$scratch/phone nice -n 10 ctest --test-dir build/release -R '^remote_browser$' \
    --output-on-failure >"$scratch/phone.log" 2>&1 || {
    cat "$scratch/phone.log"
    fail "the remote's browser test failed"
}
[[ -s $scratch/phone/phone-board.png ]] || fail "the browser test saved no picture of the page"
keep "$scratch/phone/phone-board.png" phone.png

echo "== the audience view and the overlay"
mkdir "$scratch/audience"
AUDIENCE_SCREENSHOTS=$scratch/audience nice -n 10 ctest --test-dir build/release -R '^audience_browser$' \
    --output-on-failure >"$scratch/audience.log" 2>&1 || {
    cat "$scratch/audience.log"
    fail "the audience view's browser test failed"
}
for shot in audience-phone.png overlay-full.png; do
    [[ -s $scratch/audience/$shot ]] || fail "the browser test saved no $shot"
done
keep "$scratch/audience/audience-phone.png" audience-phone.png
# A camera frame of our own: a dim hall, a lit stage and a few heads in the light, soft as a camera's
# picture is; the overlay, transparent but for its bars, goes over it as OBS lays a browser source.
convert -size 1920x1080 gradient:'#2b3142-#0d0f16' \
    \( -size 1920x1080 xc:none -fill '#e8c37a' -draw 'ellipse 960 1160 900 420 0 360' -blur 0x90 \) \
    -compose screen -composite \
    \( -size 1920x1080 xc:none -fill '#151821' \
    -draw 'circle 300 1000 300 850' -draw 'circle 720 1040 720 900' -draw 'circle 1180 1020 1180 880' \
    -draw 'circle 1620 1000 1620 860' -blur 0x12 \) -compose over -composite \
    "$scratch/camera.png"
convert "$scratch/camera.png" "$scratch/audience/overlay-full.png" -compose over -composite \
    -resize 1280x720 -strip "$scratch/overlay-over-camera.png"
keep "$scratch/overlay-over-camera.png" overlay-over-camera.png

pictures=(setup.png board-race.png phone.png audience-phone.png overlay-over-camera.png)
echo "== pictures: $(cd "$out" && du -ck "${pictures[@]}" | tail -n 1 | cut -f 1) KB in all"
