#!/bin/sh
# Writes the colour-pages sounds into data/Sounds/ColorPages/: the fill "bloop" of a tap (ColorFill), the pencil
# change "tick" (ColorChange) and the mode change "swish" (Swap). Run by hand; the output is committed.
set -e
cd "$(dirname "$0")/../.."
mkdir -p data/Sounds/ColorPages
sox -n -r 22050 -c 1 data/Sounds/ColorPages/ColorFill.ogg synth 0.16 sine 420:880 fade q 0.005 0.16 0.1 gain -8
sox -n -r 22050 -c 1 data/Sounds/ColorPages/ColorChange.ogg synth 0.07 sine 1100:1500 fade q 0.003 0.07 0.05 gain -10
sox -n -r 22050 -c 1 data/Sounds/ColorPages/Swap.ogg synth 0.22 pinknoise band 1800 1200 fade q 0.02 0.22 0.15 gain -12
