#!/usr/bin/env bash
# Installs what is needed, builds Vornalix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVNX_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target vornalix
exec build/bin/vornalix
