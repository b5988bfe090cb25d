#!/usr/bin/env bash
# Builds the benchmarks and runs them all: the start-up against a bare Qt window on a virtual
# display (Xvfb, 1024 x 768, under openbox; --no-wm for none), the refresh and key latency, and the
# calculation into the window's page. Run it on a quiet machine; figures go to stdout.
#   bash scripts/bench.sh [--no-wm] [--runs N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELIMORA_BENCH_BUILD:-$root/build}
wm=openbox
runs=7
while (($#)); do
    case $1 in
    --no-wm) wm= ;;
    --runs) runs=$2; shift ;;
    *) echo "usage: bench.sh [--no-wm] [--runs N]" >&2; exit 2 ;;
    esac
    shift
done

for tool in cmake Xvfb ${wm}; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIMORA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target velimora bare_window startup_bench preview_bench >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the pipe.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || { echo "bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
exec {displayfd}<&-
export DISPLAY=:$number QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
if [ -n "$wm" ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
fi

# The program's settings file lives beside it: a copy keeps the build's own file out of it.
cp "$build/app/velimora" "$work/velimora"

echo "== Start-up: Velimora against a bare Qt window (Xvfb 1024x768, window manager: ${wm:-none})"
"$build/bench/startup_bench" --runs "$runs" "$work/velimora" "$build/bench/bare_window"
