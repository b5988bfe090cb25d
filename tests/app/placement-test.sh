#!/usr/bin/env bash
# Opens and closes Velimora ten times in a row under a real window manager (openbox on Xvfb, a
# 1024 x 768 screen) without touching it. The first close must write the settings file exactly
# as a first run does; every later run must come back at exactly the place and size saved, the
# frame and title bar included, with no creeping.
# Usage: placement-test.sh <path of the velimora executable>
set -euo pipefail

program=$1
scripts=$(dirname "$0")/../../scripts
sh "$scripts/require-tools.sh" placement-test xvfb-run:xvfb xauth:xauth openbox:openbox \
    xdotool:xdotool wmctrl:wmctrl xprop:x11-utils xwininfo:x11-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings file lives beside the executable.
cp "$program" "$work/velimora"
cp "$scripts/wait-for-window-manager.sh" "$scripts/require-tools.sh" "$work/"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
work=$1
openbox >"$work/openbox.log" 2>&1 &
sh "$work/wait-for-window-manager.sh" || { cat "$work/openbox.log"; exit 1; }
field() { xwininfo -id "$1" | sed -n "s/.*$2: *//p"; }
for run in $(seq 10); do
    "$work/velimora" >"$work/run$run.log" 2>&1 &
    app=$!
    window=
    # Generous: a slow machine's first start may also be building the font cache.
    for _ in $(seq 1200); do
        window=$(xdotool search --onlyvisible --name '^Velimora$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$window" ]; then
        if kill -0 "$app" 2>/dev/null; then
            echo "run $run: no window within 60 s"; kill "$app"
        else
            wait "$app" && code=0 || code=$?
            echo "run $run: the program ended with exit code $code before showing its window"
        fi
        cat "$work/run$run.log"
        exit 1
    fi
    # The outer rectangle as the window manager shows it, once it has stopped changing.
    shown= previous= steady=0
    for _ in $(seq 50); do
        sleep 0.2
        read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        x=$(field "$window" 'Absolute upper-left X'); y=$(field "$window" 'Absolute upper-left Y')
        w=$(field "$window" Width); h=$(field "$window" Height)
        shown="shown $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
        if [ "$shown" = "$previous" ]; then steady=$((steady + 1)); else steady=0; fi
        previous=$shown
        [ "$steady" -ge 3 ] && break
    done
    echo "$shown" >>"$work/shown.txt"
    wmctrl -c Velimora
    for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$app" 2>/dev/null; then echo "run $run: still running 10 s after the close"; kill "$app"; exit 1; fi
    wait "$app" || { echo "run $run: exit code $?"; cat "$work/run$run.log"; exit 1; }
    [ "$run" = 1 ] && cp "$work/velimora.INI" "$work/first.INI"
    tr -d '\r' <"$work/velimora.INI" | sed -n 's/^\(Top\|Left\|Width\|Height\)=//p' | tr '\n' ' ' >>"$work/saved.txt"
    echo >>"$work/saved.txt"
done
SESSION
chmod +x "$work/session.sh"
QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work"

status=0
expected=$(printf '%s\r\n' '[Form]' 'Top=10' 'Left=10' 'Height=640' 'Width=853' 'Maximized=0' \
    '[Opitons]' 'Loaded=1' '[Options]' 'Aggiungi=0' 'MaxOlio=20' 'MaxNitro=10' '[Components]' \
    'Qta=0' 'Olio=0' 'Ricino=0' 'Sintetico=0' 'Nitrometano=0' | od -c)
if [ "$(od -c <"$work/first.INI")" != "$expected" ]; then
    echo "The first settings file differs from a first run's:"
    od -c "$work/first.INI"
    status=1
fi
if [ "$(sort -u "$work/saved.txt" | wc -l)" != 1 ]; then
    echo "The saved placement changed from run to run (Top Left Height Width):"
    cat "$work/saved.txt"
    status=1
fi
# Where the window manager really put each window matches what was saved: left top width height.
read -r top left height width < <(head -n 1 "$work/saved.txt")
if [ "$(sort -u "$work/shown.txt")" != "shown $left $top $width $height" ]; then
    echo "The windows were shown elsewhere than saved ($left $top $width $height):"
    cat "$work/shown.txt"
    status=1
fi
[ "$status" = 0 ] && echo "ten runs, each at $left,$top ${width}x$height, frame included"
exit "$status"
