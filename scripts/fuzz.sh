#!/usr/bin/env bash
# A long fuzz run of every parser of device and network input (every target declared with
# korvane_add_fuzz_targets: device replies, socket frames, the cloud envelope…) with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, all targets side by side.
#   bash scripts/fuzz.sh [seconds per target, default 3600] [build folder]
# New inputs go to <build>/fuzz-corpus/<target>/ (the checked-in seeds stay untouched); a
# crash or a broken check leaves its input in <build>/fuzz-artifacts/ and fails the script;
# replay it with full allocation stacks: the target's binary (listed in <build>/fuzz-targets.txt) <artifact>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
build=${2:-$root/build/fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DKORVANE_FUZZ=ON -DKORVANE_BUILD_TESTS=OFF >/dev/null
# Every target that korvane_add_fuzz_targets declared: name, binary, seed corpus.
names=() binaries=() corpora=()
while IFS=$'\t' read -r name binary corpus; do
    [ -n "$name" ] || continue
    names+=("$name") binaries+=("$binary") corpora+=("$corpus")
done <"$build/fuzz-targets.txt"
cmake --build "$build" -j 8 --target "${names[@]}"

# No allocation stacks during the run: unwinding through Qt (built without frame pointers)
# records ever new bogus stacks, and that store alone would reach the fuzzer's memory limit
# within the hour. A replay of a finding shows them again.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/fuzz-artifacts"
# Each run leaves its exit status in a file of its own: waiting for one process by its pid
# can fail ("not a child of this shell") once the shell has reaped it along with the others.
for i in "${!names[@]}"; do
    t=${names[$i]}
    mkdir -p "$build/fuzz-corpus/$t"
    rm -f "$build/fuzz-$t.status"
    (
        status=0
        "${binaries[$i]}" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$build/fuzz-artifacts/$t-" \
            "$build/fuzz-corpus/$t" "${corpora[$i]}" >"$build/fuzz-$t.log" 2>&1 || status=$?
        echo "$status" >"$build/fuzz-$t.status"
    ) &
done
wait
failed=0
for i in "${!names[@]}"; do
    t=${names[$i]}
    if [ "$(cat "$build/fuzz-$t.status" 2>/dev/null)" = 0 ]; then
        echo "$t: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$t.log" || true))"
    else
        echo "$t: FAILED, see $build/fuzz-$t.log and $build/fuzz-artifacts/"
        echo "  replay: ${binaries[$i]} $build/fuzz-artifacts/$t-*"
        failed=1
    fi
done
exit "$failed"
