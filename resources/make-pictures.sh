#!/bin/sh
# Draws the about window's pictures and the icon's PNG sizes with ImageMagick.
# The results are committed; run this only to change them.
set -eu
cd "$(dirname "$0")"

font=DejaVu-Sans-Bold
mono=DejaVu-Sans-Mono-Bold

# 325 x 325: the sixteen digit symbols on a dial around the program's name.
set --
i=0
for digit in 0 1 2 3 4 5 6 7 8 9 A B C D E F; do
    place=$(awk -v i=$i 'BEGIN { printf "%d,%d", 151 + 124 * sin(i * 3.14159265 / 8), 173 - 124 * cos(i * 3.14159265 / 8) }')
    set -- "$@" -draw "text $place '$digit'"
    i=$((i + 1))
done
convert -size 325x325 radial-gradient:'#ffffff-#a6caf0' \
    -fill none -stroke '#000080' -strokewidth 6 -draw 'circle 162,162 162,14' \
    -stroke none -fill '#000080' -font $mono -pointsize 30 "$@" \
    -font $font -pointsize 44 -gravity center -annotate +0-10 'Radix' \
    -pointsize 18 -fill '#008000' -annotate +0+30 '2  8  10  16' \
    -strip -interlace none -type TrueColor -quality 92 pictures/about-digits.jpg

# 482 x 267: one number in four positional systems.
convert -size 482x267 gradient:'#ffffff-#dbe9f8' \
    -fill '#000080' -font $font -pointsize 26 -annotate +24+44 '10.5 =' \
    -font $mono -pointsize 30 \
    -fill '#000080' -annotate +40+100 '1010.1' -annotate +360+100 '(2)' \
    -fill '#006000' -annotate +40+150 '12.4' -annotate +360+150 '(8)' \
    -fill '#800000' -annotate +40+200 'A.8' -annotate +360+200 '(16)' \
    -fill '#404040' -annotate +40+250 '101.1111111111' -annotate +360+250 '(3)' \
    -stroke '#a6caf0' -strokewidth 3 -draw 'line 24,62 458,62' \
    -strip -interlace none -type TrueColor -quality 92 pictures/about-bases.jpg

for size in 48 128 256; do
    convert -background none -density 96 icons/radix.svg -resize ${size}x${size} -depth 8 icons/radix-$size.png
done
