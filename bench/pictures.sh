#!/usr/bin/env bash
# Writes what the start-up paints (bench_game pictures, see bench/game.cpp) into a folder, under a
# private Xvfb with a private home as bench/run.sh runs the game, once at 100 %, once on a screen
# scaled to 200 %, and once on a 3840x2160 screen with the chart fitted to it. Two builds paint the same pixels when `diff -r` finds their folders equal
# (PNG files of the same pixels come out byte for byte the same).
#   bash bench/pictures.sh BUILD-DIR OUT-DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
out=${2:?output folder}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

. "$here/xvfb.sh"
private_home

in_xvfb '
set -euo pipefail
build=$1 out=$2
read -r width height < <("$build/bench/bench_bare" size)
place_game "$width" "$height"
"$build/bench/bench_game" pictures "$out/100" >/dev/null
QT_SCALE_FACTOR=2 "$build/bench/bench_game" pictures "$out/200" >/dev/null
' pictures "$build" "$out"
# A 3840x2160 screen, the window over all of it and the chart fitted to it (about 410 %): text and
# tile symbols larger than 64 device pixels, whose outlines Qt fills at every draw.
in_xvfb --screen 3840x2160 '
set -euo pipefail
build=$1 out=$2
place_game 3840 2160 fit
"$build/bench/bench_game" pictures "$out/4k-fit" >/dev/null
' pictures "$build" "$out"
echo "$(find "$out" -name "*.png" | wc -l) pictures in $out"
