#!/usr/bin/env bash
# Installs what building, running and testing Vornalix need on Debian 12 (as root). The
# end-to-end tests run the program under a window manager (openbox); the drag and drop moves the
# pointer with XTest (libxtst6) and reads the window through the accessibility bus (dbus-daemon,
# at-spi2-core, python3-pyatspi). Case-only renames are tried on a real exFAT image mounted
# through FUSE (exfatprogs, exfat-fuse). The system's own reasons for a refused rename come in
# the user's language from libc-l10n. strace makes renames slow for the test that closes the
# window in the middle of a run.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev libpcre2-dev
    qt6-qpa-plugins fonts-dejavu-core
    xvfb xauth openbox strace
    python3
    libc-l10n
    libxtst6 dbus-daemon at-spi2-core python3-pyatspi
    clang-14 libclang-rt-14-dev
    exfatprogs exfat-fuse
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
