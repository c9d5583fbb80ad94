#!/usr/bin/env bash
# Takes the pictures of Vornalix for its documentation, docs/main-window.png (a previewed batch
# of holiday photos) and docs/about-window.png, on a virtual X server so that they look the same
# on every machine. Builds what is needed first.
#
# Usage: tools/screenshots.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

bash tools/install-deps.sh
# The picture taker is built with the tests.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DVNX_BUILD_TESTS=ON
else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVNX_BUILD_TESTS=ON
fi
cmake --build "$build" -j"$(nproc)" --target vornalix_screenshots

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

mkdir -p docs "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
# A fresh preferences folder (the About window opens as on a first start), English texts, the
# desktop platform, and a version request that stays on this machine and fails at once.
env -u http_proxy -u HTTP_PROXY -u all_proxy -u ALL_PROXY -u no_proxy -u NO_PROXY \
    DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb \
    HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= \
    https_proxy=http://127.0.0.1:9 HTTPS_PROXY=http://127.0.0.1:9 \
    "$build/bin/vornalix_screenshots" docs
