#!/usr/bin/env bash
# Builds the Debian package from the build folder (cpack -G DEB) and checks
# what Brolvax installs: the desktop entry (desktop-file-validate), the
# AppStream metainfo (appstreamcli validate --no-net, no error or warning),
# both manual pages (groff -man -ww -z on the pages the build wrote from
# their templates, man -l on the installed pages, no warning), the icons the
# desktop entry names, and the package itself (lintian, no error). Prints the package's control data and
# every tool's findings; ends with 1 when any check failed.
set -uo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BROLVAX_BUILD_DIR:-$repo/build}"
id=se.brolvax.Brolvax
icon_sizes=(16 22 24 32 48 64 128 256)
failed=()

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

# check NAME COMMAND...: runs the command, shows what it said, and records
# NAME as failed when it ends with a non-zero status.
check()
{
  local name="$1" out
  shift
  if out="$("$@" 2>&1)"; then
    printf '%s: ok\n' "$name"
  else
    printf '%s: FAILED\n' "$name"
    failed+=("$name")
  fi
  [[ -z "$out" ]] || printf '%s\n' "$out" | sed 's/^/    /'
}

# Fails when the command prints anything on standard error (groff and man
# report warnings there but still end with 0).
quiet_stderr()
{
  local errors
  errors="$("$@" 2>&1 >/dev/null)"
  [[ -z "$errors" ]] || { printf '%s\n' "$errors"; return 1; }
}

# appstreamcli ends with 0 on warnings; the metainfo must have none.
appstream_clean()
{
  local out
  out="$(appstreamcli validate --no-net "$1" 2>&1)"
  local status=$?
  printf '%s\n' "$out"
  ((status == 0)) && ! grep -qE '^[EW]: ' <<<"$out"
}

icons_installed()
{
  local missing=0 size
  for size in "${icon_sizes[@]}"; do
    local png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [[ "$(file -b "$png" 2>/dev/null)" == "PNG image data, $size x $size,"* ]] ||
      { echo "missing or not ${size}x${size}: $png"; missing=1; }
  done
  [[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ]] || { echo "missing: scalable/apps/$id.svg"; missing=1; }
  grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || { echo "the desktop entry names another icon"; missing=1; }
  return $missing
}

echo "package: cpack -G DEB in $build_dir"
rm -f "$build_dir"/brolvax_*.deb
if ! (cd "$build_dir" && cpack -G DEB >"$prefix/cpack.log" 2>&1); then
  cat "$prefix/cpack.log"
  echo "FAILED: building the package"
  exit 1
fi
deb="$(ls "$build_dir"/brolvax_*.deb)"
echo "$(basename "$deb"):"
dpkg-deb -I "$deb" | sed 's/^/    /'

install_dir="$prefix/install"
if ! cmake --install "$build_dir" --prefix "$install_dir" >"$prefix/install.log" 2>&1; then
  cat "$prefix/install.log"
  echo "FAILED: cmake --install"
  exit 1
fi
prefix="$install_dir"

check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "appstreamcli validate --no-net" appstream_clean "$prefix/share/metainfo/$id.metainfo.xml"
for page in man/brolvax.1 man/sv/brolvax.1; do
  check "groff -man -ww -z $page" quiet_stderr groff -man -ww -z "$build_dir/$page"
done
for page in share/man/man1/brolvax.1.gz share/man/sv/man1/brolvax.1.gz; do
  check "man -l $page" quiet_stderr env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/$page"
done
check "icons" icons_installed
check "lintian" lintian --allow-root --fail-on error "$deb"

if ((${#failed[@]})); then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "every packaging check passed"
