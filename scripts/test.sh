#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, builds, and runs every test inside the
# private test environment (scripts/test-env.sh). Extra arguments go to ctest (for example -L smoke
# or -LE slow). Exits non-zero when any test fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/system-packages.sh" --with-tests
bash "$here/scripts/build.sh"
build="${MORVID_BUILD_DIR:-$here/build}"
cd "$build"
rc=0
bash "$here/scripts/test-env.sh" ctest --output-on-failure -j "${MORVID_TEST_JOBS:-$(nproc)}" "$@" || rc=$?
if [ "$rc" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
  # A failing test's own words are easily lost in the middle of a long log: repeat them last.
  echo
  echo "What the failing tests said:"
  awk -f "$here/scripts/failed-tests.awk" Testing/Temporary/LastTest.log || true
fi
exit "$rc"
