# Sourced by the bench scripts (bash): the private home and X server every measured program runs
# in, and the helpers the scripts share inside it.
#   . "$(dirname "$0")/xvfb.sh"
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A private home for the programs the script starts, removed when the script ends; X11 at 100 %
# (the caller sets QT_SCALE_FACTOR itself where it wants another).
private_home() {
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
    XDG_RUNTIME_DIR=$home/runtime
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
}

# in_xvfb [--screen WxH] [--time-limit S] SCRIPT NAME ARGS...: runs the bash SCRIPT under a private
# Xvfb with ARGS as $1...; the script has this file's helpers at hand.
in_xvfb() {
  local options=()
  while [ "${1:-}" = --screen ] || [ "${1:-}" = --time-limit ]; do
    options+=("$1" "$2")
    shift 2
  done
  local script=$1
  shift
  "$bench_dir/../tests/run-in-xvfb.sh" "${options[@]}" bash -c ". \"$bench_dir/xvfb.sh\"; $script" "$@"
}

# place_game WIDTH HEIGHT [ZOOM]: the game's settings put its window at the screen's top-left
# corner, WIDTH x HEIGHT logical pixels (in layout units, 15 a pixel), at the zoom as stored (100,
# fit; none: the game's own).
place_game() {
  mkdir -p "$XDG_CONFIG_HOME/velmor08"
  awk -v w="$1" -v h="$2" -v zoom="${3:-}" 'BEGIN {
    printf "[Settings]\nMainHeight=%d\nMainLeft=0\nMainTop=0\nMainWidth=%d\n", h * 15, w * 15
    if (zoom != "") printf "Zoom=%s\n", zoom
  }' > "$XDG_CONFIG_HOME/velmor08/velmor08.conf"
}

# window_of PID TITLE: the visible window of a process whose title matches, once it is there.
window_of() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | tail -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$2\" of $1" >&2
  exit 1
}
