#!/bin/sh
# Installs the Debian packages that building and testing Casebook needs.
# It installs only what is missing, through sudo when not run as root. Pass --levelgen to add the authoring tool's
# OpenCV packages and every package the level sources come from (the stamps, templates and wallpapers listed in
# content/levels/sources.md; python3 writes the manifests), --art for the tools that render the UI pictures and make the sounds
# (scripts/render-ui.sh, content/audio/, content/promo/); the build needs neither. clang-14 and its
# runtime build the libFuzzer targets (the fuzz preset, scripts/fuzz.sh); sqlite3 checks
# the store in scripts/kill-loop.sh; time measures peak memory in bench/rss.sh. The JDK builds
# the Android host (its jni.h) and runs its test in a real Java VM; clang-format and
# clang-tidy check the sources (scripts/lint.sh); ccache keeps CI's compiled objects between runs.
set -eu

packages="build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libpng-dev libjpeg62-turbo-dev
  libzip-dev libcurl4-openssl-dev liburiparser-dev libssl-dev libcpp-httplib-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev sqlite3 time
  openjdk-17-jdk-headless clang-format-14 clang-tidy-14 ccache"
case " $* " in
  *" --levelgen "*) packages="$packages libopencv-dev python3
    tuxpaint-stamps-default tuxpaint-data plasma-workspace-wallpapers lomiri-wallpapers-16.04" ;;
esac
case " $* " in
  *" --art "*) packages="$packages python3 librsvg2-bin imagemagick sox libsox-fmt-all vorbis-tools ffmpeg" ;;
esac

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  echo "install-deps: all packages present"
  exit 0
fi

# As root apt-get runs directly; otherwise through sudo when there is one (a fresh machine
# where the user is root may have no sudo at all).
if [ "$(id -u)" = "0" ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "install-deps: missing packages and no sudo; run as root:"
  echo "  apt-get install -y --no-install-recommends$missing"
  exit 1
fi
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
