#!/bin/sh
# Registers Casebook with the desktop: installs casebook.desktop for the current user, so
# the desktop opens casebook: links (casebook://giftcode?code=ABC) with the game. The
# entry runs the given program (default: the release build of this tree) with the link;
# a game already running on the same data folder receives the link from it.
#
# Usage: scripts/install-desktop.sh [PROGRAM]     install or update the entry
#        scripts/install-desktop.sh --uninstall   remove it
# The build never runs this.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry="$apps/casebook.desktop"

if [ "${1:-}" = "--uninstall" ]; then
  rm -f "$entry"
  command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database "$apps" || true
  echo "install-desktop: removed $entry"
  exit 0
fi

program=${1:-$root/build/release/app/casebook}
if [ ! -x "$program" ]; then
  echo "install-desktop: no program at $program (build it: cmake --workflow --preset release)" >&2
  exit 1
fi
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
case "$program" in
  *[!A-Za-z0-9_./+-]*) echo "install-desktop: the program's path has characters a desktop entry cannot quote: $program" >&2; exit 1 ;;
esac

mkdir -p "$apps"
# The shipped entry with the program's full path in its Exec line.
sed "s|^Exec=casebook |Exec=$program |" "$root/app/casebook.desktop" >"$entry.tmp"
mv "$entry.tmp" "$entry"
if command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default casebook.desktop x-scheme-handler/casebook || true
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$apps" || true
fi
echo "install-desktop: $entry opens casebook: links with $program"
