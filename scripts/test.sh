#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through ctest inside the test
# sandbox (scripts/sandbox.sh). Extra arguments go to ctest (e.g. -R KVDevice).
# A fresh checkout installs and configures first; a later run with nothing changed only
# asks the build tool whether anything is to be done (scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test"
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BUILD_TESTS=ON \
    -- -j "${KORVANE_BUILD_JOBS:-$(nproc)}"

jobs=${KORVANE_TEST_JOBS:-$(( $(nproc) > 16 ? 16 : $(nproc) ))}
exec bash "$root/scripts/sandbox.sh" ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
