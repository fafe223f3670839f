#!/bin/sh
# Builds the quiz mode's content (catalogue, level and answer templates, the quiz screen,
# its games, marks and dialogs) from content/quiz/quiz_cases.py into assets/. Needs
# python3 and rsvg-convert (scripts/install-deps.sh --art). The outputs are committed.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v rsvg-convert >/dev/null 2>&1 || { echo "render: rsvg-convert is missing (scripts/install-deps.sh --art)"; exit 1; }
. "$root/scripts/shipped-fonts.sh"
python3 "$root/content/quiz/build.py"
