#!/usr/bin/env bash
# The start-up's instruction counts per step, from callgrind: the game, the bare main window and
# the bare splash before it, each run once under valgrind in a private Xvfb with a private home, as
# bench/run.sh runs them. Each program marks its steps (bench::MarkStep); callgrind counts the
# instructions of each step of the main thread on its own, and those of the other threads (the
# Qt starts a few) as one figure. The counts repeat from run to run
# where times do not.
#   bash bench/profile.sh BUILD-DIR [KEEP-DIR]
# With KEEP-DIR the callgrind files stay there, for callgrind_annotate.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is not installed (bash scripts/setup.sh bench installs it)" >&2; exit 1; }
for program in bench_bare bench_splash bench_game; do
  [ -x "$build/bench/$program" ] || { echo "missing $build/bench/$program: build first (make bench)" >&2; exit 1; }
done

. "$here/xvfb.sh"
private_home
keep=${2:-$home/callgrind}
mkdir -p "$keep"
keep=$(cd "$keep" && pwd)

in_xvfb '
set -euo pipefail
build=$1 keep=$2
read -r width height < <("$build/bench/bench_bare" size)
place_game "$width" "$height"
for program in bare splash game; do
  valgrind --tool=callgrind --callgrind-out-file="$keep/$program.%p" --dump-instr=no --separate-threads=yes \
    "$build/bench/bench_$program" >/dev/null 2>"$keep/$program.log"
done
' profile "$build" "$keep"

# Each program's own process is the first one started (a child it forks, if any, is left out).
# Callgrind counts each thread on its own: a dump made at a step holds the main thread's
# instructions since the dump before it; every other thread is counted from its start to the end
# of the program, which ends at its first frame.
echo "Instructions per start-up step, in millions (callgrind, Ir), each from the step before"
for program in bare splash game; do
  echo
  echo "== $program"
  pid=$(ls "$keep" | sed -n "s/^$program\.\([0-9]*\)$/\1/p" | sort -n | head -n1)
  total=0
  for part in $(ls "$keep" | sed -n "s/^$program\.$pid\.\([0-9]*\)-01$/\1/p" | sort -n); do
    file=$keep/$program.$pid.$part-01
    step=$(sed -n "s/^desc: Trigger: Client Request: //p" "$file")
    count=$(sed -n "s/^summary: //p;s/^totals: //p" "$file" | head -n1 | cut -d" " -f1)
    total=$((total + count))
    awk -v step="$step" -v count="$count" -v total="$total" \
      'BEGIN { printf "  %-16s %9.2f   up to here %9.2f\n", step, count / 1e6, total / 1e6 }'
  done
  others=0
  for file in $(ls "$keep" | grep "^$program\.$pid-0[2-9]$\|^$program\.$pid-[1-9][0-9]$"); do
    count=$(sed -n "s/^summary: //p;s/^totals: //p" "$keep/$file" | head -n1 | cut -d" " -f1)
    others=$((others + count))
  done
  awk -v others="$others" -v total="$total" \
    'BEGIN { printf "  %-16s %9.2f   all threads %9.2f\n", "other threads", others / 1e6, (total + others) / 1e6 }'
done
