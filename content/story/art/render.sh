#!/bin/sh
# Renders the story art (verdict questions, synopsis cards, ending scenes, verdict marks)
# from the Python sources next to this script into assets/. Needs python3 and
# rsvg-convert (scripts/install-deps.sh --art). The outputs are committed: the build
# does not run this.
set -eu

root=$(cd "$(dirname "$0")/../../.." && pwd)
command -v rsvg-convert >/dev/null 2>&1 || { echo "render: rsvg-convert is missing (scripts/install-deps.sh --art)"; exit 1; }

# Only the shipped fonts, so renders do not depend on the machine's fonts.
. "$root/scripts/shipped-fonts.sh"

python3 "$root/content/story/art/build.py"
