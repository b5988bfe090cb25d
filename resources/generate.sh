#!/bin/sh
# Renders the program's pictures from the drawings in src/ into images/ and writes velimora.qrc;
# renders the installed program's theme icons into icons/.
# Run it by hand after editing a drawing and commit what it writes; the build only compiles the PNGs.
#
#   resources/generate.sh                  render everything
#   resources/generate.sh --sheet FILE     also write a contact sheet (1x and 2x, light and dark) to FILE
#
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick 6 (Debian: imagemagick).
#
# Every drawing is rendered at its own size and at twice that size as name@2x.png; Qt picks the
# @2x file by itself on high-density screens. The drawings of the tool bar images are laid out on
# the 16 px grid, so that both sizes come out sharp.
set -eu

cd "$(dirname "$0")"
sheet=
if [ "${1:-}" = --sheet ]; then
    sheet=${2:?--sheet needs a file name}
    case $sheet in /*) ;; *) sheet=$OLDPWD/$sheet ;; esac
fi

sh ../scripts/require-tools.sh generate.sh rsvg-convert:librsvg2-bin convert:imagemagick || exit 1

# Output PNGs carry no time stamps or text, so that rendering again gives the same bytes.
png_out() { convert "$1" -strip -define png:exclude-chunks=date,time,text,zTXt,tEXt "PNG32:$2"; }

# render DRAWING OUT WIDTH HEIGHT [DRAWING_2X]: OUT.png at WIDTH x HEIGHT and OUT@2x.png at twice
# that, from DRAWING_2X when given (a drawing made for the larger size).
render() {
    rsvg-convert -w "$3" -h "$4" "src/$1.svg" -o "$tmp/1x.png"
    png_out "$tmp/1x.png" "images/$2.png"
    rsvg-convert -w $(($3 * 2)) -h $(($4 * 2)) "src/${5:-$1}.svg" -o "$tmp/2x.png"
    png_out "$tmp/2x.png" "images/$2@2x.png"
}

# grey SOURCE OUT: the greyed copy of a tool bar image (odd index), for both sizes.
# Luminance squeezed into a light band of greys, and a little see-through, like a disabled button.
grey() {
    for s in "" @2x; do
        convert "images/$1$s.png" -alpha on -channel RGB -grayscale Rec709Luminance \
            +level 40%,88% +channel -channel A -evaluate multiply 0.8 +channel "$tmp/grey.png"
        png_out "$tmp/grey.png" "images/$2$s.png"
    done
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rm -rf images icons
mkdir -p images/normal images/hot icons

render flask         flask          32 32
render flask16       flask16        16 16  flask    # at 2x, the 32 px flask
render coolbar       coolbar       200 38
render transmitter   transmitter    64 32
render check         check          16 16
render cross         cross          16 16

# Tool bar images, by index: even ones drawn, each odd one the greyed copy of the one before.
# The hot list differs from the normal one only in 08 and 09.
set -- 00 cogwheels  02 eraser  04 printer  06 about  08 door-closed  10 tools
while [ $# -gt 0 ]; do
    render "$2" "normal/$1" 16 16
    grey "normal/$1" "normal/$(printf %02d $((${1#0} + 1)))"
    shift 2
done
render door-open hot/08 16 16
grey hot/08 hot/09
# The options dialog's Apply button shows the tick greyed while it is disabled.
grey check check-disabled

# The application icon of the installed program, at the desktop icon theme's usual sizes (not
# compiled in; packaging/ installs them). At 16 px, the flask drawn for that size.
for size in 16 24 32 48 64 128 256; do
    drawing=flask
    [ "$size" = 16 ] && drawing=flask16
    rsvg-convert -w "$size" -h "$size" "src/$drawing.svg" -o "$tmp/icon.png"
    png_out "$tmp/icon.png" "icons/velimora-$size.png"
done

# The resource file: every PNG under its own path; the hot list's unchanged images are aliases
# of the normal ones.
{
    echo '<!DOCTYPE RCC>'
    echo '<!-- Written by generate.sh. -->'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/">'
    for f in $(cd images && find . -name '*.png' | sed 's|^\./||' | LC_ALL=C sort); do
        echo "    <file>images/$f</file>"
    done
    for i in 00 01 02 03 04 05 06 07 10 11; do
        for s in "" @2x; do
            echo "    <file alias=\"images/hot/$i$s.png\">images/normal/$i$s.png</file>"
        done
    done
    echo '</qresource>'
    echo '</RCC>'
} >velimora.qrc

if [ -n "$sheet" ]; then
    # One row a picture: 1x and 2x on a light, a silver and a dark background. The cool bar has
    # no transparency; it is shown three tiles wide, to check the joins, and at 2x.
    rows=
    n=0
    for f in $(cd images && find . -name '*.png' ! -name '*@2x.png' | sed 's|^\./||' | LC_ALL=C sort); do
        base=${f%.png}
        n=$((n + 1))
        cells="$tmp/label$n.png"
        convert -background white -fill black -pointsize 12 "label:$base" -gravity west \
            -extent 110x "$cells"
        if [ "$base" = coolbar ]; then
            convert -background "#808080" -gravity center \
                "images/$base.png" "images/$base.png" "images/$base.png" +append \
                "images/$base@2x.png" -bordercolor '#808080' -border 4x0 +append "$tmp/cell$n.png"
            cells="$cells $tmp/cell$n.png"
        else
            for bg in '#f4f4f4' '#c0c0c0' '#303030'; do
                for s in "" @2x; do
                    n=$((n + 1))
                    convert "images/$base$s.png" -background "$bg" -alpha remove -alpha off \
                        -bordercolor "$bg" -border 6 -bordercolor '#808080' -border 2 "PNG24:$tmp/cell$n.png"
                    cells="$cells $tmp/cell$n.png"
                done
            done
        fi
        # shellcheck disable=SC2086 # the cell list is meant to split
        convert $cells -background '#808080' -gravity center +append "$tmp/row$n.png"
        rows="$rows $tmp/row$n.png"
    done
    # shellcheck disable=SC2086
    convert $rows -background '#808080' -gravity west -append +repage "$sheet"
    echo "contact sheet: $sheet"
fi
