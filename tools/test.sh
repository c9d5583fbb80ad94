#!/usr/bin/env bash
# Installs what is needed, builds Vornalix with its tests and runs every test: once in a normal
# build and once in a build with AddressSanitizer and UndefinedBehaviorSanitizer. A stage that
# finds no test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== Build and tests"
bash tools/configure.sh build
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

echo "== Build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# Leak reports are left out: the toolkit and the font libraries keep caches until exit.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
bash tools/configure.sh sanitize
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs"
