#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS (default 60),
# as many at once as there are processors, starting from its committed seeds in fuzz/corpus/. Any
# finding fails the run: a crash, a sanitizer report, a failed check, a leak, or an input that
# takes over 10 s (a hang). The input is saved as build-fuzz/findings/<target>-*; run the target
# on it to see the finding again.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
cd "$root"
if [ "$(id -u)" = 0 ] && [ -z "${VELIMORA_SETUP_DONE:-}" ]; then
    bash scripts/setup.sh --test
fi
bash scripts/require-tools.sh fuzz.sh clang++:clang
# libFuzzer's runtime is a library, not a command: look for it where clang links it from.
if ! ls "$(clang++ -print-runtime-dir)"/libclang_rt.fuzzer*.a >/dev/null 2>&1; then
    echo "fuzz.sh: clang's libFuzzer runtime is missing: apt-get install libclang-rt-dev" \
        "(bash scripts/setup.sh --test installs it)" >&2
    exit 1
fi

cmake --preset fuzzing >/dev/null
cmake --build --preset fuzzing -j"$(nproc)"

targets=(profile_text_fuzz ini_values_fuzz recipes_fuzz conversions_fuzz calculation_fuzz
    correction_fuzz percent_limits_fuzz tube_geometry_fuzz)
mkdir -p "$build/findings"
# fuzz TARGET: one target for its time; its output in its log, kept for a finding.
fuzz() {
    local target=$1
    # New inputs go to a working corpus of its own; the committed seeds are only read.
    local corpus=$build/corpus/$target
    mkdir -p "$corpus"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$build/findings/$target.log" 2>&1
}
# As many at a time as there are processors, each on one: the same time per target, in a
# fraction of the wall time.
jobs=$(nproc)
failed=()
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
    batch=("${targets[@]:i:jobs}")
    echo "== ${batch[*]}: ${seconds} s"
    pids=()
    for target in "${batch[@]}"; do
        fuzz "$target" &
        pids+=($!)
    done
    for j in "${!batch[@]}"; do
        target=${batch[j]}
        log=$build/findings/$target.log
        if wait "${pids[j]}"; then
            echo "$target: $(grep -E '^stat::number_of_executed_units' "$log" | tail -n 1)"
        else
            tail -n 40 "$log"
            failed+=("$target")
        fi
    done
done

if ((${#failed[@]})); then
    echo "FAILED: findings in ${failed[*]} (see $build/findings)"
    exit 1
fi
echo "fuzzing passed: ${#targets[@]} targets, ${seconds} s each, no findings"
