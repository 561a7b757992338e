#!/usr/bin/env bash
# A long fuzz run of every device-input parser (status reply, mask reply, play-list text,
# Wi-Fi name) with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, the
# four targets side by side.
#   bash KVDevice/fuzz/fuzz.sh [seconds per target, default 3600] [build folder]
# New inputs go to <build>/fuzz-corpus/<target>/ (the checked-in seeds stay untouched); a
# crash or a broken check leaves its input in <build>/fuzz-artifacts/ and fails the script;
# replay it with full allocation stacks: <build>/KVDevice/fuzz/KVDevice_fuzz_<target> <artifact>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-3600}
build=${2:-$root/build/device-fuzz}
targets=(status mask playlist wifiname)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DKORVANE_FUZZ=ON -DKORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 8 --target "${targets[@]/#/KVDevice_fuzz_}"

# No allocation stacks during the run: unwinding through Qt (built without frame pointers)
# records ever new bogus stacks, and that store alone would reach the fuzzer's memory limit
# within the hour. A replay of a finding shows them again.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/fuzz-artifacts"
pids=()
for t in "${targets[@]}"; do
    mkdir -p "$build/fuzz-corpus/$t"
    "$build/KVDevice/fuzz/KVDevice_fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$t-" \
        "$build/fuzz-corpus/$t" "$root/KVDevice/fuzz/corpus/$t" >"$build/fuzz-$t.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${targets[$i]}: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-${targets[$i]}.log" || true))"
    else
        echo "${targets[$i]}: FAILED, see $build/fuzz-${targets[$i]}.log and $build/fuzz-artifacts/"
        echo "  replay: $build/KVDevice/fuzz/KVDevice_fuzz_${targets[$i]} $build/fuzz-artifacts/${targets[$i]}-*"
        failed=1
    fi
done
exit "$failed"
