#!/bin/sh
# Rebuilds a few shipped levels from their manifests into a scratch copy of assets/ and compares
# every file with what is committed, byte for byte: pictures, packs, patches, templates, clue
# cards, catalogues and measures. Also checks that make_manifests.py still writes the committed
# composed manifests. Needs the levelgen preset built and `scripts/install-deps.sh --levelgen`.
#
#   scripts/check-levels-reproducible.sh [ID...]    (default: 12 13 36 27: a table, a ground and a
#                                                    shelf, each with a clue, and a photograph with a
#                                                    removal cut out by GrabCut)
# LEVELGEN=path/to/levelgen picks another build of the tool.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tool=${LEVELGEN:-$root/build/levelgen/tools/levelgen/levelgen}
if [ ! -x "$tool" ]; then
  echo "check-levels-reproducible: no levelgen at $tool (cmake --preset levelgen && cmake --build --preset levelgen)" >&2
  exit 1
fi
ids=${*:-12 13 36 27}

scratch=$(mktemp -d /tmp/levels-reproducible.XXXXXX)
trap 'rm -rf "$scratch"' EXIT INT TERM

# The manifests: make_manifests.py writes next to itself, so run a copy of the folder.
cp -r content/levels "$scratch/levels"
python3 "$scratch/levels/make_manifests.py" >/dev/null
status=0
for f in content/levels/level_*.json "$scratch"/levels/level_*.json; do
  name=$(basename "$f")
  if ! cmp -s "content/levels/$name" "$scratch/levels/$name"; then
    echo "check-levels-reproducible: make_manifests.py no longer writes content/levels/$name as committed" >&2
    status=1
  fi
done

cp -r assets "$scratch/assets"
cp content/levels/measured.json "$scratch/measured.json"
composed=""
photos=""
for id in $ids; do
  n=$(printf '%03d' "$id")
  if [ -f "content/levels/level_$n.json" ]; then
    composed="$composed content/levels/level_$n.json"
  elif [ -f "content/levels/photo_$n.json" ]; then
    photos="$photos content/levels/photo_$n.json"
  else
    echo "check-levels-reproducible: no manifest for level $id" >&2
    exit 1
  fi
done
# Each level alone, in a fresh process, as an author rebuilding one level would: it must not
# depend on what else the batch held.
for m in $composed; do
  "$tool" compose "$m" --assets "$scratch/assets" --measured "$scratch/measured.json" >/dev/null
done
for m in $photos; do
  "$tool" auto "$m" --assets "$scratch/assets" --measured "$scratch/measured.json" >/dev/null
done

if ! diff -rq assets "$scratch/assets"; then
  status=1
fi
if ! cmp -s content/levels/measured.json "$scratch/measured.json"; then
  echo "check-levels-reproducible: content/levels/measured.json differs after the rebuild" >&2
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "check-levels-reproducible: levels $ids do not rebuild byte-identical from their manifests" >&2
  exit 1
fi
echo "check-levels-reproducible: levels $ids rebuild byte-identical"
