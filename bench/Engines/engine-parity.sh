#!/usr/bin/env bash
# The engines against whisper.cpp's whisper-cli and llama.cpp's llama-bench, built from the same
# pinned sources (reference-tools.sh), on the same generated models and audio, with the same thread
# count and the same CPU module. Morvid (A) and the reference (B) run in turn, A B A B, each in a
# process of its own; a pair's ratio is B's time over A's (above 1: Morvid is faster), and the figure
# is the median of the pairs' ratios, for wall time and for CPU time (user and system).
#
# Speech: the whole process under /usr/bin/time (load, decode, transcribe, exit): wall time and peak
# resident memory. whisper-cli gets the decoding settings the engine reports for itself (beam or
# greedy, beam size, best-of, temperature steps, token timestamps, non-speech suppression, the
# priming prompt carried into every window, language "en", no GPU). The models' weights are random,
# so beam search and temperature fallbacks run to the token limit in every window (minutes for one
# minute of audio); --decoding greedy (the default) makes both sides decode greedily with one
# candidate and no fallback, --decoding engine keeps the engine's own choice.
# Language model: prompt and generation rates. Morvid summarises a transcript of WORDS words
# (generate() with its own context, sampler and thread pool); llama-bench reads a prompt of the
# same number of tokens (-p) and generates the same number of tokens after a prompt of that
# length (-n, -d), with the same batch size. Rates are tokens per second; ratio = Morvid / llama-bench.
# llama-bench's tg times llama_decode alone (it samples nothing), so Morvid's generation is given
# twice: its llama_decode calls alone (decode, the like-for-like figure) and the whole reply
# (reply: decode plus sampling, text and callback); "other" is the difference per token.
#
#   bench/Engines/engine-parity.sh [--build DIR] [--pairs N] [--threads N] [--whisper "tiny small"]
#       [--seconds S] [--decoding greedy|engine] [--llama "q4_0 q8_0"] [--words N] [--tokens N] [--reps N] [--bench-args "..."]
#
# --threads defaults to the engines' own count here (three quarters of the usable processors);
# --bench-args adds options to llama-bench only (e.g. "--poll 0 --prio -1" mirrors the engine's
# thread pool). Run it under taskset to bind both sides to the same processors.
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="$here/build"
pairs=3
threads=""
whisper_models="tiny small"
seconds=60
decoding_mode=greedy
llama_types="q4_0 q8_0"
words=600
tokens=64
reps=3
bench_args=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(realpath "$2"); shift 2 ;;
    --pairs) pairs="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --whisper) whisper_models="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --decoding) decoding_mode="$2"; shift 2 ;;
    --llama) llama_types="$2"; shift 2 ;;
    --words) words="$2"; shift 2 ;;
    --tokens) tokens="$2"; shift 2 ;;
    --reps) reps="$2"; shift 2 ;;
    --bench-args) bench_args="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

ours="$build/bench/Engines/bench_engine_parity"
whispergen="$build/tools/whispergen/morvid-whispergen"
ggufgen="$build/tools/ggufgen/morvid-ggufgen"
for program in "$ours" "$whispergen" "$ggufgen"; do
  [ -x "$program" ] || { echo "missing $program: build the targets bench_engine_parity morvid-whispergen morvid-ggufgen" >&2; exit 1; }
done
tokenizer=$(sed -n -E 's/^MORVID_QWEN3_TOKENIZER_DIR:PATH=(.*)/\1/p' "$build/CMakeCache.txt")

# Outside the test environment the engines would print to the log only; keep the screen for figures.
export QT_LOGGING_RULES="*.debug=false"
usable=$(nproc)
[ -n "$threads" ] || threads=$(( usable * 3 / 4 > 0 ? usable * 3 / 4 : 1 ))
variant=$("$ours" variant | tail -n 1)
tools=$(bash "$here/bench/Engines/reference-tools.sh" "$build/bench-reference" "$variant" | tail -n 1)
inputs="$build/bench-models/parity"
mkdir -p "$inputs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "processors usable: $usable; threads: $threads; CPU module: $variant; pairs: $pairs"

# timed OUTFILE command...: runs it under /usr/bin/time; prints "wall_s peak_kib cpu_s" and keeps
# stdout. CPU time (user and system) is the steadier figure on a busy machine.
timed() {
  local outfile="$1"; shift
  /usr/bin/time -f "%e %M %U %S" -o "$scratch/time" "$@" >"$outfile" 2>"$scratch/stderr" || {
    echo "failed: $*" >&2; tail -n 20 "$scratch/stderr" >&2; exit 1; }
  awk '{ printf "%s %s %.2f\n", $1, $2, $3 + $4 }' "$scratch/time"
}
# A value of the result line of bench_engine_parity ("result: key=value ..."); the log goes above it.
field() { grep '^result: ' "$1" | tr ' ' '\n' | sed -n "s/^$2=//p" | head -n 1; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- speech ---------------------------------------------------------------------------------------
audio="$inputs/speech-${seconds}s.wav"
[ -f "$audio" ] || "$ours" wav "$audio" "$seconds"
prompt=$("$ours" prompt en | tail -n 1)
for shape in $whisper_models; do
  model="$inputs/whisper-$shape.bin"
  [ -f "$model" ] || "$whispergen" "$model" "$shape" >/dev/null
  : >"$scratch/ratios"; : >"$scratch/cpu_ratios"; : >"$scratch/a_wall"; : >"$scratch/b_wall"; : >"$scratch/a_rss"; : >"$scratch/b_rss"
  for i in $(seq "$pairs"); do
    read -r a_wall a_rss a_cpu < <(timed "$scratch/a.out" "$ours" whisper "$model" "$audio" "$threads" "$decoding_mode")
    [ -n "${a_rss:-}" ] || exit 1
    if [ "$i" = 1 ]; then
      grep '^result: ' "$scratch/a.out"
      decoding=$(field "$scratch/a.out" decoding)
      cli=(-m "$model" -f "$audio" -t "$threads" -l en -ng -np -sns --carry-initial-prompt --prompt "$prompt"
           -bo "$(field "$scratch/a.out" best_of)" -tpi "$(field "$scratch/a.out" temperature_inc)"
           -ojf -of "$scratch/cli")
      if [ "$decoding" = beam ]; then cli+=(-bs "$(field "$scratch/a.out" beam)"); else cli+=(-bs 1); fi
      [ "$(field "$scratch/a.out" temperature_inc)" != 0.0 ] || cli+=(-nf)
      [ "$(field "$scratch/a.out" token_timestamps)" = 1 ] || { echo "the engine no longer asks for token times; adjust the CLI flags" >&2; exit 1; }
    fi
    read -r b_wall b_rss b_cpu < <(timed "$scratch/b.out" "$tools/whisper-cli" "${cli[@]}")
    [ -n "${b_rss:-}" ] || exit 1
    echo "$a_wall" >>"$scratch/a_wall"; echo "$b_wall" >>"$scratch/b_wall"
    echo "$a_rss" >>"$scratch/a_rss"; echo "$b_rss" >>"$scratch/b_rss"
    awk -v a="$a_wall" -v b="$b_wall" 'BEGIN { printf "%.4f\n", b / a }' >>"$scratch/ratios"
    awk -v a="$a_cpu" -v b="$b_cpu" 'BEGIN { printf "%.4f\n", b / a }' >>"$scratch/cpu_ratios"
    printf 'whisper %s pair %d: Morvid %.2f s (CPU %.2f s) %d MiB, whisper-cli %.2f s (CPU %.2f s) %d MiB\n' "$shape" "$i" \
      "$a_wall" "$a_cpu" $((a_rss / 1024)) "$b_wall" "$b_cpu" $((b_rss / 1024))
  done
  awk -v shape="$shape" -v seconds="$seconds" -v aw="$(median <"$scratch/a_wall")" -v bw="$(median <"$scratch/b_wall")" \
      -v ratio="$(median <"$scratch/ratios")" -v cpu="$(median <"$scratch/cpu_ratios")" -v ar="$(median <"$scratch/a_rss")" -v br="$(median <"$scratch/b_rss")" \
      'BEGIN { printf "whisper %s, %s s audio: Morvid %.2f s, whisper-cli %.2f s (medians); speed ratio %.3f wall, %.3f CPU time; peak RSS Morvid %.1f MiB, whisper-cli %.1f MiB (%+.1f MiB)\n",
               shape, seconds, aw, bw, ratio, cpu, ar / 1024, br / 1024, (ar - br) / 1024 }'
done

# --- language model -------------------------------------------------------------------------------
for type in $llama_types; do
  model="$inputs/llm-$type.gguf"
  # A Qwen3-0.6B-like shape (28 layers, embedding 1024, 16 heads, 8 KV heads, feed-forward 3072,
  # the real 151,669-token vocabulary) that answers the same four words over and over.
  [ -f "$model" ] || "$ggufgen" --tokenizer "$tokenizer" --out "$model" --layers 28 --embd 1024 --heads 16 \
    --kv-heads 8 --ff 3072 --ctx 40960 --type "$type" --reply " alpha beta gamma delta" --loop
  : >"$scratch/pp"; : >"$scratch/tg"; : >"$scratch/dec"; : >"$scratch/a_pp"; : >"$scratch/a_tg"; : >"$scratch/a_dec"
  : >"$scratch/a_other"; : >"$scratch/b_pp"; : >"$scratch/b_tg"
  for i in $(seq "$pairs"); do
    timed "$scratch/a.out" "$ours" llama "$model" "$threads" "$words" "$tokens" "$reps" >/dev/null
    n_prompt=$(field "$scratch/a.out" prompt_tokens); a_pp=$(field "$scratch/a.out" pp_tps); a_tg=$(field "$scratch/a.out" tg_tps)
    a_dec=$(field "$scratch/a.out" decode_tps); a_other=$(field "$scratch/a.out" other_us)
    [ "$i" = 1 ] && grep '^result: ' "$scratch/a.out"
    # shellcheck disable=SC2086
    timed "$scratch/b.out" "$tools/llama-bench" -m "$model" -t "$threads" -ngl 0 -b 1024 -r "$reps" -o csv \
      -p "$n_prompt" -n 0 $bench_args >/dev/null
    b_pp=$(awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "avg_ts") c = i } NR == 2 { gsub(/"/, "", $c); print $c }' "$scratch/b.out")
    # shellcheck disable=SC2086
    timed "$scratch/b.out" "$tools/llama-bench" -m "$model" -t "$threads" -ngl 0 -b 1024 -r "$reps" -o csv \
      -p 0 -n "$(field "$scratch/a.out" generated)" -d "$n_prompt" $bench_args >/dev/null
    b_tg=$(awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "avg_ts") c = i } NR == 2 { gsub(/"/, "", $c); print $c }' "$scratch/b.out")
    echo "$a_pp" >>"$scratch/a_pp"; echo "$a_tg" >>"$scratch/a_tg"; echo "$b_pp" >>"$scratch/b_pp"; echo "$b_tg" >>"$scratch/b_tg"
    echo "$a_dec" >>"$scratch/a_dec"; echo "$a_other" >>"$scratch/a_other"
    awk -v a="$a_pp" -v b="$b_pp" 'BEGIN { printf "%.4f\n", a / b }' >>"$scratch/pp"
    awk -v a="$a_tg" -v b="$b_tg" 'BEGIN { printf "%.4f\n", a / b }' >>"$scratch/tg"
    awk -v a="$a_dec" -v b="$b_tg" 'BEGIN { printf "%.4f\n", a / b }' >>"$scratch/dec"
    printf 'llama %s pair %d: prompt Morvid %.1f, llama-bench %.1f tok/s; generation: Morvid decode %.2f, reply %.2f tok/s (other %.0f us/token), llama-bench %.2f tok/s\n' \
      "$type" "$i" "$a_pp" "$b_pp" "$a_dec" "$a_tg" "$a_other" "$b_tg"
  done
  printf 'llama %s, prompt %s tokens: prompt Morvid %s, llama-bench %s tok/s, ratio %s; generation llama-bench %s tok/s, Morvid decode %s (ratio %s), reply %s (ratio %s), other %s us/token (medians)\n' \
    "$type" "$n_prompt" "$(median <"$scratch/a_pp")" "$(median <"$scratch/b_pp")" "$(median <"$scratch/pp")" \
    "$(median <"$scratch/b_tg")" "$(median <"$scratch/a_dec")" "$(median <"$scratch/dec")" \
    "$(median <"$scratch/a_tg")" "$(median <"$scratch/tg")" "$(median <"$scratch/a_other")"
done
