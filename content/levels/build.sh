#!/bin/sh
# Rebuilds every level, the chapters and the contact sheets from the manifests here.
# Needs the levelgen preset built and the Debian packages listed in sources.md installed.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tool="$root/build/levelgen/tools/levelgen/levelgen"
cd "$root"
for manifest in content/levels/level_*.json; do
  if grep -q '"photo"' "$manifest"; then
    "$tool" auto "$manifest" --time
  else
    "$tool" compose "$manifest" --time
  fi
done
"$tool" chapters content/story/chapters.json
"$tool" sheet --out docs/levels
