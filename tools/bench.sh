#!/usr/bin/env bash
# Builds Vornalix and runs its benchmark: preview and rename of 1,000 to 100,000 files against
# the file system's own cost, case-only renames on exFAT through FUSE against the bare two-step
# loop (as root, where FUSE and a loop device can be used; skipped with the reason otherwise), and
# start-up against a minimal Qt program.
# Extra arguments go to the benchmark, e.g. --sizes 1000, --dir /dev/shm for a run on tmpfs, or
# --exfat-files 10000.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
bash tools/configure.sh build
cmake --build build -j"$(nproc)" --target vornalix_bench vornalix
build/bin/vornalix_bench "$@"
