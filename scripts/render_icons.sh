#!/usr/bin/env bash
# Renders the program's icon into the PNGs of the hicolor theme that are
# committed under data/icons/hicolor, so the build needs no SVG renderer.
# The sizes up to 32 px come from drawings made on their own pixel grid
# (the 22 px icon is the 24 px drawing without its margin of one pixel);
# the larger sizes from the scalable drawing. Needs rsvg-convert
# (librsvg2-bin) and convert (imagemagick). Run it after changing an SVG.
set -euo pipefail

icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/icons" && pwd)"
id=se.brolvax.Brolvax

render() # drawing size
{
  mkdir -p "$icons/hicolor/${2}x${2}/apps"
  rsvg-convert -w "$2" -h "$2" "$icons/$1" -o "$icons/hicolor/${2}x${2}/apps/$id.png"
}

render "$id-16.svg" 16
render "$id-24.svg" 24
mkdir -p "$icons/hicolor/22x22/apps"
convert "$icons/hicolor/24x24/apps/$id.png" -crop 22x22+1+1 +repage -strip \
  "PNG32:$icons/hicolor/22x22/apps/$id.png"
render "$id-32.svg" 32
for size in 48 64 128 256; do
  render "$id.svg" "$size"
done
