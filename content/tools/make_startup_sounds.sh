#!/usr/bin/env bash
# Makes the two sound tracks of the start-up intro (data/Sounds/Intro/): a bouncy six-second tune for each variant,
# a melody over a soft bass with a closing chord. Run by hand when they change; needs sox (libsox-fmt-all).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/data/Sounds/Intro"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rate=16000

# tune NAME WAVE BEAT NOTE...: the notes one after another over a bass an octave and a fifth below, then a chord.
tune() {
    local name=$1 wave=$2 beat=$3
    shift 3
    local parts=() i=0
    for n in "$@"; do
        local f="$work/$name-$i.wav"
        if [ "$n" = "-" ]; then
            sox -n -r $rate -c 1 -b 16 "$f" trim 0 "$beat"
        else
            sox -n -r $rate -c 1 -b 16 "$f" synth "$beat" "$wave" "$n" synth "$beat" sine amod 6 20 \
                fade q 0.01 "$beat" 0.08 gain -10
        fi
        parts+=("$f")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$work/$name-melody.wav"
    local len
    len=$(soxi -D "$work/$name-melody.wav")
    sox -n -r $rate -c 1 -b 16 "$work/$name-bass.wav" synth "$len" sine "${BASS:-C3}" tremolo 4 60 gain -20
    sox -n -r $rate -c 1 -b 16 "$work/$name-chord.wav" synth 1.2 pluck C4 pluck E4 pluck G4 fade q 0.01 1.2 0.8 gain -8
    sox -m "$work/$name-melody.wav" "$work/$name-bass.wav" "$work/$name-tune.wav"
    sox "$work/$name-tune.wav" "$work/$name-chord.wav" -C 0 "$out/$name.ogg" fade q 0.05 0 0.2 norm -3
}

BASS=C3 tune Intro_Video_ZumpoTiko triangle 0.2 C5 E5 G5 E5 C5 E5 G5 C6 A5 G5 E5 G5 F5 E5 D5 - \
    C5 E5 G5 E5 A5 G5 F5 E5 D5 E5 F5 G5 C6 - - -
BASS=F3 tune Intro_Video_WomboMiri square 0.2 G5 A5 G5 E5 C5 D5 E5 G5 A5 C6 A5 G5 E5 D5 C5 - \
    E5 G5 A5 G5 E5 D5 C5 D5 E5 G5 E5 D5 C5 - - -
