#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through ctest.
#
# The tests run with a private HOME and XDG folders, on a private D-Bus session with
# a real Secret Service (gnome-keyring), so they never touch the user's own settings
# or credentials. Extra arguments go to ctest (e.g. -R KVDevice).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

sandbox=$(mktemp -d /tmp/korvane-test.XXXXXX)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime" "$sandbox/config" "$sandbox/data" "$sandbox/cache"
chmod 700 "$sandbox/runtime"

export HOME="$sandbox/home"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export KORVANE_SOURCE_DIR="$root"
export KORVANE_BUILD_DIR="$build"

jobs=$(( $(nproc) > 16 ? 16 : $(nproc) ))
ctest_args=(--test-dir "$build" --output-on-failure -j "$jobs" "$@")

# shellcheck disable=SC2016
exec dbus-run-session -- sh -c '
    printf "korvane-test" | gnome-keyring-daemon --unlock --replace --components=secrets >/dev/null 2>&1 || true
    exec ctest "$@"
' ctest "${ctest_args[@]}"
