#!/bin/sh
# Runs a test as a screen reader's desktop runs the program: on a virtual X
# display, with a session bus and the accessibility bus, where Qt's AT-SPI
# bridge is active and passes on what the program tells assistive
# technology (on the offscreen platform Qt tells nobody). Exits 77, which
# CTest counts as skipped, when a tool is missing.
# Usage: with_accessibility_bus.sh test [arguments]
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session Xvfb "$launcher"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing (Debian: dbus-daemon, xvfb, at-spi2-core)"
    exit 77
  fi
done
if [ -z "${TALMRAZ_ON_ACCESSIBILITY_BUS:-}" ]; then
  TALMRAZ_ON_ACCESSIBILITY_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
# A display the server numbers itself: two runs at once (another build's
# tests) never reach for the same one, as xvfb-run -a's guesses can.
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if ! [ -s "$dir/display" ]; then
  cat "$dir/log"
  echo "Xvfb did not start"
  kill "$xvfb" 2>/dev/null
  rm -rf "$dir"
  exit 1
fi
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
"$launcher" --launch-immediately &
bus=$!
# Qt asks the bus whether a screen reader is on; this says it is.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
status=$?
kill "$bus" "$xvfb"
wait "$bus" "$xvfb" 2>/dev/null
rm -rf "$dir"
exit $status
