#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, builds Morvid and starts it.
# Arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/system-packages.sh"
MORVID_BUILD_TARGET=morvid bash "$here/scripts/build.sh"
exec "${MORVID_BUILD_DIR:-$here/build}/src/main/morvid" "$@"
