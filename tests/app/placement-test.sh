#!/usr/bin/env bash
# Opens and closes Velimora ten times in a row under a real window manager (openbox on Xvfb, a
# 1024 x 768 screen) without touching it. The first close must write the settings file exactly
# as a first run does; every later run must come back at exactly the place and size saved, the
# frame and title bar included, with no creeping. Then a stored size smaller than the controls
# must open and be saved as it stands, a window opened maximized must come back at its designed
# placement when the window manager restores it, and the help window and the options dialog must
# offer no minimize, the help window centred on its own outer rectangle.
# Usage: placement-test.sh <path of the velimora executable>
set -euo pipefail

program=$1
scripts=$(dirname "$0")/../../scripts
sh "$scripts/require-tools.sh" placement-test xdotool:xdotool wmctrl:wmctrl xprop:x11-utils \
    xwininfo:x11-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings file lives beside the executable.
cp "$program" "$work/velimora"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
work=$1
field() { xwininfo -id "$1" | sed -n "s/.*$2: *//p"; }
# Starts the program and waits for its window: sets app and window.
start() {
    "$work/velimora" >"$work/$1.log" 2>&1 &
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
            echo "$1: no window within 60 s"; kill "$app"
        else
            wait "$app" && code=0 || code=$?
            echo "$1: the program ended with exit code $code before showing its window"
        fi
        cat "$work/$1.log"
        exit 1
    fi
}
# The outer rectangle as the window manager shows it, once it has stopped changing: sets shown.
measure() {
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
}
# Closes the window and appends the saved placement (Top Left Height Width) to the file $2.
close_and_save() {
    wmctrl -i -c "$window"
    for _ in $(seq 1200); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$app" 2>/dev/null; then echo "$1: still running 60 s after the close"; kill "$app"; exit 1; fi
    wait "$app" || { echo "$1: exit code $?"; cat "$work/$1.log"; exit 1; }
    tr -d '\r' <"$work/velimora.INI" | sed -n 's/^\(Top\|Left\|Width\|Height\)=//p' | tr '\n' ' ' >>"$2"
    echo >>"$2"
}
for run in $(seq 10); do
    start "run$run"
    measure
    echo "$shown" >>"$work/shown.txt"
    close_and_save "run$run" "$work/saved.txt"
    [ "$run" = 1 ] && cp "$work/velimora.INI" "$work/first.INI"
done

# A size smaller than the controls need opens and is saved as it stands.
printf '[Form]\r\nTop=50\r\nLeft=60\r\nHeight=150\r\nWidth=200\r\n' >"$work/velimora.INI"
start small
measure
echo "$shown" >"$work/small-shown.txt"
close_and_save small "$work/small-saved.txt"

# The help window and the options dialog, opened from the keyboard: no minimize box, and the
# help window centred on its own outer rectangle. Writes "allowed actions" and "help shown".
# Each step waits for what the previous one shows or closes, not for a time: the keys go to the
# window with the input focus, which the window manager hands on in its own time.
rm -f "$work/velimora.INI"
start dialogs
main=$window
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
# Waits until the program shows the number of windows $1 (menus included); fails the run if not.
expect_windows() {
    for _ in $(seq 1200); do
        [ "$(shown_windows)" = "$1" ] && return
        sleep 0.05
    done
    echo "dialogs: $(shown_windows) window(s) shown after 60 s, not $1"
    exit 1
}
# With the main window active, opens a menu by its key and picks an item by its own.
menu() {
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool key "$1"
    expect_windows 2
    xdotool key "$2"
}
# The shown window named $1: sets window.
named_window() {
    for _ in $(seq 1200); do
        window=$(xdotool search --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && return
        sleep 0.05
    done
    echo "dialogs: no window named $1 within 60 s"
    exit 1
}
menu alt+o s
named_window '^Opzioni$'
xprop -id "$window" _NET_WM_ALLOWED_ACTIONS >"$work/options-actions.txt"
xdotool key Escape
expect_windows 1
menu alt+h a
named_window '^Velimora - Help$'
measure
echo "$shown" >"$work/help-shown.txt"
xprop -id "$window" _NET_WM_ALLOWED_ACTIONS >"$work/help-actions.txt"
xdotool key Return
expect_windows 1
window=$main
close_and_save dialogs "$work/dialogs-saved.txt"

# Opened maximized, then restored by the window manager: the designed placement.
printf '[Form]\r\nMaximized=1\r\nTop=33\r\nLeft=44\r\nHeight=400\r\nWidth=500\r\n' >"$work/velimora.INI"
start restored
measure
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
measure
echo "$shown" >"$work/restored-shown.txt"
close_and_save restored "$work/restored-saved.txt"
SESSION
chmod +x "$work/session.sh"
# A display of its own, under openbox, which manages it before the session starts.
QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C bash "$scripts/with-display.sh" --screen 1024x768x24 \
    --window-manager "$work/session.sh" "$work"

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
# Stored 60,50 200 x 150: shown and saved as it stands.
if [ "$(cat "$work/small-shown.txt") / $(cat "$work/small-saved.txt")" != "shown 60 50 200 150 / 50 60 150 200 " ]; then
    echo "A small stored placement was not applied or saved as it stands (left top width height /"
    echo "Top Left Height Width): $(cat "$work/small-shown.txt") / $(cat "$work/small-saved.txt")"
    status=1
fi
# Restored from a maximized start: the designed outer rectangle, and the close saves it.
if [ "$(cat "$work/restored-shown.txt") / $(cat "$work/restored-saved.txt")" != "shown 194 110 896 683 / 110 194 683 896 " ]; then
    echo "The window restored from a maximized start is not at the designed placement:"
    echo "$(cat "$work/restored-shown.txt") / $(cat "$work/restored-saved.txt")"
    status=1
fi
for dialog in options help; do
    if [ ! -s "$work/$dialog-actions.txt" ] || grep -q MINIMIZE "$work/$dialog-actions.txt"; then
        echo "The $dialog window offers minimize (or was not found): $(cat "$work/$dialog-actions.txt")"
        status=1
    fi
done
read -r _ _ _ help_width help_height <"$work/help-shown.txt"
if [ "$(cat "$work/help-shown.txt")" != "shown $(((1024 - help_width) / 2)) $(((768 - help_height) / 2)) $help_width $help_height" ]; then
    echo "The help window is not centred on its outer rectangle: $(cat "$work/help-shown.txt")"
    status=1
fi
[ "$status" = 0 ] && echo "ten runs, each at $left,$top ${width}x$height, frame included;" \
    "a small size and the restored placement as designed; the dialogs without minimize"
exit "$status"
