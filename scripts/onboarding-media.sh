#!/usr/bin/env bash
# Regenerates the onboarding tour's pictures and clips in qml/Images/Onboarding/<language>/ from
# the interface's own components (tools/tourmedia/scenes), under the test environment's X server:
#
#   bash scripts/onboarding-media.sh [build-dir]
#
# Stills: baseline JPEG, 1440x900. Clips: MP4, one H.264 track, 1440x900 at 30 fps, no audio;
# "record" 502 frames (16.7 s), "speakers" 426 frames (14.2 s). The files are kept in the tree,
# so building the program needs neither an X server nor ffmpeg; run this after a change to the
# screens the tour shows, or to the scenes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=$here/qml/Images/Onboarding
scenes=$here/tools/tourmedia/scenes

cmake --build "$build" --target tourmedia
tool=$build/tools/tourmedia/tourmedia

render() { # language scene name [frames]
  local lang=$1 scene=$2 name=$3 frames=${4:-}
  mkdir -p "$out/$lang"
  if [[ -n $frames ]]; then
    "$tool" "$scenes/$scene.qml" --lang "$lang" --still "$out/$lang/$name.jpg" --clip "$out/$lang/$name.mp4" --frames "$frames"
  else
    "$tool" "$scenes/$scene.qml" --lang "$lang" --still "$out/$lang/$name.jpg"
  fi
}

export -f render
export tool scenes out
# Which language has which clips: en and de both, fr the recording only, ru pictures only (its
# "speakers" step shows the recording picture).
bash "$here/scripts/test-env.sh" bash -c '
  set -e
  for lang in en de fr ru; do
    render $lang LibraryScene library
    render $lang ChatScene chat
  done
  for lang in en de fr; do render $lang RecordScene record 502; done
  render ru RecordScene record
  for lang in en de; do render $lang SpeakersScene speakers 426; done
  render fr SpeakersScene speakers
'
du -sh "$out"
