#!/usr/bin/env bash
# A long fuzz run of every parser of device and network input (status and mask replies,
# play-list text, Wi-Fi name; frames, handshake, discovery, replies) with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, all targets side by side.
#   bash scripts/fuzz.sh [seconds per target, default 3600] [build folder]
# New inputs go to <build>/fuzz-corpus/<target>/ (the checked-in seeds stay untouched); a
# crash or a broken check leaves its input in <build>/fuzz-artifacts/ and fails the script;
# replay it with full allocation stacks: <build>/<Library>/fuzz/<Library>_fuzz_<name> <artifact>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
build=${2:-$root/build/fuzz}
# library/name
targets=(KVDevice/status KVDevice/mask KVDevice/playlist KVDevice/wifiname
         KVSocket/frames KVSocket/handshake KVSocket/discovery KVSocket/replies
         LineControlViewModel/playlist)
# The folder of a library that does not sit in a top-level folder of its own name.
declare -A folder=([LineControlViewModel]=Korvane/Modules/LineControl/ViewModel)
dir() { echo "${folder[$1]:-$1}"; }
names=()
for t in "${targets[@]}"; do names+=("${t%%/*}_fuzz_${t##*/}"); done

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DKORVANE_FUZZ=ON -DKORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 8 --target "${names[@]}"

# No allocation stacks during the run: unwinding through Qt (built without frame pointers)
# records ever new bogus stacks, and that store alone would reach the fuzzer's memory limit
# within the hour. A replay of a finding shows them again.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/fuzz-artifacts"
pids=()
for i in "${!targets[@]}"; do
    lib=${targets[$i]%%/*} t=${names[$i]}
    mkdir -p "$build/fuzz-corpus/$t"
    "$build/$(dir "$lib")/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$t-" \
        "$build/fuzz-corpus/$t" "$root/$(dir "$lib")/fuzz/corpus/${targets[$i]##*/}" >"$build/fuzz-$t.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    t=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "$t: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$t.log" || true))"
    else
        echo "$t: FAILED, see $build/fuzz-$t.log and $build/fuzz-artifacts/"
        echo "  replay: $build/$(dir "${targets[$i]%%/*}")/fuzz/$t $build/fuzz-artifacts/$t-*"
        failed=1
    fi
done
exit "$failed"
