#!/usr/bin/env bash
# Speaks the story popup's five lines into every voice pack (content/sound_<code>/story_line_N.ogg, and
# story_line_N_<code>.ogg in the languages that name their clips by code). Run by hand when a line changes; only
# missing clips are made. Needs espeak-ng and sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
voice_rate=11025
voice_quality=-1
# shellcheck source=soundlib.sh
source "$root/content/tools/soundlib.sh"
need_tools make_story_sounds sox espeak-ng

lines_EN=("A little lion found a box of crayons." "He painted the sky blue and the grass green."
    "His friend the rabbit hopped in to help." "Together they filled the world with colour."
    "Now it is your turn to colour with them!")
lines_DE=("Ein kleiner Löwe fand eine Schachtel Buntstifte." "Er malte den Himmel blau und das Gras grün."
    "Sein Freund, der Hase, hüpfte herbei und half." "Zusammen machten sie die Welt bunt."
    "Jetzt bist du dran und malst mit ihnen!")
lines_FR=("Un petit lion a trouvé une boîte de crayons." "Il a peint le ciel en bleu et l'herbe en vert."
    "Son amie la lapine est venue l'aider en sautillant." "Ensemble, ils ont rempli le monde de couleurs."
    "À toi de colorier avec eux !")
lines_ES=("Un leoncito encontró una caja de ceras." "Pintó el cielo azul y la hierba verde."
    "Su amiga la coneja vino saltando a ayudar." "Juntos llenaron el mundo de color."
    "¡Ahora te toca a ti colorear con ellos!")
lines_AR=("وجد أسد صغير علبة أقلام تلوين." "لوّن السماء بالأزرق والعشب بالأخضر." "قفز صديقه الأرنب ليساعده."
    "معًا ملأا العالم بالألوان." "والآن جاء دورك لتلوّن معهما!")
lines_IW=("אריה קטן מצא קופסת צבעים." "הוא צבע את השמיים בכחול ואת הדשא בירוק." "חברתו הארנבת קפצה לעזור."
    "יחד הם מילאו את העולם בצבעים." "עכשיו תורך לצבוע איתם!")
lines_HI=("एक छोटे शेर को रंगीन पेंसिलों का डिब्बा मिला।" "उसने आसमान नीला और घास हरी रंगी।"
    "उसकी दोस्त खरगोश मदद करने कूदती हुई आई।" "दोनों ने मिलकर दुनिया को रंगों से भर दिया।"
    "अब तुम्हारी बारी है, उनके साथ रंग भरो!")
lines_ZHsi=("一只小狮子找到了一盒蜡笔。" "他把天空涂成蓝色，把草地涂成绿色。" "他的朋友小兔子蹦蹦跳跳来帮忙。"
    "他们一起让世界充满色彩。" "现在轮到你和他们一起涂色啦！")

# Language code, espeak-ng voice, clips named with the code.
packs=("EN en-us no" "DE de no" "FR fr-fr no" "ES es no" "AR ar yes" "IW he yes" "HI hi yes" "ZHsi cmn yes")
for entry in "${packs[@]}"; do
    read -r code voice bycode <<<"$entry"
    lower=${code,,}
    out="$root/content/sound_$lower"
    declare -n lines="lines_$code"
    for i in 0 1 2 3 4; do
        name="story_line_$((i + 1))"
        [[ $bycode == yes ]] && name="${name}_$lower"
        [[ -e "$out/$name.ogg" ]] && continue
        spoken "$out/$name.ogg" "$voice" "${lines[$i]}" 140
    done
    unset -n lines
    echo "make_story_sounds: sound_$lower done"
done
