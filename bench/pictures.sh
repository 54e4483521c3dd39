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

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/runtime
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

"$here/../tests/run-in-xvfb.sh" bash -c '
set -euo pipefail
build=$1 out=$2
read -r width height < <("$build/bench/bench_bare" size)
mkdir -p "$XDG_CONFIG_HOME/velmor08"
printf "[Settings]\nMainHeight=%d\nMainLeft=0\nMainTop=0\nMainWidth=%d\n" $((height * 15)) $((width * 15)) \
  > "$XDG_CONFIG_HOME/velmor08/velmor08.conf"
"$build/bench/bench_game" pictures "$out/100" >/dev/null
QT_SCALE_FACTOR=2 "$build/bench/bench_game" pictures "$out/200" >/dev/null
' pictures "$build" "$out"
# A 3840x2160 screen, the window over all of it and the chart fitted to it (about 410 %): text and
# tile symbols larger than 64 device pixels, whose outlines Qt fills at every draw.
"$here/../tests/run-in-xvfb.sh" --screen 3840x2160 bash -c '
set -euo pipefail
build=$1 out=$2
printf "[Settings]\nMainHeight=%d\nMainLeft=0\nMainTop=0\nMainWidth=%d\nZoom=fit\n" $((2160 * 15)) $((3840 * 15)) \
  > "$XDG_CONFIG_HOME/velmor08/velmor08.conf"
"$build/bench/bench_game" pictures "$out/4k-fit" >/dev/null
' pictures "$build" "$out"
echo "$(find "$out" -name "*.png" | wc -l) pictures in $out"
