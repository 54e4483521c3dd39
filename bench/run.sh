#!/usr/bin/env bash
# make bench: the game's start-up against two floors (a bare Qt main window, and a bare splash
# painted before that window), the tiles and the drops, measured under a private Xvfb with a
# private home; then the action benchmark (bench/actions.sh) on screens of 1920x1080 and 3840x2160. A benchmark, not a test: it prints figures and the targets and does not fail on a
# missed target.
#   bash bench/run.sh BUILD-DIR [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
for program in bench_bare bench_splash bench_game bench_launch; do
  [ -x "$build/bench/$program" ] || { echo "missing $build/bench/$program: build first" >&2; exit 1; }
done

. "$here/xvfb.sh"
private_home

in_xvfb '
set -euo pipefail
build=$1 runs=$2
# The game opens at its remembered placement: give it the bare window'"'"'s size, so that both
# windows paint the same area (a private Xvfb has no window manager to maximise them).
read -r width height < <("$build/bench/bench_bare" size)
place_game "$width" "$height"

echo "Qt $(pkg-config --modversion Qt6Widgets 2>/dev/null || echo 6), $(nproc) CPUs:$(grep -m1 "model name" /proc/cpuinfo | cut -d: -f2)"
echo "Parallel capacity: $("$build/bench/bench_launch" parallel) CPUs of work at once (two threads; 2 with two free CPUs,"
echo "  about 1 where the host runs them on one CPU: then work overlapped on another thread cannot"
echo "  shorten the start, and time follows the instructions of all threads)"
echo
echo "== Start-up to the first painted frame of the main window, and resident memory then"
echo "   ($runs interleaved runs each, window ${width}x${height}; bare = the bare main window alone;"
echo "   splash = a bare splash painted, then the bare main window; game = splash, load, main window,"
echo "   the tiles painted)"
"$build/bench/bench_launch" "$runs" bare="$build/bench/bench_bare" splash="$build/bench/bench_splash" \
  game="$build/bench/bench_game"
echo
echo "== Painting the 218 tiles, first pass in a fresh process ($runs runs)"
"$build/bench/bench_launch" "$runs" tiles="$build/bench/bench_game tiles"
echo
echo "== One right drop including the next draw, over a whole mode-0 game (5 games)"
"$build/bench/bench_launch" 5 drops="$build/bench/bench_game drops"
echo
echo "Targets: game/splash first_frame_ms at most 1.35, game/bare rss_kb at most 1.10; tiles_ms under 5;"
echo "drop_median_ms and drop_worst_ms under 1."
' bench "$build" "$runs"

echo
echo "== Actions: input to the next frame handed to the X server, the game on a private Xvfb of each size"
echo "   with real input from xdotool (bench/actions.py); -scale2: QT_SCALE_FACTOR=2. Target: 16.7 ms,"
echo "   one frame at 60 Hz; an interactive resize draws at least 50 of its 60 sizes"
bash "$here/actions.sh" "$build" 1920x1080 "$runs"
bash "$here/actions.sh" "$build" 3840x2160 "$runs"
bash "$here/actions.sh" "$build" 3840x2160 "$runs" 2
echo
echo "== The floor of a window resize: the bare main window resized as above, painted again whole with"
echo "   nothing on it (what plain Qt and the X server take for a window of that size: a new window-sized"
echo "   pixmap, the background filled, the frame put onto the window, and after a shrink put a second"
echo "   time for the expose Qt sends itself, which the game leaves out)"
bash "$here/actions.sh" "$build" 3840x2160 "$runs" "" bare
bash "$here/actions.sh" "$build" 3840x2160 "$runs" 2 bare
echo
echo "== Wake-ups while nothing happens: voluntary context switches of all threads over 60 s, the game"
echo "   and the bare window side by side under openbox on a private Xvfb (bench/wakeups.sh): idle,"
echo "   both minimised, and the game during a game (its clock shows each second). Target: a few a"
echo "   minute idle and minimised, about 60 a minute in a game"
bash "$here/wakeups.sh" "$build" 60
echo
echo "== Resident memory at 3840x2160 after rounds of every zoom step, Ctrl+9 and 13 window sizes each"
echo "   drawn exactly, ending at Ctrl+9, beside the bare window over the same screen (bench/memory.sh)."
echo "   Target: at most 1.5 times the bare window"
bash "$here/memory.sh" "$build" 3
