#!/bin/sh
# Peak resident memory of autoplay after a few levels and after many, each from a fresh data
# folder, and their ratio: memory that stays flat however many levels are played keeps the
# ratio near 1. Each count runs RUNS times (default 3) and the median peak is taken, both
# counts interleaved so that load on a shared machine falls on both alike.
#   bench/rss.sh [build-dir]            (default: build/release)
#   FEW=3 MANY=30 RUNS=3 bench/rss.sh
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
program="$build/app/casebook"
few=${FEW:-3}
many=${MANY:-30}
runs=${RUNS:-3}
if [ ! -x "$program" ]; then
  echo "rss: no casebook program in '$build'; build it first (cmake --preset release && cmake --build --preset release)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "rss: /usr/bin/time is missing (Debian package 'time')" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One autoplay run of $1 levels from a fresh data folder; prints its peak RSS in kB.
peak() {
  data="$work/data-$1-$2"
  rm -rf "$data"
  if ! /usr/bin/time -f '%M' -o "$work/time" "$program" --autoplay "$1" --data-dir "$data" \
      >"$work/out" 2>"$work/err"; then
    echo "rss: autoplay $1 failed:" >&2
    tail -n 5 "$work/out" "$work/err" >&2
    exit 1
  fi
  if ! grep -q "played=$1 won=$1 " "$work/out"; then
    echo "rss: autoplay $1 did not win every level:" >&2
    tail -n 3 "$work/out" >&2
    exit 1
  fi
  tail -1 "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/few"
: >"$work/many"
i=1
while [ "$i" -le "$runs" ]; do
  peak "$few" "$i" >>"$work/few"
  peak "$many" "$i" >>"$work/many"
  i=$((i + 1))
done
a=$(median <"$work/few")
b=$(median <"$work/many")
awk -v few="$few" -v many="$many" -v a="$a" -v b="$b" -v runs="$runs" 'BEGIN {
  printf "peak RSS, %d levels: %.1f MB (median of %d)\n", few, a / 1024, runs
  printf "peak RSS, %d levels: %.1f MB (median of %d)\n", many, b / 1024, runs
  printf "ratio %d/%d levels: %.3f\n", many, few, b / a
  printf "growth from %d to %d levels: %.1f MB\n", few, many, (b - a) / 1024
}'
