#!/usr/bin/env bash
# Installs what Brolvax needs on Debian 12 (only what is missing), then
# configures and builds it with Ninja into build/ (or $BROLVAX_BUILD_DIR).
# Safe to run again: with everything in place it installs nothing and only
# rebuilds what changed.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BROLVAX_BUILD_DIR:-$repo/build}"

# Compiler, build tools and Qt; libgl-dev because Qt6 Gui's CMake config
# asks for OpenGL. Xvfb, a small window manager (openbox: the window close
# command and activation work as on a desktop), xdotool and imagemagick
# drive and photograph the real program in the end-to-end tests; they find
# and read its controls through the accessibility tree: dbus (a private
# session bus), at-spi2-core (the accessibility bus), python3-gi and
# gir1.2-atspi-2.0 (the reader in Debian's python3); xclip reads and sets the
# clipboard, as a person copies and pastes. DejaVu gives every text a font.
# clang and its runtime build the fuzz targets and the sanitizer tree; lld
# links every tree; clang-format checks the form of every C++ file in the fast
# suite. strace ends the program at a chosen
# rename of a save in the end-to-end kill test.
# dpkg-dev (dpkg-shlibdeps) gives the Debian package its dependencies;
# lintian, appstream, desktop-file-utils, groff-base, man-db and file check
# the package and what it installs.
packages=(
  build-essential g++ cmake ninja-build
  qt6-base-dev libgl-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils openbox imagemagick fonts-dejavu-core
  python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus strace
  clang libclang-rt-14-dev lld clang-format
  dpkg-dev lintian appstream desktop-file-utils groff-base man-db file
)

missing=()
for p in "${packages[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Warnings are errors everywhere, not only in CI: there is one compiler on
# the one platform, so a developer sees what CI sees.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBROLVAX_WERROR=ON \
  ${BROLVAX_CMAKE_ARGS:-} >"$log" 2>&1; then
  cat "$log"
  echo "setup: configuring failed" >&2
  exit 1
fi
if ! cmake --build "$build_dir" -j "$(nproc)" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "setup: building failed" >&2
  exit 1
fi
