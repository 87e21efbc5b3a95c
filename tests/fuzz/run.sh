#!/usr/bin/env bash
# Builds and runs the libFuzzer targets with clang (not part of the normal build).
#   tests/fuzz/run.sh [seconds]     default 60; corpus and findings stay in build/fuzz/
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
out="${MORVID_BUILD_DIR:-$here/build}/fuzz"
mkdir -p "$out/corpus"
seconds="${1:-60}"
clang++ -std=c++17 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined \
  -DQT_NO_CAST_FROM_ASCII -DQT_USE_QSTRINGBUILDER \
  -I"$here/src/Utils" $(pkg-config --cflags Qt6Core) \
  "$here/tests/fuzz/fuzz_normalize_markdown.cpp" "$here/src/Utils/export/MarkdownText.cpp" "$here/src/Utils/export/ExportDocument.cpp" \
  "$here/src/Utils/export/MarkdownTree.cpp" "$here/src/Utils/export/ExportLinks.cpp" \
  $(pkg-config --libs Qt6Core libcmark-gfm) -o "$out/fuzz_normalize_markdown"
printf '# T\ntext\n- a\n> q\n```\ncode\n```\n| a |\n|---|\nline\r\n' > "$out/corpus/seed.md"
cd "$out"
./fuzz_normalize_markdown -max_total_time="$seconds" -max_len=512 corpus
