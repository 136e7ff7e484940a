#!/bin/sh
# Renders the icon's PNG sizes for the hicolor theme with ImageMagick, from
# the geometry of tovarin-tv.svg (a 256-unit square), drawn four times larger
# and scaled down for smooth edges. Run after changing the SVG; the PNGs are
# committed, so that a build needs no SVG renderer.
set -eu
cd "$(dirname "$0")"
for boyut in 16 22 24 32 48 64 128 256 512; do
    buyuk=$((boyut * 4))
    olcek=$((buyuk * 1000 / 256))
    n() { echo $(($1 * olcek / 1000)); }
    convert -size "${buyuk}x${buyuk}" xc:none \
        -fill '#22a05a' -draw "roundrectangle $(n 16),$(n 16),$(n 240),$(n 240),$(n 38),$(n 38)" \
        -fill white -draw "polygon $(n 94),$(n 72) $(n 191),$(n 128) $(n 94),$(n 184)" \
        -filter Box -resize "${boyut}x${boyut}" \
        -depth 8 -strip -define png:exclude-chunks=date,time "PNG32:${boyut}.png"
done
