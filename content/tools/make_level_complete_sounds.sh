#!/usr/bin/env bash
# The level-complete screen's landing glitter (data/Sounds/LevelComplete/Glitter.ogg): a quick run of high bell
# notes with a shimmer as the finished picture drops into the gallery board. Run by hand when it changes; needs sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/data/Sounds/LevelComplete"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
parts=()
for f in 1568 2093 1760 2349 2637; do
    sox -n -r 16000 -c 1 -b 16 "$work/n$f.wav" synth 0.06 sine "$f" fade q 0.003 0.06 0.045 gain -8
    parts+=("$work/n$f.wav")
done
sox "${parts[@]}" "$work/run.wav"
sox -n -r 16000 -c 1 -b 16 "$work/shim.wav" synth 0.45 sine 2800 sine 3300 tremolo 22 70 fade q 0.01 0.45 0.35 gain -16
sox -m "$work/run.wav" "$work/shim.wav" -r 16000 -c 1 -C 0 "$out/Glitter.ogg" reverb 25 gain -n -4
echo "make_level_complete_sounds: done"
