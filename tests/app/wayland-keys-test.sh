#!/usr/bin/env bash
# Velimora itself under a Wayland compositor (scripts/with-wayland.sh), driven by real keys: typed
# into the compositor's display with xdotool, they reach the window through the compositor, as a
# user's do. The program opens on a stored placement, the quantity is typed, Alt+F and C calculate
# (which takes the quantity in), Alt+F and E quit: the close must save the quantity and the size,
# and keep the stored position, which the compositor never told the window. Skipped (77) where with-wayland.sh cannot run.
# Usage: wayland-keys-test.sh <path of the velimora executable>
set -euo pipefail

program=$1
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings file lives beside the executable.
cp "$program" "$work/velimora"
printf '[Form]\r\nTop=300\r\nLeft=-20\r\nHeight=500\r\nWidth=700\r\nMaximized=0\r\n[Opitons]\r\nLoaded=1\r\n' \
    >"$work/velimora.INI"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
work=$1 scripts=$2
sh "$scripts/require-tools.sh" wayland-keys-test xdotool:xdotool
"$work/velimora" >"$work/velimora.log" 2>&1 &
app=$!
# The keys wait until the compositor has given the window the keyboard: the client that named
# its window Velimora has been told wl_keyboard.enter. Weston 14 writes the client's process
# after its address ("client 0x55d0 (PID 42) rq ..."), weston 10 the address alone.
focused() {
    local client
    client=$(sed -En 's/.*(client 0x[0-9a-f]+)( \(PID [0-9]+\))? rq xdg_toplevel@[0-9]+\.set_title\("Velimora"\).*/\1/p' \
        "$WESTON_LOG" | head -n 1)
    [ -n "$client" ] &&
        grep -Eq "$client( \(PID [0-9]+\))? ev wl_keyboard@[0-9]+\.enter\(" "$WESTON_LOG"
}
# Generous: a slow machine's first start may also be building the font cache.
for _ in $(seq 1200); do
    focused && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.05
done
if ! focused; then
    echo "the window did not get the keyboard within 60 s; the program's output:"
    cat "$work/velimora.log"
    kill "$app" 2>/dev/null || true
    exit 1
fi
# Alt and the menu's letter held, as a hand holds them, until the compositor has shown the menu
# (it grants a menu only while its key press is the latest input), then the item's letter.
choose() {
    local menus before
    menus() { grep -c 'ev xdg_popup@[0-9]*\.configure(' "$WESTON_LOG" || true; }
    before=$(menus)
    xdotool keydown "alt+$1"
    for _ in $(seq 600); do [ "$(menus)" -gt "$before" ] && break; sleep 0.05; done
    xdotool keyup "alt+$1"
    xdotool key "$2"
}
xdotool type --delay 50 2500
choose f c
choose f e
for _ in $(seq 1200); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app" 2>/dev/null; then
    echo "still running 60 s after Alt+F, E"
    kill "$app"
    exit 1
fi
wait "$app" || { echo "exit code $?"; cat "$work/velimora.log"; exit 1; }
SESSION

bash "$scripts/with-wayland.sh" --or-skip bash "$work/session.sh" "$work" "$scripts"

printf '%s\r\n' '[Form]' 'Top=300' 'Left=-20' 'Height=500' 'Width=700' 'Maximized=0' \
    '[Opitons]' 'Loaded=1' '[Options]' 'Aggiungi=0' 'MaxOlio=20' 'MaxNitro=10' '[Components]' \
    'Qta=2500' 'Olio=0' 'Ricino=0' 'Sintetico=0' 'Nitrometano=0' >"$work/expected.INI"
if ! cmp -s "$work/velimora.INI" "$work/expected.INI"; then
    echo "the settings file after the close:"
    cat -A "$work/velimora.INI"
    echo "expected:"
    cat -A "$work/expected.INI"
    exit 1
fi
echo "typed, quit from the keyboard, saved: the size and the quantity written, the position kept"
