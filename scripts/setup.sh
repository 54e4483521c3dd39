#!/usr/bin/env bash
# Installs the Debian packages that one command of the Makefile needs, and nothing more:
#   run    building and playing the game (make run, make install, make package)
#   test   run, and what the tests use: a private X server and input, weston, the AT-SPI bus,
#          Ninja (CI builds with both generators)
#   check  run, and the package check's tools (make package-check)
#   bench  run, and the benchmark's tools (make bench)
#   fuzz   run, and a clang that links libFuzzer (make fuzz)
# Usage: setup.sh [--print] SET...   With --print it lists what it would install and installs nothing.
# Does nothing when every package is present; uses sudo when not run as root. Recommends are left
# out: every package the game needs at run time is listed here by name.
set -euo pipefail

run=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev
  qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-liberation2 fonts-dejavu-core
)
test=(
  xvfb xauth xdotool x11-utils imagemagick weston openbox wmctrl libsm-dev bindfs fuse3
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  desktop-file-utils appstream groff-base dpkg-dev devscripts ninja-build
)
check=(lintian devscripts dpkg-dev file fakeroot xvfb xauth xdotool desktop-file-utils appstream groff-base python3)
bench=(xvfb xauth xdotool x11-utils hyperfine valgrind libxcb1-dev python3 openbox)
fuzz=(clang libclang-rt-14-dev)

print=false
if [ "${1:-}" = --print ]; then
  print=true
  shift
fi
[ $# -gt 0 ] || set -- run
wanted=("${run[@]}")
for set in "$@"; do
  case $set in
    run) ;;
    test) wanted+=("${test[@]}") ;;
    check) wanted+=("${check[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    *) echo "setup.sh: unknown set '$set' (run, test, check, bench, fuzz)" >&2; exit 2 ;;
  esac
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | sort -u)

if $print; then
  printf '%s\n' "${wanted[@]}"
  exit 0
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

hint="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Cannot install packages without root rights. Run as root: $hint" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -q || ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "Package installation failed. Run by hand as root: $hint" >&2
  exit 1
fi
