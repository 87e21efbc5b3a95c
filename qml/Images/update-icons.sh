#!/usr/bin/env bash
# Refreshes the icon sources in qml/Images/lucide/ from the pinned Lucide package (ISC licence,
# kept beside them). Only the icons that qml/Images/images.cmake renders are kept in the tree.
# Usage: qml/Images/update-icons.sh   (then commit the changed SVGs)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PIN="lucide-static@1.62.0"
SHA="386f9080c440d6f5049cefe3456ae8357f7a0c7f76e59670cd1cb83bc7050a44"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack "$PIN" --silent >/dev/null)
tgz=$(ls "$tmp"/*.tgz)
echo "$SHA  $tgz" | sha256sum -c --status || { echo "checksum mismatch for $PIN" >&2; exit 1; }
tar xzf "$tgz" -C "$tmp"
cp "$tmp/package/LICENSE" "$here/lucide/LICENSE"
for svg in "$here"/lucide/*.svg; do
  cp "$tmp/package/icons/$(basename "$svg")" "$svg"
done
# New icons: name them on the command line (e.g. "update-icons.sh bell") to add them.
for name in "$@"; do cp "$tmp/package/icons/$name.svg" "$here/lucide/"; done
