#!/usr/bin/env bash
# The menu characters' wordless intro sounds (data/Sounds/Menu/): the lion's warm hello hum, the rabbit's bright
# hello and her giggle, and the cat's and the bear's hellos and laughs. Run by hand when one changes; needs sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/data/Sounds/Menu"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# hum OUT PITCH... : gliding voiced notes (a triangle with a little vibrato), one after another.
hum() {
    local file=$1
    shift
    local parts=() i=0 p
    for p in "$@"; do
        sox -n -r 16000 -c 1 -b 16 "$work/h$i.wav" synth 0.22 triangle "$p" synth 0.22 sine amod 6 20 \
            fade q 0.02 0.22 0.08 gain -6
        parts+=("$work/h$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" -r 16000 -c 1 -C 0 "$file" reverb 20 gain -n -3
}

hum "$out/LionIntro.ogg" 196:262 262:330 330:262 392:330
hum "$out/RabbitIntro.ogg" 523:659 659:784 784:659 880:784
parts=()
for i in 0 1 2 3 4; do
    sox -n -r 16000 -c 1 -b 16 "$work/g$i.wav" synth 0.09 sine $((900 + i * 60)):$((700 + i * 60)) fade q 0.01 0.09 0.04 gain -8
    sox -n -r 16000 -c 1 -b 16 "$work/s$i.wav" trim 0 0.04
    parts+=("$work/g$i.wav" "$work/s$i.wav")
done
sox "${parts[@]}" -r 16000 -c 1 -C 0 "$out/RabbitLaugh.ogg" gain -n -4
hum "$out/Cat_Sound.ogg" 440:587 587:523 523:659 659:587
hum "$out/Bear_Sound.ogg" 147:196 196:175 175:220 220:196
# laugh OUT BASE STEP: five short falling chirps.
laugh() {
    local file=$1 base=$2 step=$3 parts=() i
    for i in 0 1 2 3 4; do
        sox -n -r 16000 -c 1 -b 16 "$work/l$i.wav" synth 0.1 triangle $((base + i * step)):$((base - 150 + i * step)) \
            fade q 0.01 0.1 0.04 gain -8
        sox -n -r 16000 -c 1 -b 16 "$work/p$i.wav" trim 0 0.05
        parts+=("$work/l$i.wav" "$work/p$i.wav")
    done
    sox "${parts[@]}" -r 16000 -c 1 -C 0 "$file" gain -n -4
}
laugh "$out/Cat_laugh_Sound.ogg" 760 50
laugh "$out/Bear_laugh_Sound.ogg" 330 25
echo "make_menu_character_sounds: $(ls "$out" | wc -l) clips"
