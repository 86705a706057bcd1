# The sound makers' shared helpers, sourced by make_sounds.sh and the make_*_sounds.sh scripts (not run by itself).
# The sourcing script sets before calling them: work (a scratch folder), rate (built-in clips), voice_rate and
# voice_quality (speech).

# need_tools SCRIPT TOOL...: stops with a message when a tool is missing.
need_tools() {
    local script=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$script: $tool is missing" >&2; exit 1; }
    done
}

# note FILE SECONDS PITCH [TYPE]: one soft note that starts and ends in silence.
note() {
    local out=$1 len=$2 pitch=$3 type=${4:-sine}
    sox -n -r "$rate" -c 1 -b 16 "$out" synth "$len" "$type" "$pitch" \
        fade q 0.01 "$len" "$(awk "BEGIN{print $len*0.6}")" gain -8
}

# melody OUT BEAT NOTE...: the notes one after another, each BEAT seconds; "-" is a rest. The loop is exactly
# the sum of its beats and starts and ends in silence, so it repeats without a seam.
melody() {
    local out=$1 beat=$2
    shift 2
    local parts=() i=0
    for n in "$@"; do
        local part="$work/m$i.wav"
        if [[ $n == - ]]; then
            sox -n -r "$rate" -c 1 -b 16 "$part" trim 0 "$beat"
        else
            note "$part" "$beat" "$n" triangle
        fi
        parts+=("$part")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$out"
}

# bass OUT BEAT NOTE...: a quiet low line under a melody, one note per two beats.
bass() {
    local out=$1 beat=$2
    shift 2
    local parts=() i=0 len
    len=$(awk "BEGIN{print $beat*2}")
    for n in "$@"; do
        local part="$work/b$i.wav"
        note "$part" "$len" "$n" sine
        parts+=("$part")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$out"
}

# cheer OUT PITCH TEXT [SPEED] [VOICE]: a wordless cheer or a name in a character's voice (a bright espeak-ng
# voice at PITCH, 0..99), the same in every language.
cheer() {
    local out=$1 pitch=$2 text=$3 speed=${4:-150} voice=${5:-en+f4}
    espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$work/v.wav" "$text"
    sox "$work/v.wav" -r "$voice_rate" -c 1 -C "$voice_quality" "$out" gain -n -3
}

# spoken OUT VOICE TEXT [SPEED]: a line spoken in a language's espeak-ng voice, its silences trimmed at both ends.
spoken() {
    local out=$1 voice=$2 text=$3 speed=${4:-150}
    espeak-ng -v "$voice" -s "$speed" -w "$work/say.wav" "$text"
    sox "$work/say.wav" -r "$voice_rate" -c 1 -C "$voice_quality" "$out" silence 1 0.02 0.5% reverse \
        silence 1 0.02 0.5% reverse gain -n -2
}
