#!/usr/bin/env bash
# Runs one test executable with a HOME, XDG folders, a temporary folder and a runtime folder of its
# own, so test executables that ctest runs in parallel never share settings, logs, application
# data, temporary files, the single-instance guard or its local socket, with each other or with a
# Morvid the user has open on the machine. The session services of the
# test environment (D-Bus, Secret Service, PulseAudio) stay shared. Inside the environment each
# test also gets an X server of its own, so that windows of tests running side by side never take
# each other's focus, hover or clipboard; with a tray host asked for (MORVID_TRAY_HOST=1) the
# tests keep the shared server, where the host runs.
set -euo pipefail
base="${MORVID_TEST_ENV_ROOT:-${TMPDIR:-/tmp}}"
# The temporary and runtime folders sit beside the home folder, not in it, as on a desktop: the
# log writes the home folder as "~", and tests read their temporary paths back from the log.
root=$(mktemp -d "$base/test-home.XXXXXX")
home="$root/home"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT
mkdir -p "$home"/{config,data,cache,state} "$root/tmp" "$root/runtime"
chmod 700 "$root" "$home" "$root/tmp" "$root/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
       TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/runtime"

if [ -n "${DISPLAY:-}" ] && [ "${MORVID_TRAY_HOST:-}" != "1" ] && command -v Xvfb >/dev/null; then
  # -noreset: a server that resets when its last client leaves drops the clients still connecting
  # (a program a test starts, while the test's last window search ends).
  Xvfb -displayfd 9 -noreset -screen 0 1920x1080x24 -nolisten tcp 9>"$root/xvfb.display" >"$root/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Up to two minutes: a server that starts slowly on a loaded machine is waited for, not swapped
  # for the shared one (whose other clients could take this test's focus); one that ends is not.
  for _ in $(seq 2400); do
    grep -q '[0-9]' "$root/xvfb.display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if grep -q '[0-9]' "$root/xvfb.display" 2>/dev/null; then
    export DISPLAY=":$(tr -dc '0-9' <"$root/xvfb.display")"
  else
    echo "isolated-test: no X server of its own; the shared one is used" >&2
  fi
fi
set +e
# The output is kept as well: a failure line in the middle of a long output is repeated at its end,
# where a log cut to its first and last lines still shows it.
"$@" 2>&1 | tee "$root/output.log"
rc=${PIPESTATUS[0]}
set -e
if [ "$rc" -ne 0 ] && grep -q '^FAIL!  :' "$root/output.log"; then
  echo "isolated-test: what $(basename "$1") reported failing:"
  awk '/^FAIL!  :/ { on = 1; print; next } on && /^   / { print; next } { on = 0 }' "$root/output.log" |
    head -n 60 | sed 's/^/  /'
fi
# For the log, how the test program ended when it was not of its own accord: by a signal, or
# with its X server gone before it.
if [ "$rc" -gt 128 ]; then
  echo "isolated-test: $(basename "$1") ended by signal $((rc - 128))" >&2
fi
if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "isolated-test: the test's X server ended before the test did" >&2
  tail -n 20 "$root/xvfb.log" >&2 || true
fi
exit $rc
