#!/bin/sh
# Takes the documentation's headless screenshots of scenes and dialogs with the casebook
# program (SDL offscreen driver, software renderer) into docs/screenshots/.
#   scripts/screenshots.sh [build-dir]     (default: build/release, then build/dev)
# Add a line to the list below for each new screen or dialog: output name, scene, frames.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
if [ -z "$build" ]; then
  for candidate in "$root/build/release" "$root/build/dev"; do
    if [ -x "$candidate/app/casebook" ]; then build=$candidate; break; fi
  done
fi
program="${build:-$root/build/release}/app/casebook"
if [ ! -x "$program" ]; then
  echo "screenshots: no casebook program in '${build:-$root/build/release}'; build it first (cmake --preset release && cmake --build --preset release)" >&2
  exit 1
fi

out="$root/docs/screenshots"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

# name                scene                  frames (1/60 s each; dialogs need 0.6 s to slide in)
shots="
SampleDialog          SampleDialogPreview    60
WinDialog             WinDialogPreview       240
WinDialogOffer        WinDialogOfferPreview  240
TimeOutDialog         TimeOutDialogPreview   90
FailureDialog         FailureDialogPreview   240
LoseEnergyDialog      LoseEnergyDialogPreview 240
EnergyDialog          EnergyDialogPreview    90
EnergyDialogUnlimited EnergyDialogUnlimitedPreview 90
TestAd                TestAdPreview          150
"

echo "$shots" | while read -r name scene frames; do
  [ -n "$name" ] || continue
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$program" --headless --scene "$scene" --frames "$frames" --size 540x960 \
      --assets "$root/assets" --data-dir "$data" --screenshot "$out/$name.png" >/dev/null
  echo "screenshots: $out/$name.png"
done
