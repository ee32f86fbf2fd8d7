#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless:
# the main build's CTest suite; then the Debian packages, made from the
# tracked files, linted, installed on this machine and started; then the
# number conversions again under AddressSanitizer and
# UndefinedBehaviorSanitizer with a bounded fuzz run, then the whole program
# and its tests under both sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --test build

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 600

tools/test_package.sh

tools/test_sanitized.sh
