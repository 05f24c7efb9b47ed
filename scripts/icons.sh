#!/usr/bin/env bash
# Renders the program icon share/icons/duovex.svg into the PNG sizes of the icon theme
# (share/icons/duovex-SIZE.png, committed; the windows load them too). Needs rsvg-convert
# (librsvg2-bin) or ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/../share/icons"
for size in 16 22 24 32 48 64 128 256; do
  if command -v rsvg-convert >/dev/null; then
    rsvg-convert -w "$size" -h "$size" -o "duovex-$size.png" duovex.svg
  else
    # Rendered at 4x, then reduced, for even edges at the small sizes.
    /usr/bin/convert -background none -density $((72 * size * 4 / 256)) duovex.svg \
      -resize "${size}x${size}" -strip -define png:bit-depth=8 "PNG32:duovex-$size.png"
  fi
done
