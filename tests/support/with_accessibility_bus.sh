#!/bin/sh
# Runs a test as a screen reader's desktop runs the program: on a virtual X
# display, with a session bus and the accessibility bus, where Qt's AT-SPI
# bridge is active and passes on what the program tells assistive
# technology (on the offscreen platform Qt tells nobody). Exits 77, which
# CTest counts as skipped, when a tool is missing.
# Usage: with_accessibility_bus.sh test [arguments]
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session xvfb-run xauth "$launcher"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing (Debian: dbus-daemon, xvfb, xauth, at-spi2-core)"
    exit 77
  fi
done
if [ -z "${TALMRAZ_ON_ACCESSIBILITY_BUS:-}" ]; then
  TALMRAZ_ON_ACCESSIBILITY_BUS=1 exec dbus-run-session -- xvfb-run -a "$0" "$@"
fi
"$launcher" --launch-immediately &
bus=$!
# Qt asks the bus whether a screen reader is on; this says it is.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
status=$?
kill "$bus"
wait "$bus" 2>/dev/null
exit $status
