#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through ctest inside the test
# sandbox (scripts/sandbox.sh). Extra arguments go to ctest (e.g. -R KVDevice).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "${KORVANE_BUILD_JOBS:-$(nproc)}"

jobs=${KORVANE_TEST_JOBS:-$(( $(nproc) > 16 ? 16 : $(nproc) ))}
exec bash "$root/scripts/sandbox.sh" ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
