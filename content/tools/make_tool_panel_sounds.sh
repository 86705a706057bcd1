#!/bin/sh
# Writes the tool panel's colour-press sound (data/Sounds/ButtonTapSound.ogg): a short, soft, rising "pip".
# Run by hand when the sound changes; its output is committed.
set -e
cd "$(dirname "$0")/../.."
sox -n -r 22050 -c 1 data/Sounds/ButtonTapSound.ogg synth 0.09 sine 700:1250 synth 0.09 sine amod 30 \
    fade q 0.004 0.09 0.06 gain -9
