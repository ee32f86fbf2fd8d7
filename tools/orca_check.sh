#!/bin/sh
# Hears the program with the screen reader Orca, end to end and headless:
# on Xvfb with a session bus, the accessibility bus and Orca (its speech
# written to its debug log; no sound device needed), it opens the first-degree
# window from the main menu with Enter, types 2 and 4, moves to the solve
# button with Tab and presses Space, then checks that Orca spoke the box it
# reached with the first Tab and the result in Arabic words.
# Needs Debian's orca, speech-dispatcher, xdotool, xvfb, xauth, dbus-daemon
# and at-spi2-core. Usage: tools/orca_check.sh [talmraz binary]
set -u
program=${1:-build/shell/talmraz}
launcher=/usr/libexec/at-spi-bus-launcher
for tool in orca xdotool dbus-run-session xvfb-run xauth "$launcher" "$program"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool" >&2; exit 2; }
done
if [ -z "${TALMRAZ_ORCA_SESSION:-}" ]; then
  TALMRAZ_ORCA_SESSION=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
log=$work/orca.log
# Orca's speech goes to a speech-dispatcher of its own, whose sound goes
# nowhere: with a real sound output missing, speaking blocks Orca, and what
# it says is read from its log anyway.
mkdir -p "$work/.config/speech-dispatcher"
cat >"$work/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" ""
AddModule "dummy" "sd_dummy" ""
DefaultModule espeak-ng
CONF
echo "default_driver=null" >"$work/.libao"
trap 'kill $app $orca $bus 2>/dev/null; pkill -f "socket-path $work/" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
"$launcher" --launch-immediately &
bus=$!
sleep 1
HOME=$work orca --replace --user-prefs "$work/orca" --debug-file "$log" >/dev/null 2>&1 &
orca=$!
sleep 5
LANG=ar_EG.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
sleep 4

key() { xdotool key --delay 150 "$@"; sleep 1; }
key Return          # the focused menu button: the first-degree window
sleep 2
xdotool type --delay 150 2; sleep 1
key Tab             # the first Tab into the empty box of b
xdotool type --delay 150 4; sleep 1
key Tab             # the solve button
key space
sleep 6

[ -n "${TALMRAZ_ORCA_LOG:-}" ] && cp "$log" "$TALMRAZ_ORCA_LOG"
status=0
heard() {
  if grep -q "SPEECH OUTPUT: .*$1" "$log"; then
    echo "heard: $1"
  else
    echo "NOT heard: $1"
    status=1
  fi
}
heard "الثابت"                # the name of the box of b, on the first Tab
heard "س يساوي سالب اثنين"   # the result, while the focus stays on the button
if [ $status -ne 0 ]; then
  echo "--- what Orca said ---"
  grep "SPEECH OUTPUT" "$log" | tail -40
fi
exit $status
