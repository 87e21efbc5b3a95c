#!/usr/bin/env bash
# Configures and builds Morvid against the pinned dependency prefix. Build folder: $MORVID_BUILD_DIR
# (default: build/ in the source tree). Extra arguments go to CMake's configure step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${MORVID_BUILD_DIR:-$here/build}"
prefix=$(bash "$here/scripts/deps.sh" | tail -n 1)
# A compiler cache under ~/.cache when one is installed: builds of this tree and of other clones
# share it (paths are taken relative to the source), so a fresh clone compiles only what changed.
# Without ccache the build runs as before.
launcher=()
if command -v ccache >/dev/null 2>&1 && [ "${MORVID_NO_CCACHE:-}" != "1" ]; then
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$here")}" CCACHE_NOHASHDIR=1
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
generator=()
command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$here" -B "$build" "${generator[@]}" "${launcher[@]}" -DMORVID_DEPS_PREFIX="$prefix" "$@" >/dev/null
cmake --build "$build" -j "${MORVID_JOBS:-$(nproc)}" ${MORVID_BUILD_TARGET:+--target "$MORVID_BUILD_TARGET"}
