#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs of it: the program in
# a folder of its own with a launcher on the PATH, the menu entry, the theme icons and the
# software-centre description, the last two through the desktop's own validators.
#
#   install-test.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
id=example.velimora.Velimora
sh "$(dirname "$0")/../../scripts/require-tools.sh" install-test desktop-file-validate:desktop-file-utils \
    appstreamcli:appstream

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
# Runs a validator; any message, even a hint, counts as a failure.
quiet() {
    local out
    out=$("$@" 2>&1) && [ -z "$out" ] || { printf '%s\n' "$out"; return 1; }
}
# The width and height stored in a PNG's header, as "WxH".
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check "program in lib/velimora" test -x "$prefix/lib/velimora/velimora" -a -f "$prefix/lib/velimora/velimora"
check "launcher is a relative link to it" test "$(readlink "$prefix/bin/velimora")" = ../lib/velimora/velimora
check "launcher reaches the program" test "$prefix/bin/velimora" -ef "$prefix/lib/velimora/velimora"

desktop=$prefix/share/applications/$id.desktop
check "menu entry valid" quiet desktop-file-validate "$desktop"
check "menu entry starts the launcher" grep -qx 'Exec=velimora' "$desktop"
check "menu entry names the theme icon" grep -qx 'Icon=velimora' "$desktop"
check "menu entry in Utility and Calculator" grep -qx 'Categories=Utility;Calculator;' "$desktop"
for key in Name GenericName Comment Keywords; do
    for language in it de; do
        check "menu entry has $key in English and [$language]" \
            bash -c 'grep -q "^$1=." "$3" && grep -q "^$1\[$2\]=." "$3"' _ "$key" "$language" "$desktop"
    done
done

for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/velimora.png
    check "icon ${size}x${size}" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done
check "scalable icon" grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/velimora.svg"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
# The validator's "info" on the reverse domain of velimora.example is expected; warnings and
# errors fail it.
check "description valid" appstreamcli validate --no-net "$metainfo"
check "description valid with its menu entry and icons" appstreamcli validate-tree --no-net "$prefix"
check "description has the release 2.0" grep -q '<release version="2.0"' "$metainfo"
for language in it de; do
    check "description has a summary and a paragraph in [$language]" \
        bash -c 'grep -q "<summary xml:lang=\"$1\">." "$2" && grep -q "<p xml:lang=\"$1\">" "$2"' _ "$language" "$metainfo"
done

for page in man1/velimora.1 it/man1/velimora.1 de/man1/velimora.1; do
    check "manual page $page" grep -q '^\.TH VELIMORA 1 ' "$prefix/share/man/$page"
done

echo "$failures failed"
[ "$failures" = 0 ]
