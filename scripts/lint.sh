#!/bin/sh
# Checks the project's own C++ sources (engine, game, host, app, tests, bench, fuzz, tools):
# clang-format must leave every file as it is (.clang-format) and clang-tidy must report
# nothing (.clang-tidy). Fails when either finds something, naming the files.
#
#   scripts/lint.sh [--since REV] [--fix] [--format-only | --tidy-only] [-j N]
#
#   --since REV     only the files changed since the git revision (for example main), for a
#                   quick check before landing
#   --fix           let clang-format rewrite the files instead of failing on them
#   --format-only, --tidy-only   run one of the two
#   -j N            clang-tidy processes at once (default: the number of processors)
#
# clang-tidy reads the compile commands of the build in $CASEBOOK_LINT_BUILD (default
# build/release), which is configured when it has none yet.
set -eu
cd "$(dirname "$0")/.."

since="" fix=0 format=1 tidy=1 jobs="$(nproc 2>/dev/null || echo 2)"
while [ $# -gt 0 ]; do
  case "$1" in
    --since) since="$2"; shift 2 ;;
    --since=*) since="${1#--since=}"; shift ;;
    --fix) fix=1; shift ;;
    --format-only) tidy=0; shift ;;
    --tidy-only) format=0; shift ;;
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    *) echo "lint: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

clang_format="$(command -v clang-format-14 || command -v clang-format || true)"
clang_tidy="$(command -v clang-tidy-14 || command -v clang-tidy || true)"
if [ -z "$clang_format" ] || [ -z "$clang_tidy" ]; then
  echo "lint: clang-format and clang-tidy are needed (scripts/install-deps.sh installs them)" >&2
  exit 2
fi

dirs="engine game host app tests bench fuzz tools"
list="$(mktemp)"
trap 'rm -f "$list" "$list.tidy" "$list.out"' EXIT
if [ -n "$since" ]; then
  # shellcheck disable=SC2086
  git diff --name-only --diff-filter=d "$since" -- $dirs > "$list"
  # shellcheck disable=SC2086
  git ls-files --others --exclude-standard -- $dirs >> "$list"
else
  # shellcheck disable=SC2086
  git ls-files -- $dirs > "$list"
fi
grep -E '\.(cpp|h|hpp)$' "$list" | sort -u > "$list.out" || true
mv "$list.out" "$list"
count="$(wc -l < "$list" | tr -d ' ')"
if [ "$count" = "0" ]; then
  echo "lint: no C++ files to check"
  exit 0
fi

status=0
if [ "$format" = 1 ]; then
  if [ "$fix" = 1 ]; then
    xargs -P "$jobs" -n 20 "$clang_format" -i < "$list"
  else
    bad="$(xargs -P "$jobs" -n 20 sh -c 'for f; do "$0" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' \
      "$clang_format" < "$list")"
    if [ -n "$bad" ]; then
      echo "lint: clang-format would change these files (scripts/lint.sh --fix rewrites them):"
      echo "$bad" | sed 's/^/  /'
      status=1
    fi
  fi
fi

if [ "$tidy" = 1 ]; then
  build="${CASEBOOK_LINT_BUILD:-build/release}"
  if [ ! -f "$build/compile_commands.json" ]; then
    cmake --preset release > /dev/null
    build=build/release
  fi
  # Headers are checked through the sources that include them (HeaderFilterRegex); sources
  # this build does not compile (the fuzz targets, the level tool) are left to their presets.
  grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/.*"\([^"]*\)"$/\1/' | sed "s|^$(pwd)/||" \
    | sort -u > "$list.out"
  grep -E '\.cpp$' "$list" | sort | comm -12 - "$list.out" > "$list.tidy" || true
  if [ -s "$list.tidy" ]; then
    # GCC-only warning options in the compile commands are not clang-tidy's business.
    if ! xargs -P "$jobs" -n 4 "$clang_tidy" -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option \
         < "$list.tidy" > "$list.out" 2>/dev/null; then
      grep -E '(warning|error):' "$list.out" | sort -u
      echo "lint: clang-tidy found the problems above"
      status=1
    fi
  fi
fi

[ "$status" = 0 ] && echo "lint: $count files clean"
exit "$status"
