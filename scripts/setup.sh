#!/usr/bin/env bash
# Installs what Velimora needs to build, run and test, from Debian's packages (run as root).
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev libgl-dev
    libxcb1-dev pkg-config # platform/: the window type X11 window managers read
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation
    xvfb xauth
    cups libcups2-dev printer-driver-cups-pdf poppler-utils
    locales
    dpkg-dev file desktop-file-utils appstream
    openbox xdotool wmctrl x11-utils
    libxcb-xtest0-dev # bench/: real key presses for the key latency
    librsvg2-bin imagemagick # resources/generate.sh, and screenshots of the windows
    clang-14 libclang-rt-14-dev # the fuzz targets, scripts/fuzz.sh
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests also run in the users' own locale, whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then
    echo "Generating the it_IT.UTF-8 locale"
    localedef -i it_IT -c -f UTF-8 -A /usr/share/locale/locale.alias it_IT.UTF-8
fi
