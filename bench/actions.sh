#!/usr/bin/env bash
# The action benchmark on one screen: a private Xvfb of WIDTHxHEIGHT, a private home whose settings
# place the game's window over the whole screen, and bench/actions.py driving bench_game with real
# input from xdotool. With SCALE the game runs with QT_SCALE_FACTOR=SCALE, and each action's name
# ends in -scaleSCALE. With "bare" the bare main window (bench_bare actions) takes the game's place
# for the two resizes alone, whose names then end in -bare: the floor of a window resize.
#   bash bench/actions.sh BUILD-DIR WIDTHxHEIGHT [RUNS] [SCALE] [bare]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
screen=${2:?WIDTHxHEIGHT}
runs=${3:-9}
scale=${4:-}
bare=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/bench/bench_game
[ "$bare" = bare ] && program=$build/bench/bench_bare
[ -x "$program" ] || { echo "missing $program: build first (make bench)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/runtime
export QT_QPA_PLATFORM=xcb
unset QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR
suffix=
[ "$bare" = bare ] && suffix=-bare
if [ -n "$scale" ]; then
  export QT_SCALE_FACTOR=$scale
  suffix=$suffix-scale$scale
fi
# The window over the whole screen, in layout units of the logical pixels the game sees, and the
# zoom at 100 %.
width=${screen%x*} height=${screen#*x}
mkdir -p "$XDG_CONFIG_HOME/velmor08"
printf "[Settings]\nMainHeight=%d\nMainLeft=0\nMainTop=0\nMainWidth=%d\nZoom=100\n" \
  "$(awk -v h="$height" -v s="${scale:-1}" 'BEGIN { printf "%d", h / s * 15 }')" \
  "$(awk -v w="$width" -v s="${scale:-1}" 'BEGIN { printf "%d", w / s * 15 }')" > "$XDG_CONFIG_HOME/velmor08/velmor08.conf"
"$here/../tests/run-in-xvfb.sh" --screen "$screen" python3 "$here/actions.py" "$program" "$runs" "$suffix" ${bare:+resize-only}
