#!/usr/bin/env bash
# A long run of the review player's rapid Play/Pause bursts after seeks (tests/Review/screen/
# tst_reviewtoggles.qml, ReviewToggles::test_rapidTogglesEndInTheLastWish) inside the test
# environment, with busy loops on every core the test may use (the test adds its own as well).
# Each round is the test's table of ten bursts. Usage:
#   scripts/player-soak.sh [rounds] [cpu list for taskset, e.g. 0,1]
# Default 15 rounds (150 bursts) on all cores. Needs a built tree (MORVID_BUILD_DIR, default
# build/). Prints the failing bursts and the totals; exits non-zero when any burst failed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${MORVID_BUILD_DIR:-$here/build}"
rounds="${1:-15}"
cpus="${2:-}"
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
  "$program" -input "$here/tests/Review/screen/tst_reviewtoggles.qml" \
  ReviewToggles::test_rapidTogglesEndInTheLastWish >"$log" 2>&1
rc=$?
set -e
grep -E '^FAIL!|^Totals' "$log" || true
echo "player-soak: $rounds rounds${cpus:+ on cores $cpus}; full output in $log"
exit "$rc"
