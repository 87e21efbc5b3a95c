#!/usr/bin/env bash
# A long run of the review player's rapid Play/Pause bursts after seeks (tests/Review/screen/
# tst_reviewtoggles.qml, ReviewToggles::test_rapidTogglesEndInTheLastWish) inside the test
# environment, with busy loops on every core the test may use (the test adds its own as well).
# Each round is the test's table of ten bursts. Usage:
#   scripts/player-soak.sh [rounds] [cpu list for taskset, e.g. 0,1] [toggles|play-at-end]
# Default 15 rounds (150 bursts) on all cores. Needs a built tree (MORVID_BUILD_DIR, default
# build/). Prints the failing bursts and the totals; exits non-zero when any burst failed.
# play-at-end runs Play after the end instead (tst_reviewplayback.qml,
# ReviewPlayback::test_playAtTheEndStartsFromTheBeginning) and prints, for each case, how long
# after the press the sound and the time shown started and what the player's pipeline did, then
# the longest of each delay over all cases.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${MORVID_BUILD_DIR:-$here/build}"
rounds="${1:-15}"
cpus="${2:-}"
which="${3:-toggles}"
case "$which" in
  toggles) input=tst_reviewtoggles.qml; function=ReviewToggles::test_rapidTogglesEndInTheLastWish ;;
  play-at-end) input=tst_reviewplayback.qml; function=ReviewPlayback::test_playAtTheEndStartsFromTheBeginning ;;
  *) echo "player-soak: toggles or play-at-end, not $which" >&2; exit 2 ;;
esac
program="$build/tests/Review/tst_reviewscreen"
[ -x "$program" ] || { echo "player-soak: build tst_reviewscreen first ($program)" >&2; exit 1; }

pin=()
loaders=$(nproc)
if [ -n "$cpus" ]; then
  pin=(taskset -c "$cpus")
  loaders=$(awk -F, '{ print NF }' <<<"$cpus")
fi
hogs=()
stop_hogs() { for p in "${hogs[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop_hogs EXIT
for _ in $(seq "$loaders"); do
  "${pin[@]}" sh -c 'while :; do :; done' &
  hogs+=($!)
done

log=$(mktemp "${TMPDIR:-/tmp}/player-soak.XXXXXX.log")
cd "$build/tests/Review"
set +e
MORVID_PLAYER_SOAK_ROUNDS="$rounds" "${pin[@]}" bash "$here/scripts/test-env.sh" bash "$here/scripts/isolated-test.sh" \
  "$program" -maxwarnings 0 -input "$here/tests/Review/screen/$input" "$function" >"$log" 2>&1
rc=$?
set -e
grep -E '^FAIL!|^Totals|play at the end, ' "$log" | sed 's/^QDEBUG.* qml: //' || true
if [ "$which" = play-at-end ]; then
  sed -n 's/.*play at the end, .*: sound after \(-\?[0-9]*\) ms, the time shown after \(-\?[0-9]*\) ms.*/\1 \2/p' "$log" |
    awk '{ n++; if ($1 > s) s = $1; if ($2 > t) t = $2 }
         END { if (n) printf "play at the end, longest of %d cases: sound after %d ms, the time shown after %d ms\n", n, s, t }'
fi
echo "player-soak: $rounds rounds${cpus:+ on cores $cpus}; full output in $log"
exit "$rc"
