#!/usr/bin/env bash
# Makes the game's authored sounds: the built-in interface clips and music loops under data/Sounds/, and the
# spoken voice packs content/sound_<code>/. Run by hand when the sounds change (never by the build); it needs
# sox and espeak-ng:   apt-get install -y sox espeak-ng libsox-fmt-all
#
# Every file is a short mono Ogg Vorbis at a low sample rate, so the packs stay small.
#   content/tools/make_sounds.sh            remakes everything
#   content/tools/make_sounds.sh voices     only the voice packs (or: voices IW HI  for only those)
#   content/tools/make_sounds.sh builtin    only the built-in clips (and the mascot's)
#   content/tools/make_sounds.sh mascot     only the mascot's effect clips
#   content/tools/make_sounds.sh pixel      only the pixel-art screen's clips
#   content/tools/make_sounds.sh colorrain  only the colour-rain bundle's clips
#   content/tools/make_sounds.sh garden     only the garden bundle's clips
#   content/tools/make_sounds.sh rooms      only the rooms' clips
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
rate=16000        # built-in clips and music
quality=0         # Vorbis quality -1..10; 0 is about 30 kbit/s at this rate, plenty for a beep or a tune
voice_rate=11025  # speech needs less
voice_quality=-1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shellcheck source=soundlib.sh
source "$root/content/tools/soundlib.sh"
need_tools make_sounds sox espeak-ng

# --- built-in clips ------------------------------------------------------------------------------------------

# track NAME BEAT "MELODY" "BASS": mixes the two lines into data/Sounds/Music/NAME.ogg.
track() {
    local name=$1 beat=$2
    # shellcheck disable=SC2086
    melody "$work/lead.wav" "$beat" $3
    # shellcheck disable=SC2086
    bass "$work/low.wav" "$beat" $4
    sox -m "$work/lead.wav" "$work/low.wav" -C "$quality" "$root/data/Sounds/Music/$name.ogg" gain -n -3
}

builtin() {
    mkdir -p "$root/data/Sounds/Music"
    # The button click: a short, bright tick.
    sox -n -r "$rate" -c 1 -C "$quality" "$root/data/Sounds/ButtonClick.ogg" \
        synth 0.06 sine 1400:900 fade q 0.002 0.06 0.04 gain -4
    # The swap: two quick notes going up.
    note "$work/s1.wav" 0.07 660
    note "$work/s2.wav" 0.09 990
    sox "$work/s1.wav" "$work/s2.wav" -C "$quality" "$root/data/Sounds/SwapSound.ogg" gain -n -3
    # The rainbow: a rising shimmer of seven notes, one per colour.
    local parts=() i=0
    for p in C5 D5 E5 G5 A5 C6 E6; do
        note "$work/r$i.wav" 0.16 "$p" triangle
        parts+=("$work/r$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$work/rise.wav"
    sox "$work/rise.wav" -C "$quality" "$root/data/Sounds/RainBowSound.ogg" reverb 40 gain -n -3

    # The five music loops, four bars each.
    track MainMenuMusic 0.25 \
        "C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 F5 D5 C5 -" "C3 F3 C3 G3 C3 F3 G3 C3"
    track GamePlayMusic 0.3 \
        "G4 B4 D5 B4 C5 E5 D5 - B4 D5 G5 D5 C5 A4 G4 -" "G2 C3 G2 D3 G2 C3 D3 G2"
    track GiftCollectMusic 0.2 \
        "E5 G5 B5 G5 A5 C6 B5 G5 E5 G5 B5 E6 D6 B5 G5 -" "E3 A3 E3 B2 E3 A3 B2 E3"
    track RevampMusic 0.28 \
        "D5 F5 A5 F5 G5 B5 A5 - F5 A5 D6 A5 G5 E5 D5 -" "D3 G3 D3 A2 D3 G3 A2 D3"
    track GoodJobMusic 0.18 \
        "C5 E5 G5 C6 G5 E5 C5 - D5 F5 A5 D6 C6 G5 E5 C5" "C3 G2 C3 G2 F2 G2 C3 C3"
}

# --- the mascot's effect clips (wordless, one set for every language) ------------------------------------------

mascot() {
    local out="$root/data/Sounds/Mascot"
    mkdir -p "$out"
    local q=$quality
    # A clap: two short bursts of bright noise.
    sox -n -r "$rate" -c 1 "$work/c1.wav" synth 0.05 pinknoise fade q 0.002 0.05 0.04 highpass 900 gain -3
    sox -n -r "$rate" -c 1 "$work/gap.wav" trim 0 0.09
    sox "$work/c1.wav" "$work/gap.wav" "$work/c1.wav" "$work/gap.wav" "$work/c1.wav" -C "$q" "$out/Clap.ogg" gain -n -3
    # The lion's laugh: three falling "ha" notes on a warm, buzzy tone.
    local parts=() i=0
    for p in 330 294 262; do
        sox -n -r "$rate" -c 1 "$work/h$i.wav" synth 0.14 sawtooth "$p" tremolo 18 60 lowpass 1400 \
            fade q 0.01 0.14 0.06 gain -10
        sox -n -r "$rate" -c 1 "$work/hg$i.wav" trim 0 0.05
        parts+=("$work/h$i.wav" "$work/hg$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" -C "$q" "$out/LionLaugh.ogg" gain -n -3
    # A jump: a quick rising boing.
    sox -n -r "$rate" -c 1 -C "$q" "$out/Jump.ogg" synth 0.25 sine 220:880 fade q 0.005 0.25 0.1 gain -4
    # The whistle: a trilled high tone.
    sox -n -r "$rate" -c 1 -C "$q" "$out/Whistle.ogg" synth 0.6 sine 2400 tremolo 28 80 fade q 0.02 0.6 0.1 gain -8
    # The skateboard: low rolling rumble.
    sox -n -r "$rate" -c 1 -C "$q" "$out/SkateBoard.ogg" synth 0.9 brownnoise tremolo 9 40 lowpass 500 \
        fade q 0.05 0.9 0.3 gain -2
    # The skid: a falling scrape.
    sox -n -r "$rate" -c 1 -C "$q" "$out/Skid.ogg" synth 0.45 pinknoise bandpass 1800 600 fade q 0.01 0.45 0.3 gain -4
    # Running steps: two patters of soft thumps, one a little higher.
    for n in 1 2; do
        local f=$((90 + n * 25))
        sox -n -r "$rate" -c 1 "$work/step.wav" synth 0.06 sine "$f" fade q 0.002 0.06 0.05 gain -2
        sox -n -r "$rate" -c 1 "$work/sg.wav" trim 0 0.07
        sox "$work/step.wav" "$work/sg.wav" "$work/step.wav" "$work/sg.wav" "$work/step.wav" -C "$q" \
            "$out/LionRun$n.ogg" gain -n -3
    done
    # "No no": two low wobbling hums, wordless.
    sox -n -r "$rate" -c 1 "$work/n1.wav" synth 0.18 triangle 196 tremolo 6 30 fade q 0.02 0.18 0.06 gain -6
    sox -n -r "$rate" -c 1 "$work/n2.wav" synth 0.22 triangle 175 tremolo 6 30 fade q 0.02 0.22 0.08 gain -6
    sox "$work/n1.wav" "$work/gap.wav" "$work/n2.wav" -C "$q" "$out/LionNoNo.ogg" gain -n -3
    # Jumping in and out: a swoop up and a swoop down.
    sox -n -r "$rate" -c 1 -C "$q" "$out/LionJumpIn.ogg" synth 0.3 sine 300:1200 fade q 0.01 0.3 0.12 gain -5
    sox -n -r "$rate" -c 1 -C "$q" "$out/LionJumpOut.ogg" synth 0.3 sine 1200:300 fade q 0.01 0.3 0.12 gain -5
    echo "make_sounds: mascot: $(find "$out" -name '*.ogg' | wc -l) clips"
}

# --- the pixel-art screen's clips ----------------------------------------------------------------------------

pixel() {
    local out="$root/data/Sounds/Pixel"
    mkdir -p "$out"
    local q=$quality
    # A cell filled: a soft, short wooden tap.
    sox -n -r "$rate" -c 1 -C "$q" "$out/Tap.ogg" synth 0.07 sine 880:660 fade q 0.002 0.07 0.05 gain -6
    # The picture complete: a bright major arpeggio.
    local parts=() i=0
    for p in C5 E5 G5 C6; do
        note "$work/p$i.wav" 0.12 "$p" triangle
        parts+=("$work/p$i.wav")
        i=$((i + 1))
    done
    note "$work/p$i.wav" 0.4 E6 triangle
    parts+=("$work/p$i.wav")
    sox "${parts[@]}" -C "$q" "$out/Complete.ogg" reverb 30 gain -n -3
    # Three cheers, each a little tune of its own.
    local n=1 tune
    for tune in "G5 C6 E6" "E5 G5 B5 E6" "C5 G5 E6"; do
        parts=() i=0
        for p in $tune; do
            note "$work/m$n$i.wav" 0.14 "$p" sine
            parts+=("$work/m$n$i.wav")
            i=$((i + 1))
        done
        sox "${parts[@]}" -C "$q" "$out/Motivation$n.ogg" reverb 20 gain -n -3
        n=$((n + 1))
    done
    echo "make_sounds: pixel: $(find "$out" -name '*.ogg' | wc -l) clips"
}

# --- voice packs ---------------------------------------------------------------------------------------------

# The English titles the game asks for, with the clip id of the languages that name clips by id (empty: the
# title itself is the id). The first 21 are the motivational and instruction lines of the clip-name table.
titles=(
    "Wonderful!|wonderful" "You DId It|you_did_it" "Outstanding!|outstanding" "Marvelous|marvelous"
    "Marvelous!|marvelous" "Good Job|good_job" "Lion say Hi|lion_say_hi" "Wow|wow"
    "I believe in you|i_believe_in_you" "Fantastic|fantastic" "Nice|nice" "Superb|superb" "Great|great"
    "Amazing|amazing" "I am glad you here|i_am_glad_you_here" "Pick a sticker|take_a_sticker"
    "Pick a stamp|pick_a_stamp" "Perfect|perfect" "You Can Do It|you_can_do_it" "well done|well_done"
    "That was awesome!|that_was_awesome" "Select your favorite stamp|" "my_collection|" "pleaseeeee|"
    "Fantastic!|fantastic" "Wow!|wow" "lion no no no no|lion_no_no"
)

# The spoken line of each title, in the order of `titles`, one language per block.
lines_en=("Wonderful!" "You did it!" "Outstanding!" "Marvelous." "Marvelous!" "Good job!" "The lion says hi!"
    "Wow!" "I believe in you." "Fantastic!" "Nice!" "Superb!" "Great!" "Amazing!" "I am glad you are here."
    "Pick a sticker." "Pick a stamp." "Perfect!" "You can do it!" "Well done!" "That was awesome!"
    "Select your favorite stamp." "My collection." "Pleeease!"
    "Fantastic!" "Wow!" "No, no, no, no!")
lines_de=("Wunderbar!" "Du hast es geschafft!" "Hervorragend!" "Fabelhaft." "Fabelhaft!" "Gut gemacht!"
    "Der Löwe sagt hallo!" "Wow!" "Ich glaube an dich." "Fantastisch!" "Schön!" "Super!" "Toll!" "Erstaunlich!"
    "Schön, dass du da bist." "Nimm einen Sticker." "Nimm einen Stempel." "Perfekt!" "Du schaffst das!"
    "Sehr gut!" "Das war klasse!" "Wähle deinen Lieblingsstempel." "Meine Sammlung." "Bitteee!"
    "Fantastisch!" "Wow!" "Nein, nein, nein, nein!")
lines_fr=("Merveilleux !" "Tu as réussi !" "Exceptionnel !" "Formidable." "Formidable !" "Bon travail !"
    "Le lion dit bonjour !" "Waouh !" "Je crois en toi." "Fantastique !" "Joli !" "Superbe !" "Génial !"
    "Incroyable !" "Je suis content que tu sois là." "Prends un autocollant." "Choisis un tampon." "Parfait !"
    "Tu peux le faire !" "Bien joué !" "C'était super !" "Choisis ton tampon préféré." "Ma collection."
    "S'il te plaît !"
    "Fantastique !" "Waouh !" "Non, non, non, non !")
lines_es=("¡Maravilloso!" "¡Lo lograste!" "¡Excelente!" "Estupendo." "¡Estupendo!" "¡Buen trabajo!"
    "¡El león dice hola!" "¡Guau!" "Creo en ti." "¡Fantástico!" "¡Bonito!" "¡Magnífico!" "¡Genial!"
    "¡Increíble!" "Me alegra que estés aquí." "Elige una pegatina." "Elige un sello." "¡Perfecto!" "¡Tú puedes!"
    "¡Bien hecho!" "¡Eso fue asombroso!" "Elige tu sello favorito." "Mi colección." "¡Por favooor!"
    "¡Fantástico!" "¡Guau!" "¡No, no, no, no!")
lines_ar=("رائع!" "لقد فعلتها!" "متميز!" "مدهش." "مدهش!" "عمل جيد!" "الأسد يقول مرحبا!" "واو!" "أنا أؤمن بك."
    "خيالي!" "جميل!" "ممتاز!" "عظيم!" "مذهل!" "أنا سعيد بوجودك هنا." "اختر ملصقا." "اختر ختما." "مثالي!"
    "يمكنك فعلها!" "أحسنت!" "كان ذلك رائعا!" "اختر ختمك المفضل." "مجموعتي." "من فضلك!"
    "خيالي!" "واو!" "لا، لا، لا، لا!")
lines_iw=(  # with vowel points, which the Hebrew voice needs to say the words
    "נִפְלָא!" "הִצְלַחְתָ!" "מְצֻיָן!" "מֻפְלָא." "מֻפְלָא!" "עַבוֹדָה טוֹבָה!" "הָאַרְיֵה אוֹמֵר שָלוֹם!"
    "וָאוּ!" "אַנִי מַאַמִין בְךָ." "פַנְטַסְטִי!" "יָפֶה!" "נֶהְדָר!" "מְעֻלֶה!" "מַדְהִים!"
    "אַנִי שָמֵחַ שֶאַתָה כָאן." "בְחַר מַדְבֵקָה." "בְחַר חוֹתֶמֶת." "מֻשְלָם!" "אַתָה יָכוֹל לְהַצְלִיחַ!"
    "כָל הַכָבוֹד!" "זֶה הָיָה אַדִיר!" "בְחַר אֶת הַחוֹתֶמֶת הָאַהוּבָה עָלֶיךָ." "הָאוֹסֶף שֶלִי."
    "בְבַקָשָה!"
    "פַנְטַסְטִי!" "וָאוּ!" "לא, לא, לא, לא!")
lines_hi=("अद्भुत!" "तुमने कर दिखाया!" "उत्कृष्ट!" "शानदार।" "शानदार!" "अच्छा काम!" "शेर नमस्ते कहता है!" "वाह!"
    "मुझे तुम पर विश्वास है।" "लाजवाब!" "बढ़िया!" "बेहतरीन!" "बहुत बढ़िया!" "कमाल!" "मुझे खुशी है कि तुम यहाँ हो।"
    "एक स्टिकर चुनो।" "एक मोहर चुनो।" "एकदम सही!" "तुम कर सकते हो!" "शाबाश!" "वह तो कमाल था!"
    "अपनी पसंदीदा मोहर चुनो।" "मेरा संग्रह।" "कृपया!"
    "लाजवाब!" "वाह!" "नहीं, नहीं, नहीं, नहीं!")
lines_zhsi=("太美妙了！" "你做到了！" "非常出色！" "了不起。" "了不起！" "干得好！" "狮子说你好！" "哇！" "我相信你。"
    "好极了！" "真好！" "棒极了！" "很棒！" "太神奇了！" "很高兴你在这里。" "选一张贴纸。" "选一个印章。" "完美！"
    "你能做到！" "做得好！" "太精彩了！" "选择你最喜欢的印章。" "我的收藏。" "拜托拜托！"
    "好极了！" "哇！" "不，不，不，不！")

# Lines only the English pack has (the grown-ups gate speaks only in English): "clip name|spoken line".
extras_en=("please_ask_an_adult_for_help|Please ask a grown-up for help.")

# pack CODE VOICE NEWNAMES: speaks the lines of CODE into content/sound_<code>/. With NEWNAMES the clips are
# named by id (or title) and "_" and the code, as the game looks them up in the newer languages; otherwise
# by the English title.
pack() {
    local code=$1 voice=$2 newnames=$3
    local lower=${code,,}
    local -n lines="lines_$lower"
    local out="$root/content/sound_$lower"
    # Only missing clips are made (the encoder stamps every file anew, so remaking one that did not change only
    # makes the history bigger); REMAKE=1 makes the whole pack again.
    if [[ ${REMAKE:-0} == 1 ]]; then rm -rf "$out"; fi
    mkdir -p "$out"
    local i
    for i in "${!titles[@]}"; do
        local title=${titles[$i]%%|*} id=${titles[$i]#*|} name
        if [[ $newnames == yes ]]; then
            name="${id:-$title}_$lower"
        else
            name=$title
        fi
        [[ -e "$out/$name.ogg" ]] && continue  # made before, or two titles share one id ("Marvelous", "Marvelous!")
        spoken "$out/$name.ogg" "$voice" "${lines[$i]}"
    done
    if [[ $code == EN ]]; then
        local extra
        for extra in "${extras_en[@]}"; do
            local name=${extra%%|*} line=${extra#*|}
            [[ -e "$out/$name.ogg" ]] && continue
            spoken "$out/$name.ogg" "$voice" "$line"
        done
    fi
    echo "make_sounds: sound_$lower: $(find "$out" -name '*.ogg' | wc -l) clips"
}

# The packs: language code, espeak-ng voice, clips named the newer languages' way.
packs=("EN en-us no" "DE de no" "FR fr-fr no" "ES es no" "AR ar yes" "IW he yes" "HI hi yes" "ZHsi cmn yes")

# voices [CODE...]: every pack, or only those of the codes given (the encoder stamps each file anew, so remaking
# a pack that did not change only makes the history bigger).
voices() {
    local entry
    for entry in "${packs[@]}"; do
        read -r code voice newnames <<<"$entry"
        if [[ $# -gt 0 && " $* " != *" $code "* ]]; then
            continue
        fi
        pack "$code" "$voice" "$newnames"
    done
}

# --- the colour-rain bundle's clips ------------------------------------------------------------------------------
# Wordless cheers and oops sounds (one set for every language), a tap, the picture's entry and finish, and three
# splashes: content/colorrainmodebundle/sounds/.
colorrain() {
    local out="$root/content/colorrainmodebundle/sounds"
    mkdir -p "$out"
    local q=$quality
    sox -n -r "$rate" -c 1 -C "$q" "$out/Color tap Sound.ogg" synth 0.08 sine 1200:700 fade q 0.002 0.08 0.06 gain -6
    local parts=() i=0
    for p in G4 C5 E5; do
        note "$work/e$i.wav" 0.1 "$p" triangle
        parts+=("$work/e$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" -C "$q" "$out/Image Entry.ogg" reverb 20 gain -n -4
    parts=() i=0
    for p in C5 E5 G5 C6 E6; do
        note "$work/d$i.wav" 0.12 "$p" triangle
        parts+=("$work/d$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" -C "$q" "$out/Image Done_end.ogg" reverb 30 gain -n -3
    # Splashes: a short burst of filtered noise falling in pitch, three colours of it.
    local n=1 band
    for band in "1800 600" "2400 900" "1400 500"; do
        read -r hi lo <<<"$band"
        sox -n -r "$rate" -c 1 -C "$q" "$out/Splash$n.ogg" synth 0.25 pinknoise sinc "$lo-$hi" \
            fade q 0.005 0.25 0.2 gain -n -6
        n=$((n + 1))
    done
    # Cheers and oops lines, spoken as wordless sounds by a bright voice.
    local entry name text
    for entry in "Ohhhooow|ohhh hoooh" "Whoohohoo|whoo ho ho hooo" "WooHoooo|woo hooooo" "Yeahh|yeahhh" \
        "Splash_Voice|splish splash" "Zu_Ewww|eewww" "Zu_Ohow|oh ohw" "Zu_Oops|oops"; do
        name=${entry%%|*} text=${entry#*|}
        cheer "$out/$name.ogg" 70 "$text"
    done
}

# --- the garden bundle's clips -----------------------------------------------------------------------------------
# Wordless or names only, one set for every language: the background tune, the horse's neigh and hoof loop, the
# characters' calls, cheers and pick-up squeals (Tiko's a little higher), jumps, the run-in's steps and skid, the
# appear pop and the four music toys: content/zumpogarden/Sounds/.
garden() {
    local out="$root/content/zumpogarden/Sounds"
    mkdir -p "$out"
    local q=$quality
    melody "$work/bg.wav" 0.3 C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 F5 D5 C5 -
    sox "$work/bg.wav" -C "$q" "$out/Zumpo_Garden_BG_MUSIC.ogg" gain -n -10
    sox -n -r "$rate" -c 1 -C "$q" "$out/horse_Voice.ogg" synth 0.7 sawtooth 500:900 tremolo 18 60 \
        lowpass 2500 fade q 0.02 0.7 0.3 gain -n -8
    sox -n -r "$rate" -c 1 -b 16 "$work/clop.wav" synth 0.05 pinknoise lowpass 900 fade q 0.002 0.05 0.04
    sox -n -r "$rate" -c 1 -b 16 "$work/rest.wav" trim 0 0.2
    sox "$work/clop.wav" "$work/rest.wav" "$work/clop.wav" "$work/rest.wav" -C "$q" "$out/horse_Loop.ogg" gain -n -10
    sox -n -r "$rate" -c 1 -C "$q" "$out/Ball_Appear_1.ogg" synth 0.15 sine 400:1400 fade q 0.005 0.15 0.08 gain -8
    sox -n -r "$rate" -c 1 -C "$q" "$out/Zumpo_Entry In Garden.ogg" synth 0.6 pinknoise sinc 400-2000 \
        fade q 0.2 0.6 0.3 gain -n -10
    local who pitch prefix
    for who in "Zumpo|40|" "Tiko|80|TK_"; do
        IFS='|' read -r name pitch prefix <<<"$who"
        sox -n -r "$rate" -c 1 -C "$q" "$out/${prefix:-Zumpo_}Jump.ogg" synth 0.3 sine $((200 + pitch * 3)):$((700 + pitch * 6)) \
            fade q 0.01 0.3 0.15 gain -8
        sox -n -r "$rate" -c 1 -C "$q" "$out/${prefix:-Zumpo_}Pick_up.ogg" synth 0.2 sine $((500 + pitch * 4)):$((1100 + pitch * 8)) \
            fade q 0.01 0.2 0.1 gain -9
        local i=1 text
        for text in "hee hee" "wheee" "oooh" "ha ha" "yaaay"; do
            local stem="Zumpo_Pick_up_Happy"
            [ -n "$prefix" ] && stem="TK_Pick_up_Happy"
            cheer "$out/$stem$i.ogg" "$pitch" "$text"
            i=$((i + 1))
        done
    done
    # Calls by name and cheers: Zumpo's voice lower, Tiko's higher.
    local entry voice
    for entry in "Hello4|40|Zumpo!" "Hi i am Zumpo|40|Zumpo" "Hey_Tiko|40|Tiko!" "hurray_horse|40|yaaaay" \
        "lets go_Starting|40|wheee" "Hummmm|40|hmmmm" "TK_Hello4|80|Tiko!" "TK_Hi i am Tiko|80|Tiko" \
        "yes_Zumpo _TIKO|80|Zumpo!" "TK_hurray_horse|80|yaaaay" "Lets_have_some_fun|40|woo hoo hoo" \
        "lets TK_Lets play_Tiko|80|yaaay" "TK_Hummmm|80|hmmmm" "Zu_Ball_Jump|40|hup" "TK_Ball_Jump|80|hup"; do
        IFS='|' read -r name voice text <<<"$entry"
        cheer "$out/$name.ogg" "$voice" "$text" 140
    done
    # The run-in's two footfalls and its skid, the swoosh of a brave face, the scooter's rolling wheels.
    sox -n -r "$rate" -c 1 -C "$q" "$out/Lag_1.ogg" synth 0.09 brownnoise lowpass 400 fade q 0.003 0.09 0.07 gain -n -8
    sox -n -r "$rate" -c 1 -C "$q" "$out/Lag_2.ogg" synth 0.09 brownnoise lowpass 520 fade q 0.003 0.09 0.07 gain -n -8
    sox -n -r "$rate" -c 1 -C "$q" "$out/Zumpo_running_break_skid_1.ogg" synth 0.5 pinknoise sinc 1200-4000 \
        tremolo 40 30 fade q 0.01 0.5 0.35 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$out/Mouth_Swoosh.ogg" synth 0.35 pinknoise sinc 600-3000 fade q 0.1 0.35 0.25 \
        gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$out/scooter_ride.ogg" synth 1.0 brownnoise lowpass 600 tremolo 12 50 \
        fade q 0.1 1.0 0.3 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$out/TK_Scooter Ride.ogg" synth 1.0 brownnoise lowpass 750 tremolo 14 50 \
        fade q 0.1 1.0 0.3 gain -n -12
    # The music toys: a drum, a xylophone run, a bell and maracas.
    sox -n -r "$rate" -c 1 -C "$q" "$out/music_toy_1.ogg" synth 0.35 sine 120:60 fade q 0.002 0.35 0.3 gain -4
    local parts=() n=0 p
    for p in C5 E5 G5 C6; do
        note "$work/x$n.wav" 0.12 "$p" triangle
        parts+=("$work/x$n.wav")
        n=$((n + 1))
    done
    sox "${parts[@]}" -C "$q" "$out/music_toy_2.ogg" gain -n -4
    sox -n -r "$rate" -c 1 -C "$q" "$out/music_toy_3.ogg" synth 1.2 triangle A6 fade q 0.005 1.2 1.1 gain -8
    sox -n -r "$rate" -c 1 -b 16 "$work/shake.wav" synth 0.08 whitenoise highpass 3000 fade q 0.005 0.08 0.06
    sox "$work/shake.wav" "$work/rest.wav" "$work/shake.wav" -C "$q" "$out/music_toy_4.ogg" gain -n -8
}

# --- the rooms' clips ----------------------------------------------------------------------------------------------
# Wordless or names only, one set for every language. The friends room's toys, dance loop and the friends' calls,
# laughs and blinks go into the room hub bundle (content/zumporoomrewamp/Sounds/); the older room's greetings,
# dino steps, spotlight and instruments are built in (data/Sounds/Rooms/).
rooms() {
    local out="$root/content/zumporoomrewamp/Sounds" own="$root/data/Sounds/Rooms"
    mkdir -p "$out" "$own"
    local q=$quality
    melody "$work/dance.wav" 0.25 C5 G4 C5 E5 D5 G4 D5 F5 E5 C5 G4 C5 D5 E5 C5 -
    sox "$work/dance.wav" -C "$q" "$out/DanceLoopSound.ogg" gain -n -10
    # toys: a squeak, a trumpet toot, cars, a tweet, blocks, a splash and a train
    sox -n -r "$rate" -c 1 -C "$q" "$out/Teddy_1.ogg" synth 0.25 sine 900:1300 fade q 0.01 0.25 0.1 gain -9
    sox -n -r "$rate" -c 1 -C "$q" "$out/Teddy_2.ogg" synth 0.3 sine 1300:800 fade q 0.01 0.3 0.12 gain -9
    sox -n -r "$rate" -c 1 -C "$q" "$out/Elephant_1.ogg" synth 0.6 sawtooth 300:520 lowpass 1500 fade q 0.02 0.6 0.2 gain -n -9
    sox -n -r "$rate" -c 1 -C "$q" "$out/Elephant_2.ogg" synth 0.5 sawtooth 420:260 lowpass 1500 fade q 0.02 0.5 0.2 gain -n -9
    sox -n -r "$rate" -c 1 -C "$q" "$out/SmallCarSound.ogg" synth 0.9 sawtooth 180:260 lowpass 900 tremolo 30 40 fade q 0.05 0.9 0.3 gain -n -10
    sox -n -r "$rate" -c 1 -C "$q" "$out/BigCarSound.ogg" synth 1.1 sawtooth 110:170 lowpass 700 tremolo 22 50 fade q 0.05 1.1 0.3 gain -n -9
    sox -n -r "$rate" -c 1 -C "$q" "$out/CupBoardCar.ogg" synth 0.6 sawtooth 220:300 lowpass 900 fade q 0.05 0.6 0.2 gain -n -10
    sox -n -r "$rate" -c 1 -b 16 "$work/tw.wav" synth 0.12 sine 2600:3400 fade q 0.005 0.12 0.05
    sox -n -r "$rate" -c 1 -b 16 "$work/gap.wav" trim 0 0.08
    sox "$work/tw.wav" "$work/gap.wav" "$work/tw.wav" -C "$q" "$out/BirdSound.ogg" gain -n -10
    sox -n -r "$rate" -c 1 -b 16 "$work/knock.wav" synth 0.06 pinknoise lowpass 1200 fade q 0.002 0.06 0.05
    sox "$work/knock.wav" "$work/gap.wav" "$work/knock.wav" "$work/gap.wav" "$work/knock.wav" -C "$q" \
        "$out/CupBOardCommonSound.ogg" gain -n -8
    sox -n -r "$rate" -c 1 -C "$q" "$out/FishjumpSound.ogg" synth 0.5 pinknoise sinc 300-3000 fade q 0.01 0.5 0.4 gain -n -10
    sox -n -r "$rate" -c 1 -b 16 "$work/chug.wav" synth 0.12 pinknoise lowpass 800 fade q 0.005 0.12 0.08
    sox "$work/chug.wav" "$work/gap.wav" "$work/chug.wav" "$work/gap.wav" "$work/chug.wav" "$work/gap.wav" \
        "$work/chug.wav" -C "$q" "$work/chugs.ogg" gain -n -9
    sox -n -r "$rate" -c 1 -b 16 "$work/whistle.wav" synth 0.5 sine 1100 sine 1400 fade q 0.02 0.5 0.1 gain -14
    sox "$work/chugs.ogg" "$work/whistle.wav" -C "$q" "$out/TrainSound.ogg"
    sox -n -r "$rate" -c 1 -C "$q" "$out/Pot_Rabbit_Tap.ogg" synth 0.2 sine 700:1000 fade q 0.01 0.2 0.1 gain -9
    # the friends' calls and laughs: Wombo low, Mirri middle, Tiko high; blinks are a tiny pop
    local entry name pitch text
    for entry in "Wombo_Yehhh|25|yeaah" "Wombo_Hello|25|hello" "Wombo_Whoohhh|25|whoooo" "Wombo_Laugh|25|ha ha ha" \
        "Wombo_Laugh_1|25|ho ho" "Wombo_Laugh_2|25|ha ha" "W1_Tease|25|nyeh nyeh" "W1_Tease_01|25|nyeh" \
        "Hey|55|hey" "Mirri_Yeahhh|55|yeaah" "Hi_Mirri|55|Mirri" "Mirri_laugh|55|hee hee" "Mirri_Ohh|55|ohh" \
        "Mirri_laugh1|55|hee hee hee" "Mi_Tease01|55|nyeh nyeh" "Tiko_Yaaaa|85|yaaay" "Tiko_hi|85|Tiko" \
        "Tiko_Laugh|85|hee hee" "Tiko_Ummmmm|85|hmmmm" "Tiko_Ohh_1|85|ohh" "Tiko_Laugh_1|85|ha ha" \
        "TK_N_Tease01|85|nyeh nyeh" "TK_N_Expression_02|85|ooh" "TikotheRabbit|85|Tiko" "MirritheCat|55|Mirri" \
        "WombotheBear|25|Wombo" "MyNameisZumpo|40|Zumpo" "Tiko_SelfIntro|85|Tiko! yaaay" \
        "Mirri_SelfIntro|55|Mirri! hee hee" "Wombo_SelfIntro|25|Wombo! ha ha"; do
        IFS='|' read -r name pitch text <<<"$entry"
        cheer "$out/$name.ogg" "$pitch" "$text" 140
    done
    for name in Wombo_Blink Mirri_Blink Tiko_Blink; do
        sox -n -r "$rate" -c 1 -C "$q" "$out/$name.ogg" synth 0.06 sine 1800:2400 fade q 0.005 0.06 0.03 gain -16
    done
    # the older room: greetings by name, the spotlight, the dino's two steps and the instruments
    for entry in "Father_Hi|35|Papa" "Mother_Hi|70|Mama" "Grandpa_Hi|20|hmm hmm, hello" "Granny_Hi|65|hello dear" \
        "Baby_Hi|99|goo goo" "Tiko_Hi|85|Tiko" "Mirri_Hi|55|Mirri" "Wombo_Hi|25|Wombo" "Touch_Hi|40|hi" \
        "Touch_Hi_iam_Zumpo|40|Zumpo"; do
        IFS='|' read -r name pitch text <<<"$entry"
        cheer "$own/$name.ogg" "$pitch" "$text" 140
    done
    sox -n -r "$rate" -c 1 -C "$q" "$own/LightFocus.ogg" synth 0.4 sine 600:1200 fade q 0.02 0.4 0.2 gain -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/DinoStep1.ogg" synth 0.08 sine 140:90 fade q 0.002 0.08 0.06 gain -6
    sox -n -r "$rate" -c 1 -C "$q" "$own/DinoStep2.ogg" synth 0.08 sine 170:110 fade q 0.002 0.08 0.06 gain -6
    sox "$out/DanceLoopSound.ogg" -C "$q" "$own/DanceRoom.ogg"
    sox -n -r "$rate" -c 1 -C "$q" "$own/FluteSound.ogg" synth 1.0 sine 880 tremolo 6 20 fade q 0.05 1.0 0.3 gain -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/Front_BugalSound_1.ogg" synth 0.8 square 523 lowpass 2000 fade q 0.03 0.8 0.2 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/Front_BugalSound_2.ogg" synth 0.8 square 659 lowpass 2000 fade q 0.03 0.8 0.2 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/SexophoneSound.ogg" synth 1.0 sawtooth 330 lowpass 1500 tremolo 5 20 fade q 0.05 1.0 0.3 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/TrumpetSound.ogg" synth 0.9 sawtooth 587 lowpass 2500 fade q 0.03 0.9 0.2 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/TrumpetSound_2.ogg" synth 0.9 sawtooth 698 lowpass 2500 fade q 0.03 0.9 0.2 gain -n -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/BugleBlow.ogg" synth 0.6 sine 1000 sine 1300 fade q 0.02 0.6 0.2 gain -14
}

# --- the older room's figure: the introductions' music, the routines' lines, bounces, pops and the count ---------
figure() {
    local own="$root/data/Sounds/Rooms" q=$quality entry name pitch text
    mkdir -p "$own"
    for entry in "letsjump|40|let's jump!" "letshavesomeFun|40|let's have some fun!" "brush|40|brush brush brush" \
        "pickaboo|40|peekaboo!" "realaseBallon|40|up it goes, on three" "One|40|one" "Two|40|two" "Three|40|three" \
        "laughZumpo|40|ha ha ha" "Tummy1|40|hee hee hee" "teethdisplay|40|eeee" "jumpLocalize|40|hup hup hup"; do
        IFS='|' read -r name pitch text <<<"$entry"
        espeak-ng -v en+f4 -s 140 -p "$pitch" -w "$work/v.wav" "$text"
        sox "$work/v.wav" -r "$voice_rate" -c 1 -C "$voice_quality" "$own/$name.ogg" gain -n -3
    done
    sox -n -r "$rate" -c 1 -C "$q" "$own/jump.ogg" synth 0.3 sine 220:660 fade q 0.01 0.3 0.1 gain -10
    sox -n -r "$rate" -c 1 -C "$q" "$own/Big_Ball_1.ogg" synth 0.25 sine 180:90 fade q 0.005 0.25 0.15 gain -6
    sox -n -r "$rate" -c 1 -C "$q" "$own/Big_Ball_2.ogg" synth 0.25 sine 220:110 fade q 0.005 0.25 0.15 gain -6
    sox -n -r "$rate" -c 1 -C "$q" "$own/peekaboo_In.ogg" synth 0.35 sine 400:900 fade q 0.01 0.35 0.15 gain -12
    sox -n -r "$rate" -c 1 -C "$q" "$own/balloonPop.ogg" synth 0.08 pinknoise fade q 0.002 0.08 0.06 gain -6
    sox -n -r "$rate" -c 1 -C "$q" "$own/BalloonRealeaseSound.ogg" synth 0.7 sine 500:1500 fade q 0.02 0.7 0.3 gain -14
    melody "$work/family.wav" 0.2 C5 E5 G5 E5 C5 -
    sox "$work/family.wav" -C "$q" "$own/FamilyIntro.ogg" gain -n -10
    melody "$work/friends.wav" 0.2 G4 C5 E5 G5 E5 -
    sox "$work/friends.wav" -C "$q" "$own/FriendIntro.ogg" gain -n -10
}

case "${1:-all}" in
    builtin) builtin && mascot ;;
    mascot) mascot ;;
    pixel) pixel ;;
    colorrain) colorrain ;;
    garden) garden ;;
    rooms) rooms ;;
    figure) figure ;;
    voices) shift; voices "$@" ;;
    all) builtin && mascot && pixel && colorrain && garden && rooms && figure && voices ;;
    *) echo "usage: $0 [all|builtin|mascot|pixel|colorrain|garden|rooms|figure|voices]" >&2; exit 2 ;;
esac
