#!/usr/bin/env bash
# Starts the real program again and again on a loaded machine and ends each start with a quit
# signal as soon as its services are up, while its window loads: the moments when the program's
# threads (Qt's, GStreamer's, PulseAudio's, the engines') come up beside the window thread. A start
# that does not end with 0 within a minute, or that leaves a crash record, counts as failed, and
# its log and crash record are printed. Each lane runs its own installation (offline, the tour
# seen); busy loops keep cores loaded beside them. Run it inside the test environment, on the
# cores it may use:
#   taskset -c 0-2 scripts/test-env.sh scripts/start-loop.sh build/src/main/morvid 1000 2 1
# (program, starts in all, lanes, busy loops). The last line is "starts: N, failed: M".
set -uo pipefail

program=$(readlink -f "$1")
starts=${2:-1000}
lanes=${3:-2}
busy=${4:-1}
root=$(mktemp -d /tmp/morvid-start-loop.XXXXXX)
busy_pids=()
cleanup() {
  for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$root"
}
trap cleanup EXIT

for _ in $(seq "$busy"); do
  ( while :; do :; done ) &
  busy_pids+=($!)
done

# One installation: its folders, offline and with the tour seen, as the tests' installations.
prepare_lane() {
  local lane=$1
  mkdir -p "$lane"/{home,config/Lortex,data,cache,tmp,runtime}
  chmod 700 "$lane/runtime"
  printf '[General]\nOfflineMode=true\nOnboardingCompleted=true\n' > "$lane/config/Lortex/Morvid.ini"
}

# Starts of one lane; prints "ok" or "fail <why>" per start.
run_lane() {
  local lane=$1 count=$2
  local data="$lane/data/Lortex Labs/Morvid"
  for _ in $(seq "$count"); do
    rm -rf "$data/logs"
    local started=$(( $(date +%s%N) / 1000000 ))
    HOME="$lane/home" XDG_CONFIG_HOME="$lane/config" XDG_DATA_HOME="$lane/data" XDG_CACHE_HOME="$lane/cache" \
      TMPDIR="$lane/tmp" XDG_RUNTIME_DIR="$lane/runtime" QT_QPA_PLATFORM=offscreen \
      "$program" >/dev/null 2>"$lane/stderr" &
    local pid=$! signalled=0 rc
    for _ in $(seq 1200); do # 60 s
      if grep -qs "startup: services ready at" "$data"/logs/*.log; then
        kill -TERM "$pid" 2>/dev/null
        signalled=1
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    ( sleep 60; kill -KILL "$pid" 2>/dev/null ) &
    local watchdog=$!
    wait "$pid"
    rc=$?
    kill "$watchdog" 2>/dev/null
    wait "$watchdog" 2>/dev/null
    local crashes
    crashes=$(ls "$data"/crashes/crash_*.txt 2>/dev/null)
    if [ "$rc" -ne 0 ] || [ -n "$crashes" ] || [ "$signalled" -ne 1 ]; then
      echo "fail exit=$rc signalled=$signalled"
      tail -n 15 "$data"/logs/*.log 2>/dev/null | sed 's/^/    /'
      tail -n 5 "$lane/stderr" | sed 's/^/    stderr: /'
      for c in $crashes; do head -n 40 "$c" | sed 's/^/    /'; rm -f "$c"; done
    else
      echo "ok $(( $(date +%s%N) / 1000000 - started ))ms"
    fi
  done
}

per_lane=$(( (starts + lanes - 1) / lanes ))
lane_pids=()
for n in $(seq "$lanes"); do
  prepare_lane "$root/lane$n"
  run_lane "$root/lane$n" "$per_lane" > "$root/lane$n.out" &
  lane_pids+=($!)
done
wait "${lane_pids[@]}"
cat "$root"/lane*.out | grep -v '^ok' || true
if [ -n "${MORVID_START_LOOP_TIMES:-}" ]; then cat "$root"/lane*.out | grep '^ok'; fi
total=$(cat "$root"/lane*.out | grep -c -E '^(ok|fail)')
failed=$(cat "$root"/lane*.out | grep -c '^fail')
echo "starts: $total, failed: $failed"
