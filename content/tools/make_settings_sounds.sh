#!/bin/sh
# Writes the settings panel's sounds (data/Sounds/Settings/): the header tap "topPanelClick", a soft wooden
# double tick, and "audio_ThumsUp", a bright rising three-note chime for a five-star rating.
# Run by hand when the sounds change; their output is committed.
set -e
cd "$(dirname "$0")/../.."
mkdir -p data/Sounds/Settings
sox -n -r 22050 -c 1 data/Sounds/Settings/topPanelClick.ogg synth 0.05 sine 1500:900 fade q 0.002 0.05 0.04 \
    pad 0 0.02 repeat 1 gain -8
sox -n -r 22050 -c 1 data/Sounds/Settings/audio_ThumsUp.ogg synth 0.12 sine 660 synth 0.12 sine 880 \
    synth 0.22 sine 1320 fade q 0.005 0.46 0.2 gain -10
