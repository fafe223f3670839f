#!/bin/sh
# Makes the sample cross-promotion media of the development host (host/offers/media/):
# for each made-up sister game a 4 s looping 360 x 360 H.264 clip without sound, its
# icon and its list picture, drawn by content/promo/promo.py in the UI kit's style.
# Needs python3, rsvg-convert and ffmpeg (scripts/install-deps.sh --art). The outputs are
# committed: the build does not run this.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
for tool in python3 rsvg-convert ffmpeg; do
  command -v "$tool" >/dev/null 2>&1 || { echo "make-promo: $tool is missing (scripts/install-deps.sh --art)"; exit 1; }
done
. "$root/scripts/shipped-fonts.sh"

python3 content/promo/promo.py "$work/svg"
while IFS="$(printf '\t')" read -r svg png w h; do
  rsvg-convert -w "$w" -h "$h" -o "$png" "$svg"
done <"$work/svg/render.tsv"

media=host/offers/media
mkdir -p "$media"
for name in paper_trail night_train lighthouse; do
  ffmpeg -loglevel error -y -framerate 25 -i "$work/svg/$name/%03d.png" -an -c:v libx264 -preset slow \
    -crf 26 -pix_fmt yuv420p -g 25 -movflags +faststart -map_metadata -1 -fflags +bitexact \
    "$media/$name.mp4"
  cp "$work/svg/${name}_icon.png" "$media/${name}_icon.png"
  cp "$work/svg/${name}_card.png" "$media/${name}_card.png"
done
ls -l "$media"
