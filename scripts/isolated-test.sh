#!/usr/bin/env bash
# Runs one test executable with a HOME and XDG folders of its own, so test executables that ctest
# runs in parallel never share settings, logs or application data. The session services of the
# test environment (D-Bus, Secret Service, PulseAudio, X) stay shared.
set -euo pipefail
base="${MORVID_TEST_ENV_ROOT:-${TMPDIR:-/tmp}}"
home=$(mktemp -d "$base/test-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home"/{config,data,cache,state}
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state"
set +e
"$@"
rc=$?
set -e
exit $rc
