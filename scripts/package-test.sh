#!/usr/bin/env bash
# Installs Velimora's Debian package with apt (the .deb given, or the one scripts/package.sh builds
# into build-deb/), checks that man finds its manual pages, starts Velimora from its menu entry on
# a virtual display with a window manager, closes it through the window manager and checks that it
# ended normally, then removes the package and checks that nothing of it is left. Run as root, on a
# machine where Velimora is not installed otherwise.
#
#   package-test.sh [PACKAGE.deb]
#
#   CHECK_SETTINGS=0      skip the check that closing wrote ~/.config/velimora/velimora.INI
#   SCREENSHOT_DIR=DIR    save the running program's screen and its menu entry there (ImageMagick)
set -euo pipefail

CHECK_SETTINGS=${CHECK_SETTINGS:-1}
SCREENSHOT_DIR=${SCREENSHOT_DIR:-}
wait_steps=300 # tenths of a second to wait for the window, the exit

# wait_for COMMAND...: runs COMMAND every tenth of a second until it succeeds, for a bounded time.
wait_for() {
    local i
    for ((i = 0; i < wait_steps; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# On the virtual display, under its window manager: start the menu entry's command, find the
# window, close it, report the exit code.
if [ "${1:-}" = --on-display ]; then
    home=$2
    shift 2
    output=$home/output.log
    HOME=$home QT_QPA_PLATFORM=xcb "$@" >"$output" 2>&1 &
    app=$!
    window() { xdotool search --all --onlyvisible --pid "$app" --name '^Velimora$' | head -n 1; }
    mapped() { [ -n "$(window)" ] || ended; }
    ended() { ! kill -0 "$app" 2>/dev/null; }
    if ! wait_for mapped || ended; then
        if ended; then
            status=0
            wait "$app" || status=$?
            echo "FAILED: Velimora ended with exit code $status before its window appeared"
        else
            echo "FAILED: no Velimora window appeared within $((wait_steps / 10)) s"
            kill "$app" 2>/dev/null || true
        fi
        echo "Velimora's output:"
        cat "$output"
        exit 1
    fi
    echo "ok: the window is mapped"
    if [ -n "$SCREENSHOT_DIR" ]; then
        sleep 1 # let it paint
        import -window root "$SCREENSHOT_DIR/installed.png"
    fi

    wmctrl -i -c "$(window)"
    if ! wait_for ended; then
        echo "FAILED: Velimora did not end after the window manager closed it"
        kill "$app" 2>/dev/null || true
        exit 1
    fi
    status=0
    wait "$app" || status=$?
    [ "$status" = 0 ] || { echo "FAILED: Velimora ended with exit code $status"; exit 1; }
    echo "ok: closed through the window manager, exit code 0"
    exit 0
fi

[ "$(id -u)" = 0 ] || { echo "package-test.sh: run as root" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${VELIMORA_SETUP_DONE:-}" ]; then
    bash "$root/scripts/setup.sh" --test
fi
tools=(xdotool:xdotool wmctrl:wmctrl man:man-db)
[ -z "$SCREENSHOT_DIR" ] || tools+=(import:imagemagick convert:imagemagick)
bash "$root/scripts/require-tools.sh" package-test.sh "${tools[@]}"

if [ $# -gt 0 ]; then
    deb=$(realpath "$1")
else
    bash "$root/scripts/package.sh"
    debs=("$root"/build-deb/velimora_*.deb)
    deb=${debs[0]}
fi
echo "package: $deb"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 ||
    { echo "FAILED: the package does not depend on the Qt libraries"; exit 1; }

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg-query -L velimora)
[ "$(command -v velimora)" = /usr/bin/velimora ] || { echo "FAILED: velimora is not on the PATH"; exit 1; }
echo "ok: installed, /usr/bin/velimora -> $(readlink /usr/bin/velimora)"

# The manual pages where man looks for them, compressed, in English, Italian and German.
for language in en it de; do
    page=$(man -L "$language" -w velimora 2>/dev/null || true)
    want=/usr/share/man/man1/velimora.1.gz
    [ "$language" = en ] || want=/usr/share/man/$language/man1/velimora.1.gz
    [ "$page" = "$want" ] ||
        { echo "FAILED: man -L $language finds '$page' for velimora, not $want"; exit 1; }
    MANWIDTH=80 man -L "$language" velimora 2>/dev/null | grep -q '^VELIMORA(1)' ||
        { echo "FAILED: man -L $language velimora shows no page"; exit 1; }
done
echo "ok: man velimora, man -L it velimora and man -L de velimora show the pages"

# The menu entry's command, without the field codes it might take (it takes no file).
entry=/usr/share/applications/example.velimora.Velimora.desktop
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUick]//g')"
[ ${#command[@]} -gt 0 ] || { echo "FAILED: the menu entry has no command"; exit 1; }
echo "ok: the menu entry starts: ${command[*]}"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
[ -z "$SCREENSHOT_DIR" ] || mkdir -p "$SCREENSHOT_DIR"
CHECK_SETTINGS=$CHECK_SETTINGS SCREENSHOT_DIR=$SCREENSHOT_DIR \
    bash "$root/scripts/with-display.sh" --screen 1024x768x24 --window-manager \
    bash "$0" --on-display "$home" "${command[@]}"
if [ "$CHECK_SETTINGS" = 1 ]; then
    [ -f "$home/.config/velimora/velimora.INI" ] ||
        { echo "FAILED: no settings file in ~/.config/velimora"; exit 1; }
    head -c 8 "$home/.config/velimora/velimora.INI" | grep -q '^\[Form\]' ||
        { echo "FAILED: the settings file does not start with [Form]"; exit 1; }
    echo "ok: settings written to ~/.config/velimora/velimora.INI"
fi

if [ -n "$SCREENSHOT_DIR" ]; then
    # The menu entry as a launcher shows it: the theme icon and the name.
    name=$(sed -n 's/^Name\[it\]=//p' "$entry")
    icon=/usr/share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$entry").png
    convert -size 200x64 xc:'#f0f0f0' "$icon" -geometry +8+8 -composite \
        -font DejaVu-Sans -pointsize 15 -fill black -annotate +68+38 "$name" \
        "$SCREENSHOT_DIR/menu-entry.png"
fi

apt-get remove -y -qq velimora >/dev/null
status=$(dpkg-query -W -f='${db:Status-Status}' velimora 2>/dev/null || true)
[ "$status" != installed ] || { echo "FAILED: velimora is still installed"; exit 1; }
# Every file is gone, and every folder that no other package shares.
left=0
while IFS= read -r path; do
    [ -n "$path" ] && [ "$path" != /. ] || continue
    if [ -d "$path" ] && ! [ -L "$path" ]; then
        if dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
        [ -n "$(ls -A "$path" 2>/dev/null)" ] && continue # holds files of its own
    fi
    if [ -e "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path"
        left=1
    fi
done <<<"$files"
[ "$left" = 0 ] || { echo "FAILED: the removal left files behind"; exit 1; }
echo "ok: removed, nothing left"
echo "package test passed in ${SECONDS}s"
