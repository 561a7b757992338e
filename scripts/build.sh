#!/usr/bin/env bash
# Builds a build folder of this checkout, configured with Ninja; run.sh and test.sh call it.
#   bash scripts/build.sh FOLDER [-DNAME=VALUE ...] -- [arguments of cmake --build ...]
#
# A run with nothing changed goes straight to the build tool, which configures the folder
# again by itself when a CMakeLists.txt (or a folder it globs) changed. The packages are
# checked (install-deps.sh) only when the folder has not been configured yet, when the
# package list changed since the folder's last check, or when configuring or building fails;
# the folder is configured only when it has not been yet or its cache holds other options.
# A failed configure or build is tried once more after installing what is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
configure_options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    configure_options+=("$1")
    shift
done
[ $# -gt 0 ] && shift
build_args=("$@")
deps_stamp="$build/.install-deps-checked"

install_deps() {
    bash "$root/scripts/install-deps.sh"
    mkdir -p "$build"
    touch "$deps_stamp"
}

configure() {
    cmake -S "$root" -B "$build" -G Ninja "${configure_options[@]}" >/dev/null
}

# True when the folder has been configured with every one of the options.
configured_as_asked() {
    [ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ] || return 1
    local option name line
    for option in "${configure_options[@]}"; do
        option=${option#-D}
        name=${option%%=*}
        line=$(grep -m1 "^${name}:[A-Z]*=" "$build/CMakeCache.txt") || return 1
        [ "${line#*=}" = "${option#*=}" ] || return 1
    done
}

if [ ! -f "$build/build.ninja" ] || [ ! -f "$deps_stamp" ] || [ "$root/scripts/install-deps.sh" -nt "$deps_stamp" ]; then
    install_deps
fi
if ! configured_as_asked && ! configure; then
    install_deps
    configure
fi
if ! cmake --build "$build" "${build_args[@]}"; then
    echo "The build failed: checking the packages, configuring and building once more." >&2
    install_deps
    configure
    cmake --build "$build" "${build_args[@]}"
fi
