#!/usr/bin/env bash
# The real program's window thread while a user works through a long meeting: the program that
# scripts/run.sh starts, on an account of its own (scripts/test-env.sh: HOME, XDG folders, Secret
# Service, Xvfb), its library filled by realprogram_library (a 6-hour meeting of 10,800 segments
# and three speakers, a recording whose summary is a 1 MB table, 50 short notes), driven with
# xdotool as a user does, and measured from outside by tools/stallprobe: for each step the longest
# time the window thread took to answer a ping (sent every 10 ms), and the run's longest stalls.
#
#   bench/MainScreen/realprogram-stall.sh [build dir]
#
# Needs the targets morvid, stallprobe, realprogram_library, morvid-whispergen, morvid-ggufgen and
# diarization_test_models (a build with -DMORVID_BUILD_BENCH=ON). Pictures of the steps go to
# <build>/screenshots/realprogram/; look at them to be sure that the clicks hit. The clicks are at
# places of the window's default size (1200 x 800) and English texts.
#
# The first step runs from the window's showing: the window thread waits there for the window's
# first frame, which Mesa's software renderer (the environment's) draws only after compiling its
# shaders, on a fresh account without its shader cache (about 0.9 s on two cores; 0.4 s when the
# cache is there). No other step waits on anything of that kind.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
if [ "${MORVID_TEST_ENV:-}" != "1" ]; then
  exec bash "$here/scripts/test-env.sh" bash "$here/bench/MainScreen/realprogram-stall.sh" "$build"
fi

work=$(mktemp -d)
shots="$build/screenshots/realprogram"
mkdir -p "$shots"
program_pid=""
probe_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Generated models where model setup keeps the real ones: the setup counts as done, and no
# overlay covers the window.
models="$work/models"
mkdir -p "$models"
tokenizer=$(sed -n 's/^MORVID_QWEN3_TOKENIZER_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
"$build/tools/whispergen/morvid-whispergen" "$models/whisper.bin" tiny >/dev/null
"$build/tools/ggufgen/morvid-ggufgen" --tokenizer "$tokenizer" --out "$models/llama.gguf" >/dev/null
cp "$build/testdata/diarization/segmentation.onnx" "$build/testdata/diarization/embedding.onnx" "$models/"
"$build/bench/MainScreen/realprogram_library" --models "$models" 2>/dev/null

"$build/src/main/morvid" >"$work/program.log" 2>&1 &
program_pid=$!
mkfifo "$work/phases"
exec 7<>"$work/phases" # read-write: opening it does not wait for the probe
phase() { echo "$1" >&7; }
# The first phase is there before the probe finds the window: it begins with the first ping.
phase "start: from the window shown, 5 s"
"$build/tools/stallprobe/stallprobe" --pid "$program_pid" --phases "$work/phases" --wait 180 >"$work/probe.txt" &
probe_pid=$!

# The window once the probe has found it (it waits for the window to show and take pings).
for _ in $(seq 1800); do grep -q '^stallprobe: window' "$work/probe.txt" 2>/dev/null && break; sleep 0.1; done
window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Morvid' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
echo "window at $X,$Y, $WIDTH x $HEIGHT"

at() { xdotool mousemove $((X + $1)) $((Y + $2)); } # a point of the window
click() { at "$1" "$2"; xdotool click 1; }
shot() {
  xwd -root -silent -out "$work/screen.xwd"
  ffmpeg -v error -y -i "$work/screen.xwd" -vf "crop=$WIDTH:$HEIGHT:$X:$Y" "$shots/$1.png"
}
# After Save: when the writer began (the first new file in the folder: an export writes beside its
# target under a short name of its own and puts it in the target's place once complete) and when
# the file was complete, polled every 50 ms for at most `seconds`.
save_and_watch() { # file seconds
  local folder before start now began=""
  folder=$(dirname "$1")
  before=$(ls -A "$folder" | wc -l)
  start=$(date +%s%N)
  xdotool key Return
  for _ in $(seq $(($2 * 20))); do
    now=$(date +%s%N)
    if [ -z "$began" ] && [ "$(ls -A "$folder" | wc -l)" -gt "$before" ]; then
      began=$(((now - start) / 1000000))
    fi
    if [ -s "$1" ]; then
      echo "  $(basename "$1"): writer began ${began:-?} ms and the file was complete $(((now - start) / 1000000)) ms after Save"
      return 0
    fi
    sleep 0.05
  done
  echo "  $(basename "$1"): not there $2 s after Save"
}

sleep 5 # the rest of the start, the library list drawn
shot 01-library

phase "library at rest"
sleep 3

phase "open the 6-hour meeting from the list"
click 577 297
sleep 6
shot 02-meeting

phase "scroll the transcript, 300 wheel notches"
at 400 500
xdotool click --repeat 300 --delay 10 5
sleep 2

phase "drag the transcript to its end"
at 738 275
xdotool mousedown 1
for y in 350 450 550 650 750 790; do at 738 $y; sleep 0.1; done
xdotool mouseup 1
sleep 3
shot 03-transcript-end

phase "play 3 s and pause"
click 84 144
sleep 3
click 84 144
sleep 2
shot 04-played

phase "search: open, type \"plan\", ten matches"
click 743 216
sleep 1
xdotool type --delay 150 "plan"
sleep 2
xdotool key --delay 200 Return Return Return Return Return Return Return Return Return Return
sleep 3
shot 05-search

phase "Document tab"
click 266 290
sleep 5
shot 06-document

home=$HOME
phase "export Markdown: menu and dialog"
click 1031 35
sleep 1.5
click 1054 228
sleep 3
shot 07-export-dialog
phase "export Markdown: Save, the file written"
save_and_watch "$home/Meeting of 10800 segments.md" 120
sleep 3

phase "export PDF: menu and dialog"
click 1031 35
sleep 1.5
click 1054 86
sleep 3
phase "export PDF: Save, the file written"
save_and_watch "$home/Meeting of 10800 segments.pdf" 300
sleep 3
shot 08-exported

phase "back to the list"
# The first click after the save dialog closed sometimes does not reach the button; a second
# lands on the list's header, where it does nothing.
click 48 35
sleep 1.5
click 48 35
sleep 3
shot 09-list

phase "open the recording with the 1 MB summary"
click 577 401 # its row, below the player's bar that the playing put above the list
sleep 8
shot 10-summary

phase "scroll the 1 MB summary, 200 wheel notches"
at 970 460
xdotool click --repeat 200 --delay 10 5
sleep 3
shot 11-summary-scrolled

phase "quit"
xdotool key ctrl+q
for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
wait "$probe_pid" || true
probe_pid=""
wait "$program_pid" || true
program_pid=""
cat "$work/probe.txt"
echo "pictures: $shots"
