#!/usr/bin/env bash
# Speaks the founder's message to grown-ups into its own bundle (content/speechfounder/Speech_0.ogg ..
# Speech_3.ogg), one clip a row of the settings panel's Home tab. Run by hand when the message changes; the
# output is committed. Needs espeak-ng and sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
voice_rate=16000
voice_quality=2
# shellcheck source=soundlib.sh
source "$root/content/tools/soundlib.sh"
need_tools make_founder_speech sox espeak-ng

lines=(
    "Hello, I am Mira. We made this game so that every child can colour, play and learn, at their own pace."
    "There are no ads and no tricks here. Nothing pops up, and nothing is sold to your child. Just colours."
    "Every mode teaches something small: colours, numbers, shapes and letters. Your child learns by playing."
    "Thank you for colouring with us. If you like the game, tell your friends, and tell us what to make next."
)
out="$root/content/speechfounder"
mkdir -p "$out"
for i in 0 1 2 3; do
    spoken "$out/Speech_$i.ogg" en-gb "${lines[$i]}" 145
done
echo "make_founder_speech: speechfounder done"
