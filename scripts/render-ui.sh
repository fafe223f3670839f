#!/bin/sh
# Renders the UI kit: SVG sources under content/ui/ become the PNGs under assets/UI/
# (1 px = 1 canvas unit of the 1080-wide layout), with their sprite sidecars, and a
# contact sheet at docs/screenshots/ui-kit.png and mock screens at docs/screenshots/ui-mock.png. Needs python3, rsvg-convert (librsvg2-bin)
# and ImageMagick (scripts/install-deps.sh --art). The pictures are committed: the build
# does not run this.
# A picture with no transparent pixel that fills a screen or more (a million pixels) ships as
# a JPEG at quality 90 instead of a PNG: it decodes about five times faster, which the start
# of the game waits for. Every other picture stays a PNG. The manifest names the PNG path;
# the engine finds either.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

for tool in python3 rsvg-convert montage; do
  command -v "$tool" >/dev/null 2>&1 || { echo "render-ui: $tool is missing (scripts/install-deps.sh --art)"; exit 1; }
done

# Only the shipped fonts, so renders do not depend on the machine's fonts.
. "$root/scripts/shipped-fonts.sh"

python3 content/ui/build_ui.py "$root"

# Pictures that no source makes any more are removed.
cut -f2 content/ui/manifest.tsv | sed 's/\.png$//' | sort >"$work/wanted"
find assets/UI -name '*.png' -o -name '*.jpg' 2>/dev/null | sed 's/\.[a-z]*$//' | sort -u >"$work/have"
comm -13 "$work/wanted" "$work/have" | while read -r stale; do
  rm -f "$stale.png" "$stale.jpg" "$stale.sprite.json"
done

JPEG_MIN_PIXELS=1000000
while IFS="$(printf '\t')" read -r svg png w h; do
  mkdir -p "$(dirname "$png")"
  rsvg-convert -w "$w" -h "$h" -o "$work/render.png" "$svg"
  jpg=${png%.png}.jpg
  if [ $((w * h)) -ge "$JPEG_MIN_PIXELS" ] && [ "$(identify -format '%[opaque]' "$work/render.png")" = true ]; then
    convert "$work/render.png" -strip -quality 90 "$jpg"
    rm -f "$png"
  else
    # Written again with unfiltered rows and filtered-data deflate: the same pixels, about a fifth smaller, and
    # decoded in half the time of the renderer's adaptive filters (Home's pictures: 11.4 ms -> 5.9 ms).
    # -strip keeps out the dates ImageMagick would add, so the output does not change from run to run.
    convert "$work/render.png" -strip -define png:compression-filter=1 -define png:compression-level=9 \
      -define png:compression-strategy=1 "PNG32:$png"
    rm -f "$jpg"
  fi
done <content/ui/manifest.tsv

# Contact sheet: every picture on a checkerboard, labelled with its path.
mkdir -p docs/screenshots "$work/sheet"
i=0
while IFS="$(printf '\t')" read -r svg png w h; do
  i=$((i + 1))
  [ -f "$png" ] || png=${png%.png}.jpg
  name=${png#assets/}
  name=${name%.png}
  convert -size 240x240 pattern:checkerboard -normalize +level 62%,78% \
    \( "$png" -resize '228x228>' \) -gravity center -composite \
    "$work/sheet/$(printf '%03d' "$i").png"
  printf '%s\n' "$name ${w}x$h" >"$work/sheet/$(printf '%03d' "$i").txt"
done <content/ui/manifest.tsv
set --
for p in "$work"/sheet/*.png; do
  set -- "$@" -label "$(cat "${p%.png}.txt")" "$p"
done
montage "$@" -tile 8x -geometry 240x240+6+6 -pointsize 13 -background '#F5E9D0' -depth 8 docs/screenshots/ui-kit.png
# Mock screens built from the kit, to check that the pieces fit together.
python3 content/ui/mock.py "$root" "$work/mock"
set --
for svg in "$work"/mock/mock-*.svg; do
  rsvg-convert -w 540 -h 960 -o "${svg%.svg}.png" "$svg"
  set -- "$@" "${svg%.svg}.png"
done
montage "$@" -tile 3x -geometry +6+6 -background '#F5E9D0' -depth 8 docs/screenshots/ui-mock.png
echo "render-ui: $(wc -l <content/ui/manifest.tsv) pictures, docs/screenshots/ui-kit.png, docs/screenshots/ui-mock.png"
