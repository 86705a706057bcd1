#!/usr/bin/env bash
# Makes the clips of the garden's living parts into content/zumpogarden/Sounds/: the piano's eight keys and two
# tunes, the balloon pops and the stand's return, the decor's rustles and the egg's sung lines (wordless "la la"
# and names, the same in every language). Run by hand when the sounds change; needs sox and espeak-ng.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/content/zumpogarden/Sounds"
rate=16000
quality=0
voice_rate=11025
voice_quality=-1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shellcheck source=soundlib.sh
source "$root/content/tools/soundlib.sh"
need_tools make_garden_life_sounds sox espeak-ng

# The piano: one bright key each (a C major scale from C5), and two short tunes that play while a character hops.
i=1
for p in C5 D5 E5 F5 G5 A5 B5 C6; do
    sox -n -r "$rate" -c 1 -b 16 "$work/k.wav" synth 0.45 triangle "$p" synth 0.45 sine mix "$p" \
        fade q 0.005 0.45 0.4 gain -n -6
    sox "$work/k.wav" -C "$quality" "$out/Keyboard_Key_W_$i.ogg"
    i=$((i + 1))
done
melody "$work/t1.wav" 0.25 C5 E5 G5 E5 C5 E5 G5 C6 A5 F5 A5 C6 G5 E5 C5 -
sox "$work/t1.wav" -C "$quality" "$out/keyboard_music_1.ogg" gain -n -10
melody "$work/t2.wav" 0.25 G4 C5 E5 C5 G4 C5 E5 G5 F5 D5 B4 D5 C5 G4 C5 -
sox "$work/t2.wav" -C "$quality" "$out/keyboard_music_2.ogg" gain -n -10

# The balloons: four pops, a little different each, and the soft whoosh of the stand filling again.
n=0
for name in Balloon_pop Balloon_pop_1 Balloon_pop_2 Balloon_pop_3; do
    sox -n -r "$rate" -c 1 -C "$quality" "$out/$name.ogg" synth 0.12 whitenoise lowpass $((2500 + n * 600)) \
        fade q 0.001 0.12 0.1 gain -n -4
    n=$((n + 1))
done
sox -n -r "$rate" -c 1 -C "$quality" "$out/Balloon_Appear_1.ogg" synth 0.6 sine 300:1200 fade q 0.05 0.6 0.3 gain -10

# The decor: leaves rustling and the mushroom's boing.
sox -n -r "$rate" -c 1 -C "$quality" "$out/Tree Shaking.ogg" synth 0.7 pinknoise highpass 1500 tremolo 14 80 \
    fade q 0.05 0.7 0.4 gain -n -12
sox -n -r "$rate" -c 1 -C "$quality" "$out/Bushes Shaking.ogg" synth 0.5 pinknoise highpass 2200 tremolo 20 80 \
    fade q 0.03 0.5 0.3 gain -n -12
sox -n -r "$rate" -c 1 -C "$quality" "$out/masroom_Touch.ogg" synth 0.35 sine 180:420 tremolo 9 40 \
    fade q 0.01 0.35 0.2 gain -8

# The egg's lines: a high bright voice; its song is "la la" lines; Tiko's set is a little higher still.
speak() {  # NAME PITCH TEXT
    cheer "$out/$1.ogg" "$2" "$3" 150 en+f5
}
songs=("la la la" "la la lee" "happy happy" "la la loo" "yay yay" "la la laaa")
for i in 1 2 3 4 5 6; do
    speak "Egg_N_I_am_so_happy_0$i" 85 "${songs[$((i - 1))]}"
    speak "TK_I_am_so_happy_0$i" 95 "${songs[$((i - 1))]}"
done
speak "Wave_Wave_and_say_hello" 85 "hello hello"
speak "TK_Wave_Wave_and_say_hello" 95 "hello Tiko"
speak "TK_Hehe_Laugh4" 95 "hee hee hee"
speak "Jump_HappySmiling_05_6" 85 "wheee"
speak "Dance_2_Hand_1" 85 "la di da"
speak "Dance_2_Hand_2" 85 "dum di dum"
speak "Dizziling" 80 "whoa whoa"
speak "Funny_Face_With_Hand" 85 "bleh"
speak "Funny_Face_With_Hand_R" 85 "hee hee"
speak "Hi_1_Hand" 85 "hi"
speak "Hi_2_Hand" 85 "hello"
speak "Jump_Happy" 85 "yippee"
