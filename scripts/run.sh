#!/usr/bin/env bash
# Installs what is missing, builds Korvane and starts it. A second run with nothing changed
# only asks the build tool whether anything is to be done (scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build/app" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_BUILD_TESTS=OFF \
    -- --target Korvane
exec "$root/build/app/Korvane/Korvane" "$@"
