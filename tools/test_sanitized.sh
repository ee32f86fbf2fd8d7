#!/usr/bin/env bash
# Builds the project again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and fails on any finding:
#  1. the layers free of the screen (numbers, workings, solvers, the reading
#     of the command line) and their tests, then the libFuzzer targets
#     (number texts, practice answers, the command line) for
#     a bounded time each;
#  2. the whole program with every test, GUI tests included, so a window
#     used after it was freed ends the run.
# Usage: tools/test_sanitized.sh [build-dir] (default build-asan; the whole
# program builds in <build-dir>-gui)
# FUZZ_SECONDS sets the fuzzing time of each target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-asan}
gui_dir=$build_dir-gui
fuzz_seconds=${FUZZ_SECONDS:-60}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Coverage instrumentation everywhere, so the fuzzer sees into the library.
flags+=" -fsanitize=fuzzer-no-link"

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALMRAZ_CORE_ONLY=ON -DTALMRAZ_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure --timeout 600

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes each argument after the first as one seed, in UTF-16LE, into the
# folder named first.
seeds() {
    local dir=$1 n=0
    shift
    mkdir -p "$dir"
    for seed in "$@"; do
        printf '%s' "$seed" | iconv -f UTF-8 -t UTF-16LE >"$dir/seed$n"
        n=$((n + 1))
    done
    # Lone surrogates and NUL, written byte by byte.
    printf '5\000\000\330' >"$dir/surrogate"
    printf '7\000\000\000' >"$dir/nul"
}

# Runs the fuzz target named first on the corpus folder named second.
fuzz() {
    local target=$1 corpus=$2
    mkdir -p "$work/artifacts-$target"
    "$build_dir/tests/$target" "$corpus" \
        -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=10 \
        -artifact_prefix="$work/artifacts-$target/" -print_final_stats=1 2>"$work/$target.log" || {
        tail -n 60 "$work/$target.log"
        for f in "$work/artifacts-$target"/*; do
            [ -e "$f" ] && echo "input: $(od -An -tx1 "$f" | head -n 4)"
        done
        echo "$target found a failure" >&2
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^Done' "$work/$target.log" || true
}

# Numbers: plain, Arabic digits and separators, marks, exponents, range
# edges.
seeds "$work/numbers" "42" "-2.5" ".5" "5." "1,5" "١٢٣٫٥" "۱۲۳" "−3.5" "‏-1٢‎.5e3" "  7 " \
    "1E-300" "2.5e+3" "1e309" "1e-400" "-0" "4.9406564584124654e-324" \
    "2.4703282292062328e-324" "1.7976931348623157e308" "12e" "3.5.1" "abc" \
    "0#.#####" "0.00" "#.##"
fuzz fuzz_number_text "$work/numbers"

# Answers: every form a student writes, the phrases, and the refusals.
seeds "$work/answers" "3/4" "−3/4" "1 1/2" "−1 1/2" "1+√2" "(2−√8)/2" "1 + 2√3 / 3" \
    "جذر 2" "√(8)" "−√2" "2√3" "√2/2" "٠٫٥" "-1,25" "١ ٢÷٣" "س = 1/2" "x₂=−√2" \
    "لا يوجد حل" "عدد لا نهائي" "لا يوجد حل حقيقي" "مجموعة الحل = ∅" "-0.6666" "3.3E-1" \
    "(1 + √2)(1 − √2)" "√2 + √3" "1/(1 + √2)" "2/3√3" "1 ± √2" "1/(√2 + √3)" "√(1 + √2)" \
    "1e-4001" "2e308" "((((1))))" "1/0" "√−4"
fuzz fuzz_answer_text "$work/answers"

# The command line: arguments separated by NUL bytes.
mkdir "$work/arguments"
n=0
for seed in "solve linear 2 -4" "solve system2 1 2 3 4 5 6 --method cramer" \
    "solve quadratic 1 -3 2 --pdf=x.pdf" "solve system3 1 1 1 6 2 1 -1 1 1 -1 2 5abc" \
    "solve linear -- --5 ١" "-platform offscreen -reverse" "--help" \
    "worksheet --kind linear=5,quadratic --answers whole,surd --special repeated-root --range -5..5 --seed 7 --questions q --key k" \
    "worksheet --kind system2 --method الحذف --count ٤٠ --special-share 90% --questions q --key k"; do
    printf '%s' "$seed" | tr ' ' '\000' >"$work/arguments/seed$n"
    n=$((n + 1))
done
fuzz fuzz_command_line "$work/arguments"

# The whole program. Qt itself is not instrumented: the sanitizers watch the
# program's own code and every access it makes, into Qt's memory too, and
# LeakSanitizer every block left at exit. Valgrind's run of the steadiness
# test belongs to the main build: it cannot run beside AddressSanitizer.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$gui_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$gui_dir" --parallel "$(nproc)"
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
QT_QPA_PLATFORM=offscreen ctest --test-dir "$gui_dir" --output-on-failure --timeout 900 \
    -E '_valgrind$'
echo "Sanitized tests and fuzzing passed."
