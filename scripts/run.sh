#!/usr/bin/env bash
# Installs what is missing, builds Korvane and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/app" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/app" --target Korvane
exec "$root/build/app/Korvane/Korvane" "$@"
