#!/usr/bin/env bash
# Installs the Debian 12 packages that building (and, with --test, testing)
# needs, and only those that are missing; then configures and builds.
# Usage: tools/setup.sh [--test] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

with_tests=no
if [ "${1:-}" = "--test" ]; then with_tests=yes; shift; fi
build_dir=${1:-build}

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-translations-l10n qt6-qpa-plugins fonts-noto-core fonts-dejavu-core
          libgmp-dev libmpfr-dev qt6-svg-dev libpango1.0-dev libcairo2-dev
          qt6-speech-dev qt6-declarative-dev)
if [ "$with_tests" = yes ]; then
  packages+=(clang libclang-rt-14-dev xvfb xauth x11-utils valgrind dbus-daemon at-spi2-core
            dpkg-dev debhelper lintian autopkgtest file desktop-file-utils appstream groff-base
            libfribidi-dev poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The Debian package's build dependencies, as debian/control lists them.
if [ "$with_tests" = yes ] && ! dpkg-checkbuilddeps 2>/dev/null; then
  echo "Installing the build dependencies of debian/control"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
fi

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
