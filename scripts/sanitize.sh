#!/usr/bin/env bash
# Builds every test with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer into
# build-asan/ and runs them all with ctest; any sanitizer report fails its test, and so the run.
# Run as root, the printing tests print through the real CUPS PDF queue, as in scripts/test.sh;
# otherwise the queue test skips itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
cd "$root"
if [ "$(id -u)" = 0 ]; then
    bash scripts/setup.sh
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIMORA_SANITIZE=ON \
    -DVELIMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# Reports of Qt's own are suppressed only through these files, each entry with its reason.
suppressions=$root/tests/sanitizers
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:suppressions=$suppressions/asan.supp
export LSAN_OPTIONS=suppressions=$suppressions/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=suppressions=$suppressions/ubsan.supp:print_stacktrace=1:halt_on_error=1

if [ "$(id -u)" = 0 ]; then
    pdf_dir=$(bash scripts/cups-start.sh)
    trap 'bash "$root/scripts/cups-stop.sh"' EXIT
    export VELIMORA_CUPS_PDF_DIR="$pdf_dir"
else
    echo "sanitize.sh: not root, so no CUPS queue: the real-queue printing test skips" >&2
fi

cd "$build"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
