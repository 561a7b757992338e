#!/usr/bin/env bash
# Runs a command the way the tests run: a private HOME and XDG folders, the offscreen
# platform, sanitizer options, and a private D-Bus session with a real Secret Service.
#   bash scripts/sandbox.sh ctest --test-dir build/test -R KVDevice
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

sandbox=$(mktemp -d /tmp/korvane-test.XXXXXX)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home/.config" "$sandbox/home/.local/share" "$sandbox/home/.cache" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"

export HOME="$sandbox/home"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export XDG_CONFIG_HOME="$sandbox/home/.config"
export XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CACHE_HOME="$sandbox/home/.cache"
export QT_QPA_PLATFORM=offscreen
# Leaks fail a test. Suppressions name libraries outside the project only (see the file).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export KORVANE_SOURCE_DIR="$root"
# Each test program gets its own folders below this one (scripts/own-home.sh).
export KORVANE_SANDBOX="$sandbox"

# shellcheck disable=SC2016
dbus-run-session -- sh -c '
    printf "korvane-test" | gnome-keyring-daemon --unlock --replace --components=secrets >/dev/null 2>&1 || true
    exec "$@"
' sandbox "$@"
