#!/usr/bin/env bash
# Builds the audio file-format fuzz targets with Debian's clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in their own build folder and runs each for the given seconds
# (default 180). Usage: scripts/fuzz-audio.sh [seconds] [target...]
# Targets: fuzz_audio_formats (part file header and loudness side file readers), fuzz_finalize
# (whole finalizes of damaged part files). Crashes land in <build>/fuzz-artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-180}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_audio_formats fuzz_finalize)
command -v clang++ >/dev/null 2>&1 || { echo "fuzzing needs clang (apt-get install clang)" >&2; exit 1; }

build="${MORVID_FUZZ_BUILD_DIR:-$here/build-fuzz}"
prefix=$(bash "$here/scripts/deps.sh" | tail -n 1)
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DMORVID_BUILD_FUZZ=ON -DMORVID_BUILD_TESTS=OFF -DMORVID_DEPS_PREFIX="$prefix" >/dev/null
cmake --build "$build" -j "${MORVID_JOBS:-4}" --target "${targets[@]}"

# Seeds: a valid file of each kind, so that the fuzzer starts past the magic checks.
seeds="$build/fuzz-seeds"
mkdir -p "$seeds"
python3 - "$seeds" <<'PY'
import math, struct, sys, os
out = sys.argv[1]
def part(rate, channels, layout, frames):
    head = b"MRVDPART" + struct.pack("<Iiiiqff", 1, rate, channels, layout, 1700000000000, 1.0, 1.0) + bytes(24)
    body = b"".join(struct.pack("<" + "h" * channels, *[int(8000 * math.sin(i * 0.05 * (c + 1))) for c in range(channels)])
                    for i in range(frames))
    return head + body
def spk(channels, blocks):
    return b"MRVDSPK1" + struct.pack("<IIIi", 20, channels, blocks, 2 if channels == 2 else 0) + \
        b"".join(struct.pack("<f", 0.01 * (i % 7)) for i in range(channels * blocks))
files = {"part2": part(48000, 2, 2, 64), "part1": part(16000, 1, 1, 64), "part-long": part(8000, 2, 2, 4000),
         "spk2": spk(2, 8), "spk1": spk(1, 8)}
for name, data in files.items():
    open(os.path.join(out, name), "wb").write(data)
PY

status=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target for ${seconds}s"
  start=$(date +%s)
  # stderr of the target is closed: the finalizer logs every rejected header.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/src/Utils/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=200000 \
      -close_fd_mask=3 -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$seeds" 2>&1 \
    | grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==.*ERROR|SUMMARY|Done)|invariant|artifact' || true
  echo "== $target ran $(( $(date +%s) - start ))s; crashes: $(ls "$artifacts" | wc -l)"
  [ -z "$(ls "$artifacts")" ] || status=1
done
exit $status
