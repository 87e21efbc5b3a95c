#!/usr/bin/env bash
# Films the onboarding tour's pictures and clips in qml/Images/Onboarding/<language>/ from the
# running program (tools/tourmedia): for each language a private account in the test environment
# (X server, Secret Service, PulseAudio with its virtual microphone), an encrypted library filled
# from tools/tourmedia/fixtures/<language>.json, generated models in place of the real ones (none
# of them runs for the pictures), and the main window driven through the tour's states:
#
#   bash scripts/onboarding-media.sh [build-dir]
#
# Stills: baseline JPEG, 1440x900. Clips: MP4, one H.264 track, 1440x900 at 30 fps, no audio;
# "record" 502 frames (16.7 s), "speakers" 426 frames (14.2 s). The files are kept in the tree,
# so building the program needs neither an X server nor ffmpeg; run this after a change to the
# screens the tour shows or to the fixtures. tests/Onboarding/tst_onboardingmedia checks the result.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=$here/qml/Images/Onboarding

cmake --build "$build" --target tourmedia morvid-whispergen morvid-ggufgen diarization_test_models
tool=$build/tools/tourmedia/tourmedia
tokenizer=$(sed -n 's/^MORVID_QWEN3_TOKENIZER_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")

models=$(mktemp -d)
trap 'rm -rf "$models"' EXIT
"$build/tools/whispergen/morvid-whispergen" "$models/whisper.bin" tiny
"$build/tools/ggufgen/morvid-ggufgen" --tokenizer "$tokenizer" --out "$models/llama.gguf" >/dev/null
cp "$build/testdata/diarization/segmentation.onnx" "$build/testdata/diarization/embedding.onnx" "$models/"

film() { # language [tourmedia options...]; each language on an account of its own
  local lang=$1; shift
  mkdir -p "$out/$lang"
  bash "$here/scripts/test-env.sh" "$tool" --lang "$lang" --fixture "$here/tools/tourmedia/fixtures/$lang.json" \
    --models "$models" --out "$out/$lang" "$@"
}

start=$SECONDS
# Which language has which clips: en and de both, fr the recording only, ru pictures only (its
# "speakers" step shows the recording's picture, so it has no speakers.jpg).
film en --stills library,record,speakers,chat --clips record:502,speakers:426
film de --stills library,record,speakers,chat --clips record:502,speakers:426
film fr --stills library,record,speakers,chat --clips record:502
film ru --stills library,record,chat
echo "onboarding media: $((SECONDS - start)) s, $(du -sh "$out" | cut -f1) in $out"
