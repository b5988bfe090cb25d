#!/usr/bin/env bash
# Runs a command under a Wayland compositor of its own and stops the compositor afterwards; the
# exit status is the command's. The compositor is weston on its X11 back end, in a virtual display
# of its own (scripts/with-display.sh) that it fills: unlike weston's headless back end, that one
# has a seat, so the compositor gives windows the keyboard and activates them, and keys typed into
# the display with xdotool reach the window through the compositor, as a user's would. Weston
# listens on a socket in a runtime folder made for this run alone, so runs side by side never
# share one; the command starts once the socket takes connections.
#
#   with-wayland.sh [--screen WIDTHxHEIGHT] [--or-skip] COMMAND [ARGUMENT...]
#
# The screen is 1024x768 unless given. The command gets XDG_RUNTIME_DIR, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM=wayland; DISPLAY still names the virtual display, for xdotool and for
# `import -window root` to take a picture of the compositor's screen. WESTON_LOG names weston's
# log, protocol messages included, where a script sees what the compositor told a window (its
# keyboard focus: wl_keyboard.enter). --or-skip: without weston, Xvfb or Qt's Wayland platform,
# say which package is missing and end with 77, which ctest counts as skipped, instead of failing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${VELIMORA_WESTON_ON_DISPLAY:-}" ]; then
    width=1024
    height=768
    or_skip=0
    while (($#)); do
        case $1 in
        --screen) width=${2%x*}; height=${2#*x}; shift 2 ;;
        --or-skip) or_skip=1; shift ;;
        *) break ;;
        esac
    done
    if ! (($#)); then
        echo "usage: with-wayland.sh [--screen WIDTHxHEIGHT] [--or-skip] COMMAND..." >&2
        exit 2
    fi
    missing=0
    sh "$here/require-tools.sh" with-wayland.sh weston:weston Xvfb:xvfb || missing=1
    if ! compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null; then
        echo "with-wayland.sh: Qt's Wayland platform is missing: apt-get install qt6-wayland" \
            "(bash scripts/setup.sh --test installs it)" >&2
        missing=1
    fi
    if ((missing)); then
        ((or_skip)) && exit 77
        exit 1
    fi
    VELIMORA_WESTON_ON_DISPLAY=${width}x${height}
    export VELIMORA_WESTON_ON_DISPLAY
    exec bash "$here/with-display.sh" --screen "${width}x${height}x24" bash "$here/with-wayland.sh" "$@"
fi

# On the virtual display from here on.
width=${VELIMORA_WESTON_ON_DISPLAY%x*}
height=${VELIMORA_WESTON_ON_DISPLAY#*x}
unset VELIMORA_WESTON_ON_DISPLAY

# Weston 10 (Debian 12) takes --use-pixman, later ones --renderer; both know the back end by its
# module's name.
options=(--backend=x11-backend.so --width="$width" --height="$height" --idle-time=0)
if weston --help 2>&1 | grep -q -- '--renderer='; then
    options+=(--renderer=pixman)
else
    options+=(--use-pixman)
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
stop() {
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export XDG_RUNTIME_DIR=$runtime WESTON_LOG=$runtime/weston.log
unset WAYLAND_SOCKET
socket=wayland-velimora
weston "${options[@]}" --socket="$socket" --logger-scopes=log,proto --log="$WESTON_LOG" \
    >"$runtime/weston.out" 2>&1 &
weston=$!

# Weston makes the socket once its back end and shell are loaded, and answers clients from its
# event loop, which starts right after. A last resort only, far beyond any real start.
limit=300
started=$SECONDS
until [ -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston" 2>/dev/null || ((SECONDS - started > limit)); then
        echo "with-wayland.sh: weston did not start within ${limit} s; its output:" >&2
        cat "$runtime/weston.out" >&2
        grep -v '\[proto\]' "$WESTON_LOG" >&2 2>/dev/null || true
        exit 1
    fi
    sleep 0.05
done

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
status=0
"$@" || status=$?
exit "$status"
