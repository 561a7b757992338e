#!/usr/bin/env bash
# Runs one test program with folders of its own below the sandbox's HOME (settings,
# documents, caches), so tests that run at the same time never see each other's files.
# Outside the sandbox (scripts/sandbox.sh) the program runs as it is.
set -euo pipefail
if [ -n "${KORVANE_SANDBOX:-}" ]; then
    base="$KORVANE_SANDBOX/tests/$(basename "$1")"
    rm -rf "$base"
    mkdir -p "$base/.config" "$base/.local/share" "$base/.cache"
    export HOME="$base" XDG_CONFIG_HOME="$base/.config" XDG_DATA_HOME="$base/.local/share" XDG_CACHE_HOME="$base/.cache"
fi
exec "$@"
