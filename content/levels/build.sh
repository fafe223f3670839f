#!/bin/sh
# Rebuilds every level, the chapters and the contact sheets from the manifests here.
# Needs the levelgen preset built and scripts/install-deps.sh --levelgen (the packages in sources.md).
# pick_draws.py (not run here) picks each composed level's draw for its place in the difficulty curve.
# level_NNN.json are composed scenes (written by make_manifests.py), photo_NNN.json photographs
# with authored differences; each batch decodes every stamp once.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tool="$root/build/levelgen/tools/levelgen/levelgen"
cd "$root"
python3 content/levels/make_manifests.py
python3 content/levels/write_sources.py
rm -f docs/levels/Level_*.png docs/levels/Level_*.jpg
"$tool" compose content/levels/level_*.json --time
"$tool" auto content/levels/photo_*.json --time
"$tool" chapters content/story/chapters.json
# Endings and synopses are named after each chapter's last and first level in play order.
content/story/art/render.sh
"$tool" sheet --out docs/levels
python3 content/levels/plot_curve.py
