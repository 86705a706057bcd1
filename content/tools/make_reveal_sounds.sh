#!/usr/bin/env bash
# The reveal popups' two clips (data/Sounds/Reveal/): a rising sparkle as the patterns fly, a pop and shimmer as
# the stickers fly. Run by hand when one changes; needs sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/data/Sounds/Reveal"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
parts=()
for i in 0 1 2 3 4 5; do
    sox -n -r 16000 -c 1 -b 16 "$work/c$i.wav" synth 0.07 sine $((880 + i * 180)) fade q 0.005 0.07 0.05 gain -9
    parts+=("$work/c$i.wav")
done
sox "${parts[@]}" -r 16000 -c 1 -C 0 "$out/ColorSound.ogg" reverb 30 gain -n -4
sox -n -r 16000 -c 1 -b 16 "$work/pop.wav" synth 0.08 sine 300:900 fade q 0.003 0.08 0.05 gain -6
sox -n -r 16000 -c 1 -b 16 "$work/shim.wav" synth 0.4 sine 1600 sine 2100 tremolo 18 60 fade q 0.02 0.4 0.3 gain -14
sox "$work/pop.wav" "$work/shim.wav" -r 16000 -c 1 -C 0 "$out/StickerSound.ogg" gain -n -4
echo "make_reveal_sounds: done"
