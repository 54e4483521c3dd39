#!/usr/bin/env bash
# make bench: the game's start-up against two floors (a bare Qt main window, and a bare splash
# painted before that window), the tiles and the drops, measured under a private Xvfb with a
# private home; then the action benchmark (bench/actions.sh) on screens of 1920x1080 and 3840x2160,
# each 3840x2160 run followed by the bare window's, with the processor time and the border drag's
# sizes drawn set against the bare window's; then wake-ups and memory beside the bare window. A
# benchmark, not a test: it prints figures and the targets and does not fail on a missed target.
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
echo "   with real input from xdotool (bench/actions.py); -scale2: QT_SCALE_FACTOR=2; -bare: the bare main"
echo "   window resized the same way, right after the game on the same screen (the floor of a resize: what"
echo "   plain Qt and the X server take for a window of that size, a new window-sized pixmap, the background"
echo "   filled, the frame put onto the window, and after a shrink put a second time for the expose Qt"
echo "   sends itself, which the game leaves out). A zoom key that changes nothing is counted on an"
echo "   \"unchanged\" line. Targets: a key or a menu within two frames (33.3 ms) at 3840x2160, a continuous"
echo "   action within one (16.7 ms); a resize at most twice the bare window's processor time; a border drag"
echo "   at 3840x2160 drawing at least 57 of its 60 sizes while another process keeps one core busy"
actions=$home/actions.txt
bash "$here/actions.sh" "$build" 1920x1080 "$runs" | tee -a "$actions"
bash "$here/actions.sh" "$build" 3840x2160 "$runs" | tee -a "$actions"
bash "$here/actions.sh" "$build" 3840x2160 "$runs" "" bare | tee -a "$actions"
bash "$here/actions.sh" "$build" 3840x2160 "$runs" 2 | tee -a "$actions"
bash "$here/actions.sh" "$build" 3840x2160 "$runs" 2 bare | tee -a "$actions"
echo
echo "== Against the bare window, from the lines above (game / bare)"
awk '
  function field(name,   i) { for (i = 4; i <= NF; ++i) if (index($i, name "=") == 1) return substr($i, length(name) + 2); return "" }
  $1 == "action" && $2 ~ /^resize/ {
    key = $2 " " $3; sub(/-bare/, "", key)
    bare = $2 ~ /-bare/
    if ($2 ~ /^resize-drag/) key = key " " field("load")
    if ($2 ~ /^resize-drag/) { frames[key, bare] = field("frames"); cpu[key, bare] = field("cpu_per_size_ms") }
    else cpu[key, bare] = field("cpu_median_ms")
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
  }
  END {
    for (i = 1; i <= n; ++i) {
      k = order[i]
      if (!((k, 1) in cpu)) continue
      line = sprintf("  %-40s cpu_ms %5s / %5s = %.2f", k, cpu[k, 0], cpu[k, 1], cpu[k, 0] / cpu[k, 1])
      if ((k, 0) in frames) line = line sprintf("   sizes drawn %s / %s", frames[k, 0], frames[k, 1])
      print line
    }
  }' "$actions"
echo
echo "== Wake-ups while nothing happens: voluntary context switches of all threads over 60 s, the game"
echo "   and the bare window side by side under openbox on a private Xvfb (bench/wakeups.sh): idle,"
echo "   both minimised, and the game during a game (its clock shows each second). Target: a few a"
echo "   minute idle and minimised; in a game, the clock's one tick a second, each tick with its repaint"
echo "   about three wake-ups of the GUI thread and Qt's X event thread (about 180 a minute)"
bash "$here/wakeups.sh" "$build" 60
echo
echo "== Resident memory at 3840x2160 after rounds of every zoom step, Ctrl+9 and 13 window sizes each"
echo "   drawn exactly, ending at Ctrl+9, beside the bare window over the same screen (bench/memory.sh)."
echo "   Target: at most 1.5 times the bare window"
bash "$here/memory.sh" "$build" 3
