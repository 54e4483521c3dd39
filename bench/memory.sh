#!/usr/bin/env bash
# Resident memory of the game after many changes of scale, against the bare main window over the
# same screen: on a private Xvfb of WIDTHxHEIGHT (3840x2160 unless given), the real program placed
# over the whole screen at 100 % and the bare window (bench_bare idle) likewise; the game then goes
# through ROUNDS rounds of every zoom step up and down, Ctrl+9, Ctrl+0, and resizes of its window
# (a few pixels at a time, as a border drag, then back), 0.3 s apart, and ends with Ctrl+9. Prints VmRSS (kB) of both at
# the start and after each round:
#   memory <W>x<H> round=<n> game_kb=<x> bare_kb=<y> ratio=<x/y>
#   bash bench/memory.sh BUILD-DIR [ROUNDS] [WIDTHxHEIGHT] [GAME-PROGRAM]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
rounds=${2:-3}
screen=${3:-3840x2160}
game=${4:-$build/velmor08}
here=$(cd "$(dirname "$0")" && pwd)
for program in "$game" "$build/bench/bench_bare"; do
  [ -x "$program" ] || { echo "missing $program: build first (make bench)" >&2; exit 1; }
done

. "$here/xvfb.sh"
private_home
place_game "${screen%x*}" "${screen#*x}" 100

in_xvfb --screen "$screen" --time-limit $((rounds * 120 + 120)) '
set -euo pipefail
game=$1 bare=$2 rounds=$3 screen=$4
rss() { awk "/^VmRSS/ { print \$2 }" /proc/"$1"/status; }
"$bare" idle >/dev/null &
barepid=$!
"$game" >/dev/null 2>&1 &
gamepid=$!
trap '"'"'kill "$gamepid" "$barepid" 2>/dev/null || true; wait 2>/dev/null || true'"'"' EXIT
window_of "$barepid" . >/dev/null
win=$(window_of "$gamepid" "Periodic Table")
sleep 3
line() { awk -v s="$screen" -v r="$1" -v g="$(rss "$gamepid")" -v b="$(rss "$barepid")" \
  "BEGIN { printf \"memory %s round=%d game_kb=%d bare_kb=%d ratio=%.2f\n\", s, r, g, b, g / b }"; }
line 0
read -r w h < <(xdotool getwindowgeometry "$win" | awk "/Geometry/ { split(\$2, a, \"x\"); print a[1], a[2] }")
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
for round in $(seq "$rounds"); do
  for key in ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus \
             ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+9; do
    xdotool key "$key"
    sleep 0.3
  done
  for i in $(seq 1 12); do
    xdotool windowsize "$win" $((w - 24 * i)) $((h - 15 * i))
    sleep 0.3
  done
  xdotool windowsize "$win" "$w" "$h"
  sleep 0.3
  xdotool key ctrl+9 # ends at the largest scale the screen allows: the most a scale on screen needs
  sleep 2 # settled
  line "$round"
done
' memory "$game" "$build/bench/bench_bare" "$rounds" "$screen"
