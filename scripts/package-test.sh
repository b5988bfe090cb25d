#!/usr/bin/env bash
# Builds the Debian package in a build folder of its own (build-package/), installs it with apt,
# starts Velimora from the PATH on a virtual display with a window manager, closes it through the
# window manager and checks that it ended normally, then removes the package and checks that
# nothing of it is left. Run as root, on a machine where Velimora is not installed otherwise.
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

# On the virtual display, under its window manager: start, find the window, close it, report the
# exit code.
if [ "${1:-}" = --on-display ]; then
    home=$2
    HOME=$home QT_QPA_PLATFORM=xcb velimora &
    app=$!
    window() { xdotool search --all --onlyvisible --pid "$app" --name '^Velimora$' | head -n 1; }
    mapped() { [ -n "$(window)" ]; }
    ended() { ! kill -0 "$app" 2>/dev/null; }
    if ! wait_for mapped; then
        echo "FAILED: no Velimora window appeared"
        kill "$app" 2>/dev/null || true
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
build=$root/build-package
if [ -z "${VELIMORA_SETUP_DONE:-}" ]; then
    bash "$root/scripts/setup.sh" --test
fi
tools=(xdotool:xdotool wmctrl:wmctrl)
[ -z "$SCREENSHOT_DIR" ] || tools+=(import:imagemagick convert:imagemagick)
bash "$root/scripts/require-tools.sh" package-test.sh "${tools[@]}"

# A Release build, as a packager's; an installed program keeps its settings in the user's
# configuration folder. VELIMORA_WERROR=ON (CI) makes its warnings errors.
cmake -S "$root" --preset package ${VELIMORA_WERROR:+-DVELIMORA_WERROR=$VELIMORA_WERROR} >/dev/null
if ! log=$(cmake --build "$build" -j"$(nproc)" 2>&1); then
    printf '%s\n' "$log"
    echo "FAILED: the package's build"
    exit 1
fi
rm -f "$build"/velimora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/velimora_*.deb)
deb=${debs[0]}
echo "package: $deb"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 ||
    { echo "FAILED: the package does not depend on the Qt libraries"; exit 1; }

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg-query -L velimora)
[ "$(command -v velimora)" = /usr/bin/velimora ] || { echo "FAILED: velimora is not on the PATH"; exit 1; }
echo "ok: installed, /usr/bin/velimora -> $(readlink /usr/bin/velimora)"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
[ -z "$SCREENSHOT_DIR" ] || mkdir -p "$SCREENSHOT_DIR"
CHECK_SETTINGS=$CHECK_SETTINGS SCREENSHOT_DIR=$SCREENSHOT_DIR \
    bash "$root/scripts/with-display.sh" --screen 1024x768x24 --window-manager \
    bash "$0" --on-display "$home"
if [ "$CHECK_SETTINGS" = 1 ]; then
    [ -f "$home/.config/velimora/velimora.INI" ] ||
        { echo "FAILED: no settings file in ~/.config/velimora"; exit 1; }
    head -c 8 "$home/.config/velimora/velimora.INI" | grep -q '^\[Form\]' ||
        { echo "FAILED: the settings file does not start with [Form]"; exit 1; }
    echo "ok: settings written to ~/.config/velimora/velimora.INI"
fi

if [ -n "$SCREENSHOT_DIR" ]; then
    # The menu entry as a launcher shows it: the theme icon and the name.
    entry=/usr/share/applications/example.velimora.Velimora.desktop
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
