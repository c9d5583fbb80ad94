#!/usr/bin/env bash
# Installs what is needed, builds Vornalix and starts it.
#   tools/run.sh                 build, then start the program
#   tools/run.sh --build-only    build only
set -euo pipefail
cd "$(dirname "$0")/.."
start=1
case "${1:-}" in
"") ;;
--build-only) start=0 ;;
*)
    echo "usage: tools/run.sh [--build-only]" >&2
    exit 2
    ;;
esac
bash tools/install-deps.sh
bash tools/configure.sh build
cmake --build build -j"$(nproc)" --target vornalix
if [ "$start" = 1 ]; then
    exec build/bin/vornalix
fi
