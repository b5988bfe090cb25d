#!/usr/bin/env bash
# Runs a command on a virtual display of its own and stops the display afterwards; the exit status
# is the command's. Xvfb picks a free display number itself (-displayfd) and says it once it takes
# connections, so runs side by side (parallel tests, other checkouts on the machine) never share
# or race for one. With --window-manager, openbox runs on the display and the command starts once
# openbox manages it (it has announced itself on the root window, _NET_SUPPORTING_WM_CHECK), so
# the command's first window is mapped under it. Each wait ends as soon as its server is ready,
# and fails at once, with the server's output, if the server ends instead.
#
#   with-display.sh [--screen WIDTHxHEIGHTxDEPTH] [--window-manager] COMMAND [ARGUMENT...]
#
# The screen is 1024x768x24 unless given. DISPLAY is exported to the command.
set -euo pipefail
here=$(dirname "$0")
screen=1024x768x24
window_manager=0
while (($#)); do
    case $1 in
    --screen) screen=$2; shift 2 ;;
    --window-manager) window_manager=1; shift ;;
    *) break ;;
    esac
done
if ! (($#)); then
    echo "usage: with-display.sh [--screen WIDTHxHEIGHTxDEPTH] [--window-manager] COMMAND..." >&2
    exit 2
fi
tools=(Xvfb:xvfb)
((window_manager)) && tools+=(openbox:openbox xprop:x11-utils)
sh "$here/require-tools.sh" with-display.sh "${tools[@]}"

work=$(mktemp -d)
xvfb=
openbox=
stop() {
    local pid
    for pid in $openbox $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A last resort only, so that a server that hangs without ending cannot stall a run for good; on a
# starved machine the servers are slow, not stuck, so it is far beyond any real start.
limit=300
# wait_until WHAT PID LOG CONDITION...: polls CONDITION until it holds; fails if PID ends first.
wait_until() {
    local what=$1 pid=$2 log=$3 started=$SECONDS
    shift 3
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "with-display.sh: $what ended before it was ready; its output:" >&2
            cat "$log" >&2
            exit 1
        fi
        if ((SECONDS - started > limit)); then
            echo "with-display.sh: $what not ready after ${limit} s, still running; its output:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.05
    done
}

: >"$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display_said() { [ "$(wc -l <"$work/display")" -ge 1 ]; }
wait_until Xvfb "$xvfb" "$work/xvfb.log" display_said
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

if ((window_manager)); then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox=$!
    # The root names a window of the manager's that names itself in turn (EWMH).
    managed() {
        local check
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        [ -n "$check" ] &&
            xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $check\$"
    }
    wait_until "openbox on $DISPLAY" "$openbox" "$work/openbox.log" managed
fi

"$@"
