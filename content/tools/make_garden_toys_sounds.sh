#!/usr/bin/env bash
# Makes the garden toys' clips (content/zumpogarden/Sounds/): the car's start, engine loop, horn and puff, the
# trampoline's springs, the slide's and swing's cheers, the bench's sneeze, the balloon stand's blink, pin and
# cheers; wordless or names only, Zumpo's voice lower, Tiko's higher. Run by hand when the sounds change; it needs sox and espeak-ng.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/content/zumpogarden/Sounds"
rate=16000
voice_rate=11025
voice_quality=-1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shellcheck source=soundlib.sh
source "$root/content/tools/soundlib.sh"
need_tools make_garden_toys_sounds sox espeak-ng

# voice FILE PITCH TEXT: a short cheer in one character's voice.
voice() {
    cheer "$out/$1.ogg" "$2" "$3"
}

# The car: a rising start, a purring engine loop that repeats without a seam, a two-note horn, the puff.
sox -n -r "$rate" -c 1 -C 0 "$out/Car Start.ogg" synth 0.8 sawtooth 60:140 lowpass 900 tremolo 24 40 \
    fade q 0.02 0.8 0.2 gain -n -10
sox -n -r "$rate" -c 1 -C 0 "$out/Car_Engine_loop.ogg" synth 1.0 sawtooth 90 lowpass 700 tremolo 20 50 gain -n -14
sox -n -r "$rate" -c 1 -b 16 "$work/h1.wav" synth 0.18 square 440 lowpass 2000 fade q 0.01 0.18 0.04
sox -n -r "$rate" -c 1 -b 16 "$work/h2.wav" synth 0.3 square 554 lowpass 2000 fade q 0.01 0.3 0.08
sox "$work/h1.wav" "$work/h2.wav" -C 0 "$out/Car_Horn_1.ogg" gain -n -8
sox -n -r "$rate" -c 1 -C 0 "$out/Car_Change.ogg" synth 0.5 pinknoise lowpass 1500 fade q 0.01 0.5 0.4 gain -n -8
# The trampoline's springs, two of them.
sox -n -r "$rate" -c 1 -C 0 "$out/Trampoline_Jumping1.ogg" synth 0.35 sine 180:520 tremolo 30 60 \
    fade q 0.01 0.35 0.2 gain -n -8
sox -n -r "$rate" -c 1 -C 0 "$out/Trampoline_Jumping2.ogg" synth 0.35 sine 220:640 tremolo 30 60 \
    fade q 0.01 0.35 0.2 gain -n -8
# Cheers by name: Zumpo's (pitch 40) and Tiko's (pitch 80).
for entry in "I love My Car_Ring_Done|40|beep beep" "TK_Whoa This car is amazing|80|whoa" \
    "Trampoline_Jumping_Happy1|40|boing" "Trampoline_Jumping_Happy2|40|wheee" "Trampoline_Jumping_Happy3|40|yippee" \
    "TK_Trampoline_Jumping_Happy1|80|boing" "TK_Trampoline_Jumping_Happy2|80|wheee" \
    "TK_Trampoline_Jumping_Happy3|80|yippee" "Zu_Slide_1|40|wheeee" "Zu_Slide_2|40|woo hoo" "TK_Slide_1|80|wheeee" \
    "TK_Slide_2|80|woo hoo" "Yahoo_2|40|yahoo" "TK_Yahoo_2|80|yahoo" "Zumpo_sneezing|40|ah choo" \
    "TK_sneezing|80|ah choo"; do
    IFS='|' read -r name pitch text <<<"$entry"
    voice "$name" "$pitch" "$text"
done

# The ball's bounce and kick, the paper plane's whoosh, the wobble toy's spring and the punches.
sox -n -r "$rate" -c 1 -C 0 "$out/Ball_Bounce.ogg" synth 0.12 sine 220:120 fade q 0.002 0.12 0.08 gain -n -6
sox -n -r "$rate" -c 1 -C 0 "$out/Ball_Kick.ogg" synth 0.18 pinknoise lowpass 1200 fade q 0.002 0.18 0.12 gain -n -5
sox -n -r "$rate" -c 1 -C 0 "$out/Paper_plain_Release.ogg" synth 0.6 pinknoise sinc 800-4000 fade q 0.05 0.6 0.4 \
    gain -n -10
sox -n -r "$rate" -c 1 -C 0 "$out/Wobble toy Toing.ogg" synth 0.6 sine 300:180 tremolo 14 70 fade q 0.005 0.6 0.4 \
    gain -n -8
sox -n -r "$rate" -c 1 -C 0 "$out/Punch.ogg" synth 0.12 brownnoise lowpass 700 fade q 0.002 0.12 0.09 gain -n -4
sox -n -r "$rate" -c 1 -C 0 "$out/Punch_Wobble_toy.ogg" synth 0.3 sine 160:90 fade q 0.002 0.3 0.2 gain -n -6
# The radio's dance tune and the swing plane's music: short bright loops.
parts=() n=0
for p in C5 E5 G5 E5 F5 A5 C6 A5 G5 E5 D5 G5 C5 E5 G5 C6; do
    sox -n -r "$rate" -c 1 -b 16 "$work/n$n.wav" synth 0.25 triangle "$p" fade q 0.01 0.25 0.12 gain -8
    parts+=("$work/n$n.wav")
    n=$((n + 1))
done
sox "${parts[@]}" -C 0 "$out/1_Zu_Dance_Put_Your_Hands_To_Roll_Over.ogg" gain -n -6
sox "${parts[@]:0:8}" -C 0 "$out/Plane_Music.ogg" speed 1.2 gain -n -8
# Voices by name: Zumpo's (pitch 40) and Tiko's (pitch 80).
for who in "|40" "TK_|80"; do
    prefix=${who%%|*} pitch=${who#*|}
    zu=${prefix:-Zu_}
    for entry in "${zu}Football_Kick_Laugh|ha ha goal" "${prefix}Paper_Plane_woohhoooo|woo hoo" \
        "${zu}Bath_Tube_1time|splash" "${prefix}wooohhhh|woooh" "${zu}Laugh_3|he he he" \
        "${zu}Kick_Left_kung_fu|hi ya" "${zu}punch_Left_kung_fu|hi yah" "${prefix}Hehehehehe_Laugh3|he he he he" \
        "${prefix}Mooo_I_am_a_cow|moooo" "${prefix}Quack_Quack_here_comes|quack quack" \
        "${prefix}oinky_oinky_here_comes_pig|oink oink" "${prefix}Mooo_Mooo|moo moo" "${prefix}oinky_oinky|oink" \
        "${prefix}Quack_Quack|quack"; do
        IFS='|' read -r name text <<<"$entry"
        voice "$name" "$pitch" "$text"
    done
    for i in 1 2 3 4 5; do
        texts=("" "splish" "splash" "wheee" "ha ha" "yay")
        voice "${prefix}Bath_Tub_Happy$i" "$pitch" "${texts[$i]}"
        voice "${prefix}WooHoo$i" "$pitch" "woo hoo"
    done
done
voice "Zumpo_Dizzy_Effect" 40 "whoa oh"
voice "TK_Dizzy_Effect" 80 "whoa oh"
voice "Wobble toy Zumpo Laugh" 40 "ha ha ha"
voice "TK_Wobble toy TK Laugh" 80 "ha ha ha"

# The balloon stand: a soft blink as the character looks up, the pin twinkling into the paw, its tiny "ting" on the
# balloon, and the voices around the first pop: an "ohh" of wonder, a giggle as it bursts, a cheer while pointing.
sox -n -r "$rate" -c 1 -C 0 "$out/Blink.ogg" synth 0.07 sine 1500:2300 fade q 0.005 0.07 0.05 gain -n -14
parts=() n=0
for p in C6 E6 G6 C7; do
    sox -n -r "$rate" -c 1 -b 16 "$work/p$n.wav" synth 0.09 sine "$p" synth 0.09 sine mix "$p" \
        tremolo 30 40 fade q 0.005 0.09 0.06 gain -10
    parts+=("$work/p$n.wav")
    n=$((n + 1))
done
sox "${parts[@]}" -C 0 "$out/Pin_Power_Apper.ogg" reverb 30 gain -n -10
sox -n -r "$rate" -c 1 -C 0 "$out/Pin power touch Object.ogg" synth 0.18 sine 2600 fade q 0.002 0.18 0.16 gain -n -12
for who in "|40" "TK_|80"; do
    prefix=${who%%|*} pitch=${who#*|}
    for entry in "${prefix}Ohh2|ohhh" "${prefix}Hehehehehe _Balloon_pop|he he he he he" "${prefix}Yahhhh1|yaaah"; do
        IFS='|' read -r name text <<<"$entry"
        voice "$name" "$pitch" "$text"
    done
done
