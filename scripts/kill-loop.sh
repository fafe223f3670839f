#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of autoplay on one data folder, again and
# again, and after every kill checks what the next start would find: the store passes
# SQLite's integrity check, progress never went back, and the coins (with the ones
# reserved for a win in flight) are exactly what the stored wins pay.
#   scripts/kill-loop.sh [KILLS]        (default 36)
# CASEBOOK=path/to/casebook picks the program (default: the asan build, else release);
# KILL_SEED=N makes the kill moments repeatable. Needs the sqlite3 command.
set -eu
cd "$(dirname "$0")/.."
kills="${1:-36}"
program="${CASEBOOK:-}"
if [ -z "$program" ]; then
  for candidate in build/asan/app/casebook build/release/app/casebook; do
    if [ -x "$candidate" ]; then program="$candidate"; break; fi
  done
fi
[ -n "$program" ] || { echo "kill-loop: build the game first (cmake --workflow --preset asan)"; exit 1; }
RANDOM="${KILL_SEED:-$$}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LAST_DISPLAY_LEVEL=30  # three chapters of ten: past it the story starts over and replays pay again

value() {  # the stored integer under a key, 0 when absent
  local v
  v=$(sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = '$1'")
  echo "${v:-0}"
}

# A returning player at chapter 1 level 2 in the free-hint economy, where plain wins pay
# 24 coins and the levels ending in 2, 4, 7 and 9 offer a video instead.
fresh_player() {
  data="$work/data-$1"
  mkdir -p "$data"
  sqlite3 "$data/prefs.sqlite3" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)
    WITHOUT ROWID; INSERT INTO prefs VALUES ('current_lvl', 0, 2), ('passed_lvl', 0, 1), ('is_rate_us', 0, 1),
    ('chk_hfc_enable', 0, 1), ('wm_coins', 0, 0);"
  last=1
}

expected_coins() {  # what the wins of display levels 2..$1 pay
  local total=0 d
  for ((d = 2; d <= $1; d++)); do
    case $((d % 10)) in 2 | 4 | 7 | 9) ;; *) total=$((total + 24)) ;; esac
  done
  echo "$total"
}

players=1
fresh_player "$players"
failures=0
for ((k = 1; k <= kills; k++)); do
  if [ "$last" -ge "$LAST_DISPLAY_LEVEL" ]; then
    players=$((players + 1))
    fresh_player "$players"
  fi
  "$program" --headless --autoplay $((LAST_DISPLAY_LEVEL - last)) --data-dir "$data" --seed "$k" \
    >"$work/out.txt" 2>"$work/err.txt" &
  pid=$!
  # Anywhere from start-up to a few levels in (tenths of a second).
  sleep "$((RANDOM % 30 / 10)).$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  verdict=$(sqlite3 "$data/prefs.sqlite3" "PRAGMA integrity_check")
  passed=$(( $(value passed_lvl) + 10 * $(value passed_chapter) ))
  coins=$(( $(value wm_coins) + $(value wm_pending_coins) ))
  want=$(expected_coins "$passed")
  problem=""
  [ "$verdict" = "ok" ] || problem="integrity check: $verdict"
  [ "$passed" -ge "$last" ] || problem="$problem progress went back from $last to $passed"
  [ "$coins" -eq "$want" ] || problem="$problem coins $coins where the $passed stored wins pay $want"
  if [ -n "$problem" ]; then
    echo "kill $k: FAILED:$problem"
    tail -n 5 "$work/err.txt"
    failures=$((failures + 1))
  else
    echo "kill $k: ok (passed level $passed, coins $coins)"
  fi
  last="$passed"
done
echo "kill-loop: $kills kills, $players player(s), $failures failure(s)"
[ "$failures" -eq 0 ]
