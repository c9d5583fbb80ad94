#!/usr/bin/env bash
# Configures one of the build folders with every option it depends on, whatever an earlier
# command left in its cache, so that the scripts can run in any order.
#   tools/configure.sh build       the program, its tests and the benchmark (RelWithDebInfo)
#   tools/configure.sh sanitize    the same in build-sanitize, with AddressSanitizer and
#                                  UndefinedBehaviorSanitizer (Debug)
#   tools/configure.sh fuzz        the engine's libFuzzer targets in build-fuzz (clang-14)
# Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:?usage: tools/configure.sh build|sanitize|fuzz [CMAKE-OPTIONS...]}"
shift

case "$kind" in
build)
    folder=build
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVNX_BUILD_TESTS=ON -DVNX_SANITIZE=OFF -DVNX_FUZZ=OFF)
    ;;
sanitize)
    folder=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DVNX_BUILD_TESTS=ON -DVNX_SANITIZE=ON -DVNX_FUZZ=OFF)
    ;;
fuzz)
    folder=build-fuzz
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVNX_BUILD_TESTS=OFF -DVNX_SANITIZE=OFF -DVNX_FUZZ=ON)
    # The compiler is chosen once, when the folder is made.
    export CC=clang-14 CXX=clang++-14
    ;;
*)
    echo "tools/configure.sh: unknown build '$kind' (build, sanitize or fuzz)" >&2
    exit 2
    ;;
esac

# A folder made earlier keeps its generator; a new one gets Ninja.
generator=()
[ -f "$folder/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$folder" "${generator[@]}" "${options[@]}" "$@"
