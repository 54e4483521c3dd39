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

. "$here/xvfb.sh"
private_home
suffix=
[ "$bare" = bare ] && suffix=-bare
if [ -n "$scale" ]; then
  export QT_SCALE_FACTOR=$scale
  suffix=$suffix-scale$scale
fi
# The window over the whole screen, in layout units of the logical pixels the game sees, and the
# zoom at 100 %.
place_game "$(awk -v w="${screen%x*}" -v s="${scale:-1}" 'BEGIN { print w / s }')" \
  "$(awk -v h="${screen#*x}" -v s="${scale:-1}" 'BEGIN { print h / s }')" 100
in_xvfb --screen "$screen" 'python3 "$bench_dir/actions.py" "$@"' actions "$program" "$runs" "$suffix" ${bare:+resize-only}
