#!/usr/bin/env bash
# Installs from Debian's packages what Velimora needs (run as root):
#   setup.sh          building and running the program
#   setup.sh --test   that, and what the tests, benchmarks, fuzzers, the Debian package's build and
#                     checks, the run in a fresh root and screenshots add
#   setup.sh --list   prints the first list, a package a line, and installs nothing
# debian/control's Build-Depends name the first list (and, for the tests, a few of the second);
# scripts/package.sh checks that they do.
# Installs only what is missing, so it is quick to run again.
set -euo pipefail

run_packages=(
    build-essential cmake
    qt6-base-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools # translations/: lupdate and lrelease, and their CMake functions
    qt6-translations-l10n # Qt's own dialogs and menus in the interface's language
    libxcb1-dev pkgconf # platform/: the window type X11 window managers read
    libcups2-dev # reports a print job the queue refuses
    fonts-dejavu-core fonts-liberation
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    locales # the tests run in the users' own locale too
    xvfb openbox xdotool wmctrl # scripts/with-display.sh, the placement and package tests
    weston qt6-wayland # scripts/with-wayland.sh: the window under a Wayland compositor
    x11-utils # xprop and xwininfo: the placement test, waiting for the window manager
    cups printer-driver-cups-pdf poppler-utils
    desktop-file-utils appstream # install_tests
    libxcb-xtest0-dev # bench/: real key presses for the key latency
    libxcb-damage0-dev # bench/: the first frame of a window as the X server sees it
    procps # bench.sh describes the machine with free
    librsvg2-bin imagemagick # resources/generate.sh, and screenshots of the windows
    # The release's own clang (14 on Debian 12, 19 on Debian 13), by its unversioned names.
    clang libclang-rt-dev # the fuzz targets, scripts/fuzz.sh
    clang-format # scripts/format-check.sh, which checks only with version 14 (Debian 12's)
    at-spi2-core python3-pyatspi dbus-daemon # the windows as a screen reader sees them
    debhelper dpkg-dev lintian # scripts/package.sh: the Debian package built and checked
    man-db # scripts/package-test.sh: man finds the installed manual pages
    debootstrap iproute2 # scripts/fresh-root-check.sh: CI's run in a fresh Debian 13 root
)

packages=("${run_packages[@]}")
case ${1:-} in
"") ;;
--test) packages+=("${test_packages[@]}") ;;
--list) printf '%s\n' "${run_packages[@]}"; exit 0 ;;
*) echo "usage: setup.sh [--test | --list]" >&2; exit 2 ;;
esac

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

# The tests also run in the users' own locales: Italian, whose decimal separator is a comma, and
# English, whose is a point (and under which the first start is in English); the first start also
# under German, which picks the German interface.
for locale in it_IT en_US de_DE; do
    if [ "${1:-}" = --test ] && ! locale -a 2>/dev/null | grep -qix "$locale.utf8"; then
        echo "Generating the $locale.UTF-8 locale"
        localedef -i "$locale" -c -f UTF-8 -A /usr/share/locale/locale.alias "$locale.UTF-8"
    fi
done
