#!/usr/bin/env bash
# How often a window wakes while nothing happens: the voluntary context switches of all of a
# process's threads (/proc/PID/task/*/status) over SECONDS, for the game (the real program) and
# the bare main window (bench_bare idle: its status bar's clock stopped, a Qt window that wakes for
# nothing of its own), each idle, minimised, and the game during a game (its clock shows each
# second). On a private Xvfb with openbox as window manager, so that a window can be minimised; a
# private home, the zoom at 100 %; in English as spoken in the US, whose short time shows minutes
# (the C locale's shows seconds, and the status bar then shows each one). Each line:
#   wakeups <case> seconds=<s> game=<n> bare=<n> per_minute_game=<x> per_minute_bare=<y>
#   bash bench/wakeups.sh BUILD-DIR [SECONDS] [GAME-PROGRAM]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-60}
game=${3:-$build/velmor08}
here=$(cd "$(dirname "$0")" && pwd)
for program in "$game" "$build/bench/bench_bare"; do
  [ -x "$program" ] || { echo "missing $program: build first (make bench)" >&2; exit 1; }
done
for tool in xdotool openbox; do
  command -v $tool >/dev/null || { echo "$tool is not installed (bash scripts/setup.sh bench)" >&2; exit 1; }
done

. "$here/xvfb.sh"
private_home
mkdir -p "$home/scores"
unset LC_ALL LC_TIME LC_MESSAGES

in_xvfb --time-limit $((seconds * 8 + 120)) '
set -euo pipefail
game=$1 bare=$2 seconds=$3
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pids=("$wm")
trap '"'"'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true'"'"' EXIT
sleep 1

# The voluntary context switches of every thread of a process, summed.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk "/^voluntary_ctxt_switches/ { n += \$2 } END { print n + 0 }"; }
# Wake-ups of a process over the measuring time.
woken() { local before; before=$(switches "$1"); sleep "$seconds"; echo $(( $(switches "$1") - before )); }
line() {
  awk -v c="$1" -v s="$seconds" -v g="$2" -v b="$3" \
    "BEGIN { printf \"wakeups %s seconds=%d game=%d bare=%d per_minute_game=%.1f per_minute_bare=%.1f\n\", c, s, g, b, g * 60 / s, b * 60 / s }"
}

LANG=en_US.UTF-8 LANGUAGE=en "$bare" idle >/dev/null &
barepid=$!
pids+=("$barepid")
LANG=en_US.UTF-8 LANGUAGE=en "$game" >/dev/null 2>&1 &
gamepid=$!
pids+=("$gamepid")
barewin=$(window_of "$barepid" .)
gamewin=$(window_of "$gamepid" "Periodic Table")
sleep 3 # the start-up over, the splash gone

# The two processes measured at the same time, so that both meet the same machine.
measure() {
  local g b
  woken "$gamepid" > "$HOME/game.n" &
  g=$!
  woken "$barepid" > "$HOME/bare.n" &
  b=$!
  wait "$g" "$b"
  line "$1" "$(cat "$HOME/game.n")" "$(cat "$HOME/bare.n")"
}
measure idle
xdotool windowminimize --sync "$gamewin" windowminimize --sync "$barewin"
sleep 1
for id in "$gamewin" "$barewin"; do
  xprop -id "$id" WM_STATE | grep -q "Iconic" || echo "wakeups: window $id is not minimised" >&2
done
measure minimised
xdotool windowactivate --sync "$barewin" 2>/dev/null || xdotool windowmap --sync "$barewin"
xdotool windowactivate --sync "$gamewin" 2>/dev/null || xdotool windowmap --sync "$gamewin" windowfocus "$gamewin"
sleep 1
xdotool key alt+p
sleep 0.5
xdotool key c
sleep 1.5
measure in-a-game
' wakeups "$game" "$build/bench/bench_bare" "$seconds"
