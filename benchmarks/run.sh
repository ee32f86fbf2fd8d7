#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window
# (bench_baseline), both started as whole processes and watched from outside
# on a private Xvfb; then the time of one solve in each solver window.
#
# Needs a build of the project and Xvfb (package xvfb, which
# tools/setup.sh --test installs); installs nothing itself.
# Usage: benchmarks/run.sh [build-dir] [runs]   (defaults: build, 21)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-21}
warmup=2
# Work the programs do right after their first paint counts towards memory.
settle_ms=300

probe=$build/benchmarks/bench_startup
baseline=$build/benchmarks/bench_baseline
program=$build/shell/talmraz
solve=$build/benchmarks/bench_solve
for f in "$probe" "$baseline" "$program" "$solve"; do
  [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb missing: tools/setup.sh --test" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it on fd 3. A black root and no
# window manager: bench_startup tells a painted window from the root by it.
# No reset when the last client leaves: a reset refuses the next start.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

echo "Machine: $(nproc) cores, $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
  "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory"
if command -v dpkg-query >/dev/null; then
  echo "Qt: $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)"
fi
echo

# One start: "<ms to painted> <peak KiB> <size> <ms to mapped>", appended to
# the program's file. bench_startup gives every start its own runtime
# directory and reaps the process before it returns.
measure() {
  local name=$1 exe=$2
  "$probe" --settle "$settle_ms" "$exe" >>"$work/$name"
}

for _ in $(seq "$warmup"); do
  measure warmup "$baseline"
  measure warmup "$program"
done
for _ in $(seq "$runs"); do
  measure baseline "$baseline"
  measure talmraz "$program"
done

median() { # column of a file
  awk -v c="$2" '{ print $c }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up to a painted window: $runs interleaved runs each, after $warmup warm-up runs"
printf '%-10s %9s %12s %12s %s\n' "" "size" "mapped ms" "painted ms" "peak KiB"
for name in baseline talmraz; do
  printf '%-10s %9s %12s %12s %s\n' "$name" "$(awk '{ print $3 }' "$work/$name" | sort -u | paste -sd,)" \
    "$(median "$work/$name" 4)" "$(median "$work/$name" 1)" "$(median "$work/$name" 2)"
done
for name in baseline talmraz; do
  echo "  $name painted ms: $(awk '{ print $1 }' "$work/$name" | paste -sd' ')"
done
awk -v t1="$(median "$work/talmraz" 1)" -v t0="$(median "$work/baseline" 1)" \
  -v m1="$(median "$work/talmraz" 2)" -v m0="$(median "$work/baseline" 2)" 'BEGIN {
    rt = t1 / t0; rm = m1 / m0
    printf "talmraz / baseline: start-up %.2f (%s), peak memory %.2f (%s); targets <= 1.30\n",
      rt, rt <= 1.3 ? "met" : "MISSED", rm, rm <= 1.3 ? "met" : "MISSED"
  }'
echo

echo "One solve (Command1_Click, click to result written), medians:"
mkdir -m 0700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime "$solve"
