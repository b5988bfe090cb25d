#!/usr/bin/env bash
# Reads the main window once through the real AT-SPI bus, as a screen reader does: Velimora on
# Xvfb in a private D-Bus session, opened on the worked example, then walked with pyatspi
# (atspi-walk.py). Fails naming the Debian package of any tool that is missing.
# Usage: atspi-walk.sh <path of the velimora executable>
set -euo pipefail

program=$1
need() { command -v "$1" >/dev/null || { echo "atspi-walk: $1 is missing (install $2)"; exit 1; }; }
need dbus-run-session dbus-daemon
# Debian's own Python, where python3-pyatspi installs, whatever else stands first on the path.
python=/usr/bin/python3
[ -x "$python" ] || { echo "atspi-walk: /usr/bin/python3 is missing (install python3)"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "atspi-walk: at-spi-bus-launcher is missing (install at-spi2-core)"; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "atspi-walk: pyatspi is missing (install python3-pyatspi)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The settings file lives beside the executable: the worked example, loaded at the start.
cp "$program" "$work/velimora"
printf '[Components]\r\nQta=1000\r\nOlio=2\r\nRicino=10\r\nSintetico=5\r\nNitrometano=2\r\n' \
    >"$work/velimora.INI"

export QT_QPA_PLATFORM=xcb
# Qt speaks AT-SPI only when a screen reader asks for it; here the walk is the reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset SESSION_MANAGER
# A display of its own, no window manager.
bash "$(dirname "$0")/../../scripts/with-display.sh" --screen 1280x1024x24 \
    timeout 120 dbus-run-session -- bash -c '
    "$1/velimora" >"$1/velimora.log" 2>&1 &
    app=$!
    status=0
    "$3" "$2" || status=$?
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    exit $status
' walk "$work" "$(dirname "$0")/atspi-walk.py" "$python"
