#!/bin/sh
# Frame times of the real window under a virtual X server (Xvfb), with the renderer the
# window picks (OpenGL: Mesa's llvmpipe here) and with SDL's software renderer, on the home
# screen and on a level screen, vsync off so a frame's time is its work. Each case runs
# RUN_SECONDS (default 12) with --show-fps, which logs the mean and the longest frame of every
# half second; the first three seconds (start-up, the first level's pictures) are dropped
# and the medians of the rest printed.
#   bench/window-frames.sh [build-dir]          (default: build/release; needs Xvfb, package xvfb)
#   RUN_SECONDS=20 SIZE=1080x1920 bench/window-frames.sh
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
program="$build/app/casebook"
seconds=${RUN_SECONDS:-12}
size=${SIZE:-1080x1920}
if [ ! -x "$program" ]; then
  echo "window-frames: no casebook program in '$build'; build it first" >&2
  exit 1
fi
command -v Xvfb >/dev/null 2>&1 || { echo "window-frames: Xvfb is missing (Debian package 'xvfb')" >&2; exit 1; }

work=$(mktemp -d)
display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1280x2000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "none" }'; }

# One case: $1 the render driver (empty: the window's own choice), $2 the scene.
run() {
  data="$work/data-$1-$2"
  rm -rf "$data"
  DISPLAY=$display SDL_RENDER_VSYNC=0 SDL_RENDER_DRIVER=$1 timeout "$seconds" "$program" --window --show-fps \
    --size "$size" --scene "$2" --data-dir "$data" --seed 1 >/dev/null 2>"$work/err" || true
  renderer=$(sed -n 's/.*renderer \([a-z0-9_]*\).*/\1/p' "$work/err" | head -1)
  grep 'frame time:' "$work/err" | tail -n +7 >"$work/periods" || true
  mean=$(sed 's/.*mean \([0-9.]*\) ms.*/\1/' "$work/periods" | median)
  longest=$(sed 's/.*longest \([0-9.]*\) ms.*/\1/' "$work/periods" | median)
  rate=$(sed 's/.*, \([0-9.]*\) frames.*/\1/' "$work/periods" | median)
  printf '%-10s %-6s mean %s ms, longest %s ms (medians of %s half seconds), %s frames/s\n' \
    "${renderer:-none}" "$2" "$mean" "$longest" "$(wc -l <"$work/periods")" "$rate"
}

for driver in "" software; do
  for scene in Home Game; do
    run "$driver" "$scene"
  done
done
