# Sourced by run-in-xvfb.sh and run-in-weston.sh: ends their children on every way out. The script
# sets `stop` (which calls end_child for each child it started, then removes its files) before it
# calls end_children_on_exit.

# Ends a child of the script: TERM, then KILL if it is still running five seconds later.
end_child() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    case $(ps -o stat= -p "$1" 2>/dev/null) in '' | Z*) break ;; esac
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# Runs `stop` when the script exits, and on INT, TERM and HUP, then ends by the same signal so that
# the caller sees how the run ended. Under a time limit the signal comes twice (timeout sends it to
# its child and to the child's process group): the second must not cut the clean-up short.
end_children_on_exit() {
  trap stop EXIT
  for signal in INT TERM HUP; do
    trap "trap '' INT TERM HUP; trap - EXIT; stop; trap - $signal; kill -$signal \$\$" "$signal"
  done
}
