#!/usr/bin/env bash
# Builds what the benchmarks need and runs them all, printing the figures docs/performance.md
# quotes. Run it as root (it installs what is missing first) on a machine left otherwise idle:
#   bash scripts/bench.sh [--runs N] [--screen WIDTHxHEIGHT]
# - start-up: Velimora against a bare Qt window of the same build and the same size, N runs each
#   (7 by default), interleaved, on a virtual display (Xvfb, 1024 x 768 unless --screen) under
#   openbox, then with no window manager; seen by the program (its first paint) and by the X
#   server (the window's map and first drawn frame);
# - the preview: a refresh, and a key press in the castor field until the castor band is redrawn;
# - "Calcola" into the window's page, empty, at 1,000 reports and near its capacity; and the
#   calculation alone, up to the report's lines;
# - the settings saved at a close, on the disk of the system's temporary folder;
# - the Ricette menu opened on settings files of 100, 1,000 and 10,000 recipe sections.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELIMORA_BENCH_BUILD:-$root/build}
runs=7
screen=1024x768
while (($#)); do
    case $1 in
    --runs) runs=$2; shift ;;
    --screen) screen=$2; shift ;;
    *) echo "usage: bench.sh [--runs N] [--screen WIDTHxHEIGHT]" >&2; exit 2 ;;
    esac
    shift
done

if [ "$(id -u)" -eq 0 ] && [ -z "${VELIMORA_SETUP_DONE:-}" ]; then
    bash "$root/scripts/setup.sh" --test >&2
fi
bash "$root/scripts/require-tools.sh" bench.sh cmake:cmake free:procps

echo "== Build (development preset, $build)" >&2
cmake -S "$root" --preset development -B "$build" >/dev/null
cmake --build "$build" -j2 --target probed_program bare_window startup_bench preview_bench \
    page_bench calculate_bench save_bench recipe_menu_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# COMMAND on a display of its own, under openbox (on_display openbox ...) or none (none ...).
on_display() {
    local wm=$1 options=(--screen "${screen}x24")
    shift
    if [ "$wm" = openbox ]; then options+=(--window-manager); fi
    bash "$root/scripts/with-display.sh" "${options[@]}" "$@"
}

export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

echo "== Machine"
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GiB," \
    "$(uname -sr), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?')"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

# The program's start-up with the probe (bench/ProbedProgram.cpp). Its settings file lives beside
# it: a copy, under the program's own name, keeps the build's files out of it.
cp "$build/bench/probed_program" "$work/velimora"
for wm in openbox none; do
    echo
    echo "== Start-up: Velimora / bare Qt window (Xvfb $screen, window manager: $wm)"
    on_display "$wm" "$build/bench/startup_bench" --runs "$runs" "$work/velimora" \
        "$build/bench/bare_window"
done

echo
on_display openbox "$build/bench/preview_bench"
echo
on_display openbox "$build/bench/page_bench"
echo
on_display openbox "$build/bench/recipe_menu_bench"

echo
echo "== The calculation alone, up to the report's lines"
"$build/bench/calculate_bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E '^calculateAction'
echo
"$build/bench/save_bench"
echo
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
