#!/usr/bin/env bash
# Configures and builds Morvid against the pinned dependency prefix. Build folder: $MORVID_BUILD_DIR
# (default: build/ in the source tree). Extra arguments go to CMake's configure step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${MORVID_BUILD_DIR:-$here/build}"
prefix=$(bash "$here/scripts/deps.sh" | tail -n 1)
generator=()
command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$here" -B "$build" "${generator[@]}" -DMORVID_DEPS_PREFIX="$prefix" "$@" >/dev/null
cmake --build "$build" -j "${MORVID_JOBS:-$(nproc)}" ${MORVID_BUILD_TARGET:+--target "$MORVID_BUILD_TARGET"}
