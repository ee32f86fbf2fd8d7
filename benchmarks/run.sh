#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window
# (bench_baseline), both started as whole processes and watched from outside
# on a private Xvfb; then the time of one solve in each solver window.
#
# Needs a build of the project and Xvfb (package xvfb, which
# tools/setup.sh --test installs); installs nothing itself.
# Usage: benchmarks/run.sh [build-dir] [runs]   (defaults: build, 101)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-101}
warmup=2
# Work the programs do right after their first paint counts towards memory.
settle_ms=300

probe=$build/benchmarks/bench_startup
baseline=$build/benchmarks/bench_baseline
program=$build/shell/talmraz
solve=$build/benchmarks/bench_solve
graph=$build/benchmarks/bench_graph
for f in "$probe" "$baseline" "$program" "$solve" "$graph"; do
  [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb missing: tools/setup.sh --test" >&2; exit 1; }
# A copy the user runs would turn every measured start into a refusal.
if grep -q "@talmraz.one-copy.uid-$(id -u)\$" /proc/net/unix 2>/dev/null; then
  echo "a copy of talmraz is running: close it first" >&2
  exit 1
fi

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

# The q-quantile (0..1) of a column of a file, interpolated.
quantile() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk -v q="$3" '
    { v[NR] = $1 }
    END { p = 1 + (NR - 1) * q; i = int(p); f = p - i
          print (i < NR) ? v[i] + f * (v[i + 1] - v[i]) : v[i] }'
}
spread() { # "median (p25..p75)" of a column
  printf '%s (%s..%s)' "$(quantile "$1" "$2" 0.5)" "$(quantile "$1" "$2" 0.25)" \
    "$(quantile "$1" "$2" 0.75)"
}

# The ratio of each start of the program to the start of the bare window
# just before it: the pairs share the machine's state at that moment.
paste -d' ' "$work/talmraz" "$work/baseline" |
  awk '{ printf "%.4f %.4f\n", $1 / $5, $2 / $6 }' >"$work/ratios"

echo "Start-up to a painted window: $runs interleaved runs each, after $warmup warm-up runs"
echo "median (25th..75th percentile)"
printf '%-10s %9s %26s %32s\n' "" "size" "painted ms" "peak KiB"
for name in baseline talmraz; do
  printf '%-10s %9s %26s %32s\n' "$name" "$(awk '{ print $3 }' "$work/$name" | sort -u | paste -sd,)" \
    "$(spread "$work/$name" 1)" "$(spread "$work/$name" 2)"
done
awk -v t1="$(quantile "$work/talmraz" 1 0.5)" -v t0="$(quantile "$work/baseline" 1 0.5)" \
  -v m1="$(quantile "$work/talmraz" 2 0.5)" -v m0="$(quantile "$work/baseline" 2 0.5)" \
  -v pt="$(spread "$work/ratios" 1)" -v pm="$(spread "$work/ratios" 2)" 'BEGIN {
    rt = t1 / t0; rm = m1 / m0
    printf "talmraz / baseline, ratio of medians: start-up %.3f (%s, target <= 1.05), peak memory %.3f (%s, target <= 1.04)\n",
      rt, rt <= 1.05 ? "met" : "MISSED", rm, rm <= 1.04 ? "met" : "MISSED"
    printf "talmraz / baseline, run by run: start-up %s, peak memory %s\n", pt, pm
  }'
echo

echo "One solve (Command1_Click, click to result written), medians:"
mkdir -m 0700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime "$solve"
echo
XDG_RUNTIME_DIR=$work/runtime "$graph"
echo
"$build/benchmarks/bench_answer"
